#pragma once

#include <QString>
#include <QStringView>

namespace tav {

// The formatting marks of MACREX backup files ("^...^" italic, "\...\" bold, "{...}"
// ignored, "~...~" hidden, "{,}" a comma inside a field) and our formatting codes.
class MacrexCodes
{
public:
    static QString ToFormattedText(QStringView text);
    // Underlining becomes italic, as the format has no mark of its own for it; codes without
    // a mark are written unchanged; every comma is escaped.
    static QString FromFormattedText(QStringView text);
};

} // namespace tav
