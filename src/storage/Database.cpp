/*
 * Opens and creates index files and wraps one engine connection per file. Create and Open both end
 * in Adopt, which records the new Database in a process-wide table of weak pointers keyed by
 * canonical path. Open returns a live entry instead of opening the file again, and the destructor
 * drops the entry and closes the handle. Each new connection is configured before use. A writable
 * one also has its key indexes rebuilt when the file's recorded order version is older. Nested
 * transactions are savepoints numbered by depth.
 */
#include "storage/Database.h"

#include "storage/HeadingMatch.h"
#include "storage/KeyCollation.h"
#include "storage/SqlError.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

namespace tav {

namespace {

// Connections open in this process, by canonical file path.
QHash<QString, std::weak_ptr<Database>> &OpenConnections()
{
    // Weak pointers keep this table from holding a file open: once the last shared owner goes,
    // lock() yields null and the destructor removes the key.
    static QHash<QString, std::weak_ptr<Database>> connections;
    return connections;
}

QString CanonicalKey(const QString &path)
{
    // canonicalFilePath is empty for a path that does not exist, as in Create before the file is
    // made, so the absolute path is used then.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

quint32 BigEndian32(const QByteArray &bytes, int offset)
{
    return (quint32(quint8(bytes[offset])) << 24) | (quint32(quint8(bytes[offset + 1])) << 16)
        | (quint32(quint8(bytes[offset + 2])) << 8) | quint32(quint8(bytes[offset + 3]));
}

// Checks the file header before the engine touches the file: the engine would otherwise
// accept an empty or foreign file as a new database and write its own header into it.
bool LooksLikeIntactDatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return false;
    // The page size is two big-endian bytes, where the value 1 means 65536. Bytes 10 00 give 4096,
    // which passes the power-of-two test below.
    quint32 pageSize = (quint32(quint8(header[16])) << 8) | quint8(header[17]);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return false;
    // A cut-off file: the page count in the header is valid when the change counters agree;
    // pages still in a write-ahead log beside the file are not counted in its size.
    const quint32 pageCount = BigEndian32(header, 28);
    const bool countValid = BigEndian32(header, 24) == BigEndian32(header, 92);
    // With no log beside it, a file shorter than page count times page size has been cut off; 10
    // pages of 4096 bytes need 40960 bytes.
    if (countValid && !QFile::exists(path + QStringLiteral("-wal"))
        && file.size() < qint64(pageCount) * pageSize)
        return false;
    return true;
}

// Counting the library's memory takes a lock around every allocation it makes, and nothing
// here reads the counts. The setting only takes before the library's first use.
void ConfigureLibraryOnce()
{
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    Q_UNUSED(configured);
}

[[noreturn]] void FailOpen(sqlite3 *db, int rc)
{
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    const QString message
        = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    throw SqlError(code, message);
}

} // namespace

Database::Database(sqlite3 *db, QString path, bool readOnly)
    : m_db(db)
    , m_path(std::move(path))
    , m_readOnly(readOnly)
{
}

Database::~Database()
{
    OpenConnections().remove(CanonicalKey(m_path));
    sqlite3_close_v2(m_db);
}

std::shared_ptr<Database> Database::Adopt(sqlite3 *db, const QString &path, bool readOnly)
{
    std::shared_ptr<Database> database(
        new Database(db, QFileInfo(path).absoluteFilePath(), readOnly));
    OpenConnections().insert(CanonicalKey(path), database);
    return database;
}

std::shared_ptr<Database> Database::Create(const QString &path)
{
    if (QFileInfo::exists(path))
        throw SqlError(SQLITE_CANTOPEN, QStringLiteral("The file already exists."));
    ConfigureLibraryOnce();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        FailOpen(db, rc);
    auto database = Adopt(db, path, false);
    database->Configure(NoFlags);
    // Writes the header now, so the new file is a database even before its first table.
    database->Execute(QStringLiteral("PRAGMA user_version = %1").arg(KeyCollation::OrderVersion));
    return database;
}

std::shared_ptr<Database> Database::Open(const QString &path, int flags)
{
    // A connection already open here is returned whatever flags are asked for now, so a read-only
    // request can receive a writable connection.
    if (auto existing = OpenConnections().value(CanonicalKey(path)).lock())
        return existing;
    if (!QFileInfo::exists(path))
        throw SqlError(SQLITE_CANTOPEN, QStringLiteral("The file does not exist."));
    if (!LooksLikeIntactDatabase(path))
        throw SqlError(SQLITE_NOTADB, QStringLiteral("The file is not an index database."));
    const bool readOnly = flags & ReadOnly;
    ConfigureLibraryOnce();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
        readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK)
        FailOpen(db, rc);
    // Read the schema before anything is written, so a damaged file is refused untouched.
    const int schemaRc
        = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (schemaRc != SQLITE_OK)
        FailOpen(db, schemaRc);
    auto database = Adopt(db, path, readOnly);
    // Configuration runs only after the schema read succeeded, because for a writable file it
    // switches the journal to a write-ahead log, which writes to the file.
    database->Configure(flags);
    if (!readOnly)
        database->ReorderKeysIfOlder();
    return database;
}

void Database::Configure(int flags)
{
    // The collation and functions are registered before any statement runs, since a statement
    // naming an unregistered collation cannot be prepared.
    KeyCollation::Register(m_db);
    HeadingMatch::Register(m_db);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 2000);
    if (flags & Exclusive)
        Execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    if (!m_readOnly) {
        // A committed record survives a crash or power loss.
        Execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        Execute(QStringLiteral("PRAGMA synchronous = FULL"));
    }
    Execute(QStringLiteral("PRAGMA cache_size = -32768"));
}

void Database::ReorderKeysIfOlder()
{
    {
        // The braces end this statement before REINDEX runs, so no read is still pending on the
        // connection.
        Statement version = Prepare(QStringLiteral("PRAGMA user_version"));
        if (version.Step() && version.Int64(0) >= KeyCollation::OrderVersion)
            return;
    }
    // An index built while the key order was another would be searched in the wrong order.
    Execute(QStringLiteral("REINDEX ") + QString::fromLatin1(KeyCollation::Name));
    Execute(QStringLiteral("PRAGMA user_version = %1").arg(KeyCollation::OrderVersion));
}

void Database::RequireUnmoved() const
{
    int moved = 0;
    // Only a successful file-control call with a nonzero answer counts; if the query itself fails,
    // the file is taken as unmoved.
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        throw SqlError(SQLITE_READONLY_DBMOVED,
            QStringLiteral("The index file was deleted or moved while it was open."));
}

Statement Database::Prepare(const QString &sql)
{
    return Statement(m_db, sql);
}

void Database::Execute(const QString &sql)
{
    char *error = nullptr;
    // sqlite3_exec runs each statement in the text in turn; the first failure stops it, and the
    // error is thrown with the extended code.
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error);
        sqlite3_free(error);
        throw SqlError(sqlite3_extended_errcode(m_db), message);
    }
}

qint64 Database::LastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

qint64 Database::ChangeCount() const
{
    // The total counts changes since the connection opened and never goes down, so two readings
    // differ when a change was made through this connection between them.
    return sqlite3_total_changes64(m_db);
}

bool Database::TableExists(const QString &name)
{
    Statement query
        = Prepare(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1"));
    query.Bind(1, name);
    return query.Step();
}

QStringList Database::TableNames()
{
    Statement query = Prepare(QStringLiteral(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
        "ORDER BY name"));
    QStringList names;
    while (query.Step())
        names.append(query.Text(0));
    return names;
}

void Database::DropTable(const QString &name)
{
    Execute(QStringLiteral("DROP TABLE ") + QuoteName(name));
}

void Database::SetFlushEveryCommit(bool on)
{
    Execute(on ? QStringLiteral("PRAGMA synchronous = FULL")
               : QStringLiteral("PRAGMA synchronous = NORMAL"));
}

void Database::FlushLog()
{
    // A passive checkpoint copies what it can without waiting on readers or writers, so part of
    // the log may stay.
    Execute(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

void Database::CompactInto(const QString &newPath)
{
    if (QFileInfo::exists(newPath))
        throw SqlError(SQLITE_CANTOPEN, QStringLiteral("The target file already exists."));
    Statement vacuum = Prepare(QStringLiteral("VACUUM INTO ?1"));
    vacuum.Bind(1, newPath);
    vacuum.Execute();
}

void Database::BeginTransaction()
{
    // The outermost savepoint opens a transaction by itself and releasing it commits, so depth 1
    // is the real transaction.
    Execute(QStringLiteral("SAVEPOINT tav_%1").arg(m_depth + 1));
    ++m_depth;
}

void Database::CommitTransaction()
{
    if (m_depth == 0)
        return;
    // The depth drops only after RELEASE succeeds, so a failed commit still leaves the savepoint
    // for the Transaction destructor to roll back.
    Execute(QStringLiteral("RELEASE tav_%1").arg(m_depth));
    --m_depth;
}

void Database::RollbackTransaction()
{
    if (m_depth == 0)
        return;
    const QString name = QStringLiteral("tav_%1").arg(m_depth);
    // The depth drops first, so even when a statement below throws, the count no longer includes
    // the abandoned level. ROLLBACK TO undoes the work but keeps the savepoint open, hence the
    // RELEASE after it.
    --m_depth;
    Execute(QStringLiteral("ROLLBACK TO ") + name);
    Execute(QStringLiteral("RELEASE ") + name);
}

QString Database::QuoteName(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace tav
