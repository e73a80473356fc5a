#pragma once

#include "generation/AffixChooser.h"
#include "generation/CrossReferenceFormatter.h"
#include "generation/FinalLineBuilder.h"
#include "generation/FormattingConverter.h"
#include "generation/HeadingTextProcessor.h"
#include "generation/LocatorListFormatter.h"

#include <QString>

#include <array>

namespace tav {

class HtmlAnchors;
class Interaction;
class Locators;
class Sorting;
struct IndexStyle;

// The pieces one generation run works with, set up from the settings in force when it
// starts: the output-code conversion, heading text, cross-references, locator lists and the
// builder of the final lines. File output and the preview differ only in these settings.
class GenerationRun
{
public:
    struct Settings
    {
        int Mode = 0; // the output preset
        bool Preview = false;
        std::array<int, 2> SeePlacements {}; // main headings, subheadings
        std::array<int, 2> SeeAlsoPlacements {};
        bool RightAlignLocators = false;
        QString Dash; // of page ranges
        bool TranslateForRtf = false; // translation text passes into RTF unescaped
    };

    // anchors: for the HTML preset, which headings get anchors and which targets links.
    GenerationRun(const IndexStyle &style, const Sorting &sorting, Locators &locators,
        Interaction &ui, const Settings &settings, HtmlAnchors *anchors);

    static bool IsHtml(int mode);
    // Record text is escaped for HTML.
    static bool EscapesHtml(const Settings &settings);

    FormattingConverter Converter;
    HeadingTextProcessor Headings;
    CrossReferenceFormatter Xrefs;
    LocatorListFormatter LocatorList;
    FinalLineBuilder Lines;
    AffixChooser Affixes;
};

} // namespace tav
