#include "storage/KeyIndexes.h"

#include "storage/Database.h"
#include "storage/SqlError.h"
#include "storage/Statement.h"

#include <utility>

namespace tav {

namespace {

constexpr qint64 SortedIndexColumns = 5;

QString SortedIndexName(const QString &table)
{
    return Database::QuoteName(table + QStringLiteral(" Sorted"));
}

QString PageOrderIndexName(const QString &table)
{
    return Database::QuoteName(table + QStringLiteral(" Page Order"));
}

bool SortedIndexLacksFields(Database &db, const QString &table)
{
    Statement columns = db.Prepare(QStringLiteral("SELECT count(*) FROM pragma_index_info(?)"));
    columns.Bind(1, table + QStringLiteral(" Sorted"));
    return columns.Step() && columns.Int64(0) > 0 && columns.Int64(0) < SortedIndexColumns;
}

} // namespace

void KeyIndexes::Create(Database &db, const QString &table)
{
    Transaction transaction(db);
    // Files made before the sorted index carried the fields get it rebuilt once.
    if (SortedIndexLacksFields(db, table))
        db.Execute(QStringLiteral("DROP INDEX ") + SortedIndexName(table));
    // The entry and page fields ride along, so reading every record in sorted order (as
    // generation does) walks this index alone and never looks a row up in the table.
    db.Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (\"Sort Key\", \"Page Key\", "
                              "\"Record\", \"Entry\", \"Page\")")
                   .arg(SortedIndexName(table), Database::QuoteName(table)));
    db.Execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (\"Page Key\")")
                   .arg(PageOrderIndexName(table), Database::QuoteName(table)));
    transaction.Commit();
}

void KeyIndexes::Drop(Database &db, const QString &table)
{
    Transaction transaction(db);
    db.Execute(QStringLiteral("DROP INDEX IF EXISTS ") + SortedIndexName(table));
    db.Execute(QStringLiteral("DROP INDEX IF EXISTS ") + PageOrderIndexName(table));
    transaction.Commit();
}

bool KeyIndexes::Suspension::WorthSuspending(Database &db, const QString &table, qint64 changes)
{
    // Building both indexes of a million records takes as long as keeping them in order
    // through about a quarter of a million changes; below the floor the count is not worth
    // taking.
    constexpr qint64 Floor = 50000;
    if (changes < Floor)
        return false;
    Statement count
        = db.Prepare(QStringLiteral("SELECT count(*) FROM ") + Database::QuoteName(table));
    const qint64 total = count.Step() ? count.Int64(0) : 0;
    return changes * 4 >= total;
}

KeyIndexes::Suspension::Suspension(Database &db, QString table)
    : m_db(db)
    , m_table(std::move(table))
    , m_suspended(true)
{
    KeyIndexes::Drop(m_db, m_table);
}

KeyIndexes::Suspension::Suspension(Database &db, QString table, qint64 changes)
    : m_db(db)
    , m_table(std::move(table))
    , m_suspended(WorthSuspending(db, m_table, changes))
{
    if (m_suspended)
        KeyIndexes::Drop(m_db, m_table);
}

KeyIndexes::Suspension::~Suspension()
{
    try {
        Resume();
    } catch (const SqlError &) {
        // The next opening of the index creates them.
    }
}

void KeyIndexes::Suspension::Resume()
{
    if (!m_suspended)
        return;
    m_suspended = false;
    KeyIndexes::Create(m_db, m_table);
}

} // namespace tav
