#include "storage/SortedRecordReader.h"

#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/Statement.h"

namespace tav {

bool SortedRecordReader::Visit(const IndexData &records,
    const std::function<bool(qint32 record, const QString &entry, const QString &page)> &visit)
{
    const auto db = records.DatabaseObject();
    if (!db)
        return true;
    // The same order as the sorted cursor, so that neighbours here are neighbours there.
    Statement rows = db->Prepare(QStringLiteral("SELECT [Record],[Entry],[Page] FROM ")
        + Database::QuoteName(records.TableName())
        + QStringLiteral(" ORDER BY [Sort Key],[Page Key],[Record]"));
    const bool everyRecord = !records.Grouped() && !records.Filtered();
    while (rows.Step()) {
        const qint32 record = static_cast<qint32>(rows.Int64(0));
        if (!everyRecord && !records.Contains(record))
            continue;
        if (!visit(record, rows.Text(1), rows.Text(2)))
            return false;
    }
    return true;
}

} // namespace tav
