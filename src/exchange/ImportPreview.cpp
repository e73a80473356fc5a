/*
 * Reads the first rows of an import source for its preview. OfText reads delimited records through
 * DelimitedReader over a LineFile; OfTable reads a dBase table or a table of an Access database.
 * Each fills at most RowCount rows and the field names, and text also reports read problems.
 */
#include "exchange/ImportPreview.h"

#include "exchange/AccessDatabase.h"
#include "exchange/DbaseTable.h"
#include "exchange/DelimitedFieldList.h"
#include "exchange/DelimitedReader.h"

#include <memory>

namespace tav {

ImportPreview ImportPreview::OfText(
    const QString &path, const DelimitedFormat &format, bool namesFromRecord, bool showContents)
{
    ImportPreview preview;
    auto file = std::make_unique<LineFile>();
    if (!file->Open(path)) {
        preview.problem = file->ErrorString();
        return preview;
    }
    DelimitedReader reader(std::move(file), format);
    QStringList record;
    // One extra row is read so that RowCount data rows remain when the first row supplies the
    // names; otherwise the extra row is dropped below.
    while (preview.rows.size() < RowCount + 1 && reader.NextRecord(record))
        preview.rows.append(record);
    // A read failure is reported even when some rows were read.
    if (const std::optional<ReadFailure> failure = reader.Failure())
        preview.problem = failure->description;
    if (preview.rows.isEmpty())
        return preview;
    preview.fieldNames
        = DelimitedFieldList::Names(preview.rows.first(), namesFromRecord || showContents);
    if (namesFromRecord)
        preview.rows.removeFirst();
    if (preview.rows.size() > RowCount)
        preview.rows.removeLast();
    return preview;
}

ImportPreview ImportPreview::OfTable(
    ImportFileType::Kind kind, const QString &path, const QString &table)
{
    ImportPreview preview;
    // Every kind other than Access is opened as dBase. A failed open leaves the preview empty,
    // with no problem text.
    if (kind != ImportFileType::Access) {
        DbaseTable dbase;
        if (dbase.Open(path))
            preview.ReadRows(dbase);
        return preview;
    }
    AccessDatabase database;
    if (database.Open(path) != AccessDatabase::OpenResult::Opened)
        return preview;
    preview.tables = database.UserTables();
    // An empty table name picks the first user table. With no tables, the preview lists none and
    // holds no rows.
    const QString chosen = table.isEmpty() ? preview.tables.value(0) : table;
    if (chosen.isEmpty())
        return preview;
    if (const std::unique_ptr<TableRows> rows = database.OpenTable(chosen))
        preview.ReadRows(*rows);
    return preview;
}

void ImportPreview::ReadRows(TableRows &table)
{
    fieldNames = table.FieldNames();
    QStringList row;
    // Field names come from the table itself, so no extra row is needed here.
    while (rows.size() < RowCount && table.NextRow(row))
        rows.append(row);
}

} // namespace tav
