#pragma once

#include <QString>

#include <array>

namespace tav {

struct IndexStyle;
struct ProgramSettings;

// How the preview draws its lines: the program's font and text colours, the index's
// alternative fonts and level indents, the shortcut digits and the drawing of HTML links.
struct PreviewLook
{
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    QString AltFont1;
    QString AltFont2;
    // 24-bit colours, red in the low byte; links are drawn in the ignored-text colour.
    quint32 HiddenColor = 0xFF0000;
    quint32 IgnoredColor = 0x00C000;
    bool ShowShortcuts = false;
    bool HtmlLinks = false;
    bool MoveCommasInsideQuotes = false;
    // Inches, Main to Sub3: where a line's first screen line starts and where the others do.
    std::array<double, 4> Indent {};
    std::array<double, 4> Turnover {};

    static PreviewLook From(const ProgramSettings &settings, const IndexStyle &style);
};

} // namespace tav
