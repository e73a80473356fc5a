#pragma once

#include "storage/Statement.h"

#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

namespace tav {

// One open index database file. Every cursor and configuration object on the same file in
// this process shares one connection, so a transaction begun through one of them covers the
// writes of all of them and none blocks another.
class Database
{
public:
    enum OpenFlag { NoFlags = 0, Exclusive = 1, ReadOnly = 2 };

    // Creates a new, empty database; throws SqlError when the file exists or cannot be made.
    static std::shared_ptr<Database> Create(const QString &path);
    // Opens an existing database, or returns the connection already open on that file.
    // A file that is not an intact database is refused (SqlError) without being written to.
    static std::shared_ptr<Database> Open(const QString &path, int flags = NoFlags);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &Path() const { return m_path; }
    bool IsReadOnly() const { return m_readOnly; }
    // Throws SqlError when the file was deleted or moved away while open. Writes would
    // still succeed then, into a file that is gone once the connection closes.
    void RequireUnmoved() const;

    Statement Prepare(const QString &sql);
    void Execute(const QString &sql);
    qint64 LastInsertId() const;
    // Rows inserted, changed or deleted through this connection so far: a cheap way for a
    // cache of rows to tell that it may be stale.
    qint64 ChangeCount() const;

    bool TableExists(const QString &name);
    QStringList TableNames();
    void DropTable(const QString &name);

    // Writes a compacted copy to newPath (which must not exist).
    void CompactInto(const QString &newPath);

    // Whether every commit waits until it is on disk (the default) or only until the log
    // has it; a bulk write may defer the flushes and make up for them with FlushLog.
    void SetFlushEveryCommit(bool on);
    // Writes what the log holds into the file, as far as no reader stands in the way.
    void FlushLog();

    // Nested transactions: only the outermost commit makes the work durable. Use the RAII
    // Transaction where a scope fits.
    void BeginTransaction();
    void CommitTransaction();
    void RollbackTransaction();
    int TransactionDepth() const { return m_depth; }

    // Set by every write of a record field; kept with the connection because both record
    // cursors of an open index write through it.
    bool IndexHasChanged() const { return m_indexHasChanged; }
    void SetIndexHasChanged(bool changed) { m_indexHasChanged = changed; }

    // Quotes an identifier (a table or field name from this program, never user text).
    static QString QuoteName(const QString &name);

    sqlite3 *Handle() const { return m_db; }

private:
    Database(sqlite3 *db, QString path, bool readOnly);
    static std::shared_ptr<Database> Adopt(sqlite3 *db, const QString &path, bool readOnly);
    void Configure(int flags);
    // Rebuilds the indexes over key columns of a file written under an older key order.
    void ReorderKeysIfOlder();

    sqlite3 *m_db;
    QString m_path;
    bool m_readOnly;
    int m_depth = 0;
    bool m_indexHasChanged = false;
};

// Commits on Commit(); rolls back when left without it, so nothing is half-written.
class Transaction
{
public:
    explicit Transaction(Database &db)
        : m_db(db)
    {
        m_db.BeginTransaction();
    }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_db.RollbackTransaction();
            } catch (...) {
                // Nothing more can be done while unwinding.
            }
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void Commit()
    {
        m_db.CommitTransaction();
        m_done = true;
    }

private:
    Database &m_db;
    bool m_done = false;
};

} // namespace tav
