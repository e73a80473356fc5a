#pragma once

#include "text/RichTextSettings.h"

#include <QString>

namespace tav {

// Converts between formatted text and the RTF of a rich-text box, both ways, as pure
// functions of the box's fonts and colours. The box shows underline as word underline,
// superscript and subscript as text raised or lowered by 2 points, small capitals as
// strike-through, ignored and hidden text in their colours.
class RichTextBridge
{
public:
    // A whole RTF document: the font and colour tables, then the text in font 0.
    static QString TAVToRTF(const QString &text, const RichTextSettings &settings = {});
    // The formatted text of any RTF, in the canonical form every stored text has. Control
    // words, fonts and colours it does not know are left out; the conversion never fails.
    static QString RTFToTAV(const QString &rtf, const RichTextSettings &settings = {});

    // "{\fonttbl...}": the main font and the two alternate fonts as fonts 0, 1 and 2.
    static QString FontTable(const RichTextSettings &settings);
    // "{\colortbl...}": the normal, ignored-text and hidden-text colours as colours 0, 1, 2.
    static QString ColorTable(const RichTextSettings &settings);
};

} // namespace tav
