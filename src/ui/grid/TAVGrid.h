#pragma once

#include "ui/grid/EdgeSizingGrid.h"
#include "ui/grid/GridAlerts.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridEdgeSizing.h"
#include "ui/grid/GridEditor.h"
#include "ui/grid/GridMetrics.h"
#include "ui/grid/GridNavigationStrip.h"
#include "ui/grid/GridPainter.h"
#include "ui/grid/GridRowBuffer.h"
#include "ui/grid/GridScrolling.h"
#include "ui/grid/GridSelection.h"
#include "ui/grid/MarkingGrid.h"
#include "ui/grid/PointerGrid.h"
#include "ui/grid/ScrollingGrid.h"

#include <QAbstractScrollArea>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

namespace tav {

class GridMouse;
class GridOwner;
class GridRowMarker;
class Interaction;

// A spreadsheet-like grid of records: one row per record of its owner, one column per field, a
// new-record row below the last record and an edit box opened over a cell for typing. The grid
// owns no data. It holds the current row's texts in a buffer, reads every other row from its
// owner while drawing, and stores changed columns when the row is left or committed.
//
// Display rows count from 1 below the heading row; display positions from 1 at the left. The
// caret is on a display row and position; Current names the record of its row. While the
// caret is on the new-record row (Appending), the row exists only on screen and Current is the
// last record above it; the row is stored as soon as an edit box opens on it, and dropped when
// left unchanged.
class TAVGrid : public QAbstractScrollArea,
                private GridEditorListener,
                public EdgeSizingGrid,
                public ScrollingGrid,
                public PointerGrid,
                public MarkingGrid
{
public:
    explicit TAVGrid(QWidget *parent = nullptr);
    ~TAVGrid() override;

    // Binds the grid to its owner, its edit box and the user, and lets the owner set up the
    // columns. Must be called once before records are shown; the three must stay alive for
    // as long as the grid handles events.
    void Initialize(GridOwner &owner, GridEditor &editor, Interaction &ui);
    // Beeps go here instead of to the system, for instance to count them.
    void SetBeepHandler(std::function<void()> beep) { m_alerts.SetBeepHandler(std::move(beep)); }
    // The grid's beep, also for the commands that work on it.
    void Beep();

    // Columns.
    void SetupColumns(bool keepColumns);
    int Cols() const { return m_columns.Cols(); }
    void SetCols(int count);
    GridColumns &Columns() override { return m_columns; }
    const GridColumns &Columns() const { return m_columns; }
    // The column at the caret's display position.
    int FieldNo() const { return m_columns.ColOrder(m_gridCol); }
    // Showing and hiding a column (see GridColumns); the caret stays on a shown column.
    void HideColumn(int col);
    void ShowColumn(int col);
    // Changes the columns shown or their order with the edit box closed; when change says it
    // changed anything, the caret is kept on a shown column and the columns are laid out.
    void ChangeColumns(const std::function<bool(GridColumns &)> &change);
    // Lays the columns out again after their widths or order changed.
    void LayoutColumns();

    // The current row.
    GridRowBuffer &Buffer() { return m_buffer; }
    const GridRowBuffer &Buffer() const { return m_buffer; }
    bool RowModified() const { return m_buffer.RowModified(); }
    bool Appending() const override { return m_appending; }
    bool Editing() const override { return m_editing; }

    // Position.
    int GridRows() const override { return m_metrics.GridRows(); }
    int GridRow() const { return m_gridRow; }
    int GridCol() const override { return m_gridCol; }
    int BottomRow() const override { return static_cast<int>(m_rowBookmarks.size()); }
    const QString &First() const override { return m_first; }
    const QString &Last() const override { return m_last; }
    const QString &Top() const override { return m_top; }
    const QString &Current() const override { return m_current; }
    // The record shown on a display row; empty for a row without one.
    QString RowBookmark(int displayRow) const override
    {
        return m_rowBookmarks.value(displayRow - 1);
    }
    int NewRecordRow() const override { return m_newRowShown ? BottomRow() + 1 : 0; }

    // Looks and switches.
    bool AllowEdit() const { return m_allowEdit; }
    void SetAllowEdit(bool allow) { m_allowEdit = allow; }
    bool RevealCodes() const { return m_revealCodes; }
    void SetRevealCodes(bool on);
    const GridFont &GridTextFont() const { return m_font; }
    void SetFont(const GridFont &font);
    GridColors &Colors() { return m_colors; }
    const GridMetrics &Metrics() const override { return m_metrics; }
    int RowHeight() const { return m_metrics.RowHeight(); }
    void SetRowHeight(int pixels) override;
    bool AllowColSizing() const { return m_edgeSizing.AllowColSizing(); }
    void SetAllowColSizing(bool allow) { m_edgeSizing.SetAllowColSizing(allow); }
    bool AllowRowSizing() const { return m_edgeSizing.AllowRowSizing(); }
    void SetAllowRowSizing(bool allow) { m_edgeSizing.SetAllowRowSizing(allow); }
    const GridEdgeSizing &EdgeSizing() const { return m_edgeSizing; }

    // The widget the rows are drawn on, and whether it takes input.
    QWidget &Surface() override { return *viewport(); }
    bool Enabled() const override { return isEnabled(); }

    // Scroll bars, navigation buttons and the wheel.
    GridScrolling &Scrolling() { return m_scrolling; }
    GridNavigationStrip &NavigationStrip() { return *m_strip; }

    // Reads First and Last again and shows the records from top with current as the current
    // row (empty bookmarks: the first record). With no records the new-record row is current.
    void ShowRecords(const QString &top, const QString &current);
    void DrawGrid(const QString &top) override;
    void RedrawGrid() override;
    // Positions on from and moves up to |steps| records forward (or back when negative);
    // gives the record reached and, in moved, how many moves succeeded.
    QString Walk(const QString &from, int steps, int *moved = nullptr) override;

    // Selection.
    const GridSelection &Selection() const { return m_selection; }
    // The most records a selection may hold, to keep its memory within bounds.
    void SetSelectionLimit(qsizetype limit) { m_selection.SetLimit(limit); }
    // Commits a changed row (a failed store keeps its text and is reported) and empties the
    // selection; nothing while Shift extends the selection.
    void UnselectAllRows() override;
    // Marks exactly these records (a view change carries the selection over) and redraws.
    void SelectBookmarks(const QStringList &bookmarks);
    // Adds the records not yet selected at the end of the selection (starting a top-down
    // one when there is none) and redraws; false, with nothing changed, when they would not
    // fit within the limit.
    bool AppendToSelection(const QStringList &bookmarks);
    void UnselectAllColumns() override;
    void MarkWithKeyboard(GridSelection::Direction direction, const QString &bookmark);
    // Every record of the owner, top-down (the corner above the row headings, Edit menu).
    void SelectAll();

    // Editing.
    void CommitAll(bool unselect) override;
    void CommitNewRow();
    void OpenEditBox();
    void CloseEditBox() override;
    // Gives the keyboard to the current cell: its open edit box, or else the grid.
    void FocusCurrentCell();
    void Undo();

    // Cell and row movement.
    void FirstCell();
    void LastCell();
    void NextCell();
    void PreviousCell();
    void MoveToGivenColumn(int position);
    void FirstRow();
    void LastRow();
    void NextRow(int count = 1);
    void PreviousRow(int count = 1);
    // Makes bookmark the current record, shown from top (or at the top when it would not be
    // on screen from there), with the caret at the editable position nearest position. False
    // when the owner refused to leave the row.
    bool NewCurrentRow(const QString &bookmark, const QString &top, int position) override;
    // Starts a new-record row below the last record; false when the owner refused.
    bool Append();
    // Drops the unstored new-record row and returns to the last record.
    void ClearAppendRow();
    // A press on a cell: the row below the last record starts a new row, a cell of another row
    // makes that row current, and the current cell opens its edit box when asked.
    void SelectCell(int displayRow, int position, bool openCurrentCell) override;

    // Keys: true when the grid acted on the key. KeyDown also sees the keys of the open edit
    // box, so the keys that edit text are left alone while it is open.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // A printable character typed while no edit box is open; a surrogate pair is one.
    bool KeyPress(const QString &character);

    // Mouse operations running: the kind of drag (none, cell contents, column or row resize,
    // marking over the row headings, selected records) and, for a cell drag, the kind of drop.
    int DragType() const;
    int DragMode() const;
    // One step of the scrolling that marking by dragging runs past the rows.
    void AutoScrollTick();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void EditorChanged() override;
    bool EditorKeyDown(int key, Qt::KeyboardModifiers modifiers) override;

    // Runs an entry point of the event loop; an owner's failure is shown, never passed on.
    void Guarded(const std::function<void()> &action);
    void ReportError(const QString &firstLine, const std::exception_ptr &error);

    // Walks the owner's records from Top to find what each display row shows.
    void RefreshRows();
    GridRowPicture RecordPicture(int displayRow, const QString &bookmark);
    GridRowPicture NewRecordPicture(int displayRow) const;

    void PositionOnCurrent();
    // Reads the current record into the buffer. keepUnstored: columns still marked changed
    // (their store failed) keep their text and mark.
    void LoadBuffer(bool keepUnstored = false);
    bool IsFirstRecord();
    // Whether bookmark falls on one of the display rows when top is in row 1.
    bool IsShownFrom(const QString &top, const QString &bookmark);
    QString LastBookmark();

    // Closes the edit box and lets the owner check the cell; false when it keeps the caret.
    bool LeaveCell();
    void EnterCell(int position);
    // The row-leaving step: the cell is left, the owner asked, and changed columns stored.
    bool LeaveRow();
    // A new row is stored only when it was changed and holds text: one emptied again with
    // Esc, or never typed into, adds no record.
    bool NewRowWorthStoring() const;
    bool LeaveStoredRow();
    // Stores the changed columns (or every column) of the current record from the last to
    // the first, so that Page is written before the headings and the sort key sees the new
    // locator. A column that fails stays marked changed; the first failure is given back.
    std::exception_ptr StoreColumns(bool everyColumn);
    // Moves count records down (or up when negative) with the caret going to position.
    void MoveRows(int count, int position);
    void PageUp();
    void PageDown();
    // Going to the first or last row: the row is committed, a new row dropped and, with Shift,
    // every record on the way marked. False without an owner.
    bool StartEndRowMove(bool towardsFirst);
    QRect EditBoxRect() const;
    void SetEditorText(const QString &text);

    GridOwner *m_owner = nullptr;
    GridEditor *m_editor = nullptr;
    GridAlerts m_alerts;
    std::unique_ptr<GridRowMarker> m_marker;
    std::unique_ptr<GridMouse> m_mouse;

    GridColumns m_columns;
    GridRowBuffer m_buffer;
    GridMetrics m_metrics;
    GridSelection m_selection;
    GridColors m_colors;
    GridFont m_font;

    QString m_first, m_last, m_top, m_current;
    // The records shown on display rows 1 ... BottomRow, read at every refresh. Only the
    // bookmarks are kept: the cells are read from the owner while they are drawn.
    QStringList m_rowBookmarks;
    bool m_newRowShown = false;
    int m_gridRow = 0;
    int m_gridCol = 1;

    bool m_allowEdit = true;
    bool m_revealCodes = false;
    bool m_appending = false;
    bool m_editing = false;
    int m_editCol = 0;
    bool m_editorChanged = false;
    // The owner has been told that the caret leaves this cell; it is not told twice.
    bool m_cellExited = false;
    // Re-entrance guards: text put into the box by the grid is not typing, an opening edit
    // box ignores a second opening, and a resize is not handled again while it runs.
    bool m_settingEditorText = false;
    bool m_openingEditBox = false;
    bool m_resizing = false;
    // Shift state of the key being handled: row moves then mark the rows they pass.
    bool m_shiftHeld = false;

    GridNavigationStrip *m_strip;
    GridScrolling m_scrolling;
    GridEdgeSizing m_edgeSizing;
};

} // namespace tav
