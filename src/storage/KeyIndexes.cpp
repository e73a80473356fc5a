#include "storage/KeyIndexes.h"

#include "storage/Database.h"
#include "storage/SqlError.h"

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

KeyIndexes::Suspension::Suspension(Database &db, QString table)
    : m_db(db)
    , m_table(std::move(table))
{
    KeyIndexes::Drop(m_db, m_table);
}

KeyIndexes::Suspension::~Suspension()
{
    try {
        KeyIndexes::Create(m_db, m_table);
    } catch (const SqlError &) {
        // The next opening of the index creates them.
    }
}

} // namespace tav
