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

    // The margins, header and footer distances and page numbering of a page description that
    // names them as this does (the index style, a report's page setup).
    template <class Page> static RtfSection MarginsOf(const Page &page)
    {
        RtfSection section;
        section.TopMargin = page.TopMargin;
        section.BottomMargin = page.BottomMargin;
        section.LeftMargin = page.LeftMargin;
        section.RightMargin = page.RightMargin;
        section.HeaderMargin = page.HeaderMargin;
        section.FooterMargin = page.FooterMargin;
        section.MirrorMargins = page.MirrorMargins;
        section.StartingPage = page.StartingPage;
        return section;
    }

    // From "\margt" to the closing orientation word. The paper size comes first and is the
    // caller's: the two documents write it in different orders.
    QString Codes() const;
};

} // namespace tav
