#include "storage/SortedRecordReader.h"

#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/Statement.h"

namespace tav {

bool SortedRecordReader::Visit(const IndexData &records, const Visitor &visit)
{
    // The same order as the sorted cursor, so that neighbours here are neighbours there.
    return VisitInOrder(records, QStringLiteral("[Sort Key],[Page Key],[Record]"), visit);
}

// Record order is the order of the number given when each record was added.
bool SortedRecordReader::VisitEntered(const IndexData &records, const Visitor &visit)
{
    return VisitInOrder(records, QStringLiteral("[Record]"), visit);
}

// Streams Record, Entry and Page from the table in the order given, which callers pass as fixed
// text and never as input.
bool SortedRecordReader::VisitInOrder(
    const IndexData &records, const QString &order, const Visitor &visit)
{
    const auto db = records.DatabaseObject();
    // With no database there is nothing to visit, and that counts as a full pass.
    if (!db)
        return true;
    Statement rows = db->Prepare(QStringLiteral("SELECT [Record],[Entry],[Page] FROM ")
        + Database::QuoteName(records.TableName()) + QStringLiteral(" ORDER BY ") + order);
    // Without grouping or filtering the cursor holds every row, so the per-row membership test is
    // skipped.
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
