#pragma once

#include "storage/EditStep.h"
#include "ui/grid/RecordsGridOwner.h"

#include <QList>

#include <functional>
#include <optional>

namespace tav {

// The records owner of the main window's grid, which also tells the window what the grid did
// to the records: the status bar's record count follows new records, the preview follows
// the current row and the stored edits, and equal column widths follow the grid's size.
class NotifyingGridOwner : public RecordsGridOwner
{
public:
    struct Notices
    {
        std::function<void()> recordAdded; // a typed row became a new record
        std::function<void()> rowChanged; // another row became current
        std::function<void()> fieldStored; // a cell's text was written to its record
        std::function<void(const QPoint &)> contextMenu; // a cell was right-clicked here
        // a row heading was right-clicked: its entry is selected, added to the selection
        std::function<void(bool add)> selectEntry;
        std::function<void()> resized; // the grid was resized
        std::function<void()> stepRecorded; // a stored row became a step of the undo history
        // the selected records, by bookmark in selection order, are dragged out of the grid
        std::function<void(const QStringList &)> dragRecordsOut;
        // a cell's contents were dropped on another cell
        std::function<void(const GridCellDrop &)> dropCell;
    };

    // Each stored row is one step of the undo history, which keeps at most undoDepth steps.
    NotifyingGridOwner(IndexData &view, Interaction &ui, int undoDepth, Notices notices);

    void BeginRowStore() override;
    void EndRowStore() override;
    void AppendBlank() override;
    void SaveField(int field, const QString &text) override;
    void AfterRowChange() override;
    void ShowContextMenu(const QPoint &globalPos) override;
    void SelectEntry(bool add) override;
    void Resize() override;
    bool DragsRecordsOut() override { return bool(m_notices.dragRecordsOut); }
    void DragRecordsOut(const QStringList &bookmarks) override;
    bool AcceptsDrags() override { return bool(m_notices.dropCell); }
    // Only the headings and page trade texts; the other columns are the record's own.
    bool TakesDrop(int fromField, int toField) override;
    void DropCell(const GridCellDrop &drop) override;

private:
    static void Tell(const std::function<void()> &notice);
    // "Add record", "Edit Main", "Edit record": what the row's stores did.
    QString StepDescription() const;

    IndexData &m_records;
    Interaction &m_ui;
    int m_undoDepth;
    Notices m_notices;
    std::optional<EditStep> m_step;
    int m_storeDepth = 0;
    bool m_addedRecord = false;
    QList<int> m_storedFields;
};

} // namespace tav
