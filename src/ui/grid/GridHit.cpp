/*
 * Maps a surface point to the corner, the heading row, a row heading or a cell, using the metrics'
 * heading sizes and row height and the columns' PositionAt.
 */
#include "ui/grid/GridHit.h"

#include "ui/grid/GridColumns.h"
#include "ui/grid/GridMetrics.h"

#include <QRect>

namespace tav {

GridHit GridHit::At(const QPoint &point, const GridMetrics &metrics, const GridColumns &columns,
    const QSize &surface)
{
    GridHit hit;
    if (!QRect(QPoint(0, 0), surface).contains(point))
        return hit;
    const bool inHeadings = point.x() < metrics.HeadWidth();
    if (point.y() < metrics.HeadHeight()) {
        hit.area = inHeadings ? Area::Corner : Area::ColumnHeadings;
        return hit;
    }
    // Example: head height 14, row height 14, y 30 gives 16/14+1 = row 2. The row is not checked
    // against GridRows.
    hit.row = (point.y() - metrics.HeadHeight()) / metrics.RowHeight() + 1;
    if (inHeadings) {
        hit.area = Area::RowHeading;
        return hit;
    }
    hit.position = columns.PositionAt(point.x(), surface.width());
    // A PositionAt result of 0, as right of the last column, leaves the point on nothing.
    hit.area = hit.position ? Area::Cell : Area::None;
    return hit;
}

} // namespace tav
