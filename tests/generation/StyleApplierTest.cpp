/*
 * Checks StyleApplier, which carries an IndexStyle's sorting and locator settings into a Sorting
 * engine and into a Locators object used for generation. ApplyToSorting replaces the method,
 * character lists, switches and subheading levels but keeps the translations already held by
 * Sorting, and it sets the entry locators to input separator mode. SortSettingsFor derives
 * settings from a style and a base SortSettings. ConfigureGenerationLocators sets output separator
 * mode, a dash taken from the run separator setting, and the combining switches.
 */
#include "generation/StyleApplier.h"

#include "generation/IndexStyle.h"
#include "text/Locators.h"
#include "text/Sorting.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Almost every field set here differs from its default, so each assertion shows that the value was
// actually copied rather than left at its default.
IndexStyle LetterByLetterStyle()
{
    IndexStyle style;
    const SortCharacterLists lists = SortSettings::SetSortAttrs(SortSettings::LetterByLetterIso);
    style.SortMethod = SortSettings::LetterByLetterIso;
    style.IgnoredChars = lists.ignored;
    style.SpaceChars = lists.spaceChars;
    style.Symbols = lists.symbols;
    // The two entries become the breaks list " (_," that SortingGetsMethodListsSwitchesAndLevels
    // expects.
    style.FullStopChars = { U(" ("), U(",") };
    style.Roman = true;
    style.SortByPage = true;
    style.SortByPageLevel = 2;
    style.SubheadingLevels = 3;
    style.UseLocatorFormatPriority = true;
    style.BoldPriority = 0;
    style.DefaultYear = 1950;
    style.IgnoreWordsNotInMain = false;
    style.IgnoreWords = { U("the") };
    style.Levels[3].InitCaps = true;
    style.VolumeSeparator = U("/");
    style.ChapterSeparator = U("#");
    style.VolumeSeparatorOut = U(" vol. ");
    style.ChapterSeparatorOut = U(" ch. ");
    return style;
}

TEST(StyleApplier, SortingGetsMethodListsSwitchesAndLevels)
{
    Sorting sorting;
    // Translations are set before the style is applied, so the test can show that ApplyToSorting
    // keeps them.
    SortSettings withTranslations = sorting.Settings();
    withTranslations.translations = { { U("St."), U("Saint") } };
    sorting.SetSettings(withTranslations);

    const IndexStyle style = LetterByLetterStyle();
    StyleApplier::ApplyToSorting(style, sorting);
    const SortSettings &s = sorting.Settings();
    EXPECT_EQ(s.method, SortSettings::LetterByLetterIso);
    EXPECT_EQ(s.lists.ignored, style.IgnoredChars);
    EXPECT_EQ(s.lists.spaceChars, style.SpaceChars);
    EXPECT_EQ(s.lists.symbols, style.Symbols);
    EXPECT_EQ(s.lists.breaks, U(" (_,"));
    EXPECT_TRUE(s.roman);
    // This style asks for roman numerals, and arabic ends up off.
    EXPECT_FALSE(s.arabic);
    EXPECT_TRUE(s.sortByPage);
    EXPECT_EQ(s.sortByPageLevel, 2);
    EXPECT_TRUE(s.useLocatorFormatPriority);
    EXPECT_EQ(s.boldPriority, 0);
    EXPECT_EQ(s.defaultYear, 1950);
    EXPECT_FALSE(s.ignoreWordsNotInMain);
    EXPECT_EQ(s.ignoreWords, QStringList({ U("the") }));
    // Heading level 3 alone having InitCaps is enough to turn on initialCapsInAnyLevel.
    EXPECT_TRUE(s.initialCapsInAnyLevel);
    ASSERT_EQ(s.translations.size(), 1);
    EXPECT_EQ(s.translations[0].translation, U("Saint"));
    EXPECT_EQ(sorting.SubheadingLevels(), 3);

    const Locators &entry = sorting.EntryLocators();
    // Entry locators read the input separators but still hold the style's output separators, and
    // the dash stays "-".
    EXPECT_EQ(entry.Mode(), Locators::SeparatorMode::Input);
    EXPECT_EQ(entry.VolumeInputSeparator(), U("/"));
    EXPECT_EQ(entry.ChapterInputSeparator(), U("#"));
    EXPECT_EQ(entry.VolumeOuputSeparator(), U(" vol. "));
    EXPECT_EQ(entry.Dash(), U("-"));
}

// Only heading levels count: InitCaps on the separator level leaves the switch off, while InitCaps
// on level 1 turns it on.
TEST(StyleApplier, OnlyHeadingLevelsCountForInitialCapitals)
{
    IndexStyle style;
    style.Levels[IndexStyle::SeparatorLevel].InitCaps = true;
    EXPECT_FALSE(StyleApplier::SortSettingsFor(style, SortSettings()).initialCapsInAnyLevel);
    style.Levels[1].InitCaps = true;
    EXPECT_TRUE(StyleApplier::SortSettingsFor(style, SortSettings()).initialCapsInAnyLevel);
}

// The default style gives the word-by-word CMS method, its standard character lists and one
// subheading level.
TEST(StyleApplier, DefaultStyleSortsLikeANewIndex)
{
    Sorting sorting;
    StyleApplier::ApplyToSorting(IndexStyle(), sorting);
    const SortCharacterLists lists = SortSettings::SetSortAttrs(SortSettings::WordByWordCms);
    EXPECT_EQ(sorting.Settings().method, SortSettings::WordByWordCms);
    EXPECT_EQ(sorting.Settings().lists.ignored, lists.ignored);
    EXPECT_EQ(sorting.Settings().lists.breaks, lists.breaks);
    EXPECT_EQ(sorting.SubheadingLevels(), 1);
}

struct RunSeparatorCase
{
    const char *setting;
    const char *dash;
};

// The names "Dash", "En dash" and "To" map to their texts, while any other setting is used as the
// dash just as it is. CombineChapters stays off because only the volume and runs-only switches are
// set.
TEST(StyleApplier, GenerationLocatorsTakeOutputSeparatorsDashAndCombining)
{
    const RunSeparatorCase cases[] = {
        { "Dash", "-" },
        { "En dash", "\u2013" },
        { "To", " to " },
        { " through ", " through " },
    };
    for (const RunSeparatorCase &c : cases) {
        IndexStyle style = LetterByLetterStyle();
        style.RunSeparator = U(c.setting);
        style.CombineVolumes = true;
        style.CombineInRunsOnly = true;
        Locators generation;
        StyleApplier::ConfigureGenerationLocators(style, generation);
        EXPECT_EQ(generation.Dash(), U(c.dash)) << c.setting;
        EXPECT_EQ(generation.Mode(), Locators::SeparatorMode::Output);
        EXPECT_EQ(generation.ChapterOuputSeparator(), U(" ch. "));
        EXPECT_TRUE(generation.UseCombine());
        EXPECT_TRUE(generation.CombineVolumes());
        EXPECT_FALSE(generation.CombineChapters());
        EXPECT_TRUE(generation.CombineRunsOnly());
    }
}

} // namespace
