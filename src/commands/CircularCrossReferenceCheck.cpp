/*
 * Finds "see" references that form a blind loop. Run first maps every record's heading path to the
 * comparison forms of its "see" targets. It then asks LeadsBack, for each record with a non-empty
 * "see" target, whether following targets returns to that record's heading or its main heading.
 * Each loop found is reported on the main column. The map is a member, rebuilt on every Run, and
 * must be complete before the second pass starts.
 */
#include "commands/CircularCrossReferenceCheck.h"

#include "commands/CrossReference.h"
#include "commands/ErrorScanMessages.h"
#include "commands/HeadingDirectory.h"
#include "commands/ScanWalk.h"

#include <QSet>

#include <vector>

namespace tav {

bool CircularCrossReferenceCheck::Run(
    const ScanRecords &records, Interaction &ui, ScanProblems &problems)
{
    ScanWalk walk(
        ui, QStringLiteral("Checking for circular cross-references..."), qint64(records.size()));
    // Cleared so that targets from an earlier run do not leak into this one.
    m_seeTargets.clear();
    for (const ScanRecord &record : records) {
        const CrossReference reference = CrossReference::Parse(record.page);
        if (reference.kind == CrossReference::Kind::See) {
            m_seeTargets.insert(HeadingDirectory::PathOf(record, record.Depth()),
                CrossReference::ComparisonForm(reference.target));
        }
    }
    for (size_t i = 0; i < records.size(); ++i) {
        // A cancel ends the check with false; problems already found stay in the list.
        if (!walk.Continue(qint64(i)))
            return false;
        const ScanRecord &record = records[i];
        const CrossReference reference = CrossReference::Parse(record.page);
        if (reference.kind != CrossReference::Kind::See || reference.target.trimmed().isEmpty())
            continue;
        const QString path = HeadingDirectory::PathOf(record, record.Depth());
        // For a subheading, its main heading also counts. Under "Smith, John", a chain that ends
        // at "Smith" is a loop. A main heading passes an empty main, which never matches.
        const QString main = record.Depth() > 1 ? HeadingDirectory::PathOf(record, 1) : QString();
        if (LeadsBack(CrossReference::ComparisonForm(reference.target), path, main)) {
            problems.push_back({ record.record, ScanRecord::MainColumn,
                ErrorScanMessages::CircularReference,
                ShownText(record.HeadingPath() + QStringLiteral(", see ") + reference.target) });
        }
    }
    return true;
}

bool CircularCrossReferenceCheck::LeadsBack(
    const QString &target, const QString &path, const QString &main) const
{
    // A walk with its own stack and a record of the headings seen, so that chains hundreds
    // deep or loops that do not pass this heading end.
    QSet<QString> seen;
    std::vector<QString> pending { target };
    while (!pending.empty()) {
        const QString heading = pending.back();
        pending.pop_back();
        // Reaching path or main ends the walk at once with true. A heading already expanded is
        // skipped, so a cycle that never passes path still ends.
        if (heading == path || (!main.isEmpty() && heading == main))
            return true;
        if (seen.contains(heading))
            continue;
        seen.insert(heading);
        // The values of one key follow one another from constFind, so the loop stops at the first
        // entry with a different key.
        for (auto next = m_seeTargets.constFind(heading);
             next != m_seeTargets.cend() && next.key() == heading; ++next)
            pending.push_back(next.value());
    }
    return false;
}

} // namespace tav
