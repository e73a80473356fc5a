#pragma once

#include "storage/RecordChanges.h"

#include <optional>

namespace tav {

class IndexSession;

// "Merge Orphan Subheadings": every orphaned subheading at one level of the current view is
// joined to its parent ("cats" + "domestic" gives "cats, domestic"), as one undo step. The
// records changed are flagged Selected (and only they), so that they can be shown as a group.
class OrphanSubheadingMerge
{
public:
    struct Result
    {
        int modified = 0; // records changed
        RecordChanges changes;
    };

    // level: the subheading merged into its parent, 1 (Main <- Sub1) to 3 (Sub2 <- Sub3).
    // Nothing when the user cancelled reading the records.
    static std::optional<Result> Run(IndexSession &session, int level);

    // " entries were modified." after the count, as shown (caption "Results").
    static QString ResultText(int modified);
};

} // namespace tav
