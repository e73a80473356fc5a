/*
 * Checks Version5Codes::Convert against a table of old and current texts. Each {x|y} group becomes
 * /y1x/y0 followed by /z1y/z0, and an empty side gives no codes. Text with an unclosed or
 * unmatched brace, or a bar before any group, comes back unchanged.
 */
#include "text/Version5Codes.h"

#include <gtest/gtest.h>

using namespace tav;

TEST(Version5Codes, BraceGroupsBecomeIgnoredAndHiddenText)
{
    struct Case
    {
        const char *old, *current;
    } const cases[] = {
        { "{Smith|Smyth}, John", "/y1Smith/y0/z1Smyth/z0, John" },
        { "{sort only|}", "/y1sort only/y0" },
        { "{|shown only} text", "/z1shown only/z0 text" },
        { "{a|b} and {c|d}", "/y1a/y0/z1b/z0 and /y1c/y0/z1d/z0" },
        // The first "|" outside the first group stops the conversion.
        { "x|y {a|b}", "x|y {a|b}" },
        { "a} {b|c}", "a} {b|c}" },
        { "no braces", "no braces" },
        { "{unclosed|", "{unclosed|" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Version5Codes::Convert(QString::fromUtf8(c.old)), QString::fromUtf8(c.current))
            << c.old;
}
