#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

namespace tav {

class GridColumns;
class GridRowBuffer;

// A cell's contents dragged onto another cell: records by bookmark, fields numbered as the
// owner numbers them.
struct GridCellDrop
{
    QString fromBookmark;
    int fromField = 0;
    QString toBookmark; // empty: the new-record row
    int toField = 0;
    // Dropped within the row it came from without Ctrl: the two cells trade texts. Otherwise
    // the contents are copied.
    bool swap = false;
};

// Everything a grid knows about records it learns from its owner: the grid holds only the
// current row and asks for every other row as it draws, moves and stores. Records are named
// by bookmarks, texts the owner gives out and takes back; fields are numbered from 0 (the
// grid's column minus 1). The record calls work on the owner's positioned record.
//
// The notifications have empty answers, so a list grid answers only what it needs. An
// answer may throw; the grid passes over failures where it carries on regardless (storing a
// row) and reports the others.
class GridOwner
{
public:
    virtual ~GridOwner() = default;

    // Columns are being configured; keepColumns asks to leave their visibility and order.
    virtual void Setup(GridColumns &columns, bool &keepColumns) = 0;

    // Positioning and walking the records.
    virtual void GotoBookmark(const QString &bookmark) = 0;
    virtual QString QueryBookmark() = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveLast() = 0;
    virtual void MoveNext() = 0;
    virtual void MovePrevious() = 0;
    virtual bool QueryBOF() = 0;
    virtual bool QueryEOF() = 0;
    // Proportional scrolling places records by their 0-based position among the owner's:
    // the number of records, the position of the positioned record (-1 for none), and
    // positioning on the record at a position.
    virtual int QueryRecordCount() = 0;
    virtual int QueryAbsolutePosition() = 0;
    virtual void GotoAbsolutePosition(int position) = 0;

    // Reading and writing the positioned record.
    virtual QString QueryField(int field) = 0;
    virtual bool QueryMarked() { return false; }
    virtual bool QueryDeleted() { return false; }
    virtual void SaveField(int field, const QString &text) = 0;
    // Adds a blank record and positions on it.
    virtual void AppendBlank() = 0;

    // The stores of one row (a new record and its fields) come between these two calls,
    // which may nest, so that the owner can keep them as one change. EndRowStore raises
    // when the row's stores could not be kept; none of them is then.
    virtual void BeginRowStore() { }
    virtual void EndRowStore() { }
    // A changed row is about to be stored, or a command commits the grid.
    virtual void Commit(int position) { (void)position; }
    virtual void EnterCell(int position) { (void)position; }
    // The caret leaves the cell at this display position; cancel keeps it there.
    virtual void ExitCell(int position, bool &cancel) { (void)position, (void)cancel; }
    // An edit box is about to open on the current cell; cancel keeps it closed.
    virtual void BeforeEditBoxOpen(bool &cancel) { (void)cancel; }
    virtual void BeforeRowChange(bool &cancel, const QString &currentBookmark)
    {
        (void)cancel, (void)currentBookmark;
    }
    virtual void AfterRowChange() { }
    // A new row is requested; cancel refuses it.
    virtual void BeforeAppend(bool &cancel) { (void)cancel; }
    virtual void RequestAppend(bool &cancel) { (void)cancel; }
    // The new row's buffer was emptied; the owner may fill it in.
    virtual void InitNewRow(GridRowBuffer &buffer) { (void)buffer; }
    virtual void AfterAppend() { }
    virtual void Resize() { }
    virtual void AfterRedraw() { }
    // A right button pressed a cell: the owner may show its cell menu at this screen point.
    virtual void ShowContextMenu(const QPoint &globalPos) { (void)globalPos; }
    // A right button pressed a row heading, whose row became current: the owner selects the
    // records of its entry, added to the selection when add, else in place of it.
    virtual void SelectEntry(bool add) { (void)add; }

    // Drags. A grid starts none unless its owner carries them out, so that no drag ends in a
    // drop that silently does nothing: a cell's contents dropped on another cell
    // (AcceptsDrags), and the selected records dragged out of the grid (DragsRecordsOut; the
    // owner runs that drag to its end). Each is asked only for its own kind of drag.
    virtual bool AcceptsDrags() { return false; }
    virtual bool DragsRecordsOut() { return false; }
    // Whether a cell of toField takes the contents of a cell of fromField; where it does
    // not, the drag shows that nothing is dropped.
    virtual bool TakesDrop(int fromField, int toField)
    {
        (void)fromField, (void)toField;
        return true;
    }
    virtual void DropCell(const GridCellDrop &drop) { (void)drop; }
    virtual void DragRecordsOut(const QStringList &bookmarks) { (void)bookmarks; }
};

} // namespace tav
