/*
 * Converts the main window's frame between screen pixels and the twips kept in the settings, and
 * on restore enforces a minimum size and an origin that is not negative. Store records the state
 * and, only for a normal window, also the frame.
 */
#include "ui/window/WindowPlacement.h"

#include "shell/ProgramSettings.h"

#include <QtMath>

namespace tav {

namespace {

constexpr double TwipsPerInch = 1440.0;

} // namespace

int WindowPlacement::ToPixels(int twips, double dotsPerInch)
{
    // 1440 twips make an inch, so at 96 dots per inch 1440 twips give 96 pixels, and one pixel is
    // 15 twips.
    return qRound(twips * dotsPerInch / TwipsPerInch);
}

int WindowPlacement::ToTwips(int pixels, double dotsPerInch)
{
    return qRound(pixels * TwipsPerInch / dotsPerInch);
}

QRect WindowPlacement::Corrected(const QRect &frame, double dotsPerInch)
{
    QRect corrected = frame;
    corrected.setWidth(qMax(frame.width(), ToPixels(MinimumWidthTwips, dotsPerInch)));
    corrected.setHeight(qMax(frame.height(), ToPixels(MinimumHeightTwips, dotsPerInch)));
    // Only a negative origin is moved to 0; a frame reaching past the screen's right or bottom
    // edge is kept as it is.
    corrected.moveTo(qMax(frame.left(), 0), qMax(frame.top(), 0));
    return corrected;
}

QRect WindowPlacement::StoredFrame(const ProgramSettings &settings, double dotsPerInch)
{
    return Corrected(
        QRect(ToPixels(settings.WindowLeft, dotsPerInch), ToPixels(settings.WindowTop, dotsPerInch),
            ToPixels(settings.WindowWidth, dotsPerInch),
            ToPixels(settings.WindowHeight, dotsPerInch)),
        dotsPerInch);
}

void WindowPlacement::Store(
    ProgramSettings &settings, State state, const QRect &frame, double dotsPerInch)
{
    // A minimized window stores nothing, so the state from before it was minimized stays in the
    // settings.
    if (state == Minimized)
        return;
    settings.WindowState = state;
    // A state other than Normal keeps the frame from the last normal window, which is used when
    // the window is restored.
    if (state != Normal)
        return;
    settings.WindowLeft = ToTwips(frame.left(), dotsPerInch);
    settings.WindowTop = ToTwips(frame.top(), dotsPerInch);
    settings.WindowWidth = ToTwips(frame.width(), dotsPerInch);
    settings.WindowHeight = ToTwips(frame.height(), dotsPerInch);
}

} // namespace tav
