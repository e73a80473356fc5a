/*
 * Turns the working area's size and the preview's percentage share into four rectangles, and turns
 * a splitter drag position back into a share. All values are integers, so each division truncates
 * before rounding.
 */
#include "ui/window/PaneLayout.h"

#include <QtMath>

namespace tav {

namespace {

constexpr int Margin = 2;
constexpr int MinimumShare = 10;
constexpr int MaximumShare = 85;

} // namespace

PaneLayout PaneLayout::Compute(
    const QSize &area, int splitterHeight, int scrollBarWidth, int lineHeight, int previewShare)
{
    const int usable = area.height() - 2 * Margin;
    const int width = qMax(area.width() - 2 * Margin, 0);
    int previewHeight = qMax((usable - splitterHeight / 2) * previewShare / 100, 0);
    // A zero line height skips rounding, and the loop below then steps by 1 pixel.
    if (lineHeight > 0)
        previewHeight = qRound(double(previewHeight) / lineHeight) * lineHeight;
    // Rounding up to a whole line must still leave room for the splitter.
    while (previewHeight > 0 && previewHeight + splitterHeight > usable)
        previewHeight -= qMax(lineHeight, 1);
    previewHeight = qMax(previewHeight, 0);

    PaneLayout layout;
    const int previewWidth = qMax(width - scrollBarWidth, 0);
    layout.preview = QRect(Margin, Margin, previewWidth, previewHeight);
    layout.previewScrollBar
        = QRect(Margin + previewWidth, Margin, width - previewWidth, previewHeight);
    layout.splitter = QRect(Margin, Margin + previewHeight, width, splitterHeight);
    // QRect::bottom() is top+height-1, so the grid starts on the first row below the splitter.
    layout.grid = QRect(Margin, layout.splitter.bottom() + 1, width,
        qMax(usable - previewHeight - splitterHeight, 0));
    return layout;
}

int PaneLayout::ShareAt(int y, int areaHeight)
{
    const int usable = areaHeight - 2 * Margin;
    if (usable <= 0)
        return MinimumShare;
    // Example: y 150 in a 300-high area gives 100*148/296 = 50. An area with no usable height
    // gives the minimum.
    return qBound(MinimumShare, qRound(100.0 * (y - Margin) / usable), MaximumShare);
}

} // namespace tav
