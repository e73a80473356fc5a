#pragma once

#include <QString>

namespace tav {

// The page of an RtfDoc: size, margins, page header and footer, numbering. Lengths in inches.
struct RtfPageSetup
{
    // Band alignment: this value centres the band, any other puts it at the outside edge.
    static constexpr int BandCentered = 3;
    // Page-number alignment of a band; any other value leaves the number out of the band.
    static constexpr int NumberOutsideEdge = 2;
    static constexpr int NumberCentered = 3;

    float PageHeight = 11;
    float PageWidth = 8.5;
    float LeftMargin = 0.5;
    float RightMargin = 0.5;
    float TopMargin = 1;
    float BottomMargin = 1;
    float HeaderMargin = 0.5;
    float FooterMargin = 0.5;
    int HeaderAlignment = BandCentered;
    int FooterAlignment = BandCentered;
    int HeaderPageNoAlignment = NumberOutsideEdge;
    int FooterPageNoAlignment = 0;
    QString HeaderLeftPageCaption; // formatted text
    QString HeaderRightPageCaption;
    int StartingPage = 1;
    bool MirrorMargins = false;
    bool Landscape = false; // the page size is written as given either way
    bool RomanPageNumbers = false; // lower-case roman
    float ColumnSpacing = 0.2f;

    bool operator==(const RtfPageSetup &) const = default;
};

} // namespace tav
