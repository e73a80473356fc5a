#pragma once

#include <QList>

namespace tav {

// Where one toolbar sits inside the toolbar area, in pixels.
struct ToolbarPlacement
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Shown = true;

    int Bottom() const { return Top + Height; }
    int Right() const { return Left + Width; }
    bool operator==(const ToolbarPlacement &) const = default;
};

// Packs the shown toolbars into rows at the top of the toolbar area after one was shown,
// hidden, moved or rebuilt: no toolbar overlaps another, none starts off the area's right
// edge, and no row leaves a gap above it.
class ToolbarArrangement
{
public:
    // Moves the toolbars in place; areaWidth is the width of the toolbar area.
    static void Arrange(QList<ToolbarPlacement> &toolbars, int areaWidth);
    // The largest bottom among the shown toolbars, 0 when none is shown.
    static int AreaHeight(const QList<ToolbarPlacement> &toolbars);

private:
    // One pass of the packing; true when it moved a toolbar.
    static bool ArrangePass(QList<ToolbarPlacement> &toolbars, int areaWidth);
};

} // namespace tav
