/*
 * Builds the pieces of one generation run from the run settings and the index style. The option
 * helpers turn those settings into options for the locator lists and the final lines. The
 * constructor then wires the pieces together so that each later piece works through the ones made
 * before it.
 */
#include "generation/GenerationRun.h"

#include "generation/IndexStyle.h"
#include "text/Sorting.h"

namespace tav {

namespace {

// Locator text is translated only for the HTML preset. It is escaped only when EscapesHtml holds,
// which means HTML written to a file.
LocatorListFormatter::Options LocatorOptions(const GenerationRun::Settings &settings)
{
    const bool html = GenerationRun::IsHtml(settings.Mode);
    LocatorListFormatter::Options options;
    options.Dash = settings.Dash;
    options.RightAlign = settings.RightAlignLocators;
    options.TranslateText = html;
    options.EscapeHtml = GenerationRun::EscapesHtml(settings);
    return options;
}

FinalLineBuilder::Options LineOptions(
    const IndexStyle &style, const GenerationRun::Settings &settings)
{
    FinalLineBuilder::Options options;
    options.Preview = settings.Preview;
    // A file keeps its level codes in every case. The preview keeps them only when the style does
    // not ask to hide codes in the preview pane.
    options.LevelCodes = !settings.Preview || !style.Codes.HideCodesInPreviewPane;
    return options;
}

} // namespace

bool GenerationRun::IsHtml(int mode)
{
    return mode == PresetHtml;
}

bool GenerationRun::EscapesHtml(const Settings &settings)
{
    // The preview draws text as it is; only a file needs record text kept apart from markup.
    return IsHtml(settings.Mode) && !settings.Preview;
}

// Members are built in their declaration order in the class, and later ones receive references to
// earlier ones: Converter goes to all of them, and Headings to LocatorList and Lines. Reordering
// the members would hand over objects not yet built.
GenerationRun::GenerationRun(const IndexStyle &style, const Sorting &sorting, Locators &locators,
    Interaction &ui, const Settings &settings, HtmlAnchors *anchors)
    : Converter(FormattingConverter::TargetFor(settings.Mode, settings.Preview), style.Codes,
        settings.TranslateForRtf)
    , Headings(style, Converter, sorting.Settings().translations, settings.TranslateForRtf,
          EscapesHtml(settings))
    , Xrefs(style, settings.SeePlacements, settings.SeeAlsoPlacements, Converter, anchors,
          EscapesHtml(settings))
    , LocatorList(style, locators, Converter, Headings, LocatorOptions(settings), ui)
    , Lines(style, sorting, Headings, LocatorList, Xrefs, Converter, anchors,
          LineOptions(style, settings))
    , Affixes(style)
{
}

} // namespace tav
