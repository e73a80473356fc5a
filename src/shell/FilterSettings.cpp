/*
 * Moves filter settings between the stored IndexStyle, the records' live filter and typed date
 * text. FromStyle and StoreIn copy field by field. CopyInto clears the records' filter and then
 * sets a selector and the compared values for each checked criterion. ParseDate serves both
 * CopyInto and FilterDialog's checks.
 */
#include "shell/FilterSettings.h"

#include "generation/IndexStyle.h"
#include "storage/IndexData.h"

#include <QRegularExpression>

namespace tav {

FilterSettings FilterSettings::FromStyle(const IndexStyle &style)
{
    FilterSettings settings;
    settings.marked = style.Marked;
    settings.deleted = style.Deleted;
    settings.created = style.DateCreated;
    settings.edited = style.DateEdited;
    settings.creator = style.Creator;
    settings.editor = style.Editor;
    // Any stored value other than Hidden is read as Shown, so unfiltered is 1 or 2 after loading.
    settings.unfiltered = style.Remaining == Hidden ? Hidden : Shown;
    settings.createdFrom = style.CreatedFrom;
    settings.createdTo = style.CreatedTo;
    settings.editedFrom = style.EditedFrom;
    settings.editedTo = style.EditedTo;
    settings.creatorInitials = style.CreatorInitials;
    settings.editorInitials = style.EditorInitials;
    return settings;
}

void FilterSettings::StoreIn(IndexStyle &style) const
{
    // Filtered is not a field of the struct. It is derived here as true when any criterion is
    // checked.
    style.Filtered = Active();
    style.Marked = marked;
    style.Deleted = deleted;
    style.DateCreated = created;
    style.DateEdited = edited;
    style.Creator = creator;
    style.Editor = editor;
    style.Remaining = unfiltered;
    style.CreatedFrom = createdFrom;
    style.CreatedTo = createdTo;
    style.EditedFrom = editedFrom;
    style.EditedTo = editedTo;
    style.CreatorInitials = creatorInitials;
    style.EditorInitials = editorInitials;
}

void FilterSettings::CopyInto(IndexData &records) const
{
    // Cleared first, so settings with no checked criterion leave no earlier criteria in place.
    records.ClearFilter();
    if (!Active())
        return;
    // Records no criterion picks are shown: a checked criterion hides what it matches, and
    // a record stays only when every criterion lets it. Hidden: the other way round.
    const bool showUnfiltered = unfiltered != Hidden;
    // With unfiltered records shown, a checked criterion hides its matches (MustNotMatch). With
    // them hidden, it keeps only its matches (MustMatch).
    const int selector = showUnfiltered ? IndexData::MustNotMatch : IndexData::MustMatch;
    // 1 and 2 are the Shown and Hidden values of Unfiltered.
    records.SetFilterRemaining(showUnfiltered ? 1 : 2);
    const auto setDates
        = [](const QString &from, const QString &to, QDate &fromDate, QDate &toDate) {
              // A text that does not parse leaves the records' date field as it was instead of
              // clearing it.
              fromDate = ParseDate(from).value_or(fromDate);
              toDate = ParseDate(to).value_or(toDate);
          };
    if (marked)
        records.SetFilterMarked(selector);
    if (deleted)
        records.SetFilterDeleted(selector);
    if (created) {
        records.SetFilterCreated(selector);
        setDates(createdFrom, createdTo, records.FilterCreatedFrom, records.FilterCreatedTo);
    }
    if (edited) {
        records.SetFilterEdited(selector);
        setDates(editedFrom, editedTo, records.FilterEditedFrom, records.FilterEditedTo);
    }
    if (creator) {
        records.SetFilterOwner(selector);
        records.FilterOwnerInitials = creatorInitials;
    }
    if (editor) {
        records.SetFilterEditor(selector);
        records.FilterEditorInitials = editorInitials;
    }
}

std::optional<QDate> FilterSettings::ParseDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    // ISO form is tried first, so "2024-03-31" never reaches the month-first pattern.
    const QDate iso = QDate::fromString(trimmed, Qt::ISODate);
    if (iso.isValid())
        return iso;
    static const QRegularExpression monthFirst(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch match = monthFirst.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    int year = match.captured(3).toInt();
    // A two-digit year takes the current century. Example: "3/31/24" during the 2000s gives 2000 +
    // 24 = 2024. A four-digit year is used as typed.
    if (match.capturedLength(3) == 2)
        year += QDate::currentDate().year() / 100 * 100;
    // Month first, then day. An impossible date such as "2/30/2024" gives an invalid QDate and so
    // nullopt.
    const QDate date(year, match.captured(1).toInt(), match.captured(2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace tav
