#include "text/RomanNumerals.h"

#include <gtest/gtest.h>

using namespace tav;

struct RomanCase
{
    const char *text;
    const char *arabic;
    int value;
};

TEST(RomanNumerals, ConvertsOrRejects)
{
    const RomanCase cases[] = {
        { "", "0", 0 },
        { "xiv", "14", 14 },
        { "XIV", "14", 14 },
        { "mcmxcix", "1999", 1999 },
        { "mmxxiv", "2024", 2024 },
        { "iiii", "4", 4 },
        { "ix", "9", 9 },
        { "xl", "40", 40 },
        { "cd", "400", 400 },
        { "xlix", "49", 49 },
        { "mmmm", "4000", 4000 },
        // The run tests follow one another, so four and three of a letter add up.
        { "iiiiiii", "7", 7 },
        { "ic", "", 0 },
        { "xm", "", 0 },
        { "iix", "", 0 },
        // A letter followed by the letter read just before it counts four times, whatever
        // the two are: «vx» reads as 20 as «iv» reads as 4.
        { "vx", "20", 20 },
        { "xiv ", "", 0 },
        { "a", "", 0 },
        { "12", "", 0 },
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(RomanNumerals::RomanToArabic(text), QString::fromUtf8(c.arabic)) << c.text;
        EXPECT_EQ(RomanNumerals::Value(text), c.value) << c.text;
    }
}

TEST(RomanNumerals, OddTextIsNoNumeral)
{
    const QString surrogates = QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00);
    EXPECT_EQ(RomanNumerals::RomanToArabic(surrogates), QString());
    EXPECT_EQ(RomanNumerals::Value(QString(100000, u'm')), 0);
    EXPECT_EQ(RomanNumerals::Value(QString(100000, u'i')), 0);
    // The dotted capital I lower-cases to "i" followed by a combining dot.
    EXPECT_EQ(RomanNumerals::Value(QString(QChar(0x0130))), 0);
}
