/*
 * Keeps a grid's vertical and horizontal scroll bars in step with what the grid shows, and turns
 * bar moves, wheel turns and navigation-strip buttons into new top records or left columns. The
 * vertical bar has two modes. With absolute positioning and an owner, it spans the owner's record
 * count. Otherwise it is a seven-position bar that rests at a value and reads each move away from
 * that value as a scroll action. While a bar is being set up, m_settingUp makes the move handlers
 * ignore the bar's own changes, and m_handlingMove stops a handler from running again while one is
 * already running.
 */
#include "ui/grid/GridScrolling.h"

#include "ui/grid/GridColumns.h"
#include "ui/grid/GridOwner.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace tav {

GridScrolling::GridScrolling(ScrollingGrid &grid, QScrollBar &vertical, GridNavigationStrip &strip)
    : m_grid(grid)
    , m_vertical(vertical)
    , m_horizontal(strip.HorizontalBar())
{
    // Applies the initial mode so the bar's tracking and range match it from the start.
    SetAbsolutePositioning(m_absolutePositioning);
}

void GridScrolling::SetAbsolutePositioning(bool on)
{
    m_absolutePositioning = on;
    // Dragging the seven-position bar's slider acts once, where it is let go.
    m_vertical.setTracking(on);
    UpdateVerticalBar();
}

void GridScrolling::SetUp(QScrollBar &bar, const ScrollBarSetting &setting)
{
    // The flag is restored when this returns, so any value changes that applying the setting emits
    // are ignored by the move handlers.
    QScopedValueRollback<bool> settingUp(m_settingUp, true);
    setting.ApplyTo(bar);
}

int GridScrolling::Page() const
{
    // A page is one row less than the grid shows, so one row stays in view, and never less than 1.
    return std::max(m_grid.GridRows() - 1, 1);
}

void GridScrolling::UpdateVerticalBar()
{
    const QString &top = m_grid.Top();
    if (!m_absolutePositioning || !m_owner) {
        const bool empty = top.isEmpty();
        // The bar shows only whether the top is the first record or the last one; an empty grid
        // counts as being at the first record.
        SetUp(m_vertical,
            SevenPositionBar::Setting(
                empty || top == m_grid.First(), !empty && top == m_grid.Last()));
        // The resting value is what later moves are measured against.
        m_restingValue = m_vertical.value();
        return;
    }
    int position = 0;
    if (!top.isEmpty()) {
        m_owner->GotoBookmark(top);
        // A negative position from the owner is treated as 0.
        position = std::max(m_owner->QueryAbsolutePosition(), 0);
    }
    ScrollBarSetting setting;
    // For example, with 50 records and the top at position 10, the range is 0 to 49 and the value
    // is 10; with no records, the range is 0 to 0.
    setting.Maximum = std::max(m_owner->QueryRecordCount() - 1, 0);
    setting.PageStep = Page();
    setting.Value = std::min(position, setting.Maximum);
    SetUp(m_vertical, setting);
    m_restingValue = m_vertical.value();
    // Reading the position moved the owner to the top record, so it is put back on the grid's
    // current record.
    if (!m_grid.Current().isEmpty())
        m_owner->GotoBookmark(m_grid.Current());
}

void GridScrolling::UpdateHorizontalBar()
{
    const GridColumns &columns = m_grid.Columns();
    // Follows the grid's column count and left column; a grid with no columns still counts as one
    // column.
    SetUp(m_horizontal, { 1, std::max(columns.GridCols(), 1), 1, 1, columns.LeftCol() });
}

void GridScrolling::VerticalBarMoved(int value)
{
    if (m_settingUp || m_handlingMove || !m_owner)
        return;
    QScopedValueRollback<bool> handling(m_handlingMove, true);
    if (m_absolutePositioning) {
        m_owner->GotoAbsolutePosition(value);
        if (!m_owner->QueryEOF() && !m_owner->QueryBOF())
            ScrollTo(m_owner->QueryBookmark());
    } else {
        Scroll(SevenPositionBar::ActionFor(m_restingValue, value));
    }
    // The bar goes back to rest, also when nothing moved.
    UpdateVerticalBar();
}

void GridScrolling::HorizontalBarMoved(int value)
{
    if (m_settingUp || m_handlingMove)
        return;
    QScopedValueRollback<bool> handling(m_handlingMove, true);
    // The edit box is closed before the columns under it shift.
    m_grid.CloseEditBox();
    m_grid.Columns().SetLeftCol(value);
    m_grid.Surface().update();
    UpdateHorizontalBar();
}

void GridScrolling::Wheel(int angleDelta)
{
    if (!m_useMouseWheel)
        return;
    // A delta too small to make a whole notch yields 0 and moves nothing.
    const int notches = m_wheel.Take(angleDelta);
    if (notches == 0)
        return;
    // The new value is computed from the notches and the system's lines-per-notch setting, between
    // the bar's minimum and maximum.
    m_vertical.setValue(WheelSteps::MovedValue(m_vertical.value(), m_vertical.minimum(),
        m_vertical.maximum(), notches, QApplication::wheelScrollLines()));
}

void GridScrolling::Navigate(GridNavigationStrip::Button button)
{
    switch (button) {
    case GridNavigationStrip::Button::First:
        Scroll(ScrollAction::Top);
        break;
    case GridNavigationStrip::Button::Previous:
        Scroll(ScrollAction::LineBack);
        break;
    case GridNavigationStrip::Button::Next:
        Scroll(ScrollAction::LineForward);
        break;
    case GridNavigationStrip::Button::Last:
        Scroll(ScrollAction::Bottom);
        break;
    }
}

void GridScrolling::Scroll(ScrollAction action)
{
    // Nothing is done without an owner or when the grid shows no records.
    if (!m_owner || m_grid.Top().isEmpty())
        return;
    const QString &top = m_grid.Top();
    switch (action) {
    case ScrollAction::None:
    // Jump and None carry no position to move to.
    case ScrollAction::Jump:
        return;
    case ScrollAction::Top:
    case ScrollAction::Bottom:
        if (action == ScrollAction::Top)
            m_owner->MoveFirst();
        else
            m_owner->MoveLast();
        // Scrolls only when the move landed on a record.
        if (!m_owner->QueryEOF() && !m_owner->QueryBOF())
            ScrollTo(m_owner->QueryBookmark());
        return;
    case ScrollAction::LineForward:
        // The grid's walk stops short at either end, so the top never moves past the first or last
        // record.
        ScrollTo(m_grid.Walk(top, 1));
        return;
    case ScrollAction::LineBack:
        ScrollTo(m_grid.Walk(top, -1));
        return;
    case ScrollAction::PageForward:
        ScrollTo(m_grid.Walk(top, Page()));
        return;
    case ScrollAction::PageBack:
        ScrollTo(m_grid.Walk(top, -Page()));
        return;
    }
}

void GridScrolling::ScrollTo(const QString &top)
{
    // An unchanged top neither closes the edit box nor redraws the grid.
    if (top == m_grid.Top())
        return;
    m_grid.CloseEditBox();
    m_grid.DrawGrid(top);
}

} // namespace tav
