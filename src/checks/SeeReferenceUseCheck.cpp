/*
 * For each run of records that share headings, takes the first "see" cross-reference and reports
 * it at most once. It is reported when the entry also holds a real locator, and otherwise when the
 * record after the run lies under the same headings, which means the entry has subheadings.
 */
#include "checks/SeeReferenceUseCheck.h"

#include "checks/CrossReference.h"
#include "checks/ErrorScanMessages.h"
#include "checks/ScanWalk.h"

#include <algorithm>

namespace tav {

bool SeeReferenceUseCheck::Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems)
{
    ScanWalk walk(
        ui, QStringLiteral("Checking 'see' cross-reference validity..."), qint64(records.size()));
    return walk.ForEachEntry(
        records, [&](size_t first, size_t end) { CheckEntry(records, first, end, problems); });
}

void SeeReferenceUseCheck::CheckEntry(
    const ScanRecords &records, size_t first, size_t end, ScanProblems &problems)
{
    const ScanRecord *see = nullptr;
    bool hasLocator = false;
    for (size_t i = first; i < end; ++i) {
        const QString &page = records[i].page;
        const CrossReference reference = CrossReference::Parse(page);
        if (reference.kind == CrossReference::Kind::See && !see)
            see = &records[i];
        // An empty page is a heading's placeholder, not a locator.
        hasLocator = hasLocator || (!reference.IsCrossReference() && !page.trimmed().isEmpty());
    }
    if (!see)
        return;
    // The column is the one just below the entry's deepest heading. A see under Main and Sub1
    // (depth 2) is reported in column 3, and a four-level entry in column 5, the page.
    const int depth = std::max(see->Depth(), 1);
    const int column = std::min(depth + 1, int(ScanRecord::PageColumn));
    const QString shown = ShownText(see->page);
    if (hasLocator) {
        problems.push_back({ see->record, column, ErrorScanMessages::SeeWithLocators, shown });
        return;
    }
    // In sorted order a subheading of this entry would follow the run directly, so only the next
    // record is compared, level by level, up to the entry's depth. A four-level entry cannot have
    // subheadings.
    if (end < records.size() && depth < ScanRecord::HeadingCount) {
        const ScanRecord &next = records[end];
        bool under = true;
        for (int level = 0; level < depth && under; ++level)
            under = next.headings[static_cast<size_t>(level)]
                == see->headings[static_cast<size_t>(level)];
        if (under)
            problems.push_back(
                { see->record, column, ErrorScanMessages::SeeWithSubheadings, shown });
    }
}

} // namespace tav
