#pragma once

#include <QRect>

namespace tav {

struct ProgramSettings;

// The main window's state and frame as the settings keep them (in twips, 1440 to the inch)
// and as the screen shows them (in pixels at the screen's logical resolution).
class WindowPlacement
{
public:
    enum State { Normal = 0, Minimized = 1, Maximized = 2 };
    static constexpr int MinimumWidthTwips = 4000;
    static constexpr int MinimumHeightTwips = 5000;
    // A later copy of the program opens this far right and down of the stored place, so
    // it does not hide the first.
    static constexpr int CascadePixels = 10;

    // The frame stored in settings, in pixels, corrected as a normal window must be.
    static QRect StoredFrame(const ProgramSettings &settings, double dotsPerInch);
    // A window narrower than 4000 or lower than 5000 twips grows to that size, and one
    // whose top or left lies above or left of the screen's origin moves to 0.
    static QRect Corrected(const QRect &frame, double dotsPerInch);
    // Writes state and, in the normal state, the frame into settings; a minimised window
    // leaves both as they were.
    static void Store(
        ProgramSettings &settings, State state, const QRect &frame, double dotsPerInch);

    static int ToPixels(int twips, double dotsPerInch);
    static int ToTwips(int pixels, double dotsPerInch);
};

} // namespace tav
