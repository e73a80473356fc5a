#pragma once

#include <QString>

class QWidget;

namespace tav {

class GridColumns;
class GridMetrics;

// The grid as the dragging of its column and row edges sees it (GridEdgeSizing).
class EdgeSizingGrid
{
public:
    virtual ~EdgeSizingGrid() = default;

    virtual GridColumns &Columns() = 0;
    virtual const GridMetrics &Metrics() const = 0;
    virtual void CommitAll(bool unselect) = 0;
    virtual void RedrawGrid() = 0;
    virtual void SetRowHeight(int pixels) = 0;

    // The widget the rows are drawn on.
    virtual QWidget &Surface() = 0;
};

} // namespace tav
