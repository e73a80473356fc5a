/*
 * Computes the preview scroll bar's resting setting and turns a value the user moved it to back
 * into a scroll request; the caller keeps the resting value from Resting and passes it to
 * ActionFor.
 */
#include "ui/PreviewScrollPositions.h"

#include <QtGlobal>

namespace tav {

PreviewScrollPositions::Bar PreviewScrollPositions::Resting(
    bool proportional, int recordCount, int startPosition, bool atFirstRecord, bool atLastRecord)
{
    Bar bar;
    if (proportional) {
        // With no records the maximum stays 0 rather than -1, and the start is clamped into
        // 0..Maximum; for example, 10 records and start 12 give Maximum 9 and Value 9.
        bar.Maximum = qMax(recordCount - 1, 0);
        bar.Value = qBound(0, startPosition, bar.Maximum);
        return bar;
    }
    bar.Minimum = First;
    bar.Maximum = Last;
    bar.Value = atFirstRecord ? First : atLastRecord ? Last : Middle;
    return bar;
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
            // Any other step is a drag: value 0 is the top, and anything else jumps; for example,
            // resting 5 moved to 0 gives Top, while 5 moved to 8 is a Jump to record 8.
            return value == 0 ? Action::Top : Action::Jump;
        }
    }
    // Read from the resting value, so that the bar also scrolls on from either end.
    if (value <= First)
        return Action::Top;
    if (value >= Last)
        return Action::Bottom;
    if (step > 0)
        return step == 1 ? Action::LineForward : Action::PageForward;
    return step == -1 ? Action::LineBack : Action::PageBack;
}

} // namespace tav
