#pragma once

#include "ui/common/SevenPositionBar.h"
#include "ui/common/WheelSteps.h"
#include "ui/grid/GridNavigationStrip.h"
#include "ui/grid/ScrollingGrid.h"

#include <QString>

class QScrollBar;

namespace tav {

class GridOwner;

// Scrolling a grid through its records and columns. Scrolling moves only the record shown in
// the first row (Top): the current row keeps its record, the edit box closes and the rows
// are drawn again.
//
// The vertical bar is proportional while absolute positioning is on: it runs over the
// owner's records and stands on the position of Top, and moving it makes the record at the
// new position Top. Otherwise it is a bar of seven positions (SevenPositionBar) whose moves
// walk Top a record or a page (the rows less one) at a time, or to either end. The wheel
// moves the bar as its arrows would, and the navigation buttons walk Top as the bar does.
// The horizontal bar chooses the first display position on screen.
class GridScrolling
{
public:
    GridScrolling(ScrollingGrid &grid, QScrollBar &vertical, GridNavigationStrip &strip);

    void SetOwner(GridOwner *owner) { m_owner = owner; }
    bool AbsolutePositioning() const { return m_absolutePositioning; }
    // Sets the vertical bar up again for the other kind of scrolling.
    void SetAbsolutePositioning(bool on);
    bool UseMouseWheel() const { return m_useMouseWheel; }
    void SetUseMouseWheel(bool on) { m_useMouseWheel = on; }

    // Sets the bars to where the grid stands; the owner is left on the current record.
    void UpdateVerticalBar();
    void UpdateHorizontalBar();

    // The user's moves. A move of a bar that comes while the grid is setting the bar up, or
    // while a move is still being handled, is ignored.
    void VerticalBarMoved(int value);
    void HorizontalBarMoved(int value);
    void Wheel(int angleDelta);
    void Navigate(GridNavigationStrip::Button button);
    void Scroll(ScrollAction action);

private:
    void ScrollTo(const QString &top);
    int Page() const;
    void SetUp(QScrollBar &bar, const ScrollBarSetting &setting);

    ScrollingGrid &m_grid;
    QScrollBar &m_vertical;
    QScrollBar &m_horizontal;
    GridOwner *m_owner = nullptr;
    bool m_absolutePositioning = true;
    bool m_useMouseWheel = true;
    bool m_settingUp = false;
    bool m_handlingMove = false;
    int m_restingValue = SevenPositionBar::First;
    WheelSteps m_wheel;
};

} // namespace tav
