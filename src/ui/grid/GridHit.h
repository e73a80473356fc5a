#pragma once

#include <QPoint>
#include <QSize>

namespace tav {

class GridColumns;
class GridMetrics;

// What a point of a grid's surface lies on: the corner above the row headings, the heading
// row, a row heading, a cell, or nothing (outside the surface, right of the last column).
struct GridHit
{
    enum class Area { None, Corner, ColumnHeadings, RowHeading, Cell };

    Area area = Area::None;
    int row = 0; // display row of a row heading or cell
    int position = 0; // display position of a cell

    static GridHit At(const QPoint &point, const GridMetrics &metrics, const GridColumns &columns,
        const QSize &surface);
};

} // namespace tav
