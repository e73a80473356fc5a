/*
 * Tests how AffixChooser picks the prefix and suffix text for an output line from the per-level
 * settings in IndexStyle. Line builds a FinalLine from a level, a Lowest value and locator and
 * cross-reference flags. The prefix and suffix tables give every level the same single condition,
 * so the result depends only on the lines compared. Other tests cover the first prefix slot to
 * match among four, and the conversion of "\nl" markers.
 */
#include "generation/AffixChooser.h"

#include "generation/FinalLine.h"
#include "generation/IndexStyle.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

// With the default arguments Lowest is 0 and both flags are false, so each case sets only what it
// tests.
FinalLine Line(int level, int lowest = 0, bool hasLocators = false, bool isXref = false)
{
    FinalLine line;
    line.Level = level;
    line.Lowest = lowest;
    line.HasLocators = hasLocators;
    line.IsXref = isXref;
    return line;
}

// One prefix condition of a Sub1 line against its predecessor.
struct PrefixCase
{
    // The prefix condition under test, placed in the first slot of every level.
    int condition;
    int level;
    int previousLevel;
    int lowest;
    bool isXref;
    // Tells the chooser whether a new line was already written; the CrLf conditions read it.
    bool newLineWritten;
    // Whether the prefix "P" is expected; otherwise an empty string is expected.
    bool holds;
};

class PrefixConditionTest : public ::testing::TestWithParam<PrefixCase>
{
};

// The line under test gets its level, Lowest and cross-reference flag, while the previous line
// gets only a level. For example, PrefixStartLowerLevel gives "P" for level 1 after level 0, but
// nothing for level 1 after level 1.
TEST_P(PrefixConditionTest, Holds)
{
    const PrefixCase &c = GetParam();
    IndexStyle style;
    for (LevelStyle &level : style.Levels) {
        level.Prefix = { QStringLiteral("P"), {}, {}, {} };
        level.PrefixCond = { c.condition, 0, 0, 0 };
    }
    const AffixChooser chooser(style);
    const QString prefix = chooser.Prefix(
        Line(c.level, c.lowest, false, c.isXref), Line(c.previousLevel), c.newLineWritten);
    EXPECT_EQ(prefix, c.holds ? QStringLiteral("P") : QString())
        << "condition " << c.condition << ", level " << c.level << " after " << c.previousLevel;
}

// Each condition is listed with a case where it holds and one where it fails. For example,
// PrefixParentLevelPrecedes holds for level 2 after level 1 but not after level 0.
INSTANTIATE_TEST_SUITE_P(Conditions, PrefixConditionTest,
    ::testing::Values(PrefixCase { PrefixNever, 1, 0, 1, false, false, false },
        PrefixCase { PrefixAlways, 1, 0, 1, false, false, true },
        PrefixCase { PrefixStartLowerLevel, 1, 0, 1, false, false, true },
        PrefixCase { PrefixStartLowerLevel, 1, 1, 1, false, false, false },
        PrefixCase { PrefixStartHigherLevel, 1, 2, 2, false, false, true },
        PrefixCase { PrefixStartHigherLevel, 1, 0, 2, false, false, false },
        PrefixCase { PrefixStartHighestLevel, 0, 2, 0, false, false, true },
        PrefixCase { PrefixStartHighestLevel, 0, 0, 0, false, false, false },
        PrefixCase { PrefixStartLowestLevel, 2, 1, 2, false, false, true },
        PrefixCase { PrefixStartLowestLevel, 2, 2, 2, false, false, false },
        PrefixCase { PrefixStartLowestLevel, 1, 0, 2, false, false, false },
        PrefixCase { PrefixParentLevelPrecedes, 2, 1, 2, false, false, true },
        PrefixCase { PrefixParentLevelPrecedes, 2, 0, 2, false, false, false },
        PrefixCase { PrefixChildLevelPrecedes, 1, 2, 2, false, false, true },
        PrefixCase { PrefixChildLevelPrecedes, 1, 3, 3, false, false, false },
        PrefixCase { PrefixSameLevelPrecedes, 1, 1, 1, false, false, true },
        PrefixCase { PrefixSameLevelPrecedes, 1, 0, 1, false, false, false },
        PrefixCase { PrefixCrLfPrecedes, 1, 0, 1, false, true, true },
        PrefixCase { PrefixCrLfPrecedes, 1, 0, 1, false, false, false },
        PrefixCase { PrefixNoCrLfPrecedes, 1, 0, 1, false, false, true },
        PrefixCase { PrefixNoCrLfPrecedes, 1, 0, 1, false, true, false },
        PrefixCase { PrefixLevelChanged, 1, 0, 1, false, false, true },
        PrefixCase { PrefixLevelChanged, 1, 1, 1, false, false, false },
        PrefixCase { PrefixLowestLevel, 2, 2, 2, false, false, true },
        PrefixCase { PrefixLowestLevel, 1, 2, 2, false, false, false },
        PrefixCase { PrefixHighestLevel, 0, 1, 1, false, false, true },
        PrefixCase { PrefixHighestLevel, 1, 1, 1, false, false, false },
        PrefixCase { PrefixNotLowestLevel, 1, 0, 2, false, false, true },
        PrefixCase { PrefixNotLowestLevel, 2, 0, 2, false, false, false },
        PrefixCase { PrefixNotHighestLevel, 1, 0, 1, false, false, true },
        PrefixCase { PrefixNotHighestLevel, 0, 1, 1, false, false, false },
        PrefixCase { PrefixIsCrossReference, 1, 0, 1, true, false, true },
        PrefixCase { PrefixIsCrossReference, 1, 0, 1, false, false, false },
        PrefixCase { PrefixIsNotCrossReference, 1, 0, 1, false, false, true },
        PrefixCase { PrefixIsNotCrossReference, 1, 0, 1, true, false, false }));

// All four slots have condition PrefixAlways, so the locator test against the previous line
// decides. With locators and a cross-reference the first slot wins ("yes"); with only a
// cross-reference it is "xref"; with neither it is "no".
TEST(AffixChooserTest, FirstPrefixWhoseConditionAndLocatorTestHoldWins)
{
    IndexStyle style;
    LevelStyle &sub1 = style.Levels[2];
    sub1.Prefix = { QStringLiteral("yes"), QStringLiteral("xref"), QStringLiteral("either"),
        QStringLiteral("no") };
    sub1.PrefixCond = { PrefixAlways, PrefixAlways, PrefixAlways, PrefixAlways };
    sub1.PrefixLocator = { LocatorYes, LocatorXRef, LocatorOrXRef, LocatorNo };
    const AffixChooser chooser(style);
    const FinalLine line = Line(1);
    EXPECT_EQ(chooser.Prefix(line, Line(0, 0, true, true), false), QStringLiteral("yes"));
    EXPECT_EQ(chooser.Prefix(line, Line(0, 0, false, true), false), QStringLiteral("xref"));
    EXPECT_EQ(chooser.Prefix(line, Line(0, 0, false, false), false), QStringLiteral("no"));
    // The test changes the style after the chooser was built and expects the new settings to
    // apply. LocatorNo fails twice, so the third slot, LocatorOrXRef, gives "either". With every
    // condition PrefixNever the result is empty.
    sub1.PrefixLocator = { LocatorNo, LocatorNo, LocatorOrXRef, LocatorDontCare };
    EXPECT_EQ(chooser.Prefix(line, Line(0, 0, true, false), false), QStringLiteral("either"));
    sub1.PrefixCond = { PrefixNever, PrefixNever, PrefixNever, PrefixNever };
    EXPECT_EQ(chooser.Prefix(line, Line(0, 0, true, false), false), QString());
}

// The two suffix tests: after a line (conditions 1-3) and before the next (4-8).
struct SuffixCase
{
    // The suffix condition under test, placed in the first slot of every level.
    int condition;
    FinalLine previous;
    FinalLine next;
    // Whether SuffixAfterLine of previous should give "S".
    bool afterLine;
    // Whether SuffixBeforeNext of previous and next should give "S".
    bool beforeNext;
};

class SuffixConditionTest : public ::testing::TestWithParam<SuffixCase>
{
};

// Both suffix calls run for every case. A condition from one group must give nothing from the
// other call: for example SuffixAlways gives "S" after the line but nothing before the next.
TEST_P(SuffixConditionTest, Holds)
{
    const SuffixCase &c = GetParam();
    IndexStyle style;
    for (LevelStyle &level : style.Levels) {
        level.Suffix = { QStringLiteral("S"), {} };
        level.SuffixCond = { c.condition, 0 };
    }
    const AffixChooser chooser(style);
    const QString s = QStringLiteral("S");
    EXPECT_EQ(chooser.SuffixAfterLine(c.previous), c.afterLine ? s : QString())
        << "condition " << c.condition;
    EXPECT_EQ(chooser.SuffixBeforeNext(c.previous, c.next), c.beforeNext ? s : QString())
        << "condition " << c.condition;
}

// The cases include, for example, SuffixLowerLevelFollows, which holds for level 0 followed by
// level 1 but not for level 1 followed by level 1. SuffixCrossReferenceFollows holds only when the
// next line is a cross-reference at the same level.
INSTANTIATE_TEST_SUITE_P(Conditions, SuffixConditionTest,
    ::testing::Values(SuffixCase { SuffixNever, Line(0, 0, true), Line(1), false, false },
        SuffixCase { SuffixAlways, Line(0), Line(1), true, false },
        SuffixCase { SuffixLocatorExists, Line(0, 0, true), Line(1), true, false },
        SuffixCase { SuffixLocatorExists, Line(0), Line(1), false, false },
        SuffixCase { SuffixNoLocatorExists, Line(0), Line(1), true, false },
        SuffixCase { SuffixNoLocatorExists, Line(0, 0, true), Line(1), false, false },
        SuffixCase { SuffixLowerLevelFollows, Line(0), Line(1), false, true },
        SuffixCase { SuffixLowerLevelFollows, Line(1), Line(1), false, false },
        SuffixCase {
            SuffixLocatorOrXrefLowerLevelFollows, Line(0, 0, false, true), Line(1), false, true },
        SuffixCase { SuffixLocatorOrXrefLowerLevelFollows, Line(0), Line(1), false, false },
        SuffixCase { SuffixNoLocatorOrXrefLowerLevelFollows, Line(0), Line(2), false, true },
        SuffixCase {
            SuffixNoLocatorOrXrefLowerLevelFollows, Line(0, 0, true), Line(1), false, false },
        SuffixCase { SuffixSameLevelFollows, Line(1), Line(1), false, true },
        SuffixCase { SuffixSameLevelFollows, Line(1), Line(0), false, false },
        SuffixCase { SuffixCrossReferenceFollows, Line(1), Line(1, 0, false, true), false, true },
        SuffixCase {
            SuffixCrossReferenceFollows, Line(1), Line(2, 0, false, true), false, false }));

// ConvertNewLines replaces every "\nl" with the given text and sets written; text with no marker
// comes back unchanged and leaves written false. WithoutFirstNewLine removes only the first
// marker, so "\nl-\nl" becomes "-\nl".
TEST(AffixChooserTest, NewLineMarkersAreConvertedAndNoted)
{
    bool written = false;
    EXPECT_EQ(AffixChooser::ConvertNewLines(QStringLiteral("; "), QStringLiteral("|"), written),
        QStringLiteral("; "));
    EXPECT_FALSE(written);
    EXPECT_EQ(
        AffixChooser::ConvertNewLines(QStringLiteral("\\nl-\\nl"), QStringLiteral("|"), written),
        QStringLiteral("|-|"));
    EXPECT_TRUE(written);
    EXPECT_EQ(
        AffixChooser::WithoutFirstNewLine(QStringLiteral("\\nl-\\nl")), QStringLiteral("-\\nl"));
}

} // namespace
