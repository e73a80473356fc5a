/*
 * Builds a PreviewLook by copying the font, colours and options from the program settings and the
 * alternative fonts and level layout from the index style. HtmlLinks follows whether the style's
 * preset code is an HTML one.
 */
#include "ui/preview/PreviewLook.h"

#include "generation/GenerationRun.h"
#include "generation/IndexStyle.h"
#include "shell/ProgramSettings.h"

namespace tav {

PreviewLook PreviewLook::From(const ProgramSettings &settings, const IndexStyle &style)
{
    PreviewLook look;
    look.FontName = settings.FontName;
    look.FontSize = settings.FontSize;
    look.AltFont1 = style.AltFont1;
    look.AltFont2 = style.AltFont2;
    look.HiddenColor = quint32(settings.HiddenTextColor);
    look.IgnoredColor = quint32(settings.IgnoredTextColor);
    look.ShowShortcuts = settings.PreviewShortcuts;
    look.HtmlLinks = GenerationRun::IsHtml(style.Codes.PresetCode);
    look.MoveCommasInsideQuotes = settings.CommasInsideQuotes;
    for (size_t level = 0; level < look.Indent.size(); ++level) {
        // The style's levels are offset by one: Indent[0] (Main) reads style.Levels[1] through to
        // Indent[3] reading Levels[4].
        const LevelStyle &levelStyle = style.Levels[level + 1];
        look.Indent[level] = levelStyle.Indent;
        look.Turnover[level] = levelStyle.Turnover;
    }
    return look;
}

} // namespace tav
