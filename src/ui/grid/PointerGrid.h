#pragma once

#include <QString>

class QWidget;

namespace tav {

class GridColumns;
class GridMetrics;

// The grid as the mouse handling over its cells and headings sees it (GridMouse).
class PointerGrid
{
public:
    virtual ~PointerGrid() = default;

    virtual bool Enabled() const = 0;
    virtual GridColumns &Columns() = 0;
    virtual const GridMetrics &Metrics() const = 0;
    virtual int BottomRow() const = 0;
    virtual QString RowBookmark(int displayRow) const = 0;
    // The display row of the new-record row below the last record; 0 while it is not shown.
    virtual int NewRecordRow() const = 0;
    virtual void CloseEditBox() = 0;
    virtual void SelectCell(int displayRow, int position, bool openCurrentCell) = 0;
    virtual void UnselectAllRows() = 0;
    virtual void UnselectAllColumns() = 0;

    // The widget the rows are drawn on.
    virtual QWidget &Surface() = 0;
};

} // namespace tav
