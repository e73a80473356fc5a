/*
 * Provides the grid widget. It draws a window of records from its owner, keeps one current row
 * whose texts live in a row buffer, and edits a cell through an editor laid over it. Top names the
 * first row's record; RefreshRows walks the owner from Top to collect the bookmarks shown and find
 * Current's display row. Typing goes into the buffer, and StoreColumns writes it to the owner when
 * a row is left or committed. A new-record row below the last record lives only in the buffer
 * until CommitNewRow appends a blank record and stores all its columns. Many steps move the
 * owner's record position, so PositionOnCurrent puts it back before the current record is read or
 * written.
 */
#include "ui/grid/TAVGrid.h"

#include "ui/grid/GridMouse.h"
#include "ui/grid/GridOwner.h"
#include "ui/grid/GridRecordWalker.h"
#include "ui/grid/GridRowMarker.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tav {

namespace {

// These texts head the error report when storing a row, or hiding the edit box, fails.
const QString CommitFailed = QStringLiteral(
    "The following error occured when trying to commit changes to disk in subroutine "
    "'mCommitAll'.");
const QString HideEditFailed
    = QStringLiteral("The following error occured when trying to hide the edit box in subroutine "
                     "'CloseHideEdit'.");

} // namespace

TAVGrid::TAVGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_colors(GridColors::FromPalette(palette()))
    , m_strip(new GridNavigationStrip(this))
    , m_scrolling(*this, *verticalScrollBar(), *m_strip)
    , m_edgeSizing(*this)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // The bars name records and display positions, never pixels: GridScrolling reads them.
    // The horizontal one stands in the strip below the rows, beside the navigation buttons.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The heading column's width, and the height of the strip below the rows, follow the style's
    // scroll bar width; the bottom viewport margin leaves room for that strip.
    m_metrics.SetHeadWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setViewportMargins(0, 0, 0, m_metrics.HeadWidth());
    // Every bar and button move runs through Guarded, so an owner that fails while scrolling
    // produces an error report.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
        [this](int value) { Guarded([&] { m_scrolling.VerticalBarMoved(value); }); });
    connect(&m_strip->HorizontalBar(), &QScrollBar::valueChanged, this,
        [this](int value) { Guarded([&] { m_scrolling.HorizontalBarMoved(value); }); });
    connect(
        m_strip, &GridNavigationStrip::Pressed, this, [this](GridNavigationStrip::Button button) {
            Guarded([&] { m_scrolling.Navigate(button); });
        });
    // No editor exists yet, so only the metrics follow the font here; Initialize sets the font
    // again once the editor is known.
    SetFont(m_font);
}

TAVGrid::~TAVGrid() = default;

void TAVGrid::Initialize(GridOwner &owner, GridEditor &editor, Interaction &ui)
{
    // Until this runs, m_owner is null, and the methods that check it do nothing.
    m_owner = &owner;
    m_editor = &editor;
    m_alerts.SetInteraction(ui);
    // The marker is made first because the mouse handling is given it.
    m_marker = std::make_unique<GridRowMarker>(*this, owner, m_selection, m_alerts);
    m_mouse = std::make_unique<GridMouse>(*this, owner, m_selection, *m_marker);
    m_editor->SetListener(this);
    m_editor->SetVisible(false);
    m_scrolling.SetOwner(&owner);
    SetFont(m_font);
    // Passing false resets column visibility and order to the owner's defaults.
    SetupColumns(false);
}

// ---------------------------------------------------------------- errors

void TAVGrid::Guarded(const std::function<void()> &action)
{
    // Only std::exception failures are caught, and they are reported with no first line of their
    // own.
    try {
        action();
    } catch (const std::exception &) {
        m_alerts.ReportError(QString(), std::current_exception());
    }
}

void TAVGrid::ReportError(const QString &firstLine, const std::exception_ptr &error)
{
    m_alerts.ReportError(firstLine, error);
}

void TAVGrid::Beep()
{
    m_alerts.Beep();
}

// ---------------------------------------------------------------- columns and looks

void TAVGrid::SetupColumns(bool keepColumns)
{
    if (!m_owner)
        return;
    // keepColumns is passed on by reference, and the owner may clear it to force its default
    // layout.
    m_owner->Setup(m_columns, keepColumns);
    if (m_buffer.Cols() != m_columns.Cols())
        m_buffer.SetCols(m_columns.Cols());
    // The caret column is never below 1, even when no position is editable.
    m_gridCol = std::max(m_columns.FirstEditablePosition(), 1);
    LayoutColumns();
}

void TAVGrid::SetCols(int count)
{
    m_columns.SetCols(count);
    m_buffer.SetCols(count);
    LayoutColumns();
}

void TAVGrid::LayoutColumns()
{
    m_columns.Layout(m_metrics.HeadWidth());
    // The horizontal bar is updated after the layout because its range follows the columns.
    m_scrolling.UpdateHorizontalBar();
    viewport()->update();
}

void TAVGrid::HideColumn(int col)
{
    ChangeColumns([col](GridColumns &columns) { return columns.HideColumn(col); });
}

void TAVGrid::ShowColumn(int col)
{
    ChangeColumns([col](GridColumns &columns) { return columns.ShowColumn(col); });
}

void TAVGrid::ChangeColumns(const std::function<bool(GridColumns &)> &change)
{
    // The edit box is closed before the change so it is never left over a column that moved or was
    // hidden; a change that reports nothing done redoes nothing.
    CloseEditBox();
    if (!change(m_columns))
        return;
    // The caret moves to the nearest editable position, since its own column may have just been
    // hidden.
    m_gridCol = std::max(m_columns.NearestEditablePosition(m_gridCol), 1);
    LayoutColumns();
}

void TAVGrid::SetRevealCodes(bool on)
{
    m_revealCodes = on;
    viewport()->update();
}

void TAVGrid::SetFont(const GridFont &font)
{
    m_font = font;
    QFont widgetFont(font.Name);
    widgetFont.setPointSize(font.Size);
    setFont(widgetFont);
    // The text height is the font's line spacing rounded up to whole pixels; 15.2 becomes 16.
    m_metrics.SetTextHeight(
        static_cast<int>(std::ceil(QFontMetricsF(widgetFont, viewport()).lineSpacing())));
    if (m_editor) {
        m_editor->SetFontName(font.Name);
        m_editor->SetAltFont1(font.AltFont1);
        m_editor->SetAltFont2(font.AltFont2);
        m_editor->SetFontSize(font.Size);
    }
    // The rows are fitted to the viewport again because the text height changed.
    m_metrics.Fit(viewport()->height());
}

void TAVGrid::SetRowHeight(int pixels)
{
    m_metrics.SetRowHeight(pixels);
    RedrawGrid();
}

// ---------------------------------------------------------------- showing records

void TAVGrid::ShowRecords(const QString &top, const QString &current)
{
    if (!m_owner)
        return;
    CloseEditBox();
    m_owner->MoveFirst();
    // With no records, First is empty, and Top and Current fall back to it; an empty Current then
    // starts appending with only the new-record row.
    m_first = m_owner->QueryEOF() ? QString() : m_owner->QueryBookmark();
    m_last = LastBookmark();
    m_top = top.isEmpty() ? m_first : top;
    m_current = current.isEmpty() ? m_top : current;
    // The selection does not carry over to a newly shown set of records.
    m_selection.ResetMarkedRecs();
    m_appending = m_current.isEmpty();
    if (m_appending) {
        m_buffer.Clear();
        m_owner->InitNewRow(m_buffer);
    } else {
        PositionOnCurrent();
        LoadBuffer();
    }
    m_gridCol = std::max(m_columns.NearestEditablePosition(m_gridCol), 1);
    m_cellExited = false;
    RefreshRows();
    // Display row 0 means Current is not on the rows shown from Top, so Current becomes Top and
    // the rows are collected again.
    if (m_gridRow == 0) {
        m_top = m_current;
        RefreshRows();
    }
}

void TAVGrid::DrawGrid(const QString &top)
{
    // Only Top moves; the current row and its buffer stay as they are.
    m_top = top;
    RefreshRows();
}

void TAVGrid::RedrawGrid()
{
    m_metrics.Fit(viewport()->height());
    LayoutColumns();
    if (m_owner) {
        RefreshRows();
        // The owner is told only after the rows and columns are laid out again.
        m_owner->AfterRedraw();
    }
}

void TAVGrid::RefreshRows()
{
    if (!m_owner)
        return;
    m_rowBookmarks.clear();
    // An empty Top starts the walk from the first record.
    if (m_top.isEmpty())
        m_owner->MoveFirst();
    else
        m_owner->GotoBookmark(m_top);
    bool endReached = false;
    // Bookmarks are collected until the grid's rows are filled or the owner runs out of records.
    while (BottomRow() < m_metrics.GridRows()) {
        if (m_owner->QueryEOF()) {
            endReached = true;
            break;
        }
        m_rowBookmarks.append(m_owner->QueryBookmark());
        m_owner->MoveNext();
    }
    endReached = endReached || m_owner->QueryEOF();
    // The new-record row shows only when the records ran out with a row still free. With 10 grid
    // rows and 4 records from Top it takes display row 5, while 10 records leave it off screen.
    m_newRowShown = endReached && BottomRow() < m_metrics.GridRows();
    // While appending, the caret row is the new row, or 0 when that row is off screen; otherwise
    // it is Current's display row, and indexOf's -1 becomes 0 when Current is not shown.
    if (m_appending)
        m_gridRow = m_newRowShown ? BottomRow() + 1 : 0;
    else
        m_gridRow = static_cast<int>(m_rowBookmarks.indexOf(m_current)) + 1;
    m_scrolling.UpdateVerticalBar();
    // The walk left the owner past the shown rows, so it is put back on Current.
    PositionOnCurrent();
    if (m_editing)
        m_editor->SetGeometry(EditBoxRect());
    viewport()->update();
}

GridRowPicture TAVGrid::RecordPicture(int displayRow, const QString &bookmark)
{
    // The current stored row is drawn from the buffer so unstored typing shows; every other row is
    // read from the owner.
    const bool current = !m_appending && bookmark == m_current;
    GridRowPicture picture;
    picture.DisplayRow = displayRow;
    // Texts are indexed by grid column from 1, so entry 0 stays empty.
    picture.Texts.resize(m_columns.Cols() + 1);
    m_owner->GotoBookmark(bookmark);
    // Only the columns on screen are read, so drawing a row costs only the visible columns.
    for (const int col : m_columns.ColumnsOnScreen(viewport()->width()))
        picture.Texts[col] = current ? m_buffer.BufferedData(col) : m_owner->QueryField(col - 1);
    picture.Marked = m_owner->QueryMarked();
    picture.Deleted = m_owner->QueryDeleted();
    picture.Selected = m_selection.Contains(bookmark);
    if (current) {
        picture.Sign
            = m_editing ? GridRowPicture::Indicator::Editing : GridRowPicture::Indicator::Current;
        // While editing, the caret column is 0, because the edit box shows the caret.
        picture.CaretCol = m_editing ? 0 : FieldNo();
    }
    return picture;
}

GridRowPicture TAVGrid::NewRecordPicture(int displayRow) const
{
    GridRowPicture picture;
    picture.DisplayRow = displayRow;
    picture.Sign = GridRowPicture::Indicator::NewRecord;
    // When not appending, the new row is drawn with its sign and no texts.
    if (m_appending) {
        picture.Texts.resize(m_columns.Cols() + 1);
        for (int col = 1; col <= m_columns.Cols(); ++col)
            picture.Texts[col] = m_buffer.BufferedData(col);
        picture.Sign
            = m_editing ? GridRowPicture::Indicator::Editing : GridRowPicture::Indicator::Current;
        picture.CaretCol = m_editing ? 0 : FieldNo();
    }
    return picture;
}

void TAVGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    GridPainter gridPainter(painter, m_columns, m_metrics, m_colors, m_font);
    gridPainter.SetRevealCodes(m_revealCodes);
    const int width = viewport()->width();
    gridPainter.DrawHeadingRow(width);
    int drawn = 0;
    if (m_owner) {
        // A message box raised inside painting would paint again; a failing owner leaves
        // the rest of the surface empty instead, and the next action reports it.
        try {
            // Each RecordPicture moves the owner onto the row it draws.
            for (; drawn < BottomRow(); ++drawn)
                gridPainter.DrawRow(RecordPicture(drawn + 1, m_rowBookmarks[drawn]), width);
            if (m_newRowShown) {
                ++drawn;
                gridPainter.DrawRow(NewRecordPicture(drawn), width);
            }
            // The owner is put back on Current after drawing has moved it row by row.
            PositionOnCurrent();
        } catch (const std::exception &) {
        }
    }
    // Whatever was not drawn, including rows lost to a failure part way through, is cleared.
    gridPainter.ClearBelow(drawn, width, viewport()->height());
    m_edgeSizing.PaintGuide(painter);
}

void TAVGrid::resizeEvent(QResizeEvent *)
{
    // The strip is placed on every resize, including nested ones, so it always sits below the
    // rows.
    m_strip->PlaceBelow(viewport()->geometry(), m_metrics.HeadWidth());
    // A resize caused while refreshing, or by the owner's Resize handler, is not handled again;
    // the rollback resets the flag however the handler ends.
    if (m_resizing)
        return;
    QScopedValueRollback<bool> resizing(m_resizing, true);
    Guarded([this] {
        m_metrics.Fit(viewport()->height());
        if (!m_owner)
            return;
        RefreshRows();
        m_owner->Resize();
    });
}

// ---------------------------------------------------------------- record access

void TAVGrid::PositionOnCurrent()
{
    // An empty Current, as on the new row with no records, leaves the owner where it is.
    if (!m_current.isEmpty())
        m_owner->GotoBookmark(m_current);
}

// With keepUnstored, columns still marked modified keep their buffer text and their marks, so
// texts that failed to store stay to be stored again.
void TAVGrid::LoadBuffer(bool keepUnstored)
{
    for (int col = 1; col <= m_columns.Cols(); ++col) {
        if (!keepUnstored || !m_buffer.ColModified(col))
            m_buffer.SetBufferedData(col, m_owner->QueryField(col - 1));
    }
    if (!keepUnstored)
        m_buffer.ClearModified();
}

QString TAVGrid::Walk(const QString &from, int steps, int *moved)
{
    // A walker over the owner moves it from a bookmark by up to steps records, and moved receives
    // how many were taken.
    return GridRecordWalker(*m_owner).Walk(from, steps, moved);
}

bool TAVGrid::IsFirstRecord()
{
    int moved = 0;
    // A walk of one record back that moves 0 means nothing comes before Current; the walk moves
    // the owner, so it is put back afterwards.
    Walk(m_current, -1, &moved);
    PositionOnCurrent();
    return moved == 0;
}

QString TAVGrid::LastBookmark()
{
    m_owner->MoveLast();
    // EOF or BOF right after MoveLast means there are no records, and that gives an empty
    // bookmark.
    return m_owner->QueryEOF() || m_owner->QueryBOF() ? QString() : m_owner->QueryBookmark();
}

// ---------------------------------------------------------------- selection

void TAVGrid::UnselectAllRows()
{
    // Shift extends the selection, so moves made with it keep the list.
    if (m_shiftHeld || m_selection.IsEmpty())
        return;
    // Unstored changes to a stored row are written before the selection is dropped.
    if (m_buffer.RowModified() && !m_appending) {
        m_owner->Commit(m_gridCol);
        PositionOnCurrent();
        // What could not be stored stays marked in the buffer, to be stored with the row.
        if (const std::exception_ptr failure = StoreColumns(false))
            ReportError(CommitFailed, failure);
    } else {
        m_buffer.ClearModified();
    }
    m_selection.ResetMarkedRecs();
    viewport()->update();
}

void TAVGrid::SelectBookmarks(const QStringList &bookmarks)
{
    m_selection.SelectBookmarks(bookmarks);
    viewport()->update();
}

bool TAVGrid::AppendToSelection(const QStringList &bookmarks)
{
    // The add is all or nothing, and the grid is repainted only when something was added.
    if (!m_selection.AppendUnlisted(bookmarks))
        return false;
    viewport()->update();
    return true;
}

void TAVGrid::UnselectAllColumns()
{
    m_columns.UnselectAllColumns();
    viewport()->update();
}

void TAVGrid::MarkWithKeyboard(GridSelection::Direction direction, const QString &bookmark)
{
    // The marker exists only after Initialize.
    if (m_marker)
        m_marker->MarkWithKeyboard(direction, bookmark, m_shiftHeld);
}

void TAVGrid::SelectAll()
{
    if (m_marker)
        Guarded([this] { m_marker->SelectAll(); });
}

// ---------------------------------------------------------------- editing

QRect TAVGrid::EditBoxRect() const
{
    // The box covers the column being edited, or the caret's column when none is being edited.
    const int col = m_editCol ? m_editCol : FieldNo();
    // The box starts 4 pixels right of the cell's left and 1 below its top, and its width and
    // height shrink by the same amounts, so its right and bottom edges stay those of the cell.
    return QRect(m_columns.ScreenLeft(col) + 4, m_metrics.RowTop(m_gridRow) + 1,
        m_columns.ColWidth(col) - 4, m_metrics.RowHeight() - 1);
}

void TAVGrid::SetEditorText(const QString &text)
{
    m_editor->SetTextTAV(text);
    // The caret goes after the last character, with nothing selected.
    m_editor->SetSelStart(static_cast<int>(m_editor->Text().size()));
    m_editor->SetSelLength(0);
}

void TAVGrid::OpenEditBox()
{
    const int col = FieldNo();
    // A cell that cannot be edited beeps before any other check is made.
    if (!col || !m_columns.ColAllowEdit(col)) {
        Beep();
        return;
    }
    // Guards against re-entry: the unselect and owner calls below can come back here.
    if (m_openingEditBox || m_editing || !m_owner)
        return;
    QScopedValueRollback<bool> opening(m_openingEditBox, true);
    // Unselecting may store the row's pending changes before the box opens.
    UnselectAllRows();
    if (!m_allowEdit)
        return;
    bool cancel = false;
    m_owner->BeforeEditBoxOpen(cancel);
    if (cancel)
        return;
    // A new row must become a stored record before a cell opens; if the append fails, m_appending
    // stays set and the box stays closed.
    if (m_appending) {
        CommitNewRow();
        if (m_appending)
            return;
    }
    m_editing = true;
    m_editCol = col;
    m_cellExited = false;
    // The editor takes several lines only when a row holds more than one line of text.
    m_editor->SetMultiline(m_metrics.LinesPerRow() > 1);
    m_editor->SetGeometry(EditBoxRect());
    m_editor->SetEnabled(true);
    m_editor->SetBorderStyle(false);
    {
        // While this flag is set, EditorChanged ignores the change raised by filling the editor.
        QScopedValueRollback<bool> setting(m_settingEditorText, true);
        SetEditorText(m_buffer.BufferedData(col));
    }
    m_editorChanged = false;
    m_editor->SetVisible(true);
    m_editor->SetFocus();
    viewport()->update();
}

void TAVGrid::EditorChanged()
{
    if (!m_editing || m_settingEditorText)
        return;
    // Each change goes straight into the buffer, which marks the column. Leaving the cell is then
    // asked of the owner again.
    m_buffer.Edit(m_editCol, m_editor->TextTAV());
    m_editorChanged = true;
    m_cellExited = false;
}

bool TAVGrid::EditorKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    bool taken = false;
    // A key the grid does not take returns false, leaving it to the editor.
    Guarded([&] { taken = KeyDown(key, modifiers); });
    return taken;
}

void TAVGrid::CloseEditBox()
{
    if (!m_editing)
        return;
    // Editing is cleared first, so the change raised by clearing the editor is ignored by
    // EditorChanged.
    m_editing = false;
    if (m_editorChanged) {
        // The editor's final text is copied into the buffer before the editor is cleared.
        m_buffer.Edit(m_editCol, m_editor->TextTAV());
        m_editorChanged = false;
        m_editor->Clear();
    }
    m_editCol = 0;
    m_editor->SetVisible(false);
    // Only a failure to return to Current is reported here, under the hide-edit heading.
    try {
        PositionOnCurrent();
    } catch (const std::exception &) {
        ReportError(HideEditFailed, std::current_exception());
    }
    viewport()->update();
    // Focus comes back to the grid from the hidden editor.
    setFocus();
}

void TAVGrid::Undo()
{
    if (!m_owner)
        return;
    // Undo applies to the column being edited, or else to the caret's column.
    const int col = m_editing ? m_editCol : FieldNo();
    if (!col)
        return;
    QString stored;
    // A new row has nothing stored, so its column is set to empty text.
    if (!m_appending) {
        PositionOnCurrent();
        stored = m_owner->QueryField(col - 1);
    }
    if (m_editing) {
        QScopedValueRollback<bool> setting(m_settingEditorText, true);
        SetEditorText(stored);
        m_editorChanged = false;
        // The cell's text changed, so leaving it is asked about again, as after typing.
        m_cellExited = false;
    }
    if (m_appending) {
        // Nothing of the new row is stored yet: the column is emptied and keeps its mark.
        m_buffer.SetBufferedData(col, stored);
    } else {
        // The stored text needs no storing: were the column kept marked after a store that
        // failed, every later move would try that store again and the row could never be left.
        m_buffer.Restore(col, stored);
    }
    viewport()->update();
}

std::exception_ptr TAVGrid::StoreColumns(bool everyColumn)
{
    std::exception_ptr firstFailure;
    QList<int> failed;
    // Columns are written from the last to the first; each failure is noted, and the walk goes on
    // with the rest.
    for (int col = m_columns.Cols(); col >= 1; --col) {
        // everyColumn writes even untouched columns, so a new row's starting texts reach its
        // record.
        if (!everyColumn && !m_buffer.ColModified(col))
            continue;
        try {
            m_owner->SaveField(col - 1, m_buffer.BufferedData(col));
        } catch (const std::exception &) {
            if (!firstFailure)
                firstFailure = std::current_exception();
            failed.append(col);
        }
    }
    // All marks are cleared and then set again on the failed columns only. If columns 2 and 5 were
    // modified and 5 failed, only 5 stays marked and the row stays modified.
    m_buffer.ClearModified();
    for (const int col : failed) {
        m_buffer.SetColModified(col, true);
        m_buffer.SetRowModified(true);
    }
    return firstFailure;
}

void TAVGrid::CommitNewRow()
{
    if (!m_appending)
        return;
    try {
        m_owner->AppendBlank();
    } catch (const std::exception &) {
        // Without a new record the fields would land on another one: the row stays unstored.
        ReportError(CommitFailed, std::current_exception());
        return;
    }
    m_appending = false;
    // A failed Commit is ignored here; the columns are still stored.
    try {
        m_owner->Commit(m_gridCol);
    } catch (const std::exception &) {
    }
    const std::exception_ptr failure = StoreColumns(true);
    // The appended record becomes Current and is taken as the last record.
    m_current = m_owner->QueryBookmark();
    m_last = m_current;
    // The first record of an empty set also becomes First and Top.
    if (m_first.isEmpty())
        m_first = m_top = m_current;
    // A column that could not be stored keeps its text, still to be stored with the row.
    LoadBuffer(true);
    // Refreshing draws the record as a stored row instead of the new-record row.
    RefreshRows();
    if (failure)
        ReportError(CommitFailed, failure);
}

void TAVGrid::CommitAll(bool unselect)
{
    if (!m_owner)
        return;
    CloseEditBox();
    // Commit comes first, and unselecting afterwards may store the row's changes.
    m_owner->Commit(m_gridCol);
    if (unselect)
        UnselectAllRows();
    if (m_appending) {
        // An untouched new row is given up by moving up one row: MoveRows(-1) clears the new row
        // and stops on the last record.
        if (!m_buffer.RowModified()) {
            PreviousRow(1);
            return;
        }
        // A filled-in new row is stored whole, and its failures told, by CommitNewRow; it is
        // never written over the last record when adding it failed.
        CommitNewRow();
        return;
    }
    if (!m_buffer.RowModified())
        return;
    PositionOnCurrent();
    // When storing fails, the failed columns stay marked and Current is not read again.
    if (const std::exception_ptr failure = StoreColumns(false)) {
        ReportError(CommitFailed, failure);
        return;
    }
    m_current = m_owner->QueryBookmark();
    viewport()->update();
}

// ---------------------------------------------------------------- cell movement

bool TAVGrid::LeaveCell()
{
    CloseEditBox();
    // The owner is asked about leaving only once per cell, until its text changes or another cell
    // is entered.
    if (m_cellExited)
        return true;
    bool cancel = false;
    // A refusal from the owner keeps the caret in its cell.
    m_owner->ExitCell(m_gridCol, cancel);
    m_cellExited = !cancel;
    return !cancel;
}

void TAVGrid::EnterCell(int position)
{
    m_gridCol = position;
    m_cellExited = false;
    // The columns scroll so the new position is visible, and the bar follows.
    m_columns.BringIntoView(position, viewport()->width());
    m_scrolling.UpdateHorizontalBar();
    viewport()->update();
    // The owner hears of the cell last, after the grid shows it.
    m_owner->EnterCell(position);
}

void TAVGrid::NextCell()
{
    if (!m_owner)
        return;
    // While appending, the row and column selections are left alone.
    if (!m_appending) {
        UnselectAllRows();
        UnselectAllColumns();
    }
    if (!LeaveCell())
        return;
    // At the last editable column, NextEditablePosition gives 0.
    if (const int next = m_columns.NextEditablePosition(m_gridCol)) {
        EnterCell(next);
    } else if (m_appending) {
        // Tab past the last cell of an unstored new row starts a fresh one.
        ClearAppendRow();
        MoveRows(1, m_columns.FirstEditablePosition());
    } else {
        MoveRows(1, m_columns.FirstEditablePosition());
    }
}

void TAVGrid::PreviousCell()
{
    if (!m_owner)
        return;
    const int previous = m_columns.PreviousEditablePosition(m_gridCol);
    // Shift-Tab in the first column of the first record beeps before the cell is left or anything
    // is unselected.
    if (!previous && !m_appending && IsFirstRecord()) {
        Beep();
        return;
    }
    UnselectAllRows();
    UnselectAllColumns();
    if (!LeaveCell())
        return;
    if (previous)
        EnterCell(previous);
    else
        MoveRows(-1, m_columns.LastEditablePosition());
}

void TAVGrid::MoveToGivenColumn(int position)
{
    if (!m_owner)
        return;
    const int target = m_columns.NearestEditablePosition(position);
    // 0 means no column is editable, and nothing moves.
    if (!target)
        return;
    UnselectAllRows();
    UnselectAllColumns();
    // The new cell is entered only if the owner lets the current one be left.
    if (LeaveCell())
        EnterCell(target);
}

void TAVGrid::FirstCell()
{
    MoveToGivenColumn(m_columns.FirstEditablePosition());
}

void TAVGrid::LastCell()
{
    MoveToGivenColumn(m_columns.LastEditablePosition());
}

// ---------------------------------------------------------------- row movement

bool TAVGrid::LeaveStoredRow()
{
    if (!LeaveCell())
        return false;
    bool cancel = false;
    // The owner can refuse the row change before anything is stored.
    m_owner->BeforeRowChange(cancel, m_current);
    if (cancel)
        return false;
    if (m_buffer.RowModified()) {
        PositionOnCurrent();
        // The buffer is read from the next row once this one is left, so a row whose text
        // could not be stored is not left: the text stays to be stored or undone.
        if (const std::exception_ptr failure = StoreColumns(false)) {
            ReportError(CommitFailed, failure);
            return false;
        }
    }
    return true;
}

bool TAVGrid::LeaveRow()
{
    // An untouched new row is left without storing anything.
    if (m_appending) {
        if (!m_buffer.RowModified()) {
            m_appending = false;
            return true;
        }
        CommitNewRow();
        // A failed append keeps the new row, and the caret stays on it.
        if (m_appending)
            return false;
    }
    return LeaveStoredRow();
}

bool TAVGrid::IsShownFrom(const QString &top, const QString &bookmark)
{
    // The rows already collected answer for the current Top; any other top is walked for up to
    // GridRows records, which moves the owner.
    if (top == m_top)
        return m_rowBookmarks.contains(bookmark);
    m_owner->GotoBookmark(top);
    for (int row = 1; row <= m_metrics.GridRows() && !m_owner->QueryEOF(); ++row) {
        if (m_owner->QueryBookmark() == bookmark)
            return true;
        m_owner->MoveNext();
    }
    return false;
}

bool TAVGrid::NewCurrentRow(const QString &bookmark, const QString &top, int position)
{
    if (!m_owner)
        return false;
    // Decided before the row is left: a target not shown from the given top becomes the top
    // itself.
    const QString newTop = IsShownFrom(top, bookmark) ? top : bookmark;
    if (!LeaveRow())
        return false;
    m_current = bookmark;
    PositionOnCurrent();
    LoadBuffer();
    m_top = newTop;
    RefreshRows();
    const int target = m_columns.NearestEditablePosition(position);
    // When no column is editable, the requested position is kept.
    m_gridCol = target ? target : position;
    // The owner hears of the row change before the cell is entered.
    m_owner->AfterRowChange();
    EnterCell(m_gridCol);
    return true;
}

void TAVGrid::MoveRows(int count, int position)
{
    // There is nothing below the new row, so a down move beeps.
    if (count > 0 && m_appending) {
        Beep();
        return;
    }
    // An up move first drops the new row and returns to the last record; a one-row move ends
    // there, on the nearest editable column.
    if (count < 0 && m_appending) {
        ClearAppendRow();
        if (++count == 0) {
            EnterCell(m_columns.NearestEditablePosition(position));
            return;
        }
    }
    UnselectAllRows();
    UnselectAllColumns();
    if (m_shiftHeld)
        CloseEditBox();
    PositionOnCurrent();
    const auto direction = count > 0 ? GridSelection::Down : GridSelection::Up;
    QString target = m_current;
    int moved = 0;
    // The owner moves one record at a time, up to |count| records, stopping at either end; moved
    // counts the steps actually taken.
    while (moved < std::abs(count)) {
        if (count > 0)
            m_owner->MoveNext();
        else
            m_owner->MovePrevious();
        if (m_owner->QueryEOF() || m_owner->QueryBOF())
            break;
        const QString reached = m_owner->QueryBookmark();
        if (m_shiftHeld) {
            // Shift marks the row being left, not the one arrived on, so the caret's row is marked
            // only once it is left.
            MarkWithKeyboard(direction, target);
            // A full selection is reported in a message box, whose painting moves the owner.
            m_owner->GotoBookmark(reached);
        }
        target = reached;
        ++moved;
    }
    PositionOnCurrent();
    // A move that went nowhere stands at an end. Only a single down step opens a new row; longer
    // moves at an end do nothing.
    if (moved == 0) {
        // Down from the last record asks for a new row.
        if (count == 1)
            Append();
        return;
    }
    // The target is brought onto the whole rows by moving the top as little as needed.
    const int row = m_gridRow + (count > 0 ? moved : -moved);
    QString top = m_top;
    if (m_gridRow == 0 || row < 1)
        top = target;
    else if (row > m_metrics.FullRows())
        top = Walk(target, 1 - m_metrics.FullRows());
    NewCurrentRow(target, top, position);
}

void TAVGrid::NextRow(int count)
{
    if (m_owner && count > 0)
        MoveRows(count, m_gridCol);
}

void TAVGrid::PreviousRow(int count)
{
    if (m_owner && count > 0)
        MoveRows(-count, m_gridCol);
}

void TAVGrid::PageUp()
{
    // From row 1, or off screen, this moves up a page less one row; otherwise it moves to the
    // first shown row, so from row 4 it moves 3 up.
    PreviousRow(m_gridRow == 1 || m_gridRow == 0 ? m_metrics.GridRows() - 1 : m_gridRow - 1);
}

void TAVGrid::PageDown()
{
    const int lastFullRow = m_metrics.FullRows();
    // At or below the last full row, or off screen, this moves down a page less one row; otherwise
    // it moves to the last full row, so with 10 full rows it moves 6 down from row 4.
    NextRow(m_gridRow >= lastFullRow || m_gridRow == 0 ? m_metrics.GridRows() - 1
                                                       : lastFullRow - m_gridRow);
}

bool TAVGrid::StartEndRowMove(bool towardsFirst)
{
    if (!m_owner)
        return false;
    // Pending changes are stored and the selection dropped before the jump; with Shift, the marker
    // marks the rows walked to the end.
    CommitAll(true);
    if (m_appending)
        ClearAppendRow();
    UnselectAllColumns();
    if (m_shiftHeld)
        m_marker->MarkWalkedRows(towardsFirst);
    return true;
}

void TAVGrid::FirstRow()
{
    if (!StartEndRowMove(true))
        return;
    m_owner->MoveFirst();
    // With no records there is nowhere to go.
    if (m_owner->QueryEOF())
        return;
    m_first = m_owner->QueryBookmark();
    NewCurrentRow(m_first, m_first, m_gridCol);
}

void TAVGrid::LastRow()
{
    if (!StartEndRowMove(false))
        return;
    // With 10 full rows, Top is walked 8 records back from the last record, which lands it on row
    // 9 and leaves row 10 for the new row; with 2 or fewer full rows, the last record is Top.
    m_last = LastBookmark();
    if (m_last.isEmpty())
        return;
    // The last record stands just above the last full row, where the new-record row shows.
    NewCurrentRow(m_last, Walk(m_last, std::min(0, 2 - m_metrics.FullRows())), m_gridCol);
}

// ---------------------------------------------------------------- the new-record row

bool TAVGrid::Append()
{
    if (!m_owner)
        return false;
    // Already appending counts as success, and nothing is redone.
    if (m_appending)
        return true;
    bool cancel = false;
    m_owner->BeforeAppend(cancel);
    if (cancel)
        return false;
    m_appending = true;
    m_owner->RequestAppend(cancel);
    // A refused or cancelled leave keeps the caret on its stored row, no longer appending:
    // typing there must not store the row's texts as a new record.
    if (cancel || !LeaveStoredRow()) {
        m_appending = false;
        return false;
    }
    // The new row hangs below the last record, which stays Current until the row is stored.
    m_last = m_current = LastBookmark();
    const int lastRow = static_cast<int>(m_rowBookmarks.indexOf(m_last)) + 1;
    // When the last record is not shown, or sits too low for the new row, Top is walked back
    // GridRows - 3 records. With 10 rows the last record lands on row 8 and the new row on row 9;
    // a last record already on row 8 keeps Top.
    if (lastRow == 0 || lastRow + 1 >= m_metrics.GridRows())
        m_top = Walk(m_last, std::min(0, 3 - m_metrics.GridRows()));
    m_buffer.Clear();
    RefreshRows();
    m_owner->AfterRowChange();
    // The owner's defaults are written into the cleared buffer after it hears of the row change.
    m_owner->InitNewRow(m_buffer);
    EnterCell(m_columns.FirstEditablePosition());
    m_owner->AfterAppend();
    return true;
}

void TAVGrid::ClearAppendRow()
{
    if (!m_owner || !m_appending)
        return;
    const QString last = LastBookmark();
    // With no record to return to, the new-record row stays, emptied.
    if (last.isEmpty()) {
        m_buffer.Clear();
        viewport()->update();
        return;
    }
    m_appending = false;
    m_current = m_last = last;
    PositionOnCurrent();
    LoadBuffer();
    RefreshRows();
    // As in ShowRecords, a Current that is not shown becomes Top.
    if (m_gridRow == 0) {
        m_top = m_current;
        RefreshRows();
    }
}

void TAVGrid::SelectCell(int displayRow, int position, bool openCurrentCell)
{
    if (!m_owner || displayRow < 1 || position < 1)
        return;
    // The new row is the display row just below the last record's row.
    const bool onNewRow = m_newRowShown && displayRow == BottomRow() + 1;
    // Clicking the new row while not appending starts an append, and a refused append leaves
    // everything as it was.
    if (onNewRow && !m_appending && !Append())
        return;
    if (onNewRow) {
        // The unstored new row only moves its caret.
        MoveToGivenColumn(position);
    } else if (displayRow <= BottomRow()) {
        const QString &bookmark = m_rowBookmarks[displayRow - 1];
        // Another row, or any stored row while appending, becomes current at the clicked column.
        if (bookmark != m_current || m_appending)
            NewCurrentRow(bookmark, m_top, position);
        else if (position == m_gridCol && openCurrentCell)
            OpenEditBox();
        else
            MoveToGivenColumn(position);
    }
}

// ---------------------------------------------------------------- keys and mouse

bool TAVGrid::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (!m_owner)
        return false;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    // Alt combinations are left to others.
    if (modifiers & Qt::AltModifier)
        return false;
    // Only row moves mark rows; cells are left and entered without marking.
    const bool rowKey = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
        || key == Qt::Key_PageDown || (ctrl && (key == Qt::Key_Home || key == Qt::Key_End));
    // Shift counts only for row keys and only during this key; the rollback restores it on return.
    QScopedValueRollback<bool> shiftHeld(m_shiftHeld, shift && rowKey);
    const int caret = m_editing ? m_editor->SelStart() : 0;
    // When not editing, the caret counts as both at the start and at the end, so arrow keys move
    // between cells directly.
    const bool caretAtStart = !m_editing || (caret == 0 && m_editor->SelLength() == 0);
    const bool caretAtEnd
        = !m_editing || (caret >= m_editor->Text().size() && m_editor->SelLength() == 0);
    const bool multiline = m_editing && m_editor->Multiline();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (shift || key == Qt::Key_Backtab)
            PreviousCell();
        else
            NextCell();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NextCell();
        return true;
    case Qt::Key_Escape:
        Undo();
        return true;
    case Qt::Key_Left:
        // Left leaves the cell only with the caret at the start and nothing selected; Ctrl+Left
        // stays with the editor.
        if (ctrl || !caretAtStart)
            return false;
        PreviousCell();
        return true;
    case Qt::Key_Right:
        if (ctrl || !caretAtEnd)
            return false;
        NextCell();
        return true;
    case Qt::Key_Up:
        // In a multiline editor, Up stays inside the text unless the caret is at position 0.
        if (ctrl || (multiline && caret > 0))
            return false;
        PreviousRow(1);
        return true;
    case Qt::Key_Down:
        if (ctrl || (multiline && !caretAtEnd))
            return false;
        NextRow(1);
        return true;
    case Qt::Key_PageUp:
        if (ctrl)
            FirstRow();
        else
            PageUp();
        return true;
    case Qt::Key_PageDown:
        if (ctrl)
            LastRow();
        else
            PageDown();
        return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool home = key == Qt::Key_Home;
        if (!ctrl) {
            if (m_editing)
                return false;
            home ? FirstCell() : LastCell();
            return true;
        }
        // Without Shift, Ctrl+Home and Ctrl+End in a multiline editor stay with the text.
        if (!shift && m_editing && m_metrics.LinesPerRow() > 1)
            return false;
        // The row moves first, then the column.
        home ? FirstRow() : LastRow();
        home ? FirstCell() : LastCell();
        return true;
    }
    case Qt::Key_F2:
        if (ctrl || shift)
            return false;
        if (m_editing)
            CloseEditBox();
        else
            OpenEditBox();
        return true;
    default:
        return false;
    }
}

bool TAVGrid::KeyPress(const QString &character)
{
    // One printable character, which may be a surrogate pair; Delete carries DEL.
    const QList<uint> codePoints = character.toUcs4();
    // Only one code point is accepted, so a character made of a surrogate pair counts as one.
    if (!m_owner || m_editing || !m_allowEdit || codePoints.size() != 1
        || !QChar::isPrint(char32_t(codePoints[0])))
        return false;
    const int col = FieldNo();
    if (!col || !m_columns.ColAllowEdit(col))
        return false;
    OpenEditBox();
    // OpenEditBox may refuse; the key is still counted as taken.
    if (!m_editing)
        return true;
    // The character is the whole text, in plain formatting, with the caret after it.
    const int length = int(character.size());
    // The character is selected to make it plain, then the caret moves after it.
    m_editor->SetTextTAV(character);
    m_editor->SetSelStart(0);
    m_editor->SetSelLength(length);
    m_editor->SelPlain();
    m_editor->SetSelStart(length);
    m_editor->SetSelLength(0);
    return true;
}

int TAVGrid::DragType() const
{
    // An edge-sizing drag is reported before any mouse drag.
    if (m_edgeSizing.Dragging() != GridEdgeSizing::Drag::None)
        return static_cast<int>(m_edgeSizing.Dragging());
    return m_mouse ? m_mouse->DragType() : GridMouse::NoDrag;
}

int TAVGrid::DragMode() const
{
    return m_mouse ? m_mouse->DragMode() : GridMouse::NoDragMode;
}

void TAVGrid::AutoScrollTick()
{
    if (m_mouse)
        Guarded([this] { m_mouse->AutoScrollTick(); });
}

void TAVGrid::mousePressEvent(QMouseEvent *event)
{
    // A disabled grid gets no mouse events at all: nothing happens while it is disabled.
    if (!m_mouse)
        return;
    bool sizing = false;
    // When edge sizing takes the press, the grid neither takes focus nor passes on the press.
    Guarded([&] { sizing = m_edgeSizing.MousePress(*event); });
    if (sizing)
        return;
    setFocus();
    Guarded([&] { m_mouse->Press(*event); });
}

void TAVGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (m_mouse)
        Guarded([&] {
            if (!m_edgeSizing.MouseMove(*event))
                m_mouse->Move(*event);
        });
}

void TAVGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_mouse)
        Guarded([&] {
            if (!m_edgeSizing.MouseRelease(*event))
                m_mouse->Release(*event);
        });
}

void TAVGrid::wheelEvent(QWheelEvent *event)
{
    // Only the vertical wheel delta is used.
    Guarded([&] { m_scrolling.Wheel(event->angleDelta().y()); });
}

bool TAVGrid::event(QEvent *event)
{
    // Tab moves between cells, not between widgets.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TAVGrid::keyPressEvent(QKeyEvent *event)
{
    bool taken = false;
    Guarded([&] {
        taken = KeyDown(event->key(), event->modifiers());
        // Typed text is tried only when KeyDown did not take the key and neither Ctrl nor Alt is
        // held.
        if (!taken && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            taken = KeyPress(event->text());
    });
    // A key that is not taken stays unaccepted, so it goes on to the parent.
    event->setAccepted(taken);
}

} // namespace tav
