/*
 * Decides whether the cross-reference in a page text names an existing heading, using at most two
 * sort-key searches of the sorted cursor. The first search looks for a main heading spelled
 * exactly as the whole target. The second looks for the target split at ", " into up to four
 * heading levels and tells an exact match from one that differs only in case. The result keeps the
 * split headings so that a caller can add a missing heading.
 */
#include "checks/TypedCrossReferenceCheck.h"

#include "checks/CrossReference.h"
#include "storage/IndexData.h"

#include <QStringList>

namespace tav {

TypedCrossReferenceCheck::Result TypedCrossReferenceCheck::Check(
    IndexData &sorted, const QString &page)
{
    Result result;
    const CrossReference reference = CrossReference::Parse(page);
    if (!reference.IsCrossReference())
        return result;
    result.target = reference.target;
    const QStringList parts = reference.target.split(QStringLiteral(", "));
    for (qsizetype part = 0; part < parts.size(); ++part) {
        // The fourth heading takes whatever follows, so that no text is lost.
        auto &heading = result.headings[size_t(std::min<qsizetype>(part, 3))];
        // For example, "a, b, c, d, e" gives Main "a", Sub1 "b", Sub2 "c" and Sub3 "d, e".
        heading += (part > 3 ? QStringLiteral(", ") : QString()) + parts[part];
    }
    auto &headings = result.headings;
    if (headings[0].trimmed().isEmpty()) {
        result.verdict = Verdict::Malformed;
        return result;
    }
    // A target that is itself a whole main heading, even one holding ", ", exists only when the
    // record found is exactly that main heading with no subheadings.
    if (sorted.FindBySortKey(QStringLiteral(">="), reference.target, {}, {}, {})
        && sorted.Main() == reference.target && sorted.Sub1().isEmpty() && sorted.Sub2().isEmpty()
        && sorted.Sub3().isEmpty()) {
        result.verdict = Verdict::Exists;
        return result;
    }
    result.verdict = Verdict::Missing;
    // From here, a failed search leaves the verdict Missing.
    if (!sorted.FindBySortKey(
            QStringLiteral(">="), headings[0], headings[1], headings[2], headings[3]))
        return result;
    const std::array<QString, 4> found
        = { sorted.Main(), sorted.Sub1(), sorted.Sub2(), sorted.Sub3() };
    bool exact = true;
    bool caseBlind = true;
    for (size_t level = 0; level < headings.size(); ++level) {
        // Empty levels of the target are not compared. So "a, b" matches a record found with
        // deeper subheadings, as long as its Main and Sub1 agree.
        if (headings[level].isEmpty())
            continue;
        exact = exact && headings[level] == found[level];
        caseBlind = caseBlind && headings[level].compare(found[level], Qt::CaseInsensitive) == 0;
    }
    if (exact)
        result.verdict = Verdict::Exists;
    else if (caseBlind)
        result.verdict = Verdict::ExistsInOtherCase;
    return result;
}

QString TypedCrossReferenceCheck::MissingText(const QString &target)
{
    return QStringLiteral("The reference to '") + target + QStringLiteral("' does not exist.");
}

QString TypedCrossReferenceCheck::OtherCaseText(const QString &target)
{
    return QStringLiteral("WARNING: The cross reference to '") + target
        + QStringLiteral("' does exist, but the case of the cross-reference is different from "
                         "the case of the actual entry. You may want to change the case of one "
                         "them.");
}

} // namespace tav
