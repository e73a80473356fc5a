#pragma once

#include <QString>

class QWidget;

namespace tav {

class GridColumns;

// The grid as its scroll bars, wheel and navigation buttons see it (GridScrolling).
class ScrollingGrid
{
public:
    virtual ~ScrollingGrid() = default;

    virtual GridColumns &Columns() = 0;
    virtual int GridRows() const = 0;
    virtual const QString &First() const = 0;
    virtual const QString &Last() const = 0;
    virtual const QString &Top() const = 0;
    virtual const QString &Current() const = 0;
    virtual QString Walk(const QString &from, int steps, int *moved = nullptr) = 0;
    virtual void CloseEditBox() = 0;
    virtual void DrawGrid(const QString &top) = 0;

    // The widget the rows are drawn on.
    virtual QWidget &Surface() = 0;
};

} // namespace tav
