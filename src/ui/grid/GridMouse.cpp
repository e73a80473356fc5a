/*
 * Handles mouse presses, moves and releases on a grid's surface. Presses are sorted by GridHit:
 * row headings and the corner go to the row marker, and a marking drag is then extended by
 * MarkAlong and auto-scrolling. A press on a cell selects it, or remembers it while records are
 * selected, and stores the press point, bookmark and column of a record's cell. A move past
 * DragThreshold turns that press into a records drag the owner runs, or a cell drag that
 * FollowDrag tracks and Drop ends on release. Finish resets drag state and cursor, and Press calls
 * it first.
 */
#include "ui/grid/GridMouse.h"

#include "ui/grid/GridColumns.h"
#include "ui/grid/GridHit.h"
#include "ui/grid/GridMetrics.h"
#include "ui/grid/GridOwner.h"
#include "ui/grid/GridRowMarker.h"
#include "ui/grid/GridSelection.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace tav {

// Each auto-scroll step calls back ScrollTick.
GridMouse::GridMouse(
    PointerGrid &grid, GridOwner &owner, const GridSelection &selection, GridRowMarker &marker)
    : m_grid(grid)
    , m_owner(owner)
    , m_selection(selection)
    , m_marker(marker)
    , m_autoScroll([this](GridAutoScroll::Step step) { return ScrollTick(step); })
{
}

GridHit GridMouse::HitAt(const QPoint &point) const
{
    return GridHit::At(point, m_grid.Metrics(), m_grid.Columns(), m_grid.Surface().size());
}

// ---------------------------------------------------------------- press

void GridMouse::Press(const QMouseEvent &event)
{
    // A release lost to a message box must not leave a drag running.
    Finish();
    // Only the latest press may choose a remembered cell on release.
    m_remembered.reset();
    // Other buttons end up here with the state already reset.
    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton)
        return;
    const GridHit hit = HitAt(event.position().toPoint());
    switch (hit.area) {
    case GridHit::Area::Corner:
        // A right press on the corner does nothing.
        if (event.button() == Qt::LeftButton)
            m_marker.SelectAll();
        break;
    case GridHit::Area::RowHeading:
        PressRowHeading(hit.row, event);
        break;
    case GridHit::Area::Cell:
        PressCell(hit, event);
        break;
    default:
        break;
    }
}

void GridMouse::PressRowHeading(int row, const QMouseEvent &event)
{
    // Only rows holding a record; the new-record row and the empty rows below take no marks.
    if (row > m_grid.BottomRow())
        return;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (event.button() == Qt::RightButton) {
        // Ctrl adds the row's entry to the selection instead of replacing it.
        m_marker.SelectEntryOfRow(row, modifiers & Qt::ControlModifier);
        return;
    }
    // Marking by dragging follows only when the marker's call returns true.
    bool anchored = false;
    if (modifiers & Qt::ShiftModifier)
        anchored = m_marker.MarkShiftedRow(row);
    else if (modifiers & Qt::ControlModifier)
        anchored = m_marker.MarkRow(row);
    else
        anchored = m_marker.MarkFirstRow(row);
    if (anchored)
        m_dragType = RowMarking;
}

void GridMouse::PressCell(const GridHit &hit, const QMouseEvent &event)
{
    const bool left = event.button() == Qt::LeftButton;
    const QString bookmark = m_grid.RowBookmark(hit.row);
    // A left press with records selected only remembers the cell, so a drag of the records can
    // still start. Otherwise the cell is selected at once, and a right press also asks the owner
    // for its menu.
    if (left && !m_selection.IsEmpty()) {
        m_remembered = Cell { hit.row, hit.position };
    } else {
        m_grid.SelectCell(hit.row, hit.position, left);
        if (!left)
            m_owner.ShowContextMenu(event.globalPosition().toPoint());
    }
    // Only a left press on a row with a bookmark can start a drag, so rows with an empty bookmark
    // never do.
    if (left && !bookmark.isEmpty()) {
        m_dragFrom = event.position().toPoint();
        m_pressBookmark = bookmark;
        // The column's order is stored; the owner's field number is this minus 1.
        m_pressCol = m_grid.Columns().ColOrder(hit.position);
    }
}

// ---------------------------------------------------------------- move

void GridMouse::Move(const QMouseEvent &event)
{
    const QPoint point = event.position().toPoint();
    const bool leftHeld = event.buttons() & Qt::LeftButton;
    // A move with the left button up means the release was never seen, so the marking or drag ends
    // here.
    if ((m_dragType == RowMarking || m_dragType == CellDrag) && !leftHeld) {
        Finish();
        return;
    }
    if (m_dragType == RowMarking) {
        MarkAlong(point);
    } else if (m_dragType == CellDrag) {
        FollowDrag(point, event.modifiers());
    } else if (m_dragType == NoDrag && leftHeld && m_dragFrom) {
        const QPoint moved = point - *m_dragFrom;
        if (std::abs(moved.x()) > DragThreshold || std::abs(moved.y()) > DragThreshold)
            StartDrag(point, event.modifiers());
    }
}

void GridMouse::MarkAlong(const QPoint &point)
{
    const GridMetrics &metrics = m_grid.Metrics();
    const int bottom = m_grid.Surface().height();
    using Step = GridAutoScroll::Step;
    if (point.y() < metrics.HeadHeight()) {
        // Example with head height 14: y 5 pages back and y 10 steps one back. Below the surface,
        // more than half a row past its bottom pages forward.
        m_autoScroll.Run(point.y() < metrics.HeadHeight() / 2 ? Step::PageBack : Step::OneBack);
    } else if (point.y() >= bottom) {
        m_autoScroll.Run(
            point.y() - bottom > metrics.RowHeight() / 2 ? Step::PageForward : Step::OneForward);
    } else {
        m_autoScroll.Stop();
        // Below the last record the selection reaches the last record, however fast the
        // pointer came down.
        const int row = std::min(
            (point.y() - metrics.HeadHeight()) / metrics.RowHeight() + 1, m_grid.BottomRow());
        // With no records BottomRow is 0, and so is row, so nothing is marked. A false answer from
        // the marker ends the marking.
        if (row >= 1 && !m_marker.MarkToGivenRow(row))
            Finish();
    }
}

bool GridMouse::ScrollTick(GridAutoScroll::Step step)
{
    // The timer ticks on when the grid is disabled (the index closing) in mid-drag.
    if (m_dragType != RowMarking || !m_grid.Enabled())
        return false;
    // When the marker cannot scroll and mark, the marking ends and the ticks stop.
    if (m_marker.ScrollAndMark(step))
        return true;
    Finish();
    return false;
}

// ---------------------------------------------------------------- dragging

void GridMouse::StartDrag(const QPoint &point, Qt::KeyboardModifiers modifiers)
{
    // Clearing the press point means one press starts at most one drag.
    m_dragFrom.reset();
    // With records selected only a records drag is possible. If the owner refuses, no cell drag
    // starts either.
    if (!m_selection.IsEmpty()) {
        if (!m_owner.DragsRecordsOut())
            return;
        // The owner runs the drag of the records to its end; the press chose no cell.
        m_remembered.reset();
        // RecordsDrag holds only while the owner's call runs the drag to its end.
        m_dragType = RecordsDrag;
        m_owner.DragRecordsOut(m_selection.MarkedRecs());
        m_dragType = NoDrag;
        return;
    }
    if (!m_owner.AcceptsDrags())
        return;
    // The contents travel as stored in the row's buffer, not half-typed in an open box.
    m_grid.CloseEditBox();
    // FollowDrag sets the drag cursor right away.
    m_dragType = CellDrag;
    FollowDrag(point, modifiers);
}

void GridMouse::FollowDrag(const QPoint &point, Qt::KeyboardModifiers modifiers)
{
    const GridHit hit = HitAt(point);
    const bool onCell = hit.area == GridHit::Area::Cell;
    const QString bookmark = onCell ? m_grid.RowBookmark(hit.row) : QString();
    // The new-record row takes a copy, which becomes a record of its own.
    const bool onNewRow = onCell && hit.row == m_grid.NewRecordRow();
    // Off a cell the bookmark is empty and onNewRow is false, so NoDrop is chosen without asking
    // TakesDrop. A drop back on the pressed row without Ctrl swaps; any other allowed drop copies.
    if ((bookmark.isEmpty() && !onNewRow)
        || !m_owner.TakesDrop(m_pressCol - 1, m_grid.Columns().ColOrder(hit.position) - 1))
        m_dragMode = NoDrop;
    else if (bookmark == m_pressBookmark && !(modifiers & Qt::ControlModifier))
        m_dragMode = SwapDrop;
    else
        m_dragMode = CopyDrop;
    // Indexed by DragModes, so the order must stay arrow, copy, move, forbidden for NoDragMode,
    // CopyDrop, SwapDrop, NoDrop.
    static constexpr Qt::CursorShape cursors[]
        = { Qt::ArrowCursor, Qt::DragCopyCursor, Qt::DragMoveCursor, Qt::ForbiddenCursor };
    m_grid.Surface().setCursor(cursors[m_dragMode]);
}

void GridMouse::Drop(const QPoint &point)
{
    const GridHit hit = HitAt(point);
    // The mode was just recomputed by FollowDrag at the release point.
    if (m_dragMode == NoDrop || hit.area != GridHit::Area::Cell)
        return;
    GridCellDrop drop;
    drop.fromBookmark = m_pressBookmark;
    drop.fromField = m_pressCol - 1;
    drop.toBookmark = m_grid.RowBookmark(hit.row);
    drop.toField = m_grid.Columns().ColOrder(hit.position) - 1;
    drop.swap = m_dragMode == SwapDrop;
    // Let go where it was picked up, nothing moves.
    if (drop.toBookmark != drop.fromBookmark || drop.toField != drop.fromField)
        m_owner.DropCell(drop);
}

// ---------------------------------------------------------------- release

void GridMouse::Release(const QMouseEvent &event)
{
    // The left button still down means another button was released.
    if (event.buttons() & Qt::LeftButton)
        return;
    const QPoint point = event.position().toPoint();
    // Refreshing the mode first makes the drop follow the release point and the modifiers held
    // then.
    if (m_dragType == CellDrag) {
        FollowDrag(point, event.modifiers());
        Drop(point);
    }
    // Taken before Finish so it is used once.
    const std::optional<Cell> remembered = std::exchange(m_remembered, std::nullopt);
    Finish();
    // The click chooses the cell in place of the selected rows and columns.
    if (remembered) {
        m_grid.UnselectAllRows();
        m_grid.UnselectAllColumns();
        m_grid.SelectCell(remembered->row, remembered->position, true);
    }
}

void GridMouse::Finish()
{
    // The remembered cell is left alone here; Press and Release clear it themselves.
    m_autoScroll.Stop();
    m_dragType = NoDrag;
    m_dragMode = NoDragMode;
    m_dragFrom.reset();
    m_grid.Surface().unsetCursor();
}

} // namespace tav
