#pragma once

namespace tav {

// Turns the wheel's turning into whole notches of 120, the step a wheel reports per click; a
// wheel that reports finer steps adds them up until they make a notch. A notch away from the
// user moves a scroll bar up by the system's scroll-line count.
class WheelSteps
{
public:
    static constexpr int Notch = 120;

    // The whole notches made with this turn (positive away from the user); the rest is kept
    // for the next turn.
    int Take(int angleDelta);
    // The value a bar moves to for notches: up by linesPerNotch each, kept within its range.
    static int MovedValue(int value, int minimum, int maximum, int notches, int linesPerNotch);

private:
    int m_remainder = 0;
};

} // namespace tav
