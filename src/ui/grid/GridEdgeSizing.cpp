/*
 * Resizes a grid's columns from the heading row and its rows from the row-heading column. A move
 * with no button held only updates the cursor through ShowCursorAt. A press within Reach of an
 * edge starts a drag, stores the column or display row in m_target and the pointer in m_guide.
 * Moves then only shift m_guide and repaint, and PaintGuide draws the line. The release applies
 * the size: the column's width through GridColumns, or the height of every row through the grid's
 * SetRowHeight. Each handler returns true when it took the event.
 */
#include "ui/grid/GridEdgeSizing.h"

#include "ui/grid/GridColumns.h"
#include "ui/grid/GridMetrics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <utility>

namespace tav {

GridEdgeSizing::GridEdgeSizing(EdgeSizingGrid &grid)
    : m_grid(grid)
{
    // The resize cursors show while no button is held.
    m_grid.Surface().setMouseTracking(true);
}

int GridEdgeSizing::ColumnEdgeAt(QPoint at) const
{
    // Only the heading row is searched. 0 means no column, so columns count from 1 here.
    if (at.y() < 0 || at.y() >= m_grid.Metrics().HeadHeight())
        return 0;
    const GridColumns &columns = m_grid.Columns();
    int nearest = 0;
    // Starting one past Reach means only edges within Reach can win. Example: with Reach 4, right
    // edges at 100 and 103 and the pointer at 102, the distances are 2 and 1, so the second column
    // is chosen. On a tie the first one found stays.
    int nearestDistance = Reach + 1;
    for (const int col : columns.ColumnsOnScreen(m_grid.Surface().width())) {
        const int distance = std::abs(at.x() - columns.ScreenRight(col));
        if (distance < nearestDistance) {
            nearest = col;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int GridEdgeSizing::RowBoundaryAt(QPoint at) const
{
    const GridMetrics &metrics = m_grid.Metrics();
    if (at.x() < 0 || at.x() >= metrics.HeadWidth() || at.y() < metrics.HeadHeight())
        return 0;
    // The boundary nearest the pointer lies below the row the pointer is in or above it.
    const int row = (at.y() - metrics.HeadHeight() + metrics.RowHeight() / 2) / metrics.RowHeight();
    // Row 0 would be the heading row's lower edge, which is not sizable; rows past GridRows are
    // not shown.
    if (row < 1 || row > metrics.GridRows())
        return 0;
    const int boundary = metrics.RowTop(row) + metrics.RowHeight();
    return std::abs(at.y() - boundary) <= Reach ? row : 0;
}

void GridEdgeSizing::ShowCursorAt(QPoint at) const
{
    QWidget &surface = m_grid.Surface();
    // The two regions never overlap, since a column edge needs y inside the heading row and a row
    // boundary needs y below it.
    if (m_allowColSizing && ColumnEdgeAt(at))
        surface.setCursor(Qt::SplitHCursor);
    else if (m_allowRowSizing && RowBoundaryAt(at))
        surface.setCursor(Qt::SplitVCursor);
    else
        surface.unsetCursor();
}

bool GridEdgeSizing::MousePress(const QMouseEvent &event)
{
    // A second press while a drag runs is not taken, so the running drag keeps its target.
    if (event.button() != Qt::LeftButton || m_drag != Drag::None)
        return false;
    const QPoint at = event.position().toPoint();
    if (const int col = m_allowColSizing ? ColumnEdgeAt(at) : 0) {
        m_drag = Drag::Column;
        m_target = col;
    } else if (const int row = m_allowRowSizing ? RowBoundaryAt(at) : 0) {
        // Only row drags commit the grid first, and they do so at the press, before any height
        // changes.
        m_grid.CommitAll(false);
        m_drag = Drag::Row;
        m_target = row;
    } else {
        return false;
    }
    // The guide starts at the press point, and the repaint shows it at once.
    m_guide = at;
    m_grid.Surface().update();
    return true;
}

bool GridEdgeSizing::MouseMove(const QMouseEvent &event)
{
    const QPoint at = event.position().toPoint();
    if (m_drag == Drag::None) {
        // The cursor follows only while no button is held. Returning false leaves the move to the
        // grid.
        if (event.buttons() == Qt::NoButton)
            ShowCursorAt(at);
        return false;
    }
    // During a drag every move is taken, so the grid never sees it.
    m_guide = at;
    m_grid.Surface().update();
    return true;
}

bool GridEdgeSizing::MouseRelease(const QMouseEvent &event)
{
    if (m_drag == Drag::None)
        return false;
    // The drag is ended before the sizing calls run; the old kind still chooses the branch below.
    const Drag drag = std::exchange(m_drag, Drag::None);
    const QPoint at = event.position().toPoint();
    m_grid.Surface().unsetCursor();
    if (drag == Drag::Column) {
        GridColumns &columns = m_grid.Columns();
        // The width is the release x less the column's left edge on screen. Example: left 50,
        // released at 130, width 80.
        columns.SetColWidth(m_target, at.x() - columns.ScreenLeft(m_target));
        m_grid.RedrawGrid();
    } else {
        const GridMetrics &metrics = m_grid.Metrics();
        // Example, text height 13: for row 2 RowTop is 28, and a release at y 57 gives a distance
        // of 29. DraggedRowHeight snaps that to 28, two lines of 14.
        m_grid.SetRowHeight(metrics.DraggedRowHeight(at.y() - metrics.RowTop(m_target)));
    }
    return true;
}

void GridEdgeSizing::PaintGuide(QPainter &painter) const
{
    if (m_drag == Drag::None)
        return;
    const QRect area = m_grid.Surface().rect();
    painter.save();
    // Inverting the destination keeps the line visible on any background. Save and restore give
    // the caller's painter back unchanged.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen(Qt::black, 2));
    if (m_drag == Drag::Column)
        painter.drawLine(m_guide.x(), area.top(), m_guide.x(), area.bottom());
    else
        painter.drawLine(area.left(), m_guide.y(), area.right(), m_guide.y());
    painter.restore();
}

} // namespace tav
