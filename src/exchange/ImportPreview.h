#pragma once

#include "exchange/DelimitedFormat.h"
#include "exchange/ImportFileType.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tav {

class TableRows;

// What the mapping step shows of a source before it is imported: the fields it offers, its
// first rows, and for a database the tables to choose from.
struct ImportPreview
{
    static constexpr int RowCount = 8;

    QStringList fieldNames;
    QList<QStringList> rows;
    QStringList tables; // Access: the user tables
    QString problem; // why the source cannot be shown, when it cannot

    // A delimited text file read with format. namesFromRecord: the first record names the
    // fields (and is not shown as a row); showContents: the fields are named by the first
    // record's texts, which stays a row.
    static ImportPreview OfText(const QString &path, const DelimitedFormat &format,
        bool namesFromRecord, bool showContents);
    // A dBase or version-3 table, or the named table of an Access database (the first one
    // when table is empty).
    static ImportPreview OfTable(
        ImportFileType::Kind kind, const QString &path, const QString &table);

private:
    void ReadRows(TableRows &table);
};

} // namespace tav
