/*
 * Copies every record of a sorted cursor into memory in sorted order. Cancellation is checked
 * before each record, and a stopped read yields nothing rather than a partial list.
 */
#include "checks/ScanRecordReader.h"

#include "checks/ScanWalk.h"
#include "storage/IndexData.h"
#include "storage/SortedRecordReader.h"

namespace tav {

std::optional<ScanRecords> ScanRecordReader::Read(const IndexData &sorted, Interaction &ui)
{
    ScanRecords records;
    records.reserve(size_t(sorted.RecordCount()));
    ScanWalk walk(ui, QStringLiteral("Reading records..."), sorted.RecordCount());
    const bool complete = SortedRecordReader::Visit(
        sorted, [&](qint32 record, const QString &entry, const QString &page) {
            // The position is the number of records already read, so the gauge moves once every
            // ProgressStep records.
            if (!walk.Continue(qint64(records.size())))
                return false;
            records.push_back(ScanRecord::FromStored(record, entry, page));
            return true;
        });
    if (!complete)
        return std::nullopt;
    return records;
}

} // namespace tav
