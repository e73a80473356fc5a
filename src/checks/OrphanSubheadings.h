#pragma once

#include "checks/ScanCheck.h"

#include <optional>

namespace tav {

// Orphaned subheadings: a heading whose only content is one subheading at the level below
// ("cats" with nothing but "cats, domestic, 12"), which reads better merged into one
// heading ("cats, domestic, 12"). Found over records in sorted order.
class OrphanSubheadings : public ScanCheck
{
public:
    // Levels as the merge tool names them: the subheading merged into its parent.
    static constexpr int FirstLevel = 1; // Main <- Sub1
    static constexpr int LastLevel = 3; // Sub2 <- Sub3

    // The records of one orphan: [first, end), all with the same headings.
    struct Orphan
    {
        size_t first = 0;
        size_t end = 0;
    };

    // The next orphan at level (the heading index of the subheading, 1 to 3) from position
    // from on; from is moved past what was examined. Nothing when there is none.
    static std::optional<Orphan> FindNextOrphan(
        const ScanRecords &records, int level, size_t &from);

    // The headings of an orphan's record merged: the subheading at level joined to its
    // parent with separator, the levels below moved up.
    static ScanRecord Merged(const ScanRecord &record, int level, const QString &separator);

    bool Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems) override;

private:
    static bool SameParent(const ScanRecord &a, const ScanRecord &b, int level);
};

} // namespace tav
