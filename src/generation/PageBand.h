#pragma once

#include <QString>

namespace tav {

enum BandAlignment : int {
    BandCentered = 0,
    BandOutsideEdge = 1,
};

enum BandBorder : int {
    BorderNone = 0,
    BorderThin = 1,
    BorderThick = 2,
};

// The page header or footer of the generated document.
struct PageBand
{
    QString RightCaption; // formatted text for right-hand pages
    QString LeftCaption; // formatted text for left-hand pages
    QString FontName;
    int FontSize = 0; // points
    int Alignment = BandCentered; // BandAlignment
    int Border = BorderNone; // BandBorder

    bool operator==(const PageBand &) const = default;
};

} // namespace tav
