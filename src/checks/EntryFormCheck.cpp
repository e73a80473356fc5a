/*
 * Checks each record on its own for shape: headings below an empty level, a page without any
 * heading, and formatting codes or brackets whose openers and closers differ in count. One record
 * can give up to three problems, each naming the first column at fault.
 */
#include "checks/EntryFormCheck.h"

#include "checks/ErrorScanMessages.h"
#include "checks/ScanWalk.h"

namespace tav {

bool EntryFormCheck::Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems)
{
    ScanWalk walk(ui, QStringLiteral("Checking index entry format..."), qint64(records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        if (!walk.Continue(qint64(i)))
            return false;
        const ScanRecord &record = records[i];
        if (HasIllegalForm(record)) {
            problems.push_back({ record.record, ScanRecord::MainColumn,
                ErrorScanMessages::IllegalForm, EntryText(record) });
        }
        // Columns start at 1, so the helper's 0 means every column pairs and the if skips it; only
        // the first failing column is reported.
        if (const int column = FirstUnbalancedCodes(record)) {
            problems.push_back(
                { record.record, column, ErrorScanMessages::UnbalancedCodes, EntryText(record) });
        }
        if (const int column = FirstUnbalancedBrackets(record)) {
            problems.push_back({ record.record, column, ErrorScanMessages::UnbalancedBrackets,
                EntryText(record) });
        }
    }
    return true;
}

bool EntryFormCheck::HasIllegalForm(const ScanRecord &record)
{
    // Any non-empty heading at level depth or deeper sets the flag.
    const int depth = record.Depth();
    bool headingBelowGap = false;
    for (int level = depth; level < ScanRecord::HeadingCount; ++level)
        headingBelowGap = headingBelowGap || !record.headings[static_cast<size_t>(level)].isEmpty();
    // An entirely empty record is the blank row a new index starts with, not a fault.
    return headingBelowGap || (depth == 0 && !record.page.isEmpty());
}

int EntryFormCheck::FirstUnbalancedCodes(const ScanRecord &record)
{
    static const QString letters = QStringLiteral("biuspc");
    for (int column = ScanRecord::MainColumn; column <= ScanRecord::PageColumn; ++column) {
        const QString text = record.Column(column).toLower();
        for (const QChar letter : letters) {
            const QString start = QStringLiteral("/") + letter + u'1';
            const QString end = QStringLiteral("/") + letter + u'0';
            // Only counts are compared, not order: "/b0 x /b1" passes. Example: "/b1cats/b1" has
            // two starts and no end, so its column is returned.
            if (text.count(start) != text.count(end))
                return column;
        }
    }
    return 0;
}

int EntryFormCheck::FirstUnbalancedBrackets(const ScanRecord &record)
{
    static const QString pairs = QStringLiteral("(){}[]");
    for (int column = ScanRecord::MainColumn; column <= ScanRecord::PageColumn; ++column) {
        const QString &text = record.Column(column);
        for (qsizetype pair = 0; pair < pairs.size(); pair += 2) {
            // pairs holds each opener at an even position and its closer right after it; as with
            // codes, ")(" passes because only counts are compared.
            if (text.count(pairs[pair]) != text.count(pairs[pair + 1]))
                return column;
        }
    }
    return 0;
}

QString EntryFormCheck::EntryText(const ScanRecord &record)
{
    // Headings as HeadingPath joins them, then ", " and the page, given without formatting codes.
    return ShownText(record.HeadingPath() + QStringLiteral(", ") + record.page);
}

} // namespace tav
