/*
 * Writes the records of an IndexData cursor as a table through TabularWriter. A header comes
 * first, then one row per record in the cursor's order, with the key and flag columns appended
 * when asked for. An optional include test, given the record number, skips the rows it rejects.
 */
#include "cli/RecordTable.h"

#include "cli/TabularWriter.h"
#include "storage/IndexData.h"

#include <QDateTime>

namespace tav {

namespace {

// A boolean column is written as 1 or 0.
QString Flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString DateOf(const QDateTime &date)
{
    // Both date columns use this one fixed format.
    return date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

void RecordTable::Write(IndexData &records, QTextStream &out, Columns columns,
    const std::function<bool(qint32 record)> &include)
{
    TabularWriter table(out);
    QStringList header = { QStringLiteral("Record"), QStringLiteral("Main"), QStringLiteral("Sub1"),
        QStringLiteral("Sub2"), QStringLiteral("Sub3"), QStringLiteral("Page") };
    if (columns.keys)
        header << QStringLiteral("Sort Key") << QStringLiteral("Page Key");
    if (columns.flags)
        header << QStringLiteral("Marked") << QStringLiteral("Deleted") << QStringLiteral("Creator")
               << QStringLiteral("Editor") << QStringLiteral("Date Created")
               << QStringLiteral("Date Edited");
    table.WriteRow(header);
    // Every record from the first is visited. The include test is applied to the record number
    // before the row is built.
    for (records.MoveFirst(); !records.EndOfFile(); records.MoveNext()) {
        if (include && !include(records.Record()))
            continue;
        QStringList row = { QString::number(records.Record()), records.Main(), records.Sub1(),
            records.Sub2(), records.Sub3(), records.Page() };
        // The optional columns are appended in the same order as their header captions above.
        if (columns.keys)
            row << records.SortKey() << records.PageKey();
        if (columns.flags)
            row << Flag(records.Marked()) << Flag(records.Deleted()) << records.Owner()
                << records.Editor() << DateOf(records.Created()) << DateOf(records.Edited());
        table.WriteRow(row);
    }
}

} // namespace tav
