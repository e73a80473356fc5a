#pragma once

#include <QString>

namespace tav {

// The section settings of an RTF document after its paper size: margins, page numbering,
// header and footer distances, columns and orientation. Lengths in inches.
struct RtfSection
{
    float TopMargin = 0;
    float BottomMargin = 0;
    float LeftMargin = 0;
    float RightMargin = 0;
    float HeaderMargin = 0;
    float FooterMargin = 0;
    bool MirrorMargins = false;
    int StartingPage = 1;
    int Columns = 1;
    float ColumnSpacing = 0;
    bool Landscape = false;

    // From "\margt" to the closing orientation word. The paper size comes first and is the
    // caller's: the two documents write it in different orders.
    QString Codes() const;
};

} // namespace tav
