#pragma once

#include <QString>

namespace tav {

// What the preview pane asks of its owner, the main window: the grid follows the preview's
// clicks, shortcuts and moves, the Group menu groups the view, and the sorted records are
// brought up to date before the preview draws changed records.
class PreviewListener
{
public:
    virtual ~PreviewListener() = default;

    // Commits the grid's pending edits, finds the record in the grid's view and makes it the
    // current row; false when the view does not hold it.
    virtual bool GotoRecord(qint32 record) = 0;
    // Stores the grid's pending edits.
    virtual void CommitGrid() = 0;
    virtual bool ViewIsGrouped() = 0;
    // "&Group" was chosen on the preview's menu: group the view on this main heading.
    virtual void GroupByMain(const QString &main) = 0;
    // Records changed since the preview last drew.
    virtual void RefreshSortedRecords() = 0;
    // While a find or replace runs, the pane ignores pointer moves and its scroll bar.
    virtual bool Busy() { return false; }
};

} // namespace tav
