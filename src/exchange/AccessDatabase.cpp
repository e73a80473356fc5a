/*
 * Reads Access databases through mdbtools. Open checks the file signature, opens the file and
 * lists its user tables. OpenTable reads one of those tables and returns an AccessTableRows that
 * yields each row as trimmed text. The library handle sits in a shared Handle that every row
 * reader also holds, so the file stays open until the database and all its readers are gone.
 */
#include "exchange/AccessDatabase.h"

#include <QFile>

#include <mdbtools.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace tav {

namespace {

// Bytes 4 to 19 of every Jet 3 and Jet 4 (and later) database.
bool HasJetSignature(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(20);
    // Both 15-byte names are compared at offset 4, and a file shorter than 20 bytes is rejected.
    return start.size() == 20
        && (start.mid(4, 15) == "Standard Jet DB" || start.mid(4, 15) == "Standard ACE DB");
}

} // namespace

struct AccessDatabase::Handle
{
    explicit Handle(MdbHandle *opened)
        : mdb(opened)
    {
    }
    // Closing happens once, when the last shared owner releases the Handle; copying is deleted so
    // that no second close can follow.
    ~Handle() { mdb_close(mdb); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    MdbHandle *mdb;
};

namespace {

// One table's rows: every column bound to a buffer the library fills row by row, as UTF-8
// text.
class AccessTableRows : public TableRows
{
public:
    AccessTableRows(std::shared_ptr<AccessDatabase::Handle> handle, MdbTableDef *table)
        : m_handle(std::move(handle))
        , m_table(table)
        , m_buffers(table->num_cols)
        , m_lengths(table->num_cols)
    {
        for (unsigned int column = 0; column < table->num_cols; ++column) {
            const auto *definition
                = static_cast<const MdbColumn *>(g_ptr_array_index(table->columns, column));
            m_names.append(QString::fromUtf8(definition->name));
            m_buffers[column].resize(MDB_BIND_SIZE);
            // The binding call numbers columns from 1. Each buffer is sized to MDB_BIND_SIZE
            // before it is bound, and the vectors are never resized afterwards.
            mdb_bind_column(table, int(column + 1), m_buffers[column].data(), &m_lengths[column]);
        }
        mdb_rewind_table(table);
    }
    // The table definition is freed in the destructor body, before m_handle is released, so the
    // database is still open while the definition is freed.
    ~AccessTableRows() override { mdb_free_tabledef(m_table); }
    AccessTableRows(const AccessTableRows &) = delete;
    AccessTableRows &operator=(const AccessTableRows &) = delete;

    QStringList FieldNames() const override { return m_names; }
    qint64 RowCount() const override { return m_table->num_rows; }
    qint64 RowsRead() const override { return m_rowsRead; }

    bool NextRow(QStringList &row) override
    {
        if (!mdb_fetch_row(m_table))
            return false;
        ++m_rowsRead;
        row.clear();
        for (std::size_t column = 0; column < m_buffers.size(); ++column) {
            // A value the library left unset (a null) has length 0.
            const qsizetype length = std::clamp<qsizetype>(m_lengths[column], 0, MDB_BIND_SIZE - 1);
            row.append(QString::fromUtf8(m_buffers[column].data(), length).trimmed());
        }
        return true;
    }

private:
    std::shared_ptr<AccessDatabase::Handle> m_handle;
    MdbTableDef *m_table;
    std::vector<QByteArray> m_buffers;
    std::vector<int> m_lengths;
    QStringList m_names;
    qint64 m_rowsRead = 0;
};

} // namespace

AccessDatabase::AccessDatabase() = default;

AccessDatabase::~AccessDatabase() = default;

AccessDatabase::OpenResult AccessDatabase::Open(const QString &path)
{
    // Earlier state is dropped first, so a failed open leaves no tables listed. TablesUnreadable
    // keeps the handle but leaves the table list empty.
    m_handle.reset();
    m_userTables.clear();
    if (!HasJetSignature(path))
        return OpenResult::NotADatabase;
    MdbHandle *mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!mdb)
        return OpenResult::NotADatabase;
    m_handle = std::make_shared<Handle>(mdb);
    if (!mdb_read_catalog(mdb, MDB_TABLE))
        return OpenResult::TablesUnreadable;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        const auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE
            && mdb_is_user_table(const_cast<MdbCatalogEntry *>(entry)))
            m_userTables.append(QString::fromUtf8(entry->object_name));
    }
    return OpenResult::Opened;
}

std::unique_ptr<TableRows> AccessDatabase::OpenTable(const QString &name) const
{
    // Only names that Open listed as user tables can be opened; any other name, or a database that
    // was never opened, gives null.
    if (!m_handle || !m_userTables.contains(name))
        return nullptr;
    MdbHandle *mdb = m_handle->mdb;
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type != MDB_TABLE || QString::fromUtf8(entry->object_name) != name)
            continue;
        MdbTableDef *table = mdb_read_table(entry);
        if (!table)
            return nullptr;
        // Columns must be read before AccessTableRows binds them. On failure the definition is
        // freed here, because no reader will own it.
        if (!mdb_read_columns(table)) {
            mdb_free_tabledef(table);
            return nullptr;
        }
        return std::make_unique<AccessTableRows>(m_handle, table);
    }
    return nullptr;
}

} // namespace tav
