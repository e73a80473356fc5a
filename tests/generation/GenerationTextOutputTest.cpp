#include "generation/GenerationTestIndex.h"

#include "generation/BuiltInStyles.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tav;
using namespace tav::test;

namespace {

// A whole small index in, the exact text of the "Text (ASCII)" preset out. Alphabet
// separators are off unless a case turns them on, so that most outputs are the lines alone.
struct OutputCase
{
    const char *name;
    std::function<void(GenerationTestIndex &)> setUp;
    std::vector<TestRecord> records;
    const char *expected;
};

void NoSeparators(IndexStyle &style)
{
    style.IncludeSeparators = false;
    style.SpaceBeforeSeparator = false;
}

std::function<void(GenerationTestIndex &)> Style(std::function<void(IndexStyle &)> change)
{
    return [change](GenerationTestIndex &index) { change(index.style); };
}

const auto CombinePages = Style([](IndexStyle &s) { s.CombinePages = true; });

std::function<void(GenerationTestIndex &)> RunStyle(int runStyle)
{
    return Style([runStyle](IndexStyle &s) { s.RunStyle = runStyle; });
}

class GenerationTextOutputTest : public ::testing::TestWithParam<OutputCase>
{
};

TEST_P(GenerationTextOutputTest, WritesTheIndex)
{
    const OutputCase &c = GetParam();
    GenerationTestIndex index;
    NoSeparators(index.style);
    if (c.setUp)
        c.setUp(index);
    for (const TestRecord &record : c.records)
        index.Add({ record });
    const QString output = index.Generate();
    EXPECT_EQ(index.generator.Status(), 0) << index.generator.StatusText().toStdString();
    EXPECT_EQ(output, QString::fromUtf8(c.expected));
}

std::string CaseName(const ::testing::TestParamInfo<OutputCase> &info)
{
    return info.param.name;
}

const OutputCase LocatorCases[] = {
    { "PagesInSequenceMergeIntoARun", CombinePages,
        { { "fruit", "", "", "", "3" }, { "fruit", "", "", "", "4" },
            { "fruit", "", "", "", "5" } },
        "fruit, 3-5" },
    { "PagesWithAGapStaySeparate", CombinePages,
        { { "fruit", "", "", "", "3" }, { "fruit", "", "", "", "5" } }, "fruit, 3, 5" },
    { "RepeatedPagePrintsOnce", CombinePages,
        { { "fruit", "", "", "", "5" }, { "fruit", "", "", "", "5" } }, "fruit, 5" },
    { "RepeatedPageIsCountedWhenDuplicatesAreKept",
        Style([](IndexStyle &s) { s.IgnoreDuplicatePageRefs = false; }),
        { { "fruit", "", "", "", "5" }, { "fruit", "", "", "", "5" } }, "fruit, 5(2)" },
    { "OverlappingRangesMerge", CombinePages,
        { { "fruit", "", "", "", "10-15" }, { "fruit", "", "", "", "12-20" } }, "fruit, 10-20" },
    { "RangeInsideARangeIsAbsorbed", CombinePages,
        { { "fruit", "", "", "", "10-15" }, { "fruit", "", "", "", "12-14" } }, "fruit, 10-15" },
    { "PageAfterARangeExtendsIt", CombinePages,
        { { "fruit", "", "", "", "10-15" }, { "fruit", "", "", "", "16" } }, "fruit, 10-16" },
    { "ChaptersNeverMerge", Style([](IndexStyle &s) {
         s.CombinePages = true;
         s.NewChapterSeparator = QStringLiteral("; ");
     }),
        { { "fruit", "", "", "", "3~4" }, { "fruit", "", "", "", "3~5" },
            { "fruit", "", "", "", "4~6" } },
        "fruit, 3.4-3.5; 4.6" },
    { "ChicagoKeepsAFourDigitRangeThatChangesItsSecondDigit", RunStyle(3),
        { { "fruit", "", "", "", "1496-1504" } }, "fruit, 1496-1504" },
    { "ChicagoShortensAfterAZero", RunStyle(3), { { "fruit", "", "", "", "101-108" } },
        "fruit, 101-8" },
    { "Chicago2KeepsTwoDigitsAfterAZero", RunStyle(4), { { "fruit", "", "", "", "101-108" } },
        "fruit, 101-08" },
    { "AggressiveShortensToTheChangedDigit", RunStyle(1), { { "fruit", "", "", "", "112-113" } },
        "fruit, 112-3" },
    { "Aggressive2KeepsTheTeens", RunStyle(2), { { "fruit", "", "", "", "112-113" } },
        "fruit, 112-13" },
    { "RomanRangesAreNeverShortened", RunStyle(1), { { "fruit", "", "", "", "xi-xiv" } },
        "fruit, xi-xiv" },
    { "EmptyPageFieldAddsNothing", nullptr,
        { { "fruit", "", "", "", "" }, { "fruit", "", "", "", "3" } }, "fruit, 3" },
    { "CrossReferenceAloneHasNoLeader", nullptr, { { "fruit", "", "", "", "see apple" } },
        "fruit. /i1see/i0 apple" },
    { "RightAlignedLocatorsFollowATab", Style([](IndexStyle &s) { s.RightAlignPageRefs = true; }),
        { { "fruit", "", "", "", "3" }, { "fruit", "", "", "", "7" } }, "fruit\t3, 7" },
    { "LocatorCharactersAreTranslated", Style([](IndexStyle &s) {
         s.TranslateFrom[0] = QStringLiteral("-");
         s.TranslateTo[0] = QStringLiteral(" to ");
     }),
        { { "fruit", "", "", "", "3-5" } }, "fruit, 3 to 5" },
};

INSTANTIATE_TEST_SUITE_P(
    Locators, GenerationTextOutputTest, ::testing::ValuesIn(LocatorCases), CaseName);

const OutputCase HeadingCases[] = {
    { "SubheadingsGoOnLinesOfTheirOwn", nullptr,
        { { "fruit", "apple", "", "", "3" }, { "fruit", "pear", "", "", "4" } },
        "fruit\n  apple, 3\n  pear, 4" },
    { "LevelsBelowTheSettingAreIgnored", Style([](IndexStyle &s) { s.SubheadingLevels = 0; }),
        { { "fruit", "apple", "", "", "3" }, { "fruit", "pear", "", "", "4" } }, "fruit, 3, 4" },
    { "EmptyIntermediateLevelGivesNoRow", Style([](IndexStyle &s) { s.SubheadingLevels = 2; }),
        { { "fruit", "", "core", "", "3" } }, "fruit\n    core, 3" },
    { "RecordsWithoutHeadingsAreLeftOut", nullptr,
        { { "", "", "", "", "9" }, { "fruit", "", "", "", "3" } }, "fruit, 3" },
    { "HeadingsDifferingInCaseAreSeparateEntries", nullptr,
        { { "Fruit", "", "", "", "3" }, { "fruit", "", "", "", "4" } }, "Fruit, 3\nfruit, 4" },
    { "CapitalsOfTheLevel", Style([](IndexStyle &s) {
         s.Levels[1].AllCaps = true;
         s.Levels[2].InitCaps = true;
     }),
        { { "fruit", "apple", "", "", "3" } }, "FRUIT\n  Apple, 3" },
    { "LevelAttributesWrapTheHeadingOnly", Style([](IndexStyle &s) {
         s.Levels[1].Bold = true;
         s.Levels[1].Italic = true;
     }),
        { { "fruit", "", "", "", "3" } }, "/i1/b1fruit/b0/i0, 3" },
    { "HeadingsPassThroughTheTranslationTable",
        [](GenerationTestIndex &index) {
            index.SetTranslations({ { QStringLiteral("Mac"), QStringLiteral("Mc") } });
        },
        { { "Macbeth", "", "", "", "3" } }, "Mcbeth, 3" },
    { "SortedByPageAParentGetsARowForItsLaterPages", Style([](IndexStyle &s) {
         s.SortByPage = true;
         s.SortByPageLevel = 0;
     }),
        { { "fruit", "", "", "", "2" }, { "fruit", "apple", "", "", "3" },
            { "fruit", "", "", "", "5" } },
        "fruit, 2\n  apple, 3\nfruit, 5" },
};

INSTANTIATE_TEST_SUITE_P(
    Headings, GenerationTextOutputTest, ::testing::ValuesIn(HeadingCases), CaseName);

} // namespace
