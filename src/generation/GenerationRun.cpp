#include "generation/GenerationRun.h"

#include "generation/IndexStyle.h"
#include "text/Sorting.h"

namespace tav {

namespace {

LocatorListFormatter::Options LocatorOptions(const GenerationRun::Settings &settings)
{
    const bool html = GenerationRun::IsHtml(settings.Mode);
    LocatorListFormatter::Options options;
    options.Dash = settings.Dash;
    options.RightAlign = settings.RightAlignLocators;
    options.TranslateText = html;
    // The preview draws text as it is; only a file needs its markup kept apart.
    options.EscapeHtml = html && !settings.Preview;
    return options;
}

FinalLineBuilder::Options LineOptions(
    const IndexStyle &style, const GenerationRun::Settings &settings)
{
    FinalLineBuilder::Options options;
    options.Preview = settings.Preview;
    options.LevelCodes = !settings.Preview || !style.Codes.HideCodesInPreviewPane;
    return options;
}

} // namespace

bool GenerationRun::IsHtml(int mode)
{
    return mode == PresetHtml;
}

GenerationRun::GenerationRun(const IndexStyle &style, const Sorting &sorting, Locators &locators,
    Interaction &ui, const Settings &settings, HtmlAnchors *anchors)
    : Converter(FormattingConverter::TargetFor(settings.Mode, settings.Preview), style.Codes,
        settings.TranslateForRtf)
    , Headings(style, Converter, sorting.Settings().translations, settings.TranslateForRtf,
          IsHtml(settings.Mode) && !settings.Preview)
    , Xrefs(style, settings.SeePlacements, settings.SeeAlsoPlacements, Converter, anchors)
    , LocatorList(style, locators, Converter, Headings, LocatorOptions(settings), ui)
    , Lines(style, sorting, Headings, LocatorList, Xrefs, Converter, anchors,
          LineOptions(style, settings))
    , Affixes(style)
{
}

} // namespace tav
