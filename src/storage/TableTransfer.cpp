#include "storage/TableTransfer.h"

#include "storage/Database.h"
#include "storage/SqlError.h"

#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

namespace tav {

namespace {

const QString SourceSchema = QStringLiteral("tav_source");

// The source file attached to the target's connection for the length of one copy.
class Attachment
{
public:
    Attachment(Database &db, const QString &path)
        : m_db(db)
    {
        Statement attach = m_db.Prepare(QStringLiteral("ATTACH DATABASE ?1 AS ") + SourceSchema);
        attach.Bind(1, path).Execute();
    }
    ~Attachment()
    {
        try {
            m_db.Execute(QStringLiteral("DETACH DATABASE ") + SourceSchema);
        } catch (const SqlError &) {
            // Detaching fails only while a statement on it runs; the connection's end detaches.
        }
    }
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

private:
    Database &m_db;
};

// The statements that define the table in the attached file: the table first, then its
// indexes. Empty when the file has no such table.
QStringList SourceDefinitions(Database &db, const QString &table)
{
    Statement query = db.Prepare(QStringLiteral("SELECT sql FROM ") + SourceSchema
        + QStringLiteral(".sqlite_schema WHERE tbl_name = ?1 AND sql IS NOT NULL "
                         "ORDER BY type = 'index', rowid"));
    query.Bind(1, table);
    QStringList definitions;
    while (query.Step())
        definitions.append(query.Text(0));
    return definitions;
}

} // namespace

void TableTransfer::Copy(Database &target, const QString &sourcePath, const QString &table,
    const QStringList &fallbackDefinition)
{
    // Attaching a missing file would create it.
    if (!QFileInfo::exists(sourcePath))
        throw SqlError(SQLITE_CANTOPEN, QStringLiteral("The file does not exist."));
    const Attachment attachment(target, sourcePath);
    QStringList definitions = SourceDefinitions(target, table);
    const bool sourceHasTable = !definitions.isEmpty();
    if (!sourceHasTable && fallbackDefinition.isEmpty())
        throw SqlError(SQLITE_ERROR, QStringLiteral("The source has no table ") + table);
    if (!sourceHasTable)
        definitions = fallbackDefinition;

    const QString name = Database::QuoteName(table);
    Transaction transaction(target);
    if (!target.TableExists(table)) {
        // The definitions name no schema, so they make the table and its indexes in the
        // target itself.
        for (const QString &definition : definitions)
            target.Execute(definition);
    }
    target.Execute(QStringLiteral("DELETE FROM main.") + name);
    if (sourceHasTable)
        target.Execute(
            QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1").arg(name, SourceSchema));
    transaction.Commit();
}

} // namespace tav
