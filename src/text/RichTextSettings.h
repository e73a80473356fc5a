#pragma once

#include "text/TextSubs.h"

#include <QString>
#include <QStringList>

namespace tav {

// What the conversion between formatted text and RTF needs to know of the rich-text box:
// its three fonts (RTF fonts 0, 1 and 2) and the colours of normal, ignored and hidden text
// (RTF colours 0, 1 and 2). Colours keep red in the low byte and blue in the high byte.
struct RichTextSettings
{
    QString FontName = QStringLiteral("Arial");
    int FontSize = 8; // points
    QString AltFont1 = QStringLiteral("Courier New");
    QString AltFont2 = QStringLiteral("Symbol");
    // Fonts whose character set is the symbol set; the desktop layer fills this from the
    // font database.
    QStringList SymbolFonts = { QStringLiteral("Symbol") };
    quint32 DefaultColor = TextSubs::WindowTextColor;
    quint32 IgnoreColor = 0x00C000; // green
    quint32 HideColor = 0xFF0000; // blue
};

} // namespace tav
