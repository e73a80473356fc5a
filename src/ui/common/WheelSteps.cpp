/*
 * Adds wheel deltas up into whole notches, carrying the rest, and moves a bar value by notches
 * within its range.
 */
#include "ui/common/WheelSteps.h"

#include <algorithm>

namespace tav {

int WheelSteps::Take(int angleDelta)
{
    m_remainder += angleDelta;
    // Division truncates toward zero, so a total of -130 gives -1 notch and keeps -10 for the next
    // turn.
    const int notches = m_remainder / Notch;
    m_remainder -= notches * Notch;
    return notches;
}

int WheelSteps::MovedValue(int value, int minimum, int maximum, int notches, int linesPerNotch)
{
    // std::max guards a range whose maximum is below its minimum, since std::clamp needs its low
    // bound no higher than its high one.
    return std::clamp(value - notches * linesPerNotch, minimum, std::max(minimum, maximum));
}

} // namespace tav
