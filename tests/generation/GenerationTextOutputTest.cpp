/*
 * Table-driven output tests: each OutputCase pairs a setup function and records with the exact
 * text the generator must write. A single parameterized test builds a fresh GenerationTestIndex
 * for each case, turns separators off, runs the case's setup, adds the records one by one and
 * compares the whole output. Four case tables (locators, headings, cross-references and layout)
 * are instantiated as separate suites, and CaseName turns each case's name into its test name.
 * Style, RunStyle, Placements and the CombinePages and Separators constants build the setup
 * functions.
 */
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
    // May be null, which leaves the index as WithoutSeparators left it.
    std::function<void(GenerationTestIndex &)> setUp;
    std::vector<TestRecord> records;
    const char *expected;
};

// Googletest calls this to print a parameter in failure output, so a failing case is named instead
// of dumped as struct bytes.
void PrintTo(const OutputCase &c, std::ostream *out)
{
    *out << c.name;
}

// Lifts a style-only change into a setup function over the whole index. The change is captured by
// value, so it outlives the temporary lambda it was built from.
std::function<void(GenerationTestIndex &)> Style(std::function<void(IndexStyle &)> change)
{
    return [change](GenerationTestIndex &index) { change(index.style); };
}

const auto CombinePages = Style([](IndexStyle &s) { s.CombinePages = true; });

// The tables pair RunStyle 1 with the "Aggressive" cases, 2 with "Aggressive2", 3 with "Chicago"
// and 4 with "Chicago2".
std::function<void(GenerationTestIndex &)> RunStyle(int runStyle)
{
    return Style([runStyle](IndexStyle &s) { s.RunStyle = runStyle; });
}

class GenerationTextOutputTest : public ::testing::TestWithParam<OutputCase>
{
};

// The setup runs before any record is added, so style changes to sorting settings reach every
// record's keys.
TEST_P(GenerationTextOutputTest, WritesTheIndex)
{
    const OutputCase &c = GetParam();
    GenerationTestIndex index;
    GenerationTestIndex::WithoutSeparators(index.style);
    // Each record goes through its own Add call, which re-applies the style to the sorting each
    // time.
    if (c.setUp)
        c.setUp(index);
    for (const TestRecord &record : c.records)
        index.Add({ record });
    const QString output = index.Generate();
    // The status text is printed on failure, so a generator error shows up next to the mismatched
    // output.
    EXPECT_EQ(index.generator.Status(), 0) << index.generator.StatusText().toStdString();
    EXPECT_EQ(output, QString::fromUtf8(c.expected));
}

// Case names become googletest names, so each one must be unique and made only of letters, digits
// and underscores.
std::string CaseName(const ::testing::TestParamInfo<OutputCase> &info)
{
    return info.param.name;
}

// Runs use the text preset's "-" Endash code. "3", "4" and "5" give "3-5", and a gap keeps "3, 5".
// With duplicates kept, two 5s print as "5(2)". Ranges 10-15 and 12-20 merge into "10-20", 12-14
// is absorbed by 10-15, and a following 16 extends the run to "10-16".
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
         // "~" splits chapter from page on input and prints as ".". The pages 3~4 and 3~5 merge
         // into the run 3.4-3.5, while 4~6 is in another chapter and follows after the "; "
         // separator.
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
         // Translation slot 0 rewrites "-" in the locator text, so "3-5" comes out as "3 to 5".
         s.TranslateFrom[0] = QStringLiteral("-");
         s.TranslateTo[0] = QStringLiteral(" to ");
     }),
        { { "fruit", "", "", "", "3-5" } }, "fruit, 3 to 5" },
};

// One suite per table; the cases all share the WritesTheIndex body.
INSTANTIATE_TEST_SUITE_P(
    Locators, GenerationTextOutputTest, ::testing::ValuesIn(LocatorCases), CaseName);

// With the default single subheading level, each subheading takes its own line, indented by
// Sub1On. Setting SubheadingLevels to 0 folds the subheading pages into the main line as "fruit,
// 3, 4". A record with no main heading is left out, and headings that differ only in case stay
// apart.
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
         // Levels[1] is the main heading and Levels[2] is sub1; the capitals apply only to the
         // printed text.
         s.Levels[1].AllCaps = true;
         s.Levels[2].InitCaps = true;
     }),
        { { "fruit", "apple", "", "", "3" } }, "FRUIT\n  Apple, 3" },
    { "LevelAttributesWrapTheHeadingOnly", Style([](IndexStyle &s) {
         // Italic wraps bold, and both wrap only the heading, so the locator leader and page
         // follow outside the codes.
         s.Levels[1].Bold = true;
         s.Levels[1].Italic = true;
     }),
        { { "fruit", "", "", "", "3" } }, "/i1/b1fruit/b0/i0, 3" },
    { "HeadingsPassThroughTheTranslationTable",
        [](GenerationTestIndex &index) {
            // The translation table changes the printed heading, so "Macbeth" prints as "Mcbeth".
            index.SetTranslations({ { QStringLiteral("Mac"), QStringLiteral("Mc") } });
        },
        { { "Macbeth", "", "", "", "3" } }, "Mcbeth, 3" },
    { "SortedByPageAParentGetsARowForItsLaterPages", Style([](IndexStyle &s) {
         // Sorting by page at level 0 orders fruit's records 2, apple 3, 5. Page 5 comes after the
         // apple subheading, so fruit gets a second row of its own.
         s.SortByPage = true;
         s.SortByPageLevel = 0;
     }),
        { { "fruit", "", "", "", "2" }, { "fruit", "apple", "", "", "3" },
            { "fruit", "", "", "", "5" } },
        "fruit, 2\n  apple, 3\nfruit, 5" },
};

INSTANTIATE_TEST_SUITE_P(
    Headings, GenerationTextOutputTest, ::testing::ValuesIn(HeadingCases), CaseName);

// The column indexes Xrefs: the tables use 0 for main headings and 1 for subheadings. Both
// placements are captured by value.
std::function<void(GenerationTestIndex &)> Placements(int column, int see, int seeAlso)
{
    return Style([=](IndexStyle &s) {
        s.Xrefs[size_t(column)].See.Placement = see;
        s.Xrefs[size_t(column)].SeeAlso.Placement = seeAlso;
    });
}

// By default "see also" follows the locators after ". ". When a heading has both kinds, only the
// see reference prints. See-also targets written as "see also" and as "See also" are joined by ";
// " under one lower-case word.
const OutputCase CrossReferenceCases[] = {
    { "SeeAlsoFollowsTheLocators", nullptr,
        { { "fruit", "", "", "", "3" }, { "fruit", "", "", "", "5" },
            { "fruit", "", "", "", "see also apple" } },
        "fruit, 3, 5. /i1see also/i0 apple" },
    { "SeeBeforeTheLocators", Placements(0, XrefFirst, XrefFirst),
        { { "fruit", "", "", "", "3" }, { "fruit", "", "", "", "see apple" } },
        "fruit. /i1see/i0 apple, 3" },
    { "SeeWinsOverSeeAlso", nullptr,
        { { "fruit", "", "", "", "see also apple" }, { "fruit", "", "", "", "see pear" } },
        "fruit. /i1see/i0 pear" },
    { "TargetsAreJoined", nullptr,
        { { "fruit", "", "", "", "see also apple" }, { "fruit", "", "", "", "See also pear" } },
        "fruit. /i1see also/i0 apple; pear" },
    { "SubheadingsUseTheSecondColumn", Placements(1, XrefFirst, XrefFirst),
        { { "fruit", "", "", "", "see also plum" }, { "fruit", "apple", "", "", "3" },
            { "fruit", "apple", "", "", "see also pear" } },
        "fruit. /i1see also/i0 plum\n  apple. /i1see also/i0 pear, 3" },
    { "TopLineIsTheFirstSubheading", Placements(0, XrefTop, XrefTop),
        { { "fruit", "", "", "", "3" }, { "fruit", "", "", "", "see apple" },
            { "fruit", "pear", "", "", "4" } },
        "fruit, 3\n  . /i1see/i0 apple\n  pear, 4" },
    { "BottomLineFollowsTheSubheadingsAndTheirReferences", Style([](IndexStyle &s) {
         // Bottom placement in both columns: pear's reference follows its own line one level
         // deeper, and fruit's follows all of its subheadings, ahead of grape.
         s.Xrefs[0].See.Placement = XrefBottom;
         s.Xrefs[1].See.Placement = XrefBottom;
     }),
        { { "fruit", "", "", "", "see apple" }, { "fruit", "pear", "", "", "4" },
            { "fruit", "pear", "", "", "see plum" }, { "grape", "", "", "", "1" } },
        "fruit\n  pear, 4\n    . /i1see/i0 plum\n  . /i1see/i0 apple\ngrape, 1" },
    { "OrphanMergedLastInsteadOfAnOwnLine", Style([](IndexStyle &s) {
         // Fruit has no subheadings, so its see-also, though placed at the top, merges at the end
         // of its line. Grape has a subheading, so its reference takes a top line of its own above
         // "green".
         s.Xrefs[0].SeeAlso.Placement = XrefTop;
         s.Xrefs[0].OrphanPlacement = OrphanLast;
     }),
        { { "fruit", "", "", "", "4" }, { "fruit", "", "", "", "9" },
            { "fruit", "", "", "", "see also apple" }, { "grape", "", "", "", "see also pear" },
            { "grape", "green", "", "", "2" } },
        "fruit, 4, 9. /i1see also/i0 apple\ngrape\n  . /i1see also/i0 pear\n  green, 2" },
    { "OrphanMergedFirst", Style([](IndexStyle &s) {
         // Merged first, the reference comes before the locators, and the OrphanSuffix ", "
         // separates it from "4".
         s.Xrefs[0].OrphanPlacement = OrphanFirst;
         s.Xrefs[0].OrphanSuffix = QStringLiteral(", ");
     }),
        { { "fruit", "", "", "", "4" }, { "fruit", "", "", "", "see also apple" } },
        "fruit. /i1see also/i0 apple, 4" },
    { "SeeWordEmphasisLeavesPunctuationOut", Style([](IndexStyle &s) {
         // Only the word "see" is bolded; the "(" of the text, the ":" and the Suffix ")" stay
         // outside the codes. The Prefix " " replaces the leader before the reference.
         s.Xrefs[0].See.Format = XrefBold;
         s.Xrefs[0].See.Text = QStringLiteral("(see: ");
         s.Xrefs[0].See.Prefix = QStringLiteral(" ");
         s.Xrefs[0].See.Suffix = QStringLiteral(")");
     }),
        { { "fruit", "", "", "", "see apple" } }, "fruit (/b1see/b0: apple)" },
};

INSTANTIATE_TEST_SUITE_P(
    CrossReferences, GenerationTextOutputTest, ::testing::ValuesIn(CrossReferenceCases), CaseName);

// Letter separators, with a blank line between letter groups.
const auto Separators = Style([](IndexStyle &s) {
    s.IncludeSeparators = true;
    s.SpaceBeforeSeparator = true;
});

// The digit-led heading sorts ahead of the letters and gets no separator. A blank line comes
// before every separator except the first in the output.
const OutputCase LayoutCases[] = {
    { "SeparatorsStartLetterGroupsButNotDigits", Separators,
        { { "apple", "", "", "", "1" }, { "avocado", "", "", "", "2" },
            { "banana", "", "", "", "3" }, { "10 Downing Street", "", "", "", "4" } },
        "10 Downing Street, 4\n\nA\napple, 1\navocado, 2\n\nB\nbanana, 3" },
    { "FirstSeparatorHasNoBreakInFront", Separators,
        { { "apple", "", "", "", "1" }, { "banana", "", "", "", "3" } },
        "A\napple, 1\n\nB\nbanana, 3" },
    { "SeparatorWithoutSpaceBefore", Style([](IndexStyle &s) {
         // SepStart and SepStop wrap the separator letter, and Levels[0] bolds it. With
         // SpaceBeforeSeparator off, no blank lines appear between groups.
         s.IncludeSeparators = true;
         s.Levels[0].Bold = true;
         s.Codes.SepStart = QStringLiteral("<");
         s.Codes.SepStop = QStringLiteral(">");
     }),
        { { "apple", "", "", "", "1" }, { "banana", "", "", "", "3" } },
        "</b1A/b0>\napple, 1\n</b1B/b0>\nbanana, 3" },
    { "SpaceBetweenLetterGroupsWithoutSeparators",
        Style([](IndexStyle &s) { s.SpaceBeforeSeparator = true; }),
        { { "apple", "", "", "", "1" }, { "banana", "", "", "", "3" } }, "apple, 1\n\nbanana, 3" },
    { "AccentedLetterJoinsItsBaseLetter", Separators,
        { { "\xC3\xA9"
            "clair",
              "", "", "", "1" },
            { "egg", "", "", "", "2" } },
        "E\n\xC3\xA9"
        "clair, 1\negg, 2" },
    { "RunOnFirstSubheading",
        Style([](IndexStyle &s) { BuiltInStyles::ApplyTable(StyleRunOnFirstSubheading, s); }),
        { { "fruit", "", "", "", "3" }, { "fruit", "apple", "", "", "4" },
            { "fruit", "pear", "", "", "5" }, { "grape", "green", "", "", "1" } },
        "fruit, 3;   apple, 4;   pear, 5\ngrape:   green, 1" },
    { "RunOnLowestSubheadingFollowsEachGroupsDepth", Style([](IndexStyle &s) {
         // With two levels, run-on happens at the lowest level of each group. Apple's sub2 entries
         // run on after "apple:", while pear, which has no sub2, keeps its own line.
         BuiltInStyles::ApplyTable(StyleRunOnLowestSubheading, s);
         s.SubheadingLevels = 2;
     }),
        { { "fruit", "apple", "green", "", "3" }, { "fruit", "apple", "red", "", "4" },
            { "fruit", "pear", "", "", "5" }, { "grape", "white", "", "", "1" } },
        "fruit\n  apple:     green, 3;     red, 4\n  pear, 5\ngrape:   white, 1" },
    { "IntroductoryNoteComesFirst",
        Style([](IndexStyle &s) { s.IntroNote = QStringLiteral("Read /i1me/i0"); }),
        { { "fruit", "", "", "", "3" } }, "Read /i1me/i0\n\nfruit, 3" },
    { "SuffixesByCondition", Style([](IndexStyle &s) {
         // Suffix 0 applies when the heading has a locator and goes after the pages, as in "grape,
         // 1.". Suffix 1 applies when a lower level follows: fruit has no locator but is followed
         // by apple, so it becomes "fruit:".
         s.Levels[1].Suffix[0] = QStringLiteral(".");
         s.Levels[1].SuffixCond[0] = SuffixLocatorExists;
         s.Levels[1].Suffix[1] = QStringLiteral(":");
         s.Levels[1].SuffixCond[1] = SuffixLowerLevelFollows;
     }),
        { { "fruit", "", "", "", "" }, { "fruit", "apple", "", "", "4" },
            { "grape", "", "", "", "1" } },
        "fruit:\n  apple, 4\ngrape, 1." },
    { "PrefixByLocatorTest", Style([](IndexStyle &s) {
         // Sub1 prefix slot 0, a new line, applies only when the parent level precedes and has a
         // locator; slot 1, " -- ", always applies. Apple follows fruit, which has page 3, so it
         // goes on a new line. Pear follows apple and gets only " -- ". Green follows grape, which
         // has no locator, so it runs on after " -- ".
         LevelStyle &sub1 = s.Levels[2];
         sub1.Prefix = { QStringLiteral("\\nl"), QStringLiteral(" -- "), {}, {} };
         sub1.PrefixCond = { PrefixParentLevelPrecedes, PrefixAlways, 0, 0 };
         sub1.PrefixLocator = { LocatorYes, LocatorDontCare, 0, 0 };
     }),
        { { "fruit", "", "", "", "3" }, { "fruit", "apple", "", "", "4" },
            { "fruit", "pear", "", "", "5" }, { "grape", "green", "", "", "1" } },
        "fruit, 3\n  apple, 4 --   pear, 5\ngrape --   green, 1" },
    { "CarriageReturnLineEnds", Style([](IndexStyle &s) { s.Codes.NewLine = NewLineCr; }),
        { { "fruit", "apple", "", "", "3" } }, "fruit\r  apple, 3" },
    { "CommasMoveInsideQuotes",
        [](GenerationTestIndex &index) { index.generator.SetMoveCommasInsideQuotes(true); },
        { { "\"Hamlet\"", "", "", "", "3" }, { "\xE2\x80\x9CLear\xE2\x80\x9D", "", "", "", "4" } },
        "\"Hamlet,\" 3\n\xE2\x80\x9CLear,\xE2\x80\x9D 4" },
};

INSTANTIATE_TEST_SUITE_P(
    Layout, GenerationTextOutputTest, ::testing::ValuesIn(LayoutCases), CaseName);

} // namespace
