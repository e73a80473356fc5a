/*
 * Keeps a key/value table of an SQLite file behind a KeysetCursor. OpenDynaset loads the record
 * numbers in the chosen order, and moves change only the cursor. The current row's fields are
 * fetched on demand into a one-row cache, which every move or write drops. Engine failures arrive
 * as SqlError, and Trap or an explicit catch turns them into AppError codes that carry the
 * layout's source name and the engine's code. Insert and Delete patch the cursor in place, bulk
 * changes reload it, and Import and Export move the rows to and from tab-separated text.
 */
#include "storage/ListTable.h"

#include "storage/AppError.h"
#include "storage/Errors.h"
#include "storage/Interaction.h"
#include "storage/SqlCriteria.h"
#include "storage/SqlError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <sqlite3.h>

#include <utility>

namespace tav {

namespace {

// Failure numbers of our own, in the engine's numbering, for states the engine never sees.
constexpr int NoCurrentRecord = 3021;
constexpr int NoDatabaseOpen = 3420;
constexpr int FieldNotUpdatable = 3164;

// Either a unique or a primary-key constraint code marks a write that was refused for repeating a
// key.
bool IsDuplicateKeyFailure(int engineCode)
{
    return engineCode == SQLITE_CONSTRAINT_UNIQUE || engineCode == SQLITE_CONSTRAINT_PRIMARYKEY;
}

// Files written by earlier versions are in code page 1252; anything that is not valid UTF-8
// is read as that.
QString DecodeText(const QByteArray &bytes)
{
    // The decoder keeps its error state after decoding, so the same object is asked whether any
    // byte was invalid UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252");
    // Latin-1 is the last resort, used when the Qt build has no windows-1252 codec.
    return windows1252.isValid() ? windows1252.decode(bytes) : QString::fromLatin1(bytes);
}

QStringList SplitLines(QString text)
{
    // Windows, old Mac and Unix line ends all become \n, so "a\r\nb\rc" splits into a, b and c. A
    // trailing line end leaves an empty last line, which Import skips because it has only one
    // field.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

} // namespace

ListTable::ListTable(Layout layout)
    : m_layout(std::move(layout))
{
}

ListTable::~ListTable() = default;

// Runs work and rethrows any SqlError as an AppError with the given code, keeping the engine's
// code. The return type follows work's, so a lambda that returns a value passes its result
// through.
template <typename Work> auto ListTable::Trap(int code, Work &&work) const -> decltype(work())
{
    try {
        return work();
    } catch (const SqlError &error) {
        throw AppError(code, m_layout.source, error.Code());
    }
}

Database &ListTable::Db() const
{
    // Raised as SqlError so that a surrounding Trap reports it under its own code.
    if (!m_db)
        throw SqlError(NoDatabaseOpen, QStringLiteral("No database is open."));
    return *m_db;
}

// ---------------------------------------------------------------- opening

void ListTable::SetDatabaseName(const QString &path)
{
    // The sort mode falls back to KeyOrder only when a database was already open.
    if (m_db) {
        Close();
        m_sortMode = KeyOrder;
    }
    // An empty path leaves the table closed.
    if (path.isEmpty())
        return;
    try {
        m_db = Database::Open(path);
    } catch (const SqlError &error) {
        Close();
        throw AppError(Errors::CannotOpenDatabase, m_layout.source, error.Code());
    }
    m_databaseName = m_db->Path();
    int status = 0;
    try {
        // A failed creation is rethrown with its status, so it reaches the same close and AppError
        // as any other failure to open the table.
        if (!m_db->TableExists(m_layout.table) && !NewTable(m_layout.table, status))
            throw SqlError(status, QString());
    } catch (const SqlError &error) {
        Close();
        throw AppError(Errors::CannotOpenAcronymTable, m_layout.source, error.Code());
    }
    OpenDynaset();
}

QString ListTable::NameOnly() const
{
    return QFileInfo(m_databaseName).fileName();
}

void ListTable::Close()
{
    m_cursor.Clear();
    InvalidateRow();
    m_db.reset();
    m_databaseName.clear();
    m_recordSource.clear();
    m_lastModified = 0;
}

bool ListTable::NewTable(const QString &name, int &status)
{
    status = 0;
    try {
        Database &db = Db();
        const QString key = Database::QuoteName(m_layout.keyField);
        const QString value = Database::QuoteName(m_layout.valueField);
        // AUTOINCREMENT keeps the engine from reusing the numbers of deleted rows, so an old
        // bookmark or LastModified never points at a newer row. The table and its index are made
        // in one transaction, committed only after both statements succeed.
        Transaction transaction(db);
        // The size checks stand for the field sizes: an over-long key is refused by the
        // engine, as an import of a five-character acronym must be.
        db.Execute(QStringLiteral("CREATE TABLE %1 ("
                                  "\"Record\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                  "%2 TEXT NOT NULL DEFAULT '' COLLATE TAVKEY "
                                  "CHECK (length(%2) <= %3), "
                                  "%4 TEXT NOT NULL DEFAULT '' CHECK (length(%4) <= %5))")
                       .arg(Database::QuoteName(name), key, QString::number(m_layout.keyLength),
                           value, QString::number(MaxValueLength)));
        // Indexes the key alone, under the key column's own collation.
        db.Execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                       .arg(Database::QuoteName(name + QStringLiteral(" Sorted")),
                           Database::QuoteName(name), key));
        transaction.Commit();
        return true;
    } catch (const SqlError &error) {
        status = error.Code();
        return false;
    }
}

// ---------------------------------------------------------------- view

QString ListTable::OrderBy(int sortMode) const
{
    // Any mode other than KeyOrder gives entry order.
    if (sortMode != KeyOrder)
        return QStringLiteral("\"Record\"");
    // Keys equal but for case or accents stay together, and within them exact repeats are
    // neighbours, which the duplicate walk relies on.
    const QString key = Database::QuoteName(m_layout.keyField);
    // Example: keys abc(1), ABC(2), abc(3) that the column's order treats as equal come out as
    // ABC(2), abc(1), abc(3). The binary tie-break puts exact repeats side by side, and the record
    // number orders them by age.
    return key + QStringLiteral(", ") + key + QStringLiteral(" COLLATE BINARY, \"Record\"");
}

void ListTable::SetSortMode(int mode)
{
    m_sortMode = mode;
    // Without an open database the mode is only stored; it takes effect at the next open.
    if (m_db)
        OpenDynaset();
}

void ListTable::OpenDynaset()
{
    const QString from = QStringLiteral(" FROM ") + Database::QuoteName(m_layout.table)
        + QStringLiteral(" ORDER BY ") + OrderBy(m_sortMode);
    // Kept only as text for RecordSource; the cursor itself loads just the record numbers.
    m_recordSource = QStringLiteral("SELECT *") + from;
    InvalidateRow();
    try {
        Statement keys = Db().Prepare(QStringLiteral("SELECT \"Record\"") + from);
        m_cursor.Load(keys);
    } catch (const SqlError &error) {
        // A failed load leaves an empty cursor rather than the rows of the previous order.
        m_cursor.Clear();
        throw AppError(Errors::CannotOpenDynaset, m_layout.source, error.Code());
    }
}

QList<ListTable::Row> ListTable::ReadRows(int sortMode) const
{
    return Trap(Errors::ReadFailed, [&] {
        Statement query
            = Db().Prepare(QStringLiteral("SELECT \"Record\", %1, %2 FROM %3 ORDER BY %4")
                               .arg(Database::QuoteName(m_layout.keyField),
                                   Database::QuoteName(m_layout.valueField),
                                   Database::QuoteName(m_layout.table), OrderBy(sortMode)));
        QList<Row> rows;
        while (query.Step())
            rows.append({ static_cast<qint32>(query.Int64(0)), query.Text(1), query.Text(2) });
        return rows;
    });
}

// ---------------------------------------------------------------- cursor

void ListTable::MoveFirst()
{
    m_cursor.MoveFirst();
    // Every move drops the cached row, so the next field read fetches the new current row.
    InvalidateRow();
}

void ListTable::MoveLast()
{
    m_cursor.MoveLast();
    InvalidateRow();
}

void ListTable::MoveNext()
{
    m_cursor.MoveNext();
    InvalidateRow();
}

void ListTable::MovePrevious()
{
    m_cursor.MovePrevious();
    InvalidateRow();
}

void ListTable::SetAbsolutePosition(int position)
{
    // An out-of-range position leaves both the cursor and the cache as they were.
    if (m_cursor.SetAbsolutePosition(position))
        InvalidateRow();
}

QString ListTable::Bookmark() const
{
    // The bookmark is the record number as decimal text, and empty when there is no current row.
    return m_cursor.HasCurrent() ? QString::number(m_cursor.Current()) : QString();
}

void ListTable::SetBookmark(const QString &bookmark)
{
    bool ok = false;
    const qint32 record = bookmark.toInt(&ok);
    // Text that is not a number (an empty bookmark included) and a number the cursor does not hold
    // both raise BadBookmark.
    if (!ok || !m_cursor.MoveTo(record))
        throw AppError(Errors::BadBookmark, m_layout.source);
    InvalidateRow();
}

QString ListTable::LastModified() const
{
    // Zero means nothing has been added or written since opening. A row that is no longer in the
    // cursor also counts as none.
    if (m_lastModified == 0 || !m_cursor.Contains(m_lastModified))
        throw AppError(Errors::NoLastModified, m_layout.source);
    return QString::number(m_lastModified);
}

qint32 ListTable::Record() const
{
    return Trap(Errors::ReadFailed, [&] { return CurrentRow().record; });
}

bool ListTable::FindRecord(qint32 record)
{
    if (!m_cursor.MoveTo(record))
        return false;
    InvalidateRow();
    return true;
}

void ListTable::Delete()
{
    // Without a current row nothing is deleted and nothing is raised.
    if (!m_cursor.HasCurrent())
        return;
    Trap(Errors::ChangeFailed, [&] {
        Statement remove = Db().Prepare(QStringLiteral("DELETE FROM ")
            + Database::QuoteName(m_layout.table) + QStringLiteral(" WHERE \"Record\" = ?1"));
        remove.Bind(1, m_cursor.Current()).Execute();
    });
    // Reached only after the engine has deleted the row, because Trap throws first; the cursor
    // then stands on the following row.
    m_cursor.RemoveCurrent();
    InvalidateRow();
}

void ListTable::Clear()
{
    Trap(Errors::ChangeFailed, [&] {
        Db().Execute(QStringLiteral("DELETE FROM ") + Database::QuoteName(m_layout.table));
    });
    m_cursor.Clear();
    InvalidateRow();
}

void ListTable::DeleteIncomplete()
{
    Trap(Errors::ChangeFailed, [&] {
        Db().Execute(
            QStringLiteral("DELETE FROM %1 WHERE %2 = '' OR %3 = ''")
                .arg(Database::QuoteName(m_layout.table), Database::QuoteName(m_layout.keyField),
                    Database::QuoteName(m_layout.valueField)));
    });
    // Rows can vanish from anywhere in the order, so the cursor is reloaded rather than patched.
    OpenDynaset();
}

void ListTable::StartTransaction()
{
    Trap(Errors::ChangeFailed, [&] { Db().BeginTransaction(); });
}

void ListTable::EndTransaction()
{
    Trap(Errors::ChangeFailed, [&] { Db().CommitTransaction(); });
}

// ---------------------------------------------------------------- fields

const ListTable::Row &ListTable::CurrentRow() const
{
    // Raised as SqlError so that each caller's Trap reports it under its own code: ReadFailed for
    // reads, WriteFailed through WriteField.
    if (!m_cursor.HasCurrent())
        throw SqlError(NoCurrentRecord, QStringLiteral("No current record."));
    // The cache is valid only while it holds the current record number.
    if (m_rowCache && m_rowCache->record == m_cursor.Current())
        return *m_rowCache;
    Statement read = Db().Prepare(
        QStringLiteral("SELECT \"Record\", %1, %2 FROM %3 WHERE "
                       "\"Record\" = ?1")
            .arg(Database::QuoteName(m_layout.keyField), Database::QuoteName(m_layout.valueField),
                Database::QuoteName(m_layout.table)));
    read.Bind(1, m_cursor.Current());
    // A record that the cursor still lists but the table no longer holds is reported as deleted.
    if (!read.Step())
        throw SqlError(NoCurrentRecord, QStringLiteral("The record was deleted."));
    m_rowCache = Row { static_cast<qint32>(read.Int64(0)), read.Text(1), read.Text(2) };
    return *m_rowCache;
}

QString ListTable::Key() const
{
    return Trap(Errors::ReadFailed, [&] { return CurrentRow().key; });
}

QString ListTable::Value() const
{
    return Trap(Errors::ReadFailed, [&] { return CurrentRow().value; });
}

void ListTable::SetKey(const QString &key)
{
    // For lists whose layout asks for it, typed keys are stored in lower case.
    WriteField(m_layout.keyField, m_layout.lowerCaseEditedKeys ? key.toLower() : key);
}

void ListTable::SetValue(const QString &value)
{
    WriteField(m_layout.valueField, value);
}

void ListTable::WriteField(const QString &field, const QString &text)
{
    try {
        // Reading the current row first checks that there is one and also gives the record number
        // to update.
        const qint32 record = CurrentRow().record;
        Statement update = Db().Prepare(
            QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE \"Record\" = ?2")
                .arg(Database::QuoteName(m_layout.table), Database::QuoteName(field)));
        update.Bind(1, text).Bind(2, record).Execute();
        // Set only after the engine accepts the change. The cache is dropped so that the next read
        // returns the written text.
        m_lastModified = record;
        InvalidateRow();
    } catch (const SqlError &error) {
        // A unique or primary-key constraint failure becomes DuplicateAcronym, and any other
        // engine failure becomes WriteFailed.
        throw AppError(
            IsDuplicateKeyFailure(error.Code()) ? Errors::DuplicateAcronym : Errors::WriteFailed,
            m_layout.source, error.Code());
    }
}

int ListTable::FieldCount() const
{
    return Trap(Errors::NoFieldCount, [&] {
        Statement count
            = Db().Prepare(QStringLiteral("SELECT count(*) FROM pragma_table_info(?1)"));
        count.Bind(1, m_layout.table);
        return count.Step() ? static_cast<int>(count.Int64(0)) : 0;
    });
}

QString ListTable::FieldName(int position) const
{
    return Trap(Errors::NoFieldName, [&] {
        Statement name
            = Db().Prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1) WHERE cid = ?2"));
        name.Bind(1, m_layout.table).Bind(2, position);
        if (!name.Step())
            throw SqlError(0, QStringLiteral("No such field."));
        return name.Text(0);
    });
}

QMetaType::Type ListTable::FieldType(int position) const
{
    return Trap(Errors::NoFieldType, [&] {
        Statement type
            = Db().Prepare(QStringLiteral("SELECT type FROM pragma_table_info(?1) WHERE cid = ?2"));
        type.Bind(1, m_layout.table).Bind(2, position);
        if (!type.Step())
            throw SqlError(0, QStringLiteral("No such field."));
        // Follows the engine's affinity rule: a declared type containing INT, such as INTEGER for
        // "Record", is an integer, and TEXT or anything else is read as a string.
        return type.Text(0).contains(QStringLiteral("INT"), Qt::CaseInsensitive)
            ? QMetaType::LongLong
            : QMetaType::QString;
    });
}

QVariant ListTable::Fields(int position) const
{
    return Trap(Errors::ReadFailed, [&] {
        const Row &row = CurrentRow();
        switch (position) {
        case RecordField:
            return QVariant(row.record);
        case KeyField:
            return QVariant(row.key);
        case ValueField:
            return QVariant(row.value);
        default:
            // Thrown as SqlError so that Trap reports a bad position as ReadFailed.
            throw SqlError(0, QStringLiteral("No such field."));
        }
    });
}

void ListTable::SetFields(int position, const QVariant &value)
{
    switch (position) {
    case KeyField:
        SetKey(value.toString());
        return;
    case ValueField:
        SetValue(value.toString());
        return;
    default:
        // The record number is the engine's to give.
        throw AppError(Errors::WriteFailed, m_layout.source, FieldNotUpdatable);
    }
}

// ---------------------------------------------------------------- adding

bool ListTable::KeyTaken(const QString &key) const
{
    // The key column's own order ignores case; translations compare exactly instead, so
    // "St." and "st." may both be entered.
    Statement find = Db().Prepare(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1%3 LIMIT 1")
            .arg(Database::QuoteName(m_layout.table), Database::QuoteName(m_layout.keyField),
                m_layout.caseSensitiveKeys ? QStringLiteral(" COLLATE BINARY") : QString()));
    find.Bind(1, key);
    return find.Step();
}

void ListTable::Insert(const QString &key, const QString &value)
{
    Trap(Errors::AppendFailed, [&] {
        Database &db = Db();
        Statement insert = db.Prepare(
            QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?1, ?2)")
                .arg(Database::QuoteName(m_layout.table), Database::QuoteName(m_layout.keyField),
                    Database::QuoteName(m_layout.valueField)));
        insert.Bind(1, key).Bind(2, value).Execute();
        // Set inside Trap after Execute, so a refused insert keeps the previous value. The 64-bit
        // id is narrowed to the cursor's 32-bit record numbers.
        m_lastModified = static_cast<qint32>(db.LastInsertId());
    });
    // The new row joins the end of the cursor whatever the sort mode, and stays there until the
    // next reload puts it in order.
    m_cursor.Append(m_lastModified);
    InvalidateRow();
}

void ListTable::NewEntry(const QString &key, const QString &value)
{
    // An empty key is ignored without an error.
    if (key.isEmpty())
        return;
    // A failure during the check is reported as AppendFailed, and a key already present as
    // DuplicateAcronym.
    if (Trap(Errors::AppendFailed, [&] { return KeyTaken(key); }))
        throw AppError(Errors::DuplicateAcronym, m_layout.source);
    Insert(key, value);
}

void ListTable::AppendBlank()
{
    // Skips both the empty-key check and the duplicate check, adding a row of two empty strings.
    Insert(QString(), QString());
}

// ---------------------------------------------------------------- finding

bool ListTable::FindByKey(const QString &comparison, const QString &value)
{
    // The comparison text is spliced into the SQL, so only an operator that SqlCriteria accepts
    // gets this far; the value itself is bound.
    if (!m_db || !SqlCriteria::IsComparison(comparison))
        return false;
    try {
        Statement find = Db().Prepare(
            QStringLiteral("SELECT \"Record\" FROM %1 WHERE %2 %3 ?1 "
                           "ORDER BY %4")
                .arg(Database::QuoteName(m_layout.table), Database::QuoteName(m_layout.keyField),
                    comparison, OrderBy(m_sortMode)));
        find.Bind(1, value);
        // The first match that this cursor holds, in its own order.
        while (find.Step()) {
            // Matches that the cursor does not hold, such as rows added outside it since the last
            // load, are passed over.
            if (m_cursor.MoveTo(static_cast<qint32>(find.Int64(0)))) {
                InvalidateRow();
                return true;
            }
        }
    } catch (const SqlError &) {
    }
    // Reached when no held row matches or when the engine fails; in either case the cursor is
    // unchanged.
    return false;
}

// ---------------------------------------------------------------- text files

int ListTable::Import(const QString &path)
{
    // The file is read before anything is deleted, so a file that cannot be read leaves
    // the table as it was.
    QFile file(path);
    // The code is negated to match the return convention at the end.
    if (!file.open(QIODevice::ReadOnly))
        return -Errors::ReadFailed;
    const QStringList lines = SplitLines(DecodeText(file.readAll()));
    int imported = 0;
    int lastError = 0;
    try {
        // Clearing and every insert share one transaction, so a failure outside the per-line catch
        // takes back the whole replacement.
        Transaction transaction(Db());
        Clear();
        for (const QString &line : lines) {
            const QStringList fields = line.split(u'\t');
            if (fields.size() != 2)
                continue;
            // Counted before inserting, so refused pairs, and pairs with an empty key that
            // NewEntry skips, are still counted.
            ++imported;
            try {
                NewEntry(fields[0], fields[1]);
            } catch (const AppError &error) {
                // One refused pair (a duplicate, an over-long key) does not stop the rest.
                lastError = error.Code();
            }
        }
        // Committed even when single pairs were refused; only the return value reports them.
        transaction.Commit();
    } catch (const AppError &error) {
        lastError = error.Code();
    } catch (const SqlError &) {
        lastError = Errors::ChangeFailed;
    }
    // Reloaded also after a failure: the rolled-back rows must leave the cursor.
    try {
        if (m_db)
            OpenDynaset();
    } catch (const AppError &error) {
        lastError = error.Code();
    }
    // Example: three two-field lines, one of them a duplicate, add two rows and return
    // -DuplicateAcronym rather than 3.
    return lastError ? -lastError : imported;
}

bool ListTable::Export(const QString &path) const
{
    try {
        const QList<Row> rows = ReadRows(m_sortMode);
        if (rows.isEmpty())
            return false;
        QString text;
        for (const Row &row : rows)
            text += row.key + u'\t' + row.value + QStringLiteral("\r\n");
        // Written as UTF-8 with CRLF line ends, which Import reads back through its UTF-8 attempt
        // and its line splitting.
        const QByteArray bytes = text.toUtf8();
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // or short write leaves any existing file untouched.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        return file.commit();
    } catch (const AppError &) {
        // A failure to read the rows is reported as false, the same as a failure to write.
        return false;
    }
}

void ListTable::ReportImport(int result, Interaction &ui) const
{
    // Any negative result shows the general errors notice; otherwise the count is shown, even when
    // it is zero.
    const QString text = result < 0 ? m_layout.importErrorsNotice
                                    : QString::number(result) + m_layout.importedNotice;
    ui.Message(text, QStringLiteral("Notice"), Interaction::Icon::Information);
}

// ---------------------------------------------------------------- duplicates

QList<ListTable::Row> ListTable::Duplicates() const
{
    // Only key order puts exact repeats next to each other. Given the order ABC(2), abc(1),
    // abc(3), only abc(3) is listed, so the oldest row of each exact group is kept.
    const QList<Row> rows = ReadRows(KeyOrder);
    QList<Row> duplicates;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        // QString equality is exact, so keys that differ only in case are never listed, even
        // though the key order groups them together.
        if (rows[i].key == rows[i - 1].key)
            duplicates.append(rows[i]);
    }
    return duplicates;
}

bool ListTable::RemoveDuplicates(Interaction &ui)
{
    const QList<Row> duplicates = Duplicates();
    if (duplicates.isEmpty())
        return true;
    QString text = m_layout.duplicatesQuestion + QStringLiteral("\r\n\r\n");
    for (const Row &row : duplicates)
        text += row.key + QStringLiteral(" = ") + row.value + QStringLiteral("\r\n");
    // Any answer but OK leaves the table as it is.
    if (ui.Message(text, QStringLiteral("Warning"), Interaction::Icon::Warning,
            Interaction::Buttons::OkCancel)
        != Interaction::Answer::Ok)
        return false;
    Trap(Errors::ChangeFailed, [&] {
        // All listed rows are deleted in one transaction, with one prepared statement bound again
        // for each row.
        Transaction transaction(Db());
        Statement remove = Db().Prepare(QStringLiteral("DELETE FROM ")
            + Database::QuoteName(m_layout.table) + QStringLiteral(" WHERE \"Record\" = ?1"));
        for (const Row &row : duplicates) {
            remove.Bind(1, row.record).Execute();
        }
        transaction.Commit();
    });
    // The cursor is reloaded because the deleted rows may sit anywhere in it.
    OpenDynaset();
    return true;
}

} // namespace tav
