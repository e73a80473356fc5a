#pragma once

#include <QRect>

namespace tav {

// Where the preview, the splitter bar and the grid lie inside the working area between the
// toolbars and the status bar.
struct PaneLayout
{
    QRect preview; // without its scroll bar, which stands at its right
    QRect previewScrollBar;
    QRect splitter;
    QRect grid;

    // All measures in pixels. The panes start 2 pixels from the area's top and left edges
    // and are 4 narrower than it. The preview takes previewShare percent of the usable
    // height (less half the splitter), cut to whole lines of lineHeight so that no line is
    // shown in part; the grid takes the rest below the splitter.
    static PaneLayout Compute(const QSize &area, int splitterHeight, int scrollBarWidth,
        int lineHeight, int previewShare);
    // The share the splitter stands at when dragged to y (the area's coordinates), kept
    // within 10 to 85 percent.
    static int ShareAt(int y, int areaHeight);
};

} // namespace tav
