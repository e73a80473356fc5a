#include "cli/RecordTable.h"

#include "cli/TabularWriter.h"
#include "storage/IndexData.h"

namespace tav {

void RecordTable::Write(IndexData &records, QTextStream &out, bool withKeys,
    const std::function<bool(qint32 record)> &include)
{
    TabularWriter table(out);
    QStringList header = { QStringLiteral("Record"), QStringLiteral("Main"), QStringLiteral("Sub1"),
        QStringLiteral("Sub2"), QStringLiteral("Sub3"), QStringLiteral("Page") };
    if (withKeys)
        header << QStringLiteral("Sort Key") << QStringLiteral("Page Key");
    table.WriteRow(header);
    for (records.MoveFirst(); !records.EndOfFile(); records.MoveNext()) {
        if (include && !include(records.Record()))
            continue;
        QStringList row = { QString::number(records.Record()), records.Main(), records.Sub1(),
            records.Sub2(), records.Sub3(), records.Page() };
        if (withKeys)
            row << records.SortKey() << records.PageKey();
        table.WriteRow(row);
    }
}

} // namespace tav
