#pragma once

#include <QString>
#include <QStringList>

namespace tav {

class Database;

// Copies a table from one database file into another, column by column in order: the rows
// of the source replace those of the target. A target without the table gets it with the
// source's definition and indexes. Throws SqlError when the source has no such table or the
// rows do not fit; the target then keeps its rows.
class TableTransfer
{
public:
    // fallbackDefinition: the statements (table, then indexes) that make the table when
    // neither file has it (the target then gets it empty); without them a missing source
    // table is a failure.
    static void Copy(Database &target, const QString &sourcePath, const QString &table,
        const QStringList &fallbackDefinition = {});
};

} // namespace tav
