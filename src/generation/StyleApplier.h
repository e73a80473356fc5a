#pragma once

#include "text/SortSettings.h"

namespace tav {

class Locators;
class Sorting;
struct IndexStyle;

// Hands the settings of a loaded or changed index style to the objects that work from
// copies of them: the sort-key builder with its data-entry locator instance, and the
// locator instance of index generation.
class StyleApplier
{
public:
    // The sorting settings of style; the translation rows, which come from the index's
    // translation table rather than its style, are taken from current.
    static SortSettings SortSettingsFor(const IndexStyle &style, const SortSettings &current);
    // Sets method, character lists, switches, subheading levels and the entry locators.
    static void ApplyToSorting(const IndexStyle &style, Sorting &sorting);
    static void ConfigureEntryLocators(const IndexStyle &style, Locators &locators);
    static void ConfigureGenerationLocators(const IndexStyle &style, Locators &locators);
};

} // namespace tav
