#pragma once

#include "checks/ScanCheck.h"
#include "shell/ElapsedTime.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace tav {

class Locators;

// Counts and averages over the records of the current view, for the "Statistics" dialog
// and the command-line tool.
struct IndexStatistics
{
    static constexpr int FieldCount = 5; // Main, Sub1, Sub2, Sub3, Page
    static constexpr int DigitBands = 4; // references of 1, 2, 3 and 4 digits

    // The span from the lowest single page to the highest page or range end; 0 and not
    // countable when there is no single page with a number.
    int pagesIndexed = 0;
    bool pagesCountable = false;
    int highestPage = 0;
    qint64 locatorRecords = 0; // records whose page is no cross-reference
    std::array<double, FieldCount> averageLengths {};
    qint64 lines = 0;
    qint64 uniqueCrossReferences = 0;
    std::array<qint64, DigitBands> referencesByDigits {};
    qint64 records = 0;

    ElapsedTime thisSession;
    ElapsedTime cumulative;
    QDateTime created;
    QDateTime lastModified;

    // sorted: the records in sorted order; subheadingLevels: the levels the index's style
    // uses (deeper headings count as empty for the lines).
    static IndexStatistics Compute(
        const ScanRecords &sorted, Locators &locators, int subheadingLevels);

    double EntriesPerPage() const
    {
        return highestPage > 0 ? double(locatorRecords) / highestPage : 0.0;
    }

private:
    void CountLocators(const ScanRecords &entered, Locators &locators);
    void AverageLengths(const ScanRecords &records);
    void CountLines(const ScanRecords &sorted, int subheadingLevels);
    void CountCrossReferences(const ScanRecords &entered);
};

} // namespace tav
