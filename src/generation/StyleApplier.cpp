/*
 * Copies an index style's settings into objects that keep their own copies. SortSettingsFor builds
 * a SortSettings field by field. ApplyToSorting installs those settings, the subheading levels and
 * the entry locators' separators in one call. The generation locators are configured separately
 * and also receive the run separator and combining switches.
 */
#include "generation/StyleApplier.h"

#include "generation/IndexStyle.h"
#include "text/Locators.h"
#include "text/Sorting.h"

#include <algorithm>

namespace tav {

SortSettings StyleApplier::SortSettingsFor(const IndexStyle &style, const SortSettings &current)
{
    // Starts from a default SortSettings, so a field not set below keeps its default rather than
    // current's value.
    SortSettings settings;
    settings.method = style.SortMethod;
    settings.language = style.Language;
    // The full-stop characters become one underscore-joined entry: "." and "!" give "._!".
    settings.lists
        = { style.IgnoredChars, style.SpaceChars, style.Symbols, style.FullStopChars.join(u'_') };
    settings.arabic = style.Arabic;
    settings.roman = style.Roman;
    settings.dates = style.Dates;
    settings.nameIndex = style.NameIndex;
    settings.ignoreTextInParens = style.IgnoreTextInParens;
    settings.sortFirstLetter = style.SortFirstLetter;
    settings.sortByPage = style.SortByPage;
    settings.sortByPageLevel = style.SortByPageLevel;
    // A leading ";" only suppresses the capital when some heading level asks for capitals.
    settings.initialCapsInAnyLevel = std::any_of(style.Levels.begin() + 1, style.Levels.end(),
        [](const LevelStyle &level) { return level.InitCaps; });

    settings.useLocatorFormatPriority = style.UseLocatorFormatPriority;
    settings.plainPriority = style.PlainPriority;
    settings.boldPriority = style.BoldPriority;
    settings.italicPriority = style.ItalicPriority;
    settings.underlinePriority = style.UnderlinePriority;

    settings.assumeCurrentCentury = style.AssumeCurrentCentury;
    settings.greaterThan = style.GreaterThan;
    settings.lessThan = style.LessThan;
    settings.userCentury1 = style.UserCentury1;
    settings.userCentury2 = style.UserCentury2;
    settings.defaultYear = style.DefaultYear;

    settings.useIgnoreWords = style.UseIgnoreWords;
    settings.ignoreWordsNotInMain = style.IgnoreWordsNotInMain;
    settings.ignoreWords = style.IgnoreWords;

    // Translations are the only field taken from current.
    settings.translations = current.translations;
    return settings;
}

void StyleApplier::ApplyToSorting(const IndexStyle &style, Sorting &sorting)
{
    // Settings() is read before SetSettings replaces it, so the translation rows survive the
    // change.
    sorting.SetSettings(SortSettingsFor(style, sorting.Settings()));
    sorting.SetSubheadingLevels(style.SubheadingLevels);
    ConfigureEntryLocators(style, sorting.EntryLocators());
}

void StyleApplier::ConfigureEntryLocators(const IndexStyle &style, Locators &locators)
{
    // Data entry needs only the volume and chapter separators, in and out.
    locators.ConfigureForEntry(style.VolumeSeparator, style.ChapterSeparator,
        style.VolumeSeparatorOut, style.ChapterSeparatorOut);
}

void StyleApplier::ConfigureGenerationLocators(const IndexStyle &style, Locators &locators)
{
    locators.ConfigureForGeneration(style.VolumeSeparator, style.ChapterSeparator,
        style.VolumeSeparatorOut, style.ChapterSeparatorOut, style.RunSeparator,
        style.CombineVolumes, style.CombineChapters, style.CombineInRunsOnly);
}

} // namespace tav
