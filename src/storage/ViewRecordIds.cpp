/*
 * Lists a view's record ids by running one SELECT over the view's table in a chosen order, keeping
 * only the records the view contains. InViewOrder takes the order from the view's sort mode, and
 * Deleted filters on the Deleted flag.
 */
#include "storage/ViewRecordIds.h"

#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/Statement.h"

namespace tav {

namespace {

// The orders of the view cursor, so that a walk here meets the records as the grid shows them.
QString OrderBy(ViewRecordIds::Order order)
{
    // [Record] ends every ordering, so records with equal keys come out in record order.
    switch (order) {
    case ViewRecordIds::Order::Sorted:
        return QStringLiteral("[Sort Key],[Page Key],[Record]");
    case ViewRecordIds::Order::PageOrdered:
        return QStringLiteral("[Page Key],[Record]");
    case ViewRecordIds::Order::AsEntered:
        break;
    }
    return QStringLiteral("[Record]");
}

// Returns an empty list when the view has no database. When the view is neither grouped nor
// filtered, every row is kept without asking Contains.
std::vector<RecordId> Select(const IndexData &view, const QString &rest)
{
    std::vector<RecordId> ids;
    const auto db = view.DatabaseObject();
    if (!db)
        return ids;
    Statement rows = db->Prepare(QStringLiteral("SELECT [Record] FROM ")
        + Database::QuoteName(view.TableName()) + u' ' + rest);
    const bool everyRecord = !view.Grouped() && !view.Filtered();
    while (rows.Step()) {
        const qint32 record = static_cast<qint32>(rows.Int64(0));
        if (everyRecord || view.Contains(record))
            ids.emplace_back(record);
    }
    return ids;
}

} // namespace

std::vector<RecordId> ViewRecordIds::InOrder(const IndexData &view, Order order)
{
    return Select(view, QStringLiteral("ORDER BY ") + OrderBy(order));
}

std::vector<RecordId> ViewRecordIds::InViewOrder(const IndexData &view)
{
    switch (view.SortMode()) {
    case IndexData::Sorted:
        return InOrder(view, Order::Sorted);
    case IndexData::PageOrdered:
        return InOrder(view, Order::PageOrdered);
    // Any other sort mode falls back to entry order.
    default:
        return InOrder(view, Order::AsEntered);
    }
}

std::vector<RecordId> ViewRecordIds::Deleted(const IndexData &view)
{
    return Select(view, QStringLiteral("WHERE [Deleted] <> 0 ORDER BY [Record]"));
}

} // namespace tav
