/*
 * Copies whatever can still be read from a damaged index file into a new file and lists in a
 * SalvageReport what was lost. Salvage opens the source read-only, reads its schema list and
 * creates the target. Inside one transaction it recreates each user table and copies its rows
 * through CopyRows, whose TableReader steps over unreadable stretches of row ids. The sequence
 * counters follow, then the other schema entries that have SQL, such as indexes. A cancel returns
 * before the commit, so the rows already written are rolled back.
 */
#include "storage/DatabaseSalvage.h"

#include "storage/Database.h"
#include "storage/Interaction.h"
#include "storage/KeyCollation.h"
#include "storage/SqlError.h"

#include <QFile>

#include <sqlite3.h>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

struct ConnectionCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using RawStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The smallest row id, so reading after it starts at the first row; a stretch starting here is
// reported as the rows "before" the resume point.
constexpr qint64 BeforeFirstRow = std::numeric_limits<qint64>::min();
constexpr qint64 AfterLastRow = std::numeric_limits<qint64>::max();
constexpr int RowsPerCancelCheck = 256;

[[noreturn]] void Fail(sqlite3 *db)
{
    throw SqlError(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

RawStatement Prepare(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(db);
    }
    return RawStatement(statement);
}

struct SchemaEntry
{
    QString type;
    QString name;
    QString sql;
};

// Reads the source's rows of one table in row-id order, resuming after damage.
class TableReader
{
public:
    // The row id comes first, so column 0 is the id and the table's own values start at column 1.
    TableReader(sqlite3 *source, const QString &table)
        : m_rows(Prepare(source,
            u"SELECT rowid, * FROM "_s + Database::QuoteName(table)
                + u" WHERE rowid > ?1 ORDER BY rowid"_s))
    {
    }

    sqlite3_stmt *Rows() const { return m_rows.get(); }
    int ValueCount() const { return sqlite3_column_count(m_rows.get()) - 1; }

    // Positions on the first row after rowId; SQLITE_ROW, SQLITE_DONE or an error code.
    int StartAfter(qint64 rowId)
    {
        sqlite3_reset(m_rows.get());
        sqlite3_bind_int64(m_rows.get(), 1, rowId);
        return sqlite3_step(m_rows.get());
    }

    // The first row id after lastGood from which reading works again, or none when every
    // later row is unreadable or there is none. The damaged stretch is jumped over in
    // doubling steps, then narrowed down so that no readable row after it is skipped.
    std::optional<qint64> ResumePoint(qint64 lastGood)
    {
        // A probe works when stepping to the first row after it succeeds or finds the end.
        const auto readable = [this](qint64 after) {
            const int rc = StartAfter(after);
            return rc == SQLITE_ROW || rc == SQLITE_DONE;
        };
        qint64 failing = lastGood;
        std::optional<qint64> working;
        // Example: lastGood is 100 and rows up to 140 are unreadable. Probes after 101, 102, 104
        // and so on up to 132 fail, and the probe after 164 works. Halving between 132 and 164
        // ends at failing 139 and working 140, since reading after 139 still meets row 140.
        for (int power = 0; power < 63 && !working; ++power) {
            const qint64 step = qint64(1) << power;
            if (lastGood > AfterLastRow - step)
                break;
            if (readable(lastGood + step))
                working = lastGood + step;
            else
                failing = lastGood + step;
        }
        if (!working)
            return std::nullopt;
        while (*working - failing > 1) {
            const qint64 middle = failing + (*working - failing) / 2;
            if (readable(middle))
                working = middle;
            else
                failing = middle;
        }
        // The reader is left on the first row after the stretch, and that row's id is returned, so
        // the caller reads it next.
        if (StartAfter(*working) != SQLITE_ROW)
            return std::nullopt;
        return sqlite3_column_int64(m_rows.get(), 0);
    }

private:
    RawStatement m_rows;
};

QString Stretch(const QString &table, qint64 after, std::optional<qint64> before)
{
    QString text = table + u": "_s;
    if (after == BeforeFirstRow)
        return text + (before ? u"the rows before "_s + QString::number(*before) : u"every row"_s);
    text += u"the rows after "_s + QString::number(after);
    return before ? text + u" and before "_s + QString::number(*before) : text;
}

// Copies every readable row of table; false when cancelled.
bool CopyRows(
    sqlite3 *source, Database &target, const QString &table, SalvageReport &report, Interaction &ui)
{
    TableReader reader(source, table);
    const int count = reader.ValueCount();
    QString placeholders;
    for (int i = 1; i <= count; ++i)
        placeholders += (i > 1 ? u",?"_s : u"?"_s) + QString::number(i);
    RawStatement insert = Prepare(target.Handle(),
        u"INSERT INTO "_s + Database::QuoteName(table) + u" VALUES ("_s + placeholders + u")"_s);

    qint64 last = BeforeFirstRow;
    int rc = reader.StartAfter(last);
    for (qint64 copied = 0;; ++copied) {
        if (rc == SQLITE_DONE)
            return true;
        // After a failed step, the stretch from the last copied id to the resume point is
        // reported; with no resume point the rest of the table is given up.
        if (rc != SQLITE_ROW) {
            const std::optional<qint64> resume = reader.ResumePoint(last);
            report.unreadable.append(Stretch(table, last, resume));
            if (!resume)
                return true;
            rc = SQLITE_ROW; // the reader stands on the resumed row
        }
        // copied starts at 0, so the first check comes before any row is written and then one
        // comes every 256 rows.
        if (copied % RowsPerCancelCheck == 0 && ui.CancelRequested())
            return false;
        sqlite3_stmt *row = reader.Rows();
        last = sqlite3_column_int64(row, 0);
        for (int i = 0; i < count; ++i)
            sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(row, i + 1));
        // A row the target refuses is reported and skipped, and the copy goes on.
        if (sqlite3_step(insert.get()) == SQLITE_DONE)
            ++report.rowsCopied;
        else
            report.unreadable.append(
                table + u": row "_s + QString::number(last) + u" could not be written"_s);
        sqlite3_reset(insert.get());
        sqlite3_clear_bindings(insert.get());
        rc = sqlite3_step(row);
    }
}

std::vector<SchemaEntry> ReadSchema(sqlite3 *source, SalvageReport &report)
{
    RawStatement schema
        = Prepare(source, u"SELECT type, name, sql FROM sqlite_schema ORDER BY rowid"_s);
    std::vector<SchemaEntry> entries;
    const auto text = [&schema](int column) {
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(schema.get(), column)));
    };
    for (;;) {
        const int rc = sqlite3_step(schema.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            // If not even the first entry can be read, the call throws; otherwise the list ends
            // where reading stopped, and the report names the last entry read.
            if (entries.empty())
                Fail(source);
            report.unreadable.append(u"the list of tables, after "_s + entries.back().name);
            break;
        }
        entries.push_back({ text(0), text(1), text(2) });
    }
    return entries;
}

// The counters of automatic row numbers, so new rows go on from where they were.
void CopySequences(sqlite3 *source, Database &target)
{
    // The counter table exists in the target only when a recreated table used AUTOINCREMENT.
    if (!target.TableExists(u"sqlite_sequence"_s))
        return;
    try {
        RawStatement read = Prepare(source, u"SELECT name, seq FROM sqlite_sequence"_s);
        // max keeps the higher of the counter the copied rows pushed up and the one the source
        // had.
        Statement raise
            = target.Prepare(u"UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = ?2"_s);
        while (sqlite3_step(read.get()) == SQLITE_ROW) {
            raise.Bind(1, sqlite3_column_int64(read.get(), 1))
                .Bind(2,
                    QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(read.get(), 0))))
                .Execute();
        }
    } catch (const SqlError &) {
        // The counters then start after the highest row copied, which is as good.
    }
}

} // namespace

SalvageReport DatabaseSalvage::Salvage(
    const QString &sourcePath, const QString &targetPath, Interaction &ui)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(
        QFile::encodeName(sourcePath).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Connection source(raw);
    if (rc != SQLITE_OK)
        Fail(raw);
    // The key collation is registered so that source tables and indexes naming it can be read.
    KeyCollation::Register(raw);
    sqlite3_extended_result_codes(raw, 1);

    SalvageReport report;
    const std::vector<SchemaEntry> schema = ReadSchema(raw, report);
    // Create refuses an existing target, so the salvage never writes over a file.
    const std::shared_ptr<Database> target = Database::Create(targetPath);
    Transaction transaction(*target);
    ui.Progress(0);
    qint64 done = 0;
    for (const SchemaEntry &entry : schema) {
        // Only user tables are made in this pass; engine tables such as sqlite_sequence appear
        // with the tables that need them.
        if (entry.type != u"table"_s || entry.name.startsWith(u"sqlite_"_s))
            continue;
        try {
            target->Execute(entry.sql);
        } catch (const SqlError &) {
            report.unreadable.append(entry.name + u": the table could not be made again"_s);
            continue;
        }
        try {
            if (!CopyRows(raw, *target, entry.name, report, ui)) {
                report.cancelled = true;
                return report;
            }
        } catch (const SqlError &) {
            // A table that fails as a whole, for example when its select cannot be prepared, is
            // reported lost, and the other tables go on.
            report.unreadable.append(entry.name + u": every row"_s);
        }
        ui.Progress(++done);
    }
    CopySequences(raw, *target);
    for (const SchemaEntry &entry : schema) {
        // Entries without SQL, such as indexes the engine made for keys, come with their tables
        // and are skipped.
        if (entry.type == u"table"_s || entry.sql.isEmpty())
            continue;
        try {
            target->Execute(entry.sql);
        } catch (const SqlError &) {
            report.unreadable.append(entry.name + u": could not be made again"_s);
        }
    }
    transaction.Commit();
    return report;
}

} // namespace tav
