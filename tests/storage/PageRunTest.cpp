/*
 * Checks how PageRun::MakePageRun shortens the last page of a range in place for each run style,
 * and checks the ChangedPart helpers it builds on. Each table row gives both pages, a style and
 * the text the last page should hold afterwards. Odd and oversized pairs go through the same call
 * to show that it returns without a crash.
 */
#include "storage/PageRun.h"

#include <gtest/gtest.h>

using namespace tav;

// One table row. The style is an int, so values outside the PageRun styles can be passed too.
struct RunCase
{
    const char *first;
    const char *last;
    int style;
    const char *expected;
};

TEST(PageRun, AbbreviatesByRunStyle)
{
    // Pages of different lengths, such as 98-102, keep the last page whole under every style.
    // Under Chicago, 1496-1504 stays whole while 1496-1499 becomes 99. Chicago2 keeps at least two
    // digits, so 101-108 gives 08. The styles 5 and -1 leave 125 whole, as Simple does.
    const RunCase cases[] = {
        { "123", "125", PageRun::Simple, "125" },

        { "123", "125", PageRun::Aggressive, "5" },
        { "98", "102", PageRun::Aggressive, "102" },
        { "112", "113", PageRun::Aggressive, "3" },
        { "123", "123", PageRun::Aggressive, "3" },
        { "1496", "1504", PageRun::Aggressive, "504" },

        { "112", "113", PageRun::Aggressive2, "13" },
        { "110", "119", PageRun::Aggressive2, "19" },
        { "123", "125", PageRun::Aggressive2, "5" },
        { "98", "102", PageRun::Aggressive2, "102" },
        { "112", "125", PageRun::Aggressive2, "25" },

        { "55", "58", PageRun::Chicago, "58" },
        { "100", "104", PageRun::Chicago, "104" },
        { "1100", "1113", PageRun::Chicago, "1113" },
        { "98", "102", PageRun::Chicago, "102" },
        { "101", "108", PageRun::Chicago, "8" },
        { "1103", "1104", PageRun::Chicago, "4" },
        { "101", "110", PageRun::Chicago, "10" },
        { "1496", "1504", PageRun::Chicago, "1504" },
        { "321", "328", PageRun::Chicago, "28" },
        { "110", "115", PageRun::Chicago, "15" },
        { "1087", "1089", PageRun::Chicago, "89" },
        { "11564", "11615", PageRun::Chicago, "615" },
        { "1496", "1499", PageRun::Chicago, "99" },

        { "101", "108", PageRun::Chicago2, "08" },
        { "1103", "1104", PageRun::Chicago2, "04" },
        { "101", "110", PageRun::Chicago2, "10" },
        { "321", "328", PageRun::Chicago2, "28" },
        { "100", "104", PageRun::Chicago2, "104" },
        { "1496", "1504", PageRun::Chicago2, "1504" },

        { "123", "125", 5, "125" },
        { "123", "125", -1, "125" },
    };
    for (const auto &c : cases) {
        QString last = QString::fromUtf8(c.last);
        // MakePageRun rewrites last in place, so each row starts from a fresh copy.
        PageRun::MakePageRun(QString::fromUtf8(c.first), last, c.style);
        EXPECT_EQ(last, QString::fromUtf8(c.expected))
            << c.first << "-" << c.last << " style " << c.style;
    }
}

TEST(PageRun, ChangedPartKeepsAtLeastMinimum)
{
    // Equal pages "123" and "123" with a minimum of 2 keep their last two digits. A minimum longer
    // than the number, such as 3 for "7", yields the whole number.
    EXPECT_EQ(PageRun::ChangedPart(QStringLiteral("123"), QStringLiteral("123"), 2),
        QStringLiteral("23"));
    EXPECT_EQ(
        PageRun::ChangedPart(QStringLiteral("5"), QStringLiteral("7"), 3), QStringLiteral("7"));
    EXPECT_EQ(PageRun::ChangedPartExceptTeens(QStringLiteral("1"), QStringLiteral("2"), 1),
        QStringLiteral("2"));
}

TEST(PageRun, OddPairsDoNotCrash)
{
    // An empty last page stays empty. A 23-digit pair, too long for a 64-bit integer, still gives
    // "98".
    const RunCase cases[] = {
        { "", "", PageRun::Chicago, "" },
        { "123", "", PageRun::Aggressive2, "" },
        { "", "5", PageRun::Chicago2, "5" },
        { "123", "45", PageRun::Chicago, "45" },
        { "99999999999999999999999", "99999999999999999999998", PageRun::Chicago, "98" },
    };
    for (const auto &c : cases) {
        QString last = QString::fromUtf8(c.last);
        PageRun::MakePageRun(QString::fromUtf8(c.first), last, c.style);
        EXPECT_EQ(last, QString::fromUtf8(c.expected)) << c.first << "-" << c.last;
    }
}
