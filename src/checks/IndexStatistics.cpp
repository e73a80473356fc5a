/*
 * Computes the statistics from the records in sorted order. Compute also makes a copy sorted by
 * record number (entry order), which feeds the locator, field-length and cross-reference passes.
 * The line count alone needs sorted order, because it compares each record's headings with those
 * of its neighbour. Each private pass fills its own members, which start at zero from the struct's
 * defaults.
 */
#include "checks/IndexStatistics.h"

#include "checks/ReadLocator.h"
#include "text/Sorting.h"

#include <algorithm>

namespace tav {

namespace {

bool StartsWithSee(const QString &text)
{
    return Sorting::IsCrossReference(text);
}

// Band k counts values of k+1 digits: limit runs 10, 100, 1000, 10000, so 7 lands in band 0 and
// 153 in band 2. Zero, negative values and values of five or more digits are counted in no band.
void CountByDigits(int value, std::array<qint64, IndexStatistics::DigitBands> &bands)
{
    int limit = 10;
    for (auto &band : bands) {
        if (value >= limit / 10 && value < limit) {
            ++band;
            return;
        }
        limit *= 10;
    }
}

} // namespace

IndexStatistics IndexStatistics::Compute(
    const ScanRecords &sorted, Locators &locators, int subheadingLevels)
{
    IndexStatistics statistics;
    statistics.records = qint64(sorted.size());
    // Sorting by record number gives entry order for the passes that do not depend on headings.
    ScanRecords entered = sorted;
    std::sort(entered.begin(), entered.end(),
        [](const ScanRecord &a, const ScanRecord &b) { return a.record < b.record; });
    statistics.CountLocators(entered, locators);
    statistics.AverageLengths(entered);
    statistics.CountLines(sorted, subheadingLevels);
    statistics.CountCrossReferences(entered);
    return statistics;
}

void IndexStatistics::CountLocators(const ScanRecords &entered, Locators &locators)
{
    // Zero means no positive single page seen yet; ranges and unnumbered pages never set it.
    int lowestSingle = 0;
    for (const ScanRecord &record : entered) {
        if (StartsWithSee(record.page))
            continue;
        ++locatorRecords;
        const ReadLocator locator = ReadLocator::From(locators, record.page);
        // A range contributes its end, so pages 5 and 10-14 give highestPage 14, lowestSingle 5
        // and pagesIndexed 14 - 5 + 1 = 10.
        highestPage = std::max(highestPage, locator.isRange ? locator.last : locator.first);
        if (!locator.isRange && locator.first > 0) {
            pagesCountable = true;
            lowestSingle
                = lowestSingle == 0 ? locator.first : std::min(lowestSingle, locator.first);
        }
        // A range is counted twice, once for each end, so 98-102 adds to band 1 and band 2.
        CountByDigits(locator.first, referencesByDigits);
        if (locator.isRange)
            CountByDigits(locator.last, referencesByDigits);
    }
    pagesIndexed = pagesCountable ? highestPage - lowestSingle + 1 : 0;
}

void IndexStatistics::AverageLengths(const ScanRecords &records)
{
    // Empty fields are left out of both total and count, so each average is over the records that
    // fill that field, and 0.0 when none do.
    for (int column = ScanRecord::MainColumn; column <= ScanRecord::PageColumn; ++column) {
        qint64 total = 0;
        qint64 count = 0;
        for (const ScanRecord &record : records) {
            const qsizetype length = record.Column(column).size();
            if (length > 0) {
                total += length;
                ++count;
            }
        }
        averageLengths[size_t(column - ScanRecord::MainColumn)]
            = count > 0 ? double(total) / double(count) : 0.0;
    }
}

void IndexStatistics::CountLines(const ScanRecords &sorted, int subheadingLevels)
{
    if (sorted.empty())
        return;
    // The number of heading levels kept: a style with 1 subheading level keeps Main and Sub1 and
    // blanks Sub2 and Sub3, so deeper text never adds lines.
    const int levels = std::clamp(subheadingLevels, 0, 3) + 1;
    const auto headingsOf = [levels](const ScanRecord &record) {
        std::array<QString, ScanRecord::HeadingCount> headings = record.headings;
        for (int level = levels; level < ScanRecord::HeadingCount; ++level)
            headings[size_t(level)].clear();
        return headings;
    };
    const auto subheadingsIn
        = [](const std::array<QString, ScanRecord::HeadingCount> &headings, int from) {
              return qint64(std::count_if(headings.begin() + from, headings.end(),
                  [](const QString &heading) { return !heading.isEmpty(); }));
          };
    auto previous = headingsOf(sorted.front());
    // The first record takes one line for its main heading and one for each non-empty subheading.
    lines = 1 + subheadingsIn(previous, 1);
    for (size_t i = 1; i < sorted.size(); ++i) {
        const auto current = headingsOf(sorted[i]);
        // Identical kept headings mean more locators on a line already counted.
        if (current == previous)
            continue;
        // The loop always stops, because current differs from previous somewhere; deepest is the
        // deepest level where they differ.
        int deepest = ScanRecord::HeadingCount - 1;
        while (current[size_t(deepest)] == previous[size_t(deepest)])
            --deepest;
        // Two cross-references side by side are set on one line.
        if (!(StartsWithSee(current[size_t(deepest)]) && StartsWithSee(previous[size_t(deepest)])))
            ++lines;
        // Lines opened by new headings above: "cats, diet" followed by "cats, health, teeth"
        // differs at Sub2, adds one line there, and then adds one more for "teeth" because Sub1
        // changed.
        if (current[0] != previous[0])
            lines += subheadingsIn(current, 1);
        else if (current[1] != previous[1])
            lines += subheadingsIn(current, 2);
        else if (current[2] != previous[2] && !current[3].isEmpty())
            ++lines;
        previous = current;
    }
}

void IndexStatistics::CountCrossReferences(const ScanRecords &entered)
{
    // Only repeats of the last counted cross-reference are skipped, in entry order: "see A", page
    // 12, "see A" counts once, but "see A", "see B", "see A" counts three.
    const QString *lastCounted = nullptr;
    for (const ScanRecord &record : entered) {
        if (StartsWithSee(record.page) && (!lastCounted || *lastCounted != record.page)) {
            ++uniqueCrossReferences;
            lastCounted = &record.page;
        }
    }
}

} // namespace tav
