/*
 * The seven-position scroll bar: its resting value from the window's position, and the scroll
 * request a moved value makes.
 */
#include "ui/common/SevenPositionBar.h"

namespace tav {

int SevenPositionBar::Resting(bool atFirstRecord, bool atLastRecord)
{
    return atFirstRecord ? First : atLastRecord ? Last : Middle;
}

ScrollBarSetting SevenPositionBar::Setting(bool atFirstRecord, bool atLastRecord)
{
    return { First, Last, SingleStep, PageStep, Resting(atFirstRecord, atLastRecord) };
}

ScrollAction SevenPositionBar::ActionFor(int resting, int value)
{
    const int step = value - resting;
    if (step == 0)
        return ScrollAction::None;
    // Ends are tested before the step, so reaching 1 or 7 from any rest is Top or Bottom; for
    // example, rest 4 to 6 is PageForward, while 4 to 7 is Bottom.
    if (value <= First)
        return ScrollAction::Top;
    if (value >= Last)
        return ScrollAction::Bottom;
    if (step > 0)
        return step == 1 ? ScrollAction::LineForward : ScrollAction::PageForward;
    return step == -1 ? ScrollAction::LineBack : ScrollAction::PageBack;
}

} // namespace tav
