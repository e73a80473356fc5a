#pragma once

#include <QString>

namespace tav {

// The page header or footer of an RTF document, written as one group for left-hand pages and
// one for right-hand pages. The band's alignment and the place of the page number choose
// the layout; a centred number between captions needs tab stops of its own.
struct RtfPageBand
{
    enum class NumberPlace { None, Centered, OutsideEdge };

    // What the band needs to know of the page and of the document's paragraphs.
    struct Page
    {
        float Width = 0; // inches
        float LeftMargin = 0;
        float RightMargin = 0;
        bool RomanNumbers = false; // lower-case roman page numbers
        QString ParagraphStart;
        QString ParagraphEnd;
    };

    QString Destination; // "header" or "footer"
    bool Centered = true; // false: at the outside edge
    NumberPlace Number = NumberPlace::None;
    QString StyleCodes;
    QString LeftCaption; // RTF, for left-hand pages
    QString RightCaption;

    QString Groups(const Page &page) const;
};

} // namespace tav
