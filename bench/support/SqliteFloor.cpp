/*
 * Measures what SQLite costs on its own, through its C interface, for three jobs. The first is a
 * sorted read through a covering index built in a scratch copy. The second is a copy of every row
 * between two index files, followed by building key indexes. The third is a substring count with
 * instr. A small Connection owns each sqlite3 handle, with the key collation registered.
 * Statements are prepared from the Connection and finalized by the caller before the connection
 * goes out of scope.
 */
#include "bench/support/SqliteFloor.h"

#include "bench/support/BenchReport.h"
#include "storage/IndexData.h"
#include "storage/KeyCollation.h"

#include <QFile>

#include <sqlite3.h>

namespace tav::bench {

namespace {

// An open connection with the key collation, closed when it goes.
class Connection
{
public:
    explicit Connection(const QString &path)
    {
        // The key collation is registered only when the open succeeds.
        if (sqlite3_open_v2(
                QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK)
            KeyCollation::Register(m_db);
    }
    // sqlite3_close_v2 accepts a handle that still has unfinalized statements and releases it once
    // they are finalized.
    ~Connection() { sqlite3_close_v2(m_db); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool Run(const QString &sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt *Prepare(const QString &sql)
    {
        sqlite3_stmt *statement = nullptr;
        // On a failed prepare the statement stays null, which InstrScan checks for.
        sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr);
        return statement;
    }

private:
    sqlite3 *m_db = nullptr;
};

QString Table()
{
    // The name is double-quoted so it may hold spaces.
    return QStringLiteral("\"") + IndexData::IndexTableName + QStringLiteral("\"");
}

} // namespace

double SqliteFloor::SortedRead(const QString &path)
{
    // The covering index is built in a copy so the measured file keeps only its own indexes; a
    // leftover copy is removed first because QFile::copy does not overwrite.
    const QString copy = path + QStringLiteral(".floor");
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return 0;
    double seconds = 0;
    {
        Connection db(copy);
        // Building the index comes before start, so its cost stays out of the figure.
        db.Run(QStringLiteral("CREATE INDEX covering ON %1 (\"Sort Key\", \"Page Key\", "
                              "\"Record\", \"Entry\", \"Page\")")
                   .arg(Table()));
        sqlite3_stmt *read = db.Prepare(
            QStringLiteral("SELECT \"Record\", \"Entry\", \"Page\" FROM %1 INDEXED BY covering "
                           "ORDER BY \"Sort Key\", \"Page Key\", \"Record\"")
                .arg(Table()));
        const Clock::time_point start = Clock::now();
        qint64 bytes = 0;
        while (sqlite3_step(read) == SQLITE_ROW) {
            // Adding the record number and the byte lengths makes SQLite produce every selected
            // column, and the total decides below whether anything was read.
            bytes += sqlite3_column_int64(read, 0) + sqlite3_column_bytes(read, 1)
                + sqlite3_column_bytes(read, 2);
        }
        // An empty table, or a null statement whose first step fails, gives 0 seconds rather than
        // the time of an empty loop.
        seconds = bytes > 0 ? BenchReport::SecondsSince(start) : 0;
        sqlite3_finalize(read);
    }
    QFile::remove(copy);
    return seconds;
}

double SqliteFloor::BulkInsert(const QString &source, const QString &target)
{
    int status = 0;
    if (!IndexData::CreateIndexDatabase(target, status))
        return 0;
    Connection from(source);
    Connection to(target);
    // The two named indexes are dropped so the inserts do not maintain them; the two indexes built
    // after the commit take their place inside the timed span.
    to.Run(QStringLiteral("DROP INDEX \"%1 Sorted\"").arg(IndexData::IndexTableName));
    to.Run(QStringLiteral("DROP INDEX \"%1 Page Order\"").arg(IndexData::IndexTableName));
    sqlite3_stmt *read = from.Prepare(QStringLiteral(
        "SELECT \"Entry\", \"Page\", \"Sort Key\", \"Page Key\", \"DateCreated\", \"DateEdited\", "
        "\"Owner\", \"Editor\" FROM %1")
                                          .arg(Table()));
    sqlite3_stmt *insert = to.Prepare(
        QStringLiteral("INSERT INTO %1 (\"Entry\", \"Page\", \"Sort Key\", \"Page Key\", "
                       "\"DateCreated\", \"DateEdited\", \"Owner\", \"Editor\") "
                       "VALUES (?,?,?,?,?,?,?,?)")
            .arg(Table()));
    const Clock::time_point start = Clock::now();
    // One transaction around all inserts, so rows are not committed one by one.
    to.Run(QStringLiteral("BEGIN"));
    while (sqlite3_step(read) == SQLITE_ROW) {
        for (int column = 0; column < 8; ++column) {
            // SQLITE_STATIC is enough here: the text of read's current row stays valid until read
            // is stepped again, and insert is stepped before that. Every column, dates included,
            // is copied as text.
            sqlite3_bind_text(insert, column + 1,
                reinterpret_cast<const char *>(sqlite3_column_text(read, column)),
                sqlite3_column_bytes(read, column), SQLITE_STATIC);
        }
        sqlite3_step(insert);
        // Reset keeps the bindings, and the next row rebinds all eight before stepping.
        sqlite3_reset(insert);
    }
    to.Run(QStringLiteral("COMMIT"));
    to.Run(QStringLiteral("CREATE INDEX keys ON %1 (\"Sort Key\", \"Page Key\")").arg(Table()));
    to.Run(QStringLiteral("CREATE INDEX pages ON %1 (\"Page Key\")").arg(Table()));
    const double seconds = BenchReport::SecondsSince(start);
    sqlite3_finalize(read);
    sqlite3_finalize(insert);
    return seconds;
}

double SqliteFloor::InstrScan(const QString &path, const QString &word, qint64 &matches)
{
    Connection db(path);
    sqlite3_stmt *scan = db.Prepare(QStringLiteral("SELECT count(*) FROM ") + Table()
        + QStringLiteral(" WHERE instr([Entry], ?1) > 0 OR instr([Page], ?1) > 0"));
    if (!scan)
        return 0;
    const QByteArray utf8 = word.toUtf8();
    // SQLITE_STATIC holds because utf8 outlives the single step and the finalize.
    sqlite3_bind_text(scan, 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_STATIC);
    const Clock::time_point start = Clock::now();
    // count(*) yields one row on success; a failed step leaves matches at 0.
    matches = sqlite3_step(scan) == SQLITE_ROW ? sqlite3_column_int64(scan, 0) : 0;
    const double seconds = BenchReport::SecondsSince(start);
    sqlite3_finalize(scan);
    return seconds;
}

} // namespace tav::bench
