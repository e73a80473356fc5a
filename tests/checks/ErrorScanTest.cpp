/*
 * Runs ErrorScan over hand-built records and compares the (record, message number) pairs it
 * reports. The pairs are sorted first, so the order in which the scan reports them does not
 * matter. Every scan uses the same locator configuration. The tests cover each kind of problem,
 * the option switches, duplicate pages, malformed references and long chains, cancelling, and the
 * message table.
 */
#include "checks/ErrorScan.h"
#include "checks/ErrorScanMessages.h"
#include "support/RecordingInteraction.h"
#include "text/Locators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace tav {
namespace {

using Found = std::vector<std::pair<qint32, int>>; // record, message number

struct Row
{
    qint32 record;
    const char16_t *main;
    const char16_t *sub1;
    const char16_t *sub2;
    const char16_t *page;
};

// Record numbers are taken as given, so a test may leave gaps such as 100 or 1000 onwards.
ScanRecords Records(std::initializer_list<Row> rows)
{
    ScanRecords records;
    for (const Row &row : rows) {
        ScanRecord record;
        record.record = row.record;
        record.headings[0] = QString::fromUtf16(row.main);
        record.headings[1] = QString::fromUtf16(row.sub1);
        record.headings[2] = QString::fromUtf16(row.sub2);
        record.page = QString::fromUtf16(row.page);
        records.push_back(record);
    }
    return records;
}

Found Scan(const ScanRecords &records, ErrorScanOptions options = {})
{
    test::RecordingInteraction ui;
    Locators locators;
    locators.ConfigureForEntry(
        QStringLiteral(":"), QStringLiteral("~"), QStringLiteral(":"), QStringLiteral("~"));
    ErrorScan scan(ui, locators, options);
    EXPECT_TRUE(scan.ScanForErrors(records));
    Found found;
    for (const ErrorScanProblem &problem : scan.Problems())
        found.emplace_back(problem.record, problem.messageNumber);
    // Sorting orders by record and then by message number, which is the order the expected lists
    // are written in.
    std::sort(found.begin(), found.end());
    return found;
}

// One example of each kind of problem, and beside most of them a near miss that must not be
// reported; records in sorted order.
TEST(ErrorScanTest, FindsEachKindOfProblemAndNothingElse)
{
    const ScanRecords records = Records({
        { 1, u"alpha", u"", u"", u"see beta" }, { 2, u"beta", u"", u"", u"see alpha" },
        { 3, u"birds", u"", u"", u"5-9" },
        { 4, u"birds", u"", u"", u"/i17/i0" }, // an italic figure inside a plain range
        { 5, u"brackets (open", u"", u"", u"4" }, { 6, u"cats", u"", u"", u"see felines" },
        { 7, u"chickens", u"", u"", u"1" }, { 8, u"dogs", u"", u"", u"2" },
        { 9, u"dogs", u"diseases of", u"", u"30" }, { 10, u"felines", u"", u"", u"12" },
        { 11, u"geese", u"", u"goslings", u"4" }, { 12, u"hamsters", u"", u"", u"2" },
        { 13, u"hamsters", u"see gerbils", u"", u"4" },
        { 14, u"hens", u"", u"", u"see also poultry" }, { 15, u"hens", u"", u"", u"see chickens" },
        { 16, u"kittens", u"domestic", u"", u"12" },
        { 17, u"lions", u"", u"", u"see tigers" }, // the opening words of a heading
        { 18, u"lizards", u"", u"", u"1" }, { 19, u"mice", u"", u"", u"see rodents" },
        { 20, u"moles", u"", u"", u"8" }, { 21, u"moles", u"", u"", u"see shrews" },
        { 22, u"newts", u"", u"", u"see lizards" }, { 23, u"newts", u"habitat", u"", u"3" },
        { 24, u"owls", u"", u"", u"/i1see/i0 birds" }, { 25, u"parrots", u"", u"", u"1" },
        { 26, u"parrots", u"", u"", u"2" }, { 27, u"parrots", u"", u"", u"3" },
        { 28, u"parrots", u"", u"", u"4" }, { 29, u"parrots", u"", u"", u"5" },
        { 30, u"parrots", u"", u"", u"6" }, { 31, u"pets", u"", u"", u"5" },
        { 32, u"pets", u"", u"", u"see also /i1Dogs/i0, diseases of" }, // a subheading
        { 33, u"poultry", u"", u"", u"1" }, { 34, u"ranges", u"", u"", u"12-12" },
        { 35, u"rats", u"", u"", u"see mice; voles" }, { 36, u"self", u"", u"", u"see self" },
        { 37, u"shrews", u"", u"", u"9" }, { 38, u"spans", u"", u"", u"5-26" },
        { 39, u"spans2", u"", u"", u"5-25" }, { 40, u"spans3", u"", u"", u"15-40" },
        { 41, u"spans4", u"", u"", u"153-9" }, // a shortened range end
        { 42, u"tigers (big cats)", u"", u"", u"40" }, { 43, u"voles", u"", u"", u"3" },
        { 44, u"warnings", u"", u"", u"5-9" }, { 45, u"warnings", u"", u"", u"7" },
        { 46, u"x1", u"", u"", u"see x2" }, { 47, u"x2", u"", u"", u"see x3" },
        { 48, u"x3", u"", u"", u"see X1" }, { 49, u"/b1bold", u"", u"", u"6" },
        { 50, u"", u"only a subheading", u"", u"5" },
        { 51, u"", u"", u"", u"" }, // the blank record of a new index
    });
    using M = ErrorScanMessages;
    // Records 46 to 48 form a loop even though "X1" differs in case from "x1". Record 36 refers to
    // itself.
    const Found expected = {
        { 1, M::CircularReference },
        { 2, M::CircularReference },
        { 5, M::UnbalancedBrackets },
        { 11, M::IllegalForm },
        { 13, M::ReferenceOutsidePage },
        { 14, M::SeeAndSeeAlso },
        { 16, M::OrphanedSubheading },
        { 19, M::MissingTarget },
        { 21, M::SeeWithLocators },
        { 22, M::SeeWithSubheadings },
        { 24, M::FormattedLead },
        { 25, M::TooManyLocators },
        { 34, M::ReversedRange },
        { 35, M::SeveralReferences },
        { 36, M::CircularReference },
        { 38, M::LargeRange },
        { 44, M::LocatorInsideRange },
        { 46, M::CircularReference },
        { 47, M::CircularReference },
        { 48, M::CircularReference },
        { 49, M::UnbalancedCodes },
        { 50, M::IllegalForm },
    };
    EXPECT_EQ(Scan(records), expected);
}

TEST(ErrorScanTest, ChecksNotChosenStaySilent)
{
    const ScanRecords records = Records({
        { 1, u"mice", u"", u"", u"see rodents" },
        { 2, u"ranges", u"", u"", u"12-12" },
    });
    ErrorScanOptions options;
    options.CheckXrefExistence = false;
    // Once existence checks are off, "see rodents" is no longer reported, but the reversed range
    // 12-12 still is.
    EXPECT_EQ(Scan(records, options), (Found { { 2, ErrorScanMessages::ReversedRange } }));
    options.CheckForQuestionable = false;
    // Turning off questionable checks also silences ReversedRange, so that message belongs to
    // those checks.
    EXPECT_TRUE(Scan(records, options).empty());
}

TEST(ErrorScanTest, IgnoredDuplicatePagesCountOnce)
{
    const ScanRecords records = Records({
        { 1, u"owls", u"", u"", u"2" },
        { 2, u"owls", u"", u"", u"2" },
    });
    ErrorScanOptions options;
    options.MaxLocators = 1;
    // With two identical "2" locators and a limit of 1, the problem is reported once, on the first
    // record.
    EXPECT_EQ(Scan(records, options), (Found { { 1, ErrorScanMessages::TooManyLocators } }));
    options.IgnoreDuplicatePages = true;
    // Counted once, the duplicate page fits within the limit of one.
    EXPECT_TRUE(Scan(records, options).empty());
}

TEST(ErrorScanTest, BadCrossReferencesAreReportedNotFatal)
{
    ScanRecords records = Records({
        { 1, u"empty", u"", u"", u"see " },
        { 2, u"coded", u"", u"", u"see /b1/i1/b0" },
        { 3, u"open", u"", u"", u"see also /i1unclosed" },
    });
    // A chain of "see" references 500 deep that ends on a page, and a loop as long.
    for (int link = 0; link < 500; ++link) {
        ScanRecord chain;
        chain.record = 100 + link;
        chain.headings[0] = QStringLiteral("chain %1").arg(link);
        chain.page
            = link == 499 ? QStringLiteral("7") : QStringLiteral("see chain %1").arg(link + 1);
        records.push_back(chain);
        ScanRecord loop = chain;
        loop.record = 1000 + link;
        loop.headings[0] = QStringLiteral("loop %1").arg(link);
        loop.page = QStringLiteral("see loop %1").arg((link + 1) % 500);
        records.push_back(loop);
    }
    // Scan itself expects ScanForErrors to succeed, so the bad references must not stop the scan.
    const Found found = Scan(records);
    EXPECT_EQ(
        std::count(found.begin(), found.end(), std::pair(1, int(ErrorScanMessages::MissingTarget))),
        1);
    // Exactly one problem is expected for each of the 500 loop records.
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                  [](const auto &problem) {
                      return problem.second == ErrorScanMessages::CircularReference;
                  }),
        500);
    // The chain records are numbered 100 to 599; none of them may be reported.
    EXPECT_TRUE(std::none_of(found.begin(), found.end(),
        [](const auto &problem) { return problem.first >= 100 && problem.first < 600; }));
}

TEST(ErrorScanTest, CancellingStopsTheScan)
{
    const ScanRecords records = Records({ { 1, u"mice", u"", u"", u"see rodents" } });
    test::RecordingInteraction ui;
    // Although "see rodents" would otherwise be reported, the cancelled scan must return false and
    // count no errors.
    ui.cancelAfterProgressCalls = 0;
    Locators locators;
    ErrorScan scan(ui, locators, {});
    EXPECT_FALSE(scan.ScanForErrors(records));
    EXPECT_EQ(scan.ErrorCount(), 0);
}

TEST(ErrorScanTest, MessagesHaveTheirTextsAndStableCodes)
{
    EXPECT_EQ(ErrorScanMessages::Message(ErrorScanMessages::MissingTarget),
        QStringLiteral("ERROR: The referenced entry does not exist."));
    for (int number = 1; number <= ErrorScanMessages::Count; ++number) {
        EXPECT_FALSE(ErrorScanMessages::Details(number).isEmpty());
        // Each number must map to a code and back to the same number.
        EXPECT_EQ(ErrorScanMessages::NumberOfCode(ErrorScanMessages::Code(number)), number);
    }
    EXPECT_TRUE(ErrorScanMessages::Message(18).isEmpty());
}

} // namespace
} // namespace tav
