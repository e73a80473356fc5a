/*
 * Converts between the preview's scroll bar and the window. Resting sets where the bar sits after
 * a fill, and ActionFor turns a new value into a scroll action by its distance from that resting
 * value. In both directions the seven-position bar is handled by SevenPositionBar.
 */
#include "ui/preview/PreviewScrollPositions.h"

#include <QtGlobal>

namespace tav {

PreviewScrollPositions::Bar PreviewScrollPositions::Resting(
    bool proportional, int recordCount, int startPosition, bool atFirstRecord, bool atLastRecord)
{
    if (proportional) {
        Bar bar;
        // With no records the bar has a range of 0 to 0.
        bar.Maximum = qMax(recordCount - 1, 0);
        bar.Value = qBound(0, startPosition, bar.Maximum);
        return bar;
    }
    return SevenPositionBar::Setting(atFirstRecord, atLastRecord);
}

PreviewScrollPositions::Action PreviewScrollPositions::ActionFor(
    bool proportional, int resting, int value)
{
    const int step = value - resting;
    if (step == 0)
        return Action::None;
    if (proportional) {
        switch (step) {
        case 1:
            return Action::LineForward;
        case -1:
            return Action::LineBack;
        case 2:
            return Action::PageForward;
        case -2:
            return Action::PageBack;
        default:
            // Distance decides first. With a resting value of 1, a value of 0 is LineBack. With a
            // resting value of 40, 0 is Top and 100 is a Jump to record 100.
            return value == 0 ? Action::Top : Action::Jump;
        }
    }
    return SevenPositionBar::ActionFor(resting, value);
}

} // namespace tav
