/*
 * Tests for the marker translation helpers: ReplaceSpans and ReplacePairs on plain strings, then
 * CindexCodes and MacrexCodes turning each format's marks into /x1.../x0 formatting codes and, for
 * CindexCodes, back again.
 */
#include "exchange/CodeTranslation.h"
#include "exchange/CindexCodes.h"
#include "exchange/MacrexCodes.h"
#include "exchange/TestText.h"

#include <gtest/gtest.h>

using namespace tav;
using tav::test::Q;
using tav::test::TextCase;

// In "{{a}" the first opener takes the only closer and the second stays literal; a closer with no
// opener before it, or an opener with no closer after it, is left as written.
TEST(CodeTranslation, SpansPairEachOpenerWithTheFirstFreeCloserAfterIt)
{
    const TextCase cases[] = {
        { u"a{b}c", u"a[b]c" },
        { u"{a{b}c}", u"[a[b]c]" },
        { u"}a{b", u"}a{b" },
        { u"{a}}b{", u"[a]}b{" },
        { u"{{a}", u"[{a]" },
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(CodeTranslation::ReplaceSpans(Q(c.input), u'{', u'}', u"[", u"]"), Q(c.expected))
            << QString::fromUtf16(c.input).toStdString();
}

TEST(CodeTranslation, PairsLeaveAnUnpairedMarker)
{
    EXPECT_EQ(
        CodeTranslation::ReplacePairs(u"^a^ b ^c", u'^', u"<", u">"), QStringLiteral("<a> b ^c"));
}

TEST(CindexCodes, MarksBecomeCodesAndBack)
{
    const TextCase cases[] = {
        { u"\\bcats\\B", u"/b1cats/b0" },
        { u"\\icats\\I \\lu\\L \\dd\\D \\uu\\U \\aa\\A",
            u"/i1cats/i0 /u1u/u0 /s1d/s0 /p1u/p0 /c1a/c0" },
        { u"cats {hidden} <ignored>", u"cats /z1hidden/z0 /y1ignored/y0" },
    };
    for (const TextCase &c : cases) {
        EXPECT_EQ(CindexCodes::ToFormattedText(Q(c.input)), Q(c.expected));
        // Each case runs in both directions, so the two conversions must invert each other
        // exactly.
        EXPECT_EQ(CindexCodes::FromFormattedText(Q(c.expected)), Q(c.input));
    }
    // U+0178 becomes a plain hyphen when read.
    EXPECT_EQ(CindexCodes::ToFormattedText(u"1\u01782"), QStringLiteral("1-2"));
    // A code with no Cindex mark, here /f, passes through unchanged.
    EXPECT_EQ(CindexCodes::FromFormattedText(u"/f1x/f0"), QStringLiteral("/f1x/f0"));
}

TEST(MacrexCodes, MarksBecomeCodes)
{
    const TextCase cases[] = {
        { u"^cats^ \\12\\", u"/i1cats/i0 /b112/b0" },
        { u"a{,}b {ign} ~hid~", u"a,b /y1ign/y0 /z1hid/z0" },
        { u"x~!~y", u"xy" },
        { u"^odd", u"^odd" },
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(MacrexCodes::ToFormattedText(Q(c.input)), Q(c.expected));
}

TEST(MacrexCodes, CodesBecomeMarksWithCommasEscaped)
{
    // A comma inside a bold span is escaped as {,}, while /s, which has no Macrex mark, is kept as
    // a code.
    EXPECT_EQ(MacrexCodes::FromFormattedText(u"/b1Smith, John/b0 /u1u/u0 /y1i/y0 /z1h/z0 /s1s/s0"),
        QStringLiteral("\\Smith{,} John\\ ^u^ {i} ~h~ /s1s/s0"));
}
