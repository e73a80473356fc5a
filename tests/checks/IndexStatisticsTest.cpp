/*
 * Computes IndexStatistics from records numbered from 1 in the order given, using the same locator
 * configuration as the scan tests and, by default, three subheading levels. The tests cover page,
 * reference and cross-reference counts, ranges that cannot be counted, the estimated line count,
 * and an empty view.
 */
#include "checks/IndexStatistics.h"
#include "checks/StatisticsReport.h"
#include "text/Locators.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

ScanRecords Records(std::initializer_list<std::array<const char16_t *, 4>> rows)
{
    ScanRecords records;
    qint32 number = 0;
    for (const auto &row : rows) {
        ScanRecord record;
        record.record = ++number;
        record.headings[0] = QString::fromUtf16(row[0]);
        record.headings[1] = QString::fromUtf16(row[1]);
        record.headings[2] = QString::fromUtf16(row[2]);
        record.page = QString::fromUtf16(row[3]);
        records.push_back(record);
    }
    return records;
}

IndexStatistics Compute(const ScanRecords &records, int subheadingLevels = 3)
{
    Locators locators;
    locators.ConfigureForEntry(
        QStringLiteral(":"), QStringLiteral("~"), QStringLiteral(":"), QStringLiteral("~"));
    return IndexStatistics::Compute(records, locators, subheadingLevels);
}

TEST(IndexStatisticsTest, CountsPagesReferencesAndCrossReferences)
{
    const IndexStatistics statistics = Compute(Records({
        { u"cats", u"", u"", u"5" },
        { u"cats", u"diet", u"", u"12-20" },
        { u"dogs", u"", u"", u"see felines" },
        { u"dogs", u"", u"", u"see felines" },
        { u"mice", u"", u"", u"153-9" },
    }));
    EXPECT_TRUE(statistics.pagesCountable);
    // Pages run from the lowest, 5, to the highest, 159, the end that "153-9" stands for: 155 in
    // all.
    EXPECT_EQ(statistics.pagesIndexed, 159 - 5 + 1);
    // The two identical "see felines" references count as one.
    EXPECT_EQ(statistics.uniqueCrossReferences, 1);
    // By digit count: one figure with one digit (5), two with two (12 and 20), and two with three
    // (153 and 159), each range end counted on its own.
    EXPECT_EQ(statistics.referencesByDigits, (std::array<qint64, 4> { 1, 2, 2, 0 }));
    // Three records hold locators, and the highest page is 159.
    EXPECT_DOUBLE_EQ(statistics.EntriesPerPage(), 3.0 / 159);
    EXPECT_DOUBLE_EQ(statistics.averageLengths[0], 4.0);
    // Only "diet" has a first subheading, so empty subheadings do not lower the average.
    EXPECT_DOUBLE_EQ(statistics.averageLengths[1], 4.0);
    EXPECT_DOUBLE_EQ(statistics.averageLengths[2], 0.0);
    EXPECT_EQ(statistics.records, 5);
}

TEST(IndexStatisticsTest, OnlyRangesCannotBeCounted)
{
    const IndexStatistics statistics = Compute(Records({ { u"cats", u"", u"", u"12-20" } }));
    EXPECT_FALSE(statistics.pagesCountable);
    // The range end, 20, still serves as the page count for the ratio.
    EXPECT_DOUBLE_EQ(statistics.EntriesPerPage(), 1.0 / 20);
    const auto lines = StatisticsReport::NameValues(statistics);
    EXPECT_TRUE(lines.contains(
        QStringLiteral("Number of Pages Indexed\t0 (Non-arabic locators cannot be counted)")));
}

TEST(IndexStatisticsTest, EstimatesTheLinesOfTheIndentedIndex)
{
    // cats / diet / raw: 3 lines; cats / diet / raw again: 0; cats / sleep: 1;
    // dogs / see cats then dogs / see mice: 1 + 0 (two references on one line);
    // mice / diet / cooked: 3.
    const ScanRecords records = Records({
        { u"cats", u"diet", u"raw", u"1" },
        { u"cats", u"diet", u"raw", u"2" },
        { u"cats", u"sleep", u"", u"3" },
        { u"dogs", u"", u"", u"see cats" },
        { u"dogs", u"", u"", u"see mice" },
        { u"mice", u"diet", u"cooked", u"4" },
    });
    EXPECT_EQ(Compute(records).lines, 3 + 1 + 1 + 3);
    // With one subheading level in use the third level does not count.
    EXPECT_EQ(Compute(records, 1).lines, 2 + 1 + 1 + 2);
}

TEST(IndexStatisticsTest, EmptyViewGivesZeros)
{
    // An empty record list must give zero rather than dividing by zero.
    const IndexStatistics statistics = Compute({});
    EXPECT_EQ(statistics.lines, 0);
    EXPECT_FALSE(statistics.pagesCountable);
    EXPECT_DOUBLE_EQ(statistics.EntriesPerPage(), 0.0);
}

} // namespace
} // namespace tav
