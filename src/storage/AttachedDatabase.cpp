/*
 * Attaches another database file to a connection for the lifetime of the object, and copies whole
 * tables from it into the main schema. A copy rebuilds each table from its stored definitions, so
 * the copy keeps the columns and indexes of the attached table.
 */
#include "storage/AttachedDatabase.h"

#include "storage/Database.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

AttachedDatabase::AttachedDatabase(Database &db, const QString &path, const QString &schema)
    : m_db(db)
    , m_schema(schema)
{
    // The path is bound as a parameter, but a schema name cannot be bound, so it goes into the
    // statement as quoted text.
    m_db.Prepare(u"ATTACH DATABASE ?1 AS "_s + Schema()).Bind(1, path).Execute();
}

AttachedDatabase::~AttachedDatabase()
{
    try {
        // A destructor must not throw, so a failed detach is swallowed.
        m_db.Execute(u"DETACH DATABASE "_s + Schema());
    } catch (...) {
        // The connection is on its way out; it lets go of the file when it closes.
    }
}

QString AttachedDatabase::Schema() const
{
    return Database::QuoteName(m_schema);
}

bool AttachedDatabase::HasTable(const QString &table)
{
    Statement query = m_db.Prepare(
        u"SELECT 1 FROM "_s + Schema() + u".sqlite_schema WHERE type = 'table' AND name = ?1"_s);
    return query.Bind(1, table).Step();
}

bool AttachedDatabase::CopyTable(const QString &table)
{
    QStringList definitions;
    {
        // The table first, then its indexes.
        Statement schema = m_db.Prepare(u"SELECT sql FROM "_s + Schema()
            + u".sqlite_schema WHERE tbl_name = ?1 AND sql IS NOT NULL "
              u"ORDER BY type = 'index', rowid"_s);
        schema.Bind(1, table);
        while (schema.Step())
            definitions.append(schema.Text(0));
    }
    if (definitions.isEmpty())
        return false;
    m_db.Execute(definitions.first());
    const QString name = Database::QuoteName(table);
    // Every column lines up for SELECT * because the main table was just created from the same
    // definition.
    m_db.Execute(u"INSERT INTO main."_s + name + u" SELECT * FROM "_s + Schema() + u'.' + name);
    for (qsizetype i = 1; i < definitions.size(); ++i)
        m_db.Execute(definitions[i]);
    return true;
}

} // namespace tav
