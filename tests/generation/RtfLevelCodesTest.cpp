/*
 * Checks RtfLevelCodes, which turns an IndexStyle and an output preset into the paragraph style
 * codes for each part of an index, and Twips, which turns inches into RTF twips. The tests index
 * codes from First to Last in this order: introductory note (-3), header (-2), footer (-1),
 * separator (0) and heading levels 1 to 4. An index past Last yields an empty string. The boolean
 * passed to the constructor adds right-aligned dot-leader tab stops to the heading levels.
 */
#include "generation/RtfLevelCodes.h"

#include "generation/IndexStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tav;

namespace {

QString Latin1(const char *text)
{
    return QString::fromLatin1(text);
}

// Twips rounds the single-precision product down rather than toward zero. For example, 0.08f gives
// 115.19... twips, which becomes 115, and -0.08f becomes -116. NaN gives 0, and values beyond the
// int range clamp to its limits.
TEST(RtfLevelCodes, TwipsRoundDownFromSinglePrecision)
{
    const struct
    {
        float inches;
        int twips;
    } cases[] = {
        { 0.08f, 115 }, // 115.19999... twips
        { -0.08f, -116 },
        { 0.2f, 288 },
        { 0.75f, 1080 },
        { 0, 0 },
        { std::numeric_limits<float>::quiet_NaN(), 0 },
        { 1e30f, std::numeric_limits<int>::max() },
        { -1e30f, std::numeric_limits<int>::min() },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Twips(c.inches), c.twips) << c.inches;
}

// \fs counts half points, so \fs20 is 10 pt. \li comes from the turnover and \fi from the indent
// minus the turnover. For Main, \li is 0.08 inch, or 115 twips, and \fi is -0.08 inch rounded down
// to -116.
TEST(RtfLevelCodes, DefaultStyle)
{
    const RtfLevelCodes codes(IndexStyle(), PresetRtf, false);
    const char *const expected[] = {
        R"(\s11\f10\ql\sb0\sa0\li0\fi0\fs20 )", // introductory note
        R"(\s6\f5\fs32\brdrb\brdrs )", // header, thin border
        R"(\s7\f6\fs24  )", // footer, no border
        R"(\s1\f0\ql\sb0\sa0\li0\fi0\fs28 )", // separator
        R"(\s2\f1\ql\sb0\sa0\li115\fi-116\fs20 )", // Main: indent 0, turnover 0.08
        R"(\s3\f2\ql\sb0\sa0\li345\fi-116\fs20 )", // Sub1: 0.16, 0.24
        R"(\s4\f3\ql\sb0\sa0\li576\fi-116\fs20 )",
        R"(\s5\f4\ql\sb0\sa0\li806\fi-116\fs20 )",
    };
    for (int index = RtfLevelCodes::First; index <= RtfLevelCodes::Last; ++index)
        EXPECT_EQ(codes[index], Latin1(expected[index - RtfLevelCodes::First])) << index;
    // Reading one past Last returns an empty string instead of failing.
    EXPECT_TRUE(codes[RtfLevelCodes::Last + 1].isEmpty());
}

// Double spacing adds \sl at 40 twips per point of font size: 10 pt gives 400, 10.5 pt (\fs21)
// gives 420, and the 14-pt separator gives 560. Space before 0.1 inch is \sb144 and space after
// 0.05 inch is \sa72. A thick header border gives \brdrb\brdrth, and the footer's border is placed
// on top with \brdrt.
TEST(RtfLevelCodes, SpacingDoubleSpaceBordersAndTabStops)
{
    IndexStyle style;
    style.DoubleSpace = true;
    style.Levels[1].SpaceBefore = 0.1f;
    style.Levels[1].SpaceAfter = 0.05f;
    style.Levels[2].FontSize = 10.5f;
    style.Levels[1].Indent = 0.5f;
    style.Levels[1].Turnover = 0.25f;
    style.Header.Border = BorderThick;
    style.Footer.Border = BorderThin;
    style.Footer.FontSize = 9;
    const RtfLevelCodes codes(style, PresetRtf, true);
    // (8.5 - 1.5) / 2 columns - 0.2 spacing = 3.3 inches, which is 4751.99... twips from the
    // stored single-precision values.
    EXPECT_EQ(codes[1], Latin1(R"(\s2\f1\ql\sb144\sl400\sa72\li360\fi360\fs20\tldot\tqr\tx4751 )"));
    EXPECT_EQ(codes[2], Latin1(R"(\s3\f2\ql\sb0\sl420\sa0\li345\fi-116\fs21\tldot\tqr\tx4751 )"));
    EXPECT_EQ(codes[0], Latin1(R"(\s1\f0\ql\sb0\sl560\sa0\li0\fi0\fs28 )")); // no tab stop
    // The note gets the same spacing as level 1 here, but no \sl line spacing.
    EXPECT_EQ(codes[-3], Latin1(R"(\s11\f10\ql\sb144\sa72\li0\fi0\fs20 )"));
    EXPECT_EQ(codes[-2], Latin1(R"(\s6\f5\fs32\brdrb\brdrth )"));
    EXPECT_EQ(codes[-1], Latin1(R"(\s7\f6\fs18\brdrt\brdrs )"));
}

// These presets zero spacing and indents and drop both the line spacing and the tab stops, even
// with double spacing and the tab flag on.
TEST(RtfLevelCodes, SpacesAndTabsPresetsDropSpacingAndIndents)
{
    IndexStyle style;
    style.DoubleSpace = true;
    style.Levels[1].SpaceBefore = 0.1f;
    for (const int mode : { PresetRtfSpaces, PresetRtfTabs }) {
        const RtfLevelCodes codes(style, mode, true);
        EXPECT_EQ(codes[-3], Latin1(R"(\s11\f10\ql\sb0\sa0\li0\fi0\fs20 )")) << mode;
        EXPECT_EQ(codes[0], Latin1(R"(\s1\f0\ql\sb0\sa0\li0\fi0\fs28 )")) << mode;
        EXPECT_EQ(codes[1], Latin1(R"(\s2\f1\ql\sb0\sa0\li0\fi0\fs20 )")) << mode;
        EXPECT_EQ(codes[4], Latin1(R"(\s5\f4\ql\sb0\sa0\li0\fi0\fs20 )")) << mode;
    }
}

// A non-RTF preset yields an empty string for every index.
TEST(RtfLevelCodes, TextPresetsHaveNoCodes)
{
    const RtfLevelCodes codes(IndexStyle(), PresetHtml, true);
    for (int index = RtfLevelCodes::First; index <= RtfLevelCodes::Last; ++index)
        EXPECT_TRUE(codes[index].isEmpty()) << index;
}

} // namespace
