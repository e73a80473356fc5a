/*
 * Checks the locators of each entry together, one run of records per entry as ScanWalk hands them
 * over. CheckEntry gathers the locator texts with sort codes removed, skipping empty pages and
 * cross-references. It reports too many locators, then at most one range finding, both against the
 * first record's page column.
 */
#include "checks/LocatorListCheck.h"

#include "checks/CrossReference.h"
#include "checks/ErrorScanMessages.h"
#include "checks/ScanWalk.h"
#include "text/SortCodes.h"

#include <QStringList>

namespace tav {

namespace {

// A range is questionably large when its end is written longer than its start and lies
// more than this many pages beyond it.
constexpr int LargeRangeSpan = 20;

} // namespace

bool LocatorListCheck::Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems)
{
    ScanWalk walk(
        ui, QStringLiteral("Checking for questionable entries..."), qint64(records.size()));
    return walk.ForEachEntry(
        records, [&](size_t first, size_t end) { CheckEntry(records, first, end, problems); });
}

void LocatorListCheck::CheckEntry(
    const ScanRecords &records, size_t first, size_t end, ScanProblems &problems)
{
    QStringList pages;
    std::vector<ReadLocator> locators;
    for (size_t i = first; i < end; ++i) {
        const QString &page = records[i].page;
        // Cross-references and empty pages are no locators.
        if (page.trimmed().isEmpty() || CrossReference::Parse(page).IsCrossReference())
            continue;
        CodeStatus status = CodeStatusOk;
        const QString text = SortCodes::RemoveSortCodes(page, status);
        // Only a repeat of the text just kept is skipped, so "12, 15, 12" keeps all three.
        if (m_ignoreDuplicatePages && !locators.empty() && locators.back().text == text)
            continue;
        pages.append(text);
        locators.push_back(ReadLocator::From(m_locators, text));
    }
    if (locators.empty())
        return;
    const ScanRecord &entry = records[first];
    const QString shown
        = ShownText(entry.HeadingPath() + QStringLiteral(", ") + pages.join(QStringLiteral(", ")));
    // The locators are what is questioned, so the problem leads to the page.
    if (qsizetype(locators.size()) > m_maxLocators)
        problems.push_back(
            { entry.record, ScanRecord::PageColumn, ErrorScanMessages::TooManyLocators, shown });
    // At most one range finding is reported per entry, even when several ranges are at fault.
    if (const int finding = FirstFinding(locators))
        problems.push_back({ entry.record, ScanRecord::PageColumn, finding, shown });
}

int LocatorListCheck::FirstFinding(const std::vector<ReadLocator> &locators)
{
    for (size_t i = 0; i < locators.size(); ++i) {
        const ReadLocator &locator = locators[i];
        if (!locator.isRange)
            continue;
        // An equal start and end counts as reversed too; a shortened end such as "153-9" has
        // already been read as 153-159 and passes.
        if (locator.last <= locator.first)
            return ErrorScanMessages::ReversedRange;
        // "98-125" is written longer at its end and spans 27 pages, so it is large; "98-118" spans
        // only 20 and passes.
        if (locator.endLonger && locator.last - locator.first > LargeRangeSpan)
            return ErrorScanMessages::LargeRange;
        for (size_t other = 0; other < locators.size(); ++other) {
            // A locator with the same text is skipped, so a range never covers itself or a repeat
            // of itself.
            if (other != i && locators[other].text != locator.text
                && locator.Covers(locators[other]))
                return ErrorScanMessages::LocatorInsideRange;
        }
    }
    return 0;
}

} // namespace tav
