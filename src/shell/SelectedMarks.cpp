#include "shell/SelectedMarks.h"

#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"

namespace tav {

SqlCriteria SelectedMarks::GroupCriteria()
{
    return { QStringLiteral("[Selected] = -1"), {} };
}

void SelectedMarks::Replace(IndexData &view, const QList<qint32> &records, Interaction &ui)
{
    Database &db = *view.DatabaseObject();
    const QString table = Database::QuoteName(view.TableName());
    BusyScope busy(ui, QStringLiteral("Grouping..."), records.size());
    Transaction transaction(db);
    // Only the records marked before are written, not every record of the index.
    db.Execute(QStringLiteral("UPDATE ") + table
        + QStringLiteral(" SET [Selected] = 0 WHERE [Selected] <> 0"));
    Statement mark = db.Prepare(QStringLiteral("UPDATE ") + table
        + QStringLiteral(" SET [Selected] = -1 WHERE [Record] = ?"));
    qint64 done = 0;
    for (const qint32 record : records) {
        mark.Bind(1, record).Execute();
        busy.Progress(++done);
    }
    transaction.Commit();
}

} // namespace tav
