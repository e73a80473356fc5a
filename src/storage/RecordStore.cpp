/*
 * Reads and writes whole rows of the index table by record number, through SQLite statements
 * prepared on first use and kept in a Prepared block that copies of the store share. Every write
 * path first asks the database once whether its file was moved. Headings are packed into one
 * tab-separated Entry column, keys are made with the Sorting rules before they are stored, and the
 * database is told the index changed. Rekey rewrites only the two key columns, and only for rows
 * whose keys come out different.
 */
#include "storage/RecordStore.h"

#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/Statement.h"
#include "storage/StoredFields.h"
#include "text/Sorting.h"

#include <utility>

namespace tav {

using namespace StoredFields;

namespace {

// The index table's name, quoted for splicing into statement text.
QString Table()
{
    return Database::QuoteName(IndexData::IndexTableName);
}

// The column is spliced into the statement, so it comes only from this fixed list. Deleted, and
// any value outside the three cases, maps to "Deleted".
QString FlagColumn(RecordStore::Flag flag)
{
    switch (flag) {
    case RecordStore::Flag::Selected:
        return QStringLiteral("\"Selected\"");
    case RecordStore::Flag::Marked:
        return QStringLiteral("\"Marked\"");
    case RecordStore::Flag::Deleted:
        break;
    }
    return QStringLiteral("\"Deleted\"");
}

// Packs the four heading levels with tabs between them, as SplitEntry expects on reading.
QString EntryOf(const IndexRecord &record)
{
    const auto &h = record.headings;
    return JoinEntry(h[0], h[1], h[2], h[3]);
}

} // namespace

// Each statement is prepared the first time it is needed. update[0] leaves out the key columns and
// update[1] sets them, so Write can skip rewriting unchanged keys.
struct RecordStore::Prepared
{
    std::optional<Statement> read;
    std::optional<Statement> update[2]; // without and with the keys
    std::optional<Statement> insert;
    bool checkedUnmoved = false;
};

// Only the first three characters of initials are kept as the owner and editor stamp.
RecordStore::RecordStore(Database &db, Sorting &sorting, QString initials, bool keepCreatorEditor)
    : m_db(db)
    , m_sorting(sorting)
    , m_initials(std::move(initials).left(3))
    , m_keepCreatorEditor(keepCreatorEditor)
    , m_prepared(std::make_shared<Prepared>())
{
}

// The flag is set only after the database's check returns, so a check that does not complete is
// made again on the next write.
void RecordStore::RequireUnmoved()
{
    if (m_prepared->checkedUnmoved)
        return;
    m_db.RequireUnmoved();
    m_prepared->checkedUnmoved = true;
}

std::optional<IndexRecord> RecordStore::Read(RecordId id) const
{
    // A missing record gives an empty vector and so nullopt.
    std::vector<IndexRecord> found = Read(std::vector<RecordId> { id });
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

std::vector<IndexRecord> RecordStore::Read(const std::vector<RecordId> &ids) const
{
    if (!m_prepared->read) {
        m_prepared->read = m_db.Prepare(
            QStringLiteral("SELECT \"Entry\", \"Page\", \"Sort Key\", \"Page Key\", \"Selected\", "
                           "\"Marked\", \"Deleted\", \"DateCreated\", \"DateEdited\", \"Owner\", "
                           "\"Editor\" FROM %1 WHERE \"Record\" = ?")
                .arg(Table()));
    }
    // One statement is rebound for each id, and Reset after every id lets it run again. An id with
    // no row yields no record, so the result can be shorter than ids.
    Statement &read = *m_prepared->read;
    std::vector<IndexRecord> records;
    records.reserve(ids.size());
    for (const RecordId id : ids) {
        read.Bind(1, id.Number());
        if (read.Step()) {
            IndexRecord record;
            record.id = id;
            // SplitEntry pads the list to at least four parts, so indexing by level does not run
            // past it for an entry with fewer tabs.
            const QStringList parts = SplitEntry(read.Text(0));
            for (int level = 0; level < IndexRecord::HeadingLevels; ++level)
                record.headings[size_t(level)] = parts[level];
            record.page = read.Text(1);
            record.sortKey = read.Text(2);
            record.pageKey = read.Text(3);
            // Any nonzero value counts as set, which accepts both the 1 written here and the -1
            // that Statement's Boolean binding stores.
            record.selected = read.Int64(4) != 0;
            record.marked = read.Int64(5) != 0;
            record.deleted = read.Int64(6) != 0;
            record.created = ParseDate(read.Text(7));
            record.edited = ParseDate(read.Text(8));
            record.owner = read.Text(9);
            record.editor = read.Text(10);
            records.push_back(std::move(record));
        }
        read.Reset();
    }
    return records;
}

void RecordStore::MakeKeys(IndexRecord &record) const
{
    // Blank records get empty keys rather than keys made by the rules.
    if (record.IsBlank()) {
        record.sortKey.clear();
        record.pageKey.clear();
        return;
    }
    const auto &h = record.headings;
    record.sortKey = m_sorting.MakeSortKey(h[0], h[1], h[2], h[3], record.page);
    record.pageKey = m_sorting.MakePageKey(record.page);
}

void RecordStore::Write(const IndexRecord &record)
{
    RequireUnmoved();
    IndexRecord keyed = record;
    MakeKeys(keyed);
    // Keys that stay as they were are left out of the change: every key written costs the
    // upkeep of the page-order index, and formatting or flags leave the keys alone.
    const bool writeKeys = keyed.sortKey != record.sortKey || keyed.pageKey != record.pageKey;
    std::optional<Statement> &prepared = m_prepared->update[writeKeys ? 1 : 0];
    if (!prepared) {
        QString sql = QStringLiteral("UPDATE %1 SET \"Entry\" = ?, \"Page\" = ?, \"Selected\" = ?, "
                                     "\"Marked\" = ?, \"Deleted\" = ?")
                          .arg(Table());
        if (!m_keepCreatorEditor)
            sql += QStringLiteral(", \"Editor\" = ?, \"DateEdited\" = ?");
        if (writeKeys)
            sql += QStringLiteral(", \"Sort Key\" = ?, \"Page Key\" = ?");
        sql += QStringLiteral(" WHERE \"Record\" = ?");
        prepared = m_db.Prepare(sql);
    }
    Statement &update = *prepared;
    update.Bind(1, EntryOf(keyed))
        .Bind(2, keyed.page)
        .Bind(3, int(keyed.selected))
        .Bind(4, int(keyed.marked))
        .Bind(5, int(keyed.deleted));
    // Parameters are numbered by the columns added above. With both stamps and keys, the record
    // number is parameter 10; with neither, it is 6. m_keepCreatorEditor is fixed per store, which
    // keeps the cached statement's text and these numbers in step.
    int next = 6;
    if (!m_keepCreatorEditor) {
        update.Bind(next++, m_initials);
        update.Bind(next++, NowText());
    }
    if (writeKeys) {
        update.Bind(next++, keyed.sortKey);
        update.Bind(next++, keyed.pageKey);
    }
    update.Bind(next, keyed.id.Number()).Execute();
    m_db.SetIndexHasChanged(true);
}

RecordId RecordStore::Add(const IndexRecord &fields)
{
    RequireUnmoved();
    IndexRecord keyed = fields;
    MakeKeys(keyed);
    // One time string serves as both the created and the edited stamp, and the initials as both
    // owner and editor, whatever m_keepCreatorEditor says.
    const QString now = NowText();
    if (!m_prepared->insert) {
        m_prepared->insert = m_db.Prepare(
            QStringLiteral("INSERT INTO %1 (\"Entry\", \"Page\", \"Sort Key\", \"Page Key\", "
                           "\"Selected\", \"Marked\", \"Deleted\", \"DateCreated\", "
                           "\"DateEdited\", \"Owner\", \"Editor\") "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(Table()));
    }
    m_prepared->insert->Bind(1, EntryOf(keyed))
        .Bind(2, keyed.page)
        .Bind(3, keyed.sortKey)
        .Bind(4, keyed.pageKey)
        .Bind(5, int(keyed.selected))
        .Bind(6, int(keyed.marked))
        .Bind(7, int(keyed.deleted))
        .Bind(8, now)
        .Bind(9, now)
        .Bind(10, m_initials)
        .Bind(11, m_initials)
        .Execute();
    m_db.SetIndexHasChanged(true);
    // The new row's id is taken from the connection's last insert and narrowed to 32 bits.
    return RecordId(static_cast<qint32>(m_db.LastInsertId()));
}

void RecordStore::SetFlag(const std::vector<RecordId> &ids, Flag flag, bool on)
{
    if (ids.empty())
        return;
    RequireUnmoved();
    // Prepared on each call, since the column differs by flag. int(on) stores 1 or 0.
    Statement update = m_db.Prepare(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"Record\" = ?").arg(Table(), FlagColumn(flag)));
    for (const RecordId id : ids)
        update.Bind(1, int(on)).Bind(2, id.Number()).Execute();
    m_db.SetIndexHasChanged(true);
}

void RecordStore::Remove(const std::vector<RecordId> &ids)
{
    if (ids.empty())
        return;
    RequireUnmoved();
    Statement remove
        = m_db.Prepare(QStringLiteral("DELETE FROM %1 WHERE \"Record\" = ?").arg(Table()));
    for (const RecordId id : ids)
        remove.Bind(1, id.Number()).Execute();
    m_db.SetIndexHasChanged(true);
}

void RecordStore::Rekey(const std::vector<RecordId> &ids)
{
    // Reading first drops ids whose records are gone.
    if (!ids.empty())
        Rekey(Read(ids));
}

void RecordStore::Rekey(std::vector<IndexRecord> records)
{
    if (records.empty())
        return;
    Statement update = m_db.Prepare(
        QStringLiteral("UPDATE %1 SET \"Sort Key\" = ?, \"Page Key\" = ? WHERE \"Record\" = ?")
            .arg(Table()));
    for (IndexRecord &record : records) {
        // The stored keys are saved before MakeKeys overwrites them, so they can be compared.
        const QString sortKey = record.sortKey, pageKey = record.pageKey;
        MakeKeys(record);
        // Keys that stay as they were are not written: most often the rules did not change,
        // and rewriting a key costs the upkeep of every key index.
        if (record.sortKey == sortKey && record.pageKey == pageKey)
            continue;
        update.Bind(1, record.sortKey)
            .Bind(2, record.pageKey)
            .Bind(3, record.id.Number())
            .Execute();
    }
}

} // namespace tav
