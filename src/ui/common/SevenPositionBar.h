#pragma once

#include "ui/common/ScrollBarSetting.h"

namespace tav {

// What a move of a scroll bar that names scrolls, rather than positions, asks for.
enum class ScrollAction { None, LineForward, LineBack, PageForward, PageBack, Top, Bottom, Jump };

// A scroll bar of seven positions over records too many to place by position. It rests at the
// first position while the window starts at the first record, at the last while it starts at
// the last record, and in the middle otherwise. A move is read from the resting position: to
// either end is the top or the bottom, one position a line and two or more a page, so the bar
// also scrolls on from either end. After the scroll the bar goes back to rest.
class SevenPositionBar
{
public:
    static constexpr int First = 1;
    static constexpr int Middle = 4;
    static constexpr int Last = 7;
    static constexpr int SingleStep = 1;
    static constexpr int PageStep = 2;

    static int Resting(bool atFirstRecord, bool atLastRecord);
    // The bar at rest.
    static ScrollBarSetting Setting(bool atFirstRecord, bool atLastRecord);
    static ScrollAction ActionFor(int resting, int value);
};

} // namespace tav
