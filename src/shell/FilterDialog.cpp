/*
 * Supplies the Filter dialog's control texts and checks a FilterSettings before it is applied.
 * Check runs two missing-date checks, then four date-parse checks, then a test that hiding
 * unfiltered records with no criterion checked would leave nothing to show. The first problem
 * found is returned with its message and title.
 */
#include "shell/FilterDialog.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString NoticeTitle = u"Notice"_s;

std::optional<FilterDialog::Problem> MissingDate(
    bool checked, const QString &from, const QString &to, const QString &what)
{
    // An unchecked criterion is never reported; a checked one needs both texts non-empty. Example:
    // created checked, createdFrom "1/2/24" and createdTo "" gives the creation-date problem.
    if (!checked || (!from.isEmpty() && !to.isEmpty()))
        return std::nullopt;
    return FilterDialog::Problem { u"You have enabled filtering according to "_s + what
            + u", but have not provided one of the dates. Please provide both dates or "
              u"uncheck this option."_s,
        NoticeTitle };
}

std::optional<FilterDialog::Problem> InvalidDate(
    bool checked, const QString &text, const QString &name)
{
    // An empty text also fails ParseDate, but Check runs MissingDate first, so that case is
    // reported as a missing date.
    if (!checked || FilterSettings::ParseDate(text))
        return std::nullopt;
    return FilterDialog::Problem { u"You have entered an invalid date for '"_s + name
            + u"'. Please check and correct it."_s,
        NoticeTitle };
}

} // namespace

QStringList FilterDialog::UnfilteredChoices()
{
    return { u"Shown"_s, u"Hidden"_s };
}

QStringList FilterDialog::CheckBoxCaptions(int unfiltered)
{
    // Example: Hidden gives "Show &Marked Records"; any other value gives "Hide &Marked Records".
    const QString verb = unfiltered == FilterSettings::Hidden ? u"Show "_s : u"Hide "_s;
    QStringList captions;
    for (const QString &what : { u"&Marked Records"_s, u"&Deleted Records"_s, u"D&ate Created"_s,
             u"Da&te Edited"_s, u"&Creator Initials"_s, u"&Editor Initials"_s })
        captions.append(verb + what);
    return captions;
}

std::optional<FilterDialog::Problem> FilterDialog::Check(const FilterSettings &s)
{
    // All six checks are built before the loop. Only the first one that holds a problem is
    // returned, so a missing date is reported ahead of an invalid one.
    for (const auto &problem : {
             MissingDate(s.created, s.createdFrom, s.createdTo, u"creation date"_s),
             MissingDate(s.edited, s.editedFrom, s.editedTo, u"edit date"_s),
             InvalidDate(s.created, s.createdFrom, u"Date Created From"_s),
             InvalidDate(s.created, s.createdTo, u"Date Created To"_s),
             InvalidDate(s.edited, s.editedFrom, u"Date Edited From"_s),
             InvalidDate(s.edited, s.editedTo, u"Date Edited To"_s),
         }) {
        if (problem)
            return problem;
    }
    // With unfiltered records hidden, only records some criterion picks are shown, so no checked
    // criterion means an empty set.
    if (s.unfiltered == FilterSettings::Hidden && !s.Active())
        return Problem { u"The filter settings you've made will result in an empty recordset. "
                         u"Please check a filter check box or change the status of unfiltered "
                         u"records to \"Shown\""_s,
            u"Filter Settings Error"_s };
    return std::nullopt;
}

} // namespace tav
