/*
 * Pairs a progress scope with cancellation polling. ForEachEntry cuts adjacent records with equal
 * headings into runs and hands the bounds of each run to the visitor.
 */
#include "checks/ScanWalk.h"

namespace tav {

ScanWalk::ScanWalk(Interaction &ui, const QString &statusText, qint64 count)
    : m_ui(ui)
    , m_busy(ui, statusText, count)
{
}

bool ScanWalk::Continue(qint64 position)
{
    if (position % ProgressStep == 0)
        m_busy.Progress(position);
    return !m_ui.CancelRequested();
}

bool ScanWalk::ForEachEntry(const std::vector<ScanRecord> &records,
    const std::function<void(size_t first, size_t end)> &visit)
{
    size_t entryStart = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!Continue(qint64(i)))
            return false;
        if (!records[i].SameHeadings(records[entryStart])) {
            visit(entryStart, i);
            entryStart = i;
        }
    }
    // The last run is closed here, since no change of headings ends it. Headings A, A, B give
    // visit(0,2) and then visit(2,3); an empty list visits nothing.
    if (!records.empty())
        visit(entryStart, records.size());
    return true;
}

} // namespace tav
