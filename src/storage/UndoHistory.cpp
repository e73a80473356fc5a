/*
 * Keeps an index's undo history as rows of SQLite session changesets in one table, and plays them
 * back. Add stores a recorded changeset as the newest step, dropping the undone steps and the
 * steps beyond the depth. Undo and Redo find their step through NextUndo or NextRedo and hand it
 * to Apply. Apply checks the table, applies the changes (inverted for an undo) with a conflict
 * handler that lets through only differences in working columns, rebuilds the keys of the touched
 * records and marks the step, all in one transaction. The engine's result code becomes an Outcome
 * status, or a thrown SqlError when trying again may work.
 */
#include "storage/UndoHistory.h"

#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/KeyIndexes.h"
#include "storage/RecordStore.h"
#include "storage/SqlError.h"
#include "storage/StoredFields.h"

#include <QCryptographicHash>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace tav {

const QString UndoHistory::TableName = QStringLiteral("Undo History");

namespace {

// Times are stored as text in this format and parsed back with it. A stored time in any other form
// reads as an invalid QDateTime.
const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The column names in table order. DropIfDamaged compares table_info against this list, so any
// change to Create must be made here too.
const QStringList &Columns()
{
    static const QStringList names = { QStringLiteral("Step"), QStringLiteral("Time"),
        QStringLiteral("Description"), QStringLiteral("Records"), QStringLiteral("Changes"),
        QStringLiteral("Checksum"), QStringLiteral("Undone") };
    return names;
}

QString Table()
{
    return Database::QuoteName(UndoHistory::TableName);
}

// Compares two values as a changeset holds them: first the storage type, then the contents, byte
// for byte for text and blobs. Two null pointers are equal, and one null pointer never matches a
// value. Integer 1 and float 1.0 differ because their types differ.
bool SameValue(sqlite3_value *a, sqlite3_value *b)
{
    if (!a || !b)
        return a == b;
    const int type = sqlite3_value_type(a);
    if (type != sqlite3_value_type(b))
        return false;
    switch (type) {
    case SQLITE_NULL:
        return true;
    case SQLITE_INTEGER:
        return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    case SQLITE_FLOAT:
        return sqlite3_value_double(a) == sqlite3_value_double(b);
    default: {
        // An empty text or blob has no bytes to point at, and memcmp may not be given null.
        const int size = sqlite3_value_bytes(a);
        return size == sqlite3_value_bytes(b)
            && (size == 0 || std::memcmp(sqlite3_value_blob(a), sqlite3_value_blob(b), size) == 0);
    }
    }
}

// Columns that change without a step: the keys are rewritten by every resort under new
// rules, and the selection marks follow the user's selection. A step whose records differ
// from what it expects only there still applies; the keys are made again afterwards.
bool IsWorkingColumn(int column)
{
    static const QStringList names
        = { QStringLiteral("Sort Key"), QStringLiteral("Page Key"), QStringLiteral("Selected") };
    return names.contains(IndexData::FieldName(column));
}

// Reports whether every column outside the working columns still holds the value the change
// expects. Columns for which the change carries no old value are skipped.
bool OnlyWorkingColumnsDiffer(sqlite3_changeset_iter *change)
{
    const char *table = nullptr;
    int columns = 0, operation = 0, indirect = 0;
    sqlite3changeset_op(change, &table, &columns, &operation, &indirect);
    for (int column = 0; column < columns; ++column) {
        if (IsWorkingColumn(column))
            continue;
        sqlite3_value *expected = nullptr;
        sqlite3_value *current = nullptr;
        if (sqlite3changeset_old(change, column, &expected) != SQLITE_OK || !expected)
            continue; // a column the change leaves alone
        // A current value that cannot be read counts as a difference, so the step is refused.
        if (sqlite3changeset_conflict(change, column, &current) != SQLITE_OK
            || !SameValue(expected, current))
            return false;
    }
    return true;
}

// Serves as the conflict handler for sqlite3changeset_apply. A DATA conflict (the row exists but
// differs from the change's old values) is overwritten only when the difference lies in working
// columns. Every other conflict, such as a missing row or a broken constraint, aborts the whole
// apply, which then returns SQLITE_ABORT.
int OnConflict(void *, int kind, sqlite3_changeset_iter *change)
{
    if (kind == SQLITE_CHANGESET_DATA && OnlyWorkingColumnsDiffer(change))
        return SQLITE_CHANGESET_REPLACE;
    return SQLITE_CHANGESET_ABORT;
}

// Record, Entry, Page, Sort Key, Page Key, the flags, the dates and the initials.
constexpr int RecordsTableColumns = 12;
// These are the column positions in a records row as RekeyApplied reads them: 0 is the record id,
// 1 Entry, 2 Page, 3 Sort Key and 4 Page Key.
constexpr int EntryColumn = 1;
constexpr int PageColumn = 2;

// Returns null when the change holds no new value for the column. An update carries new values
// only for the columns it sets, and a delete carries none.
sqlite3_value *NewValue(sqlite3_changeset_iter *change, int column)
{
    sqlite3_value *value = nullptr;
    sqlite3changeset_new(change, column, &value);
    return value;
}

// A null pointer gives an empty string. The text is fetched before its byte count, so the count is
// that of the UTF-8 form.
QString ValueText(sqlite3_value *value)
{
    if (!value)
        return {};
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// Keys are made from Entry and Page alone: a change of flags, dates or initials (Mark,
// Delete) leaves them as they are.
bool KeyTextsMayChange(sqlite3_changeset_iter *change, int operation, int columns)
{
    // Only an update of a full records row can be judged; an insert, or a row of any other width,
    // is taken as possibly changing keys. Example: an update that sets only a flag has no new
    // Entry or Page, so this returns false.
    if (operation != SQLITE_UPDATE || columns != RecordsTableColumns)
        return true;
    return NewValue(change, EntryColumn) || NewValue(change, PageColumn);
}

// An MD5 of the stored changes is kept beside them, so that ApplyStep can reject damaged bytes
// before the engine parses them.
QByteArray Checksum(const QByteArray &changeset)
{
    return QCryptographicHash::hash(changeset, QCryptographicHash::Md5);
}

// A changeset as the engine's functions take it.
struct Blob
{
    // Borrows the array's bytes without copying them, so a Blob must not outlive its QByteArray.
    // The size is narrowed to the int that the engine's functions take.
    explicit Blob(const QByteArray &bytes)
        : size(static_cast<int>(bytes.size()))
        , data(const_cast<char *>(bytes.constData()))
    {
    }
    int size;
    void *data;
};

} // namespace

UndoHistory::UndoHistory(Database &db)
    : m_db(db)
{
}

// Makes the table when it is absent and leaves any existing table as it is. Add calls this first,
// so the first step creates the history.
void UndoHistory::Create()
{
    m_db.Execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 ("
                                "\"Step\" INTEGER PRIMARY KEY, "
                                "\"Time\" TEXT NOT NULL, "
                                "\"Description\" TEXT NOT NULL, "
                                "\"Records\" INTEGER NOT NULL, "
                                "\"Changes\" BLOB NOT NULL, "
                                "\"Checksum\" BLOB NOT NULL, "
                                "\"Undone\" INTEGER NOT NULL DEFAULT 0)")
                     .arg(Table()));
}

// Returns false when there is no table. The table is dropped when its columns differ from
// Columns() in name or order, when a row holds a non-blob Changes or a non-integer Records or
// Undone, or when the table cannot be queried at all.
bool UndoHistory::DropIfDamaged()
{
    if (!m_db.TableExists(TableName))
        return false;
    QStringList columns;
    bool readable = true;
    try {
        Statement info = m_db.Prepare(QStringLiteral("PRAGMA table_info(%1)").arg(Table()));
        while (info.Step())
            columns.append(info.Text(1));
        // The rows must read as steps: numbers, texts and changes where they belong.
        Statement rows = m_db.Prepare(
            QStringLiteral("SELECT count(*) FROM %1 WHERE typeof(\"Changes\") <> 'blob' "
                           "OR typeof(\"Records\") <> 'integer' OR typeof(\"Undone\") <> 'integer'")
                .arg(Table()));
        // A count query yields a row even on an empty table, so only a column mismatch or a
        // non-zero count of bad rows makes the table unreadable.
        readable = columns == Columns() && rows.Step() && rows.Int64(0) == 0;
    } catch (const SqlError &) {
        readable = false;
    }
    if (readable)
        return false;
    m_db.DropTable(TableName);
    return true;
}

// Runs in one transaction, so a failure leaves the history as it was. Example with depth 200: a
// new step numbered 350 makes the trim delete every step up to 150, keeping 151 to 350. A depth
// below 1 counts as 1 and keeps only the new step.
qint64 UndoHistory::Add(const QString &description, const QByteArray &changeset, int depth)
{
    Create();
    Transaction transaction(m_db);
    m_db.Execute(QStringLiteral("DELETE FROM %1 WHERE \"Undone\" <> 0").arg(Table()));
    Statement insert = m_db.Prepare(
        QStringLiteral("INSERT INTO %1 (\"Time\", \"Description\", \"Records\", \"Changes\", "
                       "\"Checksum\", \"Undone\") VALUES (?1, ?2, ?3, ?4, ?5, 0)")
            .arg(Table()));
    // Records holds the number of rows the changeset touches, as RecordsOf counts them; an
    // unreadable changeset stores 0.
    insert.Bind(1, QDateTime::currentDateTime().toString(TimeFormat))
        .Bind(2, description)
        .Bind(3, static_cast<qint64>(RecordsOf(changeset).size()))
        .BindBlob(4, changeset)
        .BindBlob(5, Checksum(changeset));
    insert.Execute();
    // Step is the INTEGER PRIMARY KEY, so this is the number the new row was given.
    const qint64 number = m_db.LastInsertId();
    Statement trim
        = m_db.Prepare(QStringLiteral("DELETE FROM %1 WHERE \"Step\" <= ?1").arg(Table()));
    trim.Bind(1, number - std::max(depth, 1));
    trim.Execute();
    transaction.Commit();
    return number;
}

// The condition is pasted into the query as it stands, and only the first row is read. Returns
// nothing when the table is missing or no row matches.
std::optional<UndoStep> UndoHistory::StepWhere(const QString &condition)
{
    if (!m_db.TableExists(TableName))
        return std::nullopt;
    Statement query = m_db.Prepare(
        QStringLiteral("SELECT \"Step\", \"Time\", \"Description\", \"Records\", \"Undone\" "
                       "FROM %1 %2")
            .arg(Table(), condition));
    if (!query.Step())
        return std::nullopt;
    return UndoStep { query.Int64(0), QDateTime::fromString(query.Text(1), TimeFormat),
        query.Text(2), query.Int64(3), query.Int64(4) != 0 };
}

// Undo marks the newest step that is not undone, Redo clears the oldest undone step, and Add
// deletes every undone step. Together these keep the undone steps in a run above all the others.
std::optional<UndoStep> UndoHistory::NextUndo()
{
    return StepWhere(QStringLiteral("WHERE \"Undone\" = 0 ORDER BY \"Step\" DESC LIMIT 1"));
}

std::optional<UndoStep> UndoHistory::NextRedo()
{
    // The oldest undone step is the one undone last, so it is the next one to redo.
    return StepWhere(QStringLiteral("WHERE \"Undone\" <> 0 ORDER BY \"Step\" LIMIT 1"));
}

QList<UndoStep> UndoHistory::Steps()
{
    QList<UndoStep> steps;
    if (!m_db.TableExists(TableName))
        return steps;
    Statement query = m_db.Prepare(
        QStringLiteral("SELECT \"Step\", \"Time\", \"Description\", \"Records\", \"Undone\" "
                       "FROM %1 ORDER BY \"Step\"")
            .arg(Table()));
    while (query.Step())
        steps.append({ query.Int64(0), QDateTime::fromString(query.Text(1), TimeFormat),
            query.Text(2), query.Int64(3), query.Int64(4) != 0 });
    return steps;
}

// Sums only the lengths of the Changes blobs. coalesce makes an empty table give 0 rather than
// null.
qint64 UndoHistory::StoredBytes()
{
    if (!m_db.TableExists(TableName))
        return 0;
    Statement query = m_db.Prepare(
        QStringLiteral("SELECT coalesce(sum(length(\"Changes\")), 0) FROM %1").arg(Table()));
    return query.Step() ? query.Int64(0) : 0;
}

UndoHistory::Outcome UndoHistory::Undo(Sorting &sorting)
{
    return Apply(true, sorting);
}

UndoHistory::Outcome UndoHistory::Redo(Sorting &sorting)
{
    return Apply(false, sorting);
}

// Returns NothingToDo with an empty step when there is nothing to apply. The transaction commits
// only on SQLITE_OK, so the changes and the new mark are committed together or not at all.
UndoHistory::Outcome UndoHistory::Apply(bool backwards, Sorting &sorting)
{
    Outcome outcome;
    if (DropIfDamaged()) {
        outcome.status = Status::Damaged;
        return outcome;
    }
    const std::optional<UndoStep> step = backwards ? NextUndo() : NextRedo();
    if (!step)
        return outcome;
    outcome.step = *step;

    int rc = SQLITE_OK;
    {
        Transaction transaction(m_db);
        QByteArray applied;
        {
            // The suspension is given the step's record count and ends when this block is left,
            // after rekeying and before the records are listed and the step is marked.
            const KeyIndexes::Suspension suspension(m_db, IndexData::IndexTableName, step->records);
            rc = ApplyStep(*step, backwards, applied);
            if (rc == SQLITE_OK)
                RekeyApplied(applied, sorting);
        }
        // The records are read from the changes actually applied, which for an undo are the
        // inverse. They are filled in even when the apply failed.
        outcome.records = RecordsOf(applied);
        if (rc == SQLITE_OK) {
            Statement mark = m_db.Prepare(
                QStringLiteral("UPDATE %1 SET \"Undone\" = ?1 WHERE \"Step\" = ?2").arg(Table()));
            mark.Bind(1, backwards ? 1 : 0).Bind(2, step->number);
            mark.Execute();
            transaction.Commit();
        }
    }
    // The low byte strips extended result codes, so for example SQLITE_CONSTRAINT_UNIQUE is
    // handled as SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_OK:
        // The index is flagged as changed only after a commit.
        m_db.SetIndexHasChanged(true);
        outcome.status = Status::Done;
        break;
    case SQLITE_ABORT:
    case SQLITE_CONSTRAINT:
        outcome.status = Status::Conflict;
        break;
    case SQLITE_CORRUPT:
        // A step that cannot be read makes every older one unreachable: the history goes,
        // the records stay as they are.
        m_db.DropTable(TableName);
        outcome.status = Status::Damaged;
        break;
    default:
        // A full disk or a file gone: the history is sound, the step can be tried again.
        throw SqlError(rc, QStringLiteral("The step could not be applied."));
    }
    return outcome;
}

// The blob is read only when its checksum matches. A changeset that names no records is then
// refused, which covers a missing row, a bad checksum and bytes the engine cannot parse. For an
// undo the changes are inverted: inserts become deletes, and old and new values swap.
int UndoHistory::ApplyStep(const UndoStep &step, bool backwards, QByteArray &applied)
{
    QByteArray changeset;
    {
        Statement read = m_db.Prepare(
            QStringLiteral("SELECT \"Changes\", \"Checksum\" FROM %1 WHERE \"Step\" = ?1")
                .arg(Table()));
        read.Bind(1, step.number);
        // The engine's reader is not made for changes that were damaged on disk: it can
        // loop over them for minutes. What does not match its checksum is never read.
        if (read.Step() && Checksum(read.Blob(0)) == read.Blob(1))
            changeset = read.Blob(0);
    }
    if (RecordsOf(changeset).empty())
        return SQLITE_CORRUPT;
    if (backwards) {
        Blob forward(changeset);
        int size = 0;
        void *inverted = nullptr;
        const int rc = sqlite3changeset_invert(forward.size, forward.data, &size, &inverted);
        if (rc == SQLITE_OK)
            changeset = QByteArray(static_cast<const char *>(inverted), size);
        // The inverted buffer belongs to the engine and is freed whether or not the inversion
        // worked. The QByteArray made from it holds its own copy.
        sqlite3_free(inverted);
        if (rc != SQLITE_OK)
            return rc;
    }
    // applied is set before the apply so that Apply can list the records even when the apply
    // fails. No table filter and no context are passed, so every table in the changeset is
    // applied.
    applied = changeset;
    Blob blob(changeset);
    return sqlite3changeset_apply(
        m_db.Handle(), blob.size, blob.data, nullptr, &OnConflict, nullptr);
}

// Deletes are skipped, since no record remains to rekey.
void UndoHistory::RekeyApplied(const QByteArray &applied, Sorting &sorting)
{
    // Records put back whole carry every field in the changes themselves: their keys are
    // checked from there, since reading back thousands of rows just written costs more than
    // the rest of the walk. Records changed in part are read.
    std::vector<IndexRecord> added;
    std::vector<RecordId> changed;
    Blob blob(applied);
    sqlite3_changeset_iter *change = nullptr;
    // If the iterator cannot start on the applied changes, the keys stay as the apply wrote them.
    if (sqlite3changeset_start(&change, blob.size, blob.data) != SQLITE_OK)
        return;
    while (sqlite3changeset_next(change) == SQLITE_ROW) {
        const char *table = nullptr;
        int columns = 0, operation = 0, indirect = 0;
        sqlite3changeset_op(change, &table, &columns, &operation, &indirect);
        if (operation == SQLITE_INSERT && columns == RecordsTableColumns) {
            IndexRecord record;
            // The id in column 0 is narrowed to qint32 before the RecordId is built.
            record.id = RecordId(static_cast<qint32>(sqlite3_value_int64(NewValue(change, 0))));
            // Entry holds every heading level in one text. Each of the HeadingLevels parts is read
            // by position, so SplitEntry is expected to return at least that many.
            const QStringList parts
                = StoredFields::SplitEntry(ValueText(NewValue(change, EntryColumn)));
            for (int level = 0; level < IndexRecord::HeadingLevels; ++level)
                record.headings[size_t(level)] = parts[level];
            record.page = ValueText(NewValue(change, PageColumn));
            record.sortKey = ValueText(NewValue(change, 3));
            record.pageKey = ValueText(NewValue(change, 4));
            added.push_back(std::move(record));
        } else if (operation != SQLITE_DELETE && KeyTextsMayChange(change, operation, columns)) {
            sqlite3_value *key = nullptr;
            // An insert carries only new values and any other change carries old ones, so the id
            // is read from whichever side exists.
            if (operation == SQLITE_INSERT)
                sqlite3changeset_new(change, 0, &key);
            else
                sqlite3changeset_old(change, 0, &key);
            if (key)
                changed.emplace_back(static_cast<qint32>(sqlite3_value_int64(key)));
        }
    }
    sqlite3changeset_finalize(change);
    RecordStore store(m_db, sorting);
    // Partly changed records are rekeyed by id first, then whole records from their texts; either
    // list may be empty.
    store.Rekey(changed);
    store.Rekey(std::move(added));
}

// Ids come from the first column of each change: the new value for an insert, the old one
// otherwise. They are then sorted. If the iteration ends in an error, the list comes back empty
// rather than partial.
std::vector<RecordId> UndoHistory::RecordsOf(const QByteArray &changeset)
{
    std::vector<RecordId> records;
    Blob blob(changeset);
    sqlite3_changeset_iter *change = nullptr;
    if (changeset.isEmpty() || sqlite3changeset_start(&change, blob.size, blob.data) != SQLITE_OK)
        return records;
    while (sqlite3changeset_next(change) == SQLITE_ROW) {
        const char *table = nullptr;
        int columns = 0, operation = 0, indirect = 0;
        sqlite3changeset_op(change, &table, &columns, &operation, &indirect);
        sqlite3_value *key = nullptr;
        if (operation == SQLITE_INSERT)
            sqlite3changeset_new(change, 0, &key);
        else
            sqlite3changeset_old(change, 0, &key);
        if (key)
            records.emplace_back(static_cast<qint32>(sqlite3_value_int64(key)));
    }
    if (sqlite3changeset_finalize(change) != SQLITE_OK)
        records.clear();
    std::sort(records.begin(), records.end());
    return records;
}

} // namespace tav
