/*
 * Keeps a database's accepted words in the "Index Words" table: Words reads them in sorted order,
 * or none when the table is absent, and Add makes the table if needed before inserting.
 */
#include "storage/IndexWordList.h"

#include "storage/Database.h"
#include "storage/Statement.h"

namespace tav {

IndexWordList::IndexWordList(Database &db)
    : m_db(db)
{
}

QString IndexWordList::TableName()
{
    return QStringLiteral("Index Words");
}

const QStringList &IndexWordList::Definition()
{
    static const QStringList definition = { QStringLiteral(
        "CREATE TABLE IF NOT EXISTS \"Index Words\" (\"Word\" TEXT PRIMARY KEY)") };
    return definition;
}

QStringList IndexWordList::Words()
{
    QStringList words;
    if (!m_db.TableExists(TableName()))
        return words;
    Statement rows
        = m_db.Prepare(QStringLiteral("SELECT \"Word\" FROM \"Index Words\" ORDER BY 1"));
    while (rows.Step())
        words.append(rows.Text(0));
    return words;
}

void IndexWordList::Add(const QString &word)
{
    // IF NOT EXISTS makes running the definition on every Add harmless.
    for (const QString &statement : Definition())
        m_db.Execute(statement);
    // The primary key with OR IGNORE stores a repeated word once, without an error.
    m_db.Prepare(QStringLiteral("INSERT OR IGNORE INTO \"Index Words\" (\"Word\") VALUES (?)"))
        .Bind(1, word)
        .Execute();
}

} // namespace tav
