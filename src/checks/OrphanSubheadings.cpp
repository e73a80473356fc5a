/*
 * Finds orphaned subheadings in records in sorted order, and builds their merged headings.
 * FindNextOrphan examines one parent run at a time, that is, records sharing every heading above
 * level, and returns the span of the first run that qualifies. Run reports each orphan for levels
 * 1 to 3, with a fresh progress walk per level. The merge tool calls FindNextOrphan and Merged
 * directly.
 */
#include "checks/OrphanSubheadings.h"

#include "checks/ErrorScanMessages.h"
#include "checks/ScanWalk.h"

#include <QStringList>

namespace tav {

namespace {

const QString &Heading(const ScanRecord &record, int level)
{
    return record.headings[static_cast<size_t>(level)];
}

// True when every heading below level is empty.
bool DeeperEmpty(const ScanRecord &record, int level)
{
    for (int deeper = level + 1; deeper < ScanRecord::HeadingCount; ++deeper) {
        if (!Heading(record, deeper).isEmpty())
            return false;
    }
    return true;
}

} // namespace

// Compares only the headings above level, so for level 2 Main and Sub1 must match.
bool OrphanSubheadings::SameParent(const ScanRecord &a, const ScanRecord &b, int level)
{
    for (int parent = 0; parent < level; ++parent) {
        if (Heading(a, parent) != Heading(b, parent))
            return false;
    }
    return true;
}

std::optional<OrphanSubheadings::Orphan> OrphanSubheadings::FindNextOrphan(
    const ScanRecords &records, int level, size_t &from)
{
    while (from < records.size()) {
        // The parent's run: every record under the same parent headings.
        const size_t runStart = from;
        size_t runEnd = runStart + 1;
        while (runEnd < records.size() && SameParent(records[runStart], records[runEnd], level))
            ++runEnd;
        from = runEnd;
        // A run with no parent heading, such as records at level 2 with an empty Sub1, has nothing
        // to merge into.
        if (Heading(records[runStart], level - 1).isEmpty())
            continue;
        // The parent's own records (no subheading at level) must carry no locator or
        // cross-reference, and every other record must hold the one subheading, with
        // nothing below it.
        std::optional<size_t> subheadingStart;
        bool orphan = true;
        for (size_t i = runStart; i < runEnd && orphan; ++i) {
            const ScanRecord &record = records[i];
            if (Heading(record, level).isEmpty()) {
                // A parent record with its own page keeps the parent on a line of its own, so the
                // run is no orphan.
                orphan = record.page.isEmpty() && DeeperEmpty(record, level);
                continue;
            }
            if (!subheadingStart)
                subheadingStart = i;
            // Every subheading record must match the first one's text. "cats" without a page,
            // "cats, domestic, 12" and "cats, domestic, 15" are an orphan; "cats, domestic" beside
            // "cats, wild" is not.
            orphan = DeeperEmpty(record, level)
                && Heading(record, level) == Heading(records[*subheadingStart], level);
        }
        // A run of parent records alone has no subheading to merge.
        if (orphan && subheadingStart)
            return Orphan { *subheadingStart, runEnd };
    }
    return std::nullopt;
}

ScanRecord OrphanSubheadings::Merged(const ScanRecord &record, int level, const QString &separator)
{
    ScanRecord merged = record;
    auto &headings = merged.headings;
    // With level 1 and separator ", ", "cats|domestic|kittens|" becomes "cats,
    // domestic|kittens||".
    headings[static_cast<size_t>(level - 1)] += separator + headings[static_cast<size_t>(level)];
    for (int moved = level; moved + 1 < ScanRecord::HeadingCount; ++moved)
        headings[static_cast<size_t>(moved)] = headings[static_cast<size_t>(moved + 1)];
    headings.back().clear();
    return merged;
}

bool OrphanSubheadings::Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems)
{
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        // Each level restarts the progress from zero, since each level scans all records again.
        ScanWalk walk(ui, QStringLiteral("Checking index for orphans..."), qint64(records.size()));
        size_t from = 0;
        while (const auto orphan = FindNextOrphan(records, level, from)) {
            // Progress is reported at the end of the run just found; false means the user
            // cancelled.
            if (!walk.Continue(qint64(from)))
                return false;
            const ScanRecord &first = records[orphan->first];
            // The problem points at the main heading of the orphan's first record.
            problems.push_back({ first.record, ScanRecord::MainColumn,
                ErrorScanMessages::OrphanedSubheading, ShownText(first.HeadingPath()) });
        }
        if (!walk.Continue(qint64(records.size())))
            return false;
    }
    return true;
}

} // namespace tav
