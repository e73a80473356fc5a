/*
 * Holds one open index database and presents its records table through a cursor of record numbers.
 * A view is built from a sort mode, a group and a filter; it decides which numbers the cursor
 * holds and in what order. The current record's row is read when asked for and kept in a small
 * cache that a change through the connection empties. Writes go by record number, stamping editor
 * and date where asked. A temporary combine table takes a copy of the records for merging
 * locators, and the cursor can switch to it and back; a static resort recomputes every stored key.
 */
#include "storage/IndexData.h"

#include "storage/AppError.h"
#include "storage/BlockPipeline.h"
#include "storage/Errors.h"
#include "storage/HeadingMatch.h"
#include "storage/Interaction.h"
#include "storage/KeyIndexes.h"
#include "storage/SqlCriteria.h"
#include "storage/SqlError.h"
#include "storage/StoredFields.h"
#include "text/Sorting.h"
#include "text/TAVFormat.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace tav {

// Both table names contain characters that need quoting, so every SQL use wraps them in Bracket()
// or Database::QuoteName().
const QString IndexData::IndexTableName = QStringLiteral("TAV Index v60");
const QString IndexData::CombineTableName = QStringLiteral("CombineTable");

using namespace StoredFields;

namespace {

// Records read, then rewritten, per transaction in ResortIndex. A batch is read completely before
// its first update runs.
constexpr int ResortBatchSize = 2000;

// Names of the table fields in their order; column n of the grid maps to field n - 3 for
// the flags, dates and initials.
const std::array<QString, IndexData::TableFieldCount> &TableFields()
{
    // Indexed by table field number. Field 0 is Record, which is why CopyRecords starts at 1 and
    // leaves the numbering to the target.
    static const std::array<QString, IndexData::TableFieldCount> names = {
        QStringLiteral("Record"),
        QStringLiteral("Entry"),
        QStringLiteral("Page"),
        QStringLiteral("Sort Key"),
        QStringLiteral("Page Key"),
        QStringLiteral("Selected"),
        QStringLiteral("Marked"),
        QStringLiteral("Deleted"),
        QStringLiteral("DateCreated"),
        QStringLiteral("DateEdited"),
        QStringLiteral("Owner"),
        QStringLiteral("Editor"),
    };
    return names;
}

// Square-bracket quoting for the fixed table and field names used in this file.
QString Bracket(const QString &name)
{
    return u'[' + name + u']';
}

// Record is AUTOINCREMENT, so the number of a deleted record is never handed out again. Both key
// columns use the TAVKEY collation, so comparisons and ORDER BY on them follow that collation
// rather than plain byte order.
QString RecordsTableDefinition(const QString &name)
{
    const QString table = Database::QuoteName(name);
    return QStringLiteral("CREATE TABLE %1 ("
                          "\"Record\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                          "\"Entry\" TEXT DEFAULT '', "
                          "\"Page\" TEXT DEFAULT '', "
                          "\"Sort Key\" TEXT DEFAULT '' COLLATE TAVKEY, "
                          "\"Page Key\" TEXT DEFAULT '' COLLATE TAVKEY, "
                          "\"Selected\" INTEGER DEFAULT 0, "
                          "\"Marked\" INTEGER DEFAULT 0, "
                          "\"Deleted\" INTEGER DEFAULT 0, "
                          "\"DateCreated\" TEXT, "
                          "\"DateEdited\" TEXT, "
                          "\"Owner\" TEXT DEFAULT '', "
                          "\"Editor\" TEXT DEFAULT '')")
        .arg(table);
}

} // namespace

IndexData::IndexData(Sorting &sorting)
    : m_sorting(sorting)
{
    // Starts with no filter, no group, record order and today's filter dates.
    ResetViewState();
}

IndexData::~IndexData()
{
    Close();
}

// Returns true on success with status 0. On failure status holds the engine's error code.
bool IndexData::CreateIndexDatabase(const QString &path, int &status)
{
    status = 0;
    try {
        // The old file and its -wal and -shm companions are removed, so nothing of a previous
        // database is left beside the new file.
        if (QFileInfo::exists(path)) {
            for (const QString &suffix :
                { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") })
                QFile::remove(path + suffix);
        }
        Database::Create(path);
        return true;
    } catch (const SqlError &error) {
        status = error.Code();
        return false;
    }
}

// An empty path closes the database and resets the view. Any other path closes the current
// database, opens the new one and makes the records table if the file lacks it. On any failure the
// half-opened state is closed and an AppError with CannotOpenDatabase carries the engine's code.
void IndexData::SetDatabaseName(const QString &path)
{
    if (m_db && path.isEmpty())
        Close();
    ResetViewState();
    if (path.isEmpty())
        return;
    Close();
    int underlying = 0;
    try {
        m_db = Database::Open(path);
        m_databaseName = m_db->Path();
        m_tableName = IndexTableName;
        // A file without the records table, such as one just made by CreateIndexDatabase, gets it
        // here. A failure is rethrown as SqlError so that the catch below reports it.
        if (!m_db->TableExists(IndexTableName)) {
            int status = 0;
            if (!AddIndexTable(IndexTableName, status))
                throw SqlError(status, QString());
        } else if (!m_db->IsReadOnly()) {
            // Put back key indexes that a bulk write stopped short of restoring.
            KeyIndexes::Create(*m_db, IndexTableName);
        }
        // The cursor starts on every record of the table, in record order.
        OpenTableCursor();
        return;
    } catch (const SqlError &error) {
        underlying = error.Code();
    }
    // Reached only through the catch, because a successful open returns above.
    Close();
    throw AppError(Errors::CannotOpenDatabase, QStringLiteral("IndexData"), underlying);
}

QString IndexData::NameOnly() const
{
    return QFileInfo(m_databaseName).fileName();
}

// Every kept statement is released before the database handle, so no statement outlives its
// connection.
void IndexData::Close()
{
    m_cursor.Clear();
    m_savedCursor.reset();
    m_savedSource.reset();
    m_readRow.reset();
    m_readRows.reset();
    m_insertRow.reset();
    InvalidateRow();
    m_db.reset();
    m_databaseName.clear();
}

// Only m_filtered is cleared here. The filter selectors and initials keep their values, and they
// apply again as soon as SetSelector turns filtering back on.
void IndexData::ResetViewState()
{
    m_filtered = false;
    m_group = {};
    m_sortMode = AsEntered;
    m_tableName.clear();
    m_recordSource.clear();
    m_maxRec = 0;
    const QDate today = QDate::currentDate();
    FilterCreatedFrom = FilterCreatedTo = FilterEditedFrom = FilterEditedTo = today;
}

// Returns false with status 0 when no database is open. Otherwise a failure leaves the engine's
// code in status.
bool IndexData::AddIndexTable(const QString &name, int &status)
{
    status = 0;
    if (!m_db)
        return false;
    try {
        CreateNamedVersion6Table(*m_db, name);
        return true;
    } catch (const SqlError &error) {
        status = error.Code();
        return false;
    }
}

// The table and its key indexes are made in one transaction, so a failure leaves neither of them
// behind.
void IndexData::CreateNamedVersion6Table(Database &db, const QString &name)
{
    Transaction transaction(db);
    db.Execute(RecordsTableDefinition(name));
    KeyIndexes::Create(db, name);
    transaction.Commit();
}

// A number out of range gives an empty name instead of an error.
QString IndexData::FieldName(int tableField)
{
    if (tableField < 0 || tableField >= TableFieldCount)
        return {};
    return TableFields()[tableField];
}

// Example: "book.tav" gives "book.snp". A name without a dot is returned unchanged, which is the
// database's own path.
QString IndexData::SnapshotPath() const
{
    const qsizetype dot = m_databaseName.lastIndexOf(u'.');
    if (dot < 0)
        return m_databaseName;
    return m_databaseName.left(dot + 1) + QStringLiteral("snp");
}

// ---------------------------------------------------------------- views

void IndexData::SetSortMode(int mode, const SqlCriteria &group)
{
    // These values are only stored here. The cursor follows them at the next OpenDynaset.
    m_sortMode = mode;
    m_group = group;
}

void IndexData::SetSelector(int &selector, int value)
{
    // Any call turns filtering on. A value that is neither MustMatch nor MustNotMatch still adds
    // no condition in FilterSQL.
    selector = value;
    m_filtered = true;
}

void IndexData::ClearFilter()
{
    m_filtered = false;
    m_filterMarked = m_filterDeleted = m_filterCreated = m_filterEdited = 0;
    m_filterOwner = m_filterEditor = 0;
    // m_filterRemaining 1 joins the filter conditions with AND. Any other value joins them with
    // OR.
    m_filterRemaining = 1;
}

// Builds one condition per active selector in a fixed order: Marked, Deleted, created dates,
// edited dates, Owner, Editor. Only Marked may stand bare when it comes first; every other
// condition is parenthesised, since the date conditions carry their own AND or OR. Example: Marked
// must match and Deleted must not, joined by AND, gives " [Marked] = ? AND ( [Deleted] = ?)" with
// values true and false.
SqlCriteria IndexData::FilterSQL() const
{
    SqlCriteria result;
    bool first = true;
    const QString joiner
        = m_filterRemaining == 1 ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    const auto add = [&](const SqlCriteria &condition, bool bareWhenFirst) {
        if (first && bareWhenFirst) {
            result += condition;
        } else {
            if (!first)
                result += joiner;
            result += QStringLiteral("(");
            result += condition;
            result += QStringLiteral(")");
        }
        first = false;
    };
    const auto flag = [](const QString &field, int selector) {
        // MustMatch compares the flag with true, MustNotMatch with false.
        return SqlCriteria { u' ' + Bracket(field) + QStringLiteral(" = ?"),
            { QVariant(selector == MustMatch) } };
    };
    const auto dates = [](const QString &field, int selector, const QDate &from, const QDate &to) {
        const QString column = u' ' + Bracket(field);
        // The not-match form is the complement of the range: a date before from, or after the day
        // following to.
        const QString text = selector == MustMatch
            ? column + QStringLiteral(" >= ? AND") + column + QStringLiteral(" <= ?")
            : column + QStringLiteral(" < ? OR") + column + QStringLiteral(" > ?");
        // The upper bound is the day after the last day, so the whole last day counts.
        return SqlCriteria { text,
            { from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate) } };
    };
    // Initials are compared without regard to case, as they were typed in either, and in
    // any script: the engine's own NOCASE folds only ASCII letters.
    const auto initials = [](const QString &field, int selector, const QString &value) {
        // Reuses the heading function on the whole field (level -1) with a whole-level comparison.
        // MustMatch requires the result 1 and MustNotMatch requires 0, so stored "AB" matches
        // typed "ab" either way round.
        return SqlCriteria { QStringLiteral(" %1(%2, -1, ?, 1) = %3")
                                 .arg(QLatin1StringView(HeadingMatch::FunctionName), Bracket(field))
                                 .arg(selector == MustMatch ? 1 : 0),
            { value } };
    };
    // Only these two values add a condition. Every other selector value is skipped.
    const auto active
        = [](int selector) { return selector == MustMatch || selector == MustNotMatch; };

    if (active(m_filterMarked))
        add(flag(QStringLiteral("Marked"), m_filterMarked), true);
    if (active(m_filterDeleted))
        add(flag(QStringLiteral("Deleted"), m_filterDeleted), false);
    if (active(m_filterCreated))
        add(dates(
                QStringLiteral("DateCreated"), m_filterCreated, FilterCreatedFrom, FilterCreatedTo),
            false);
    if (active(m_filterEdited))
        add(dates(QStringLiteral("DateEdited"), m_filterEdited, FilterEditedFrom, FilterEditedTo),
            false);
    if (active(m_filterOwner))
        add(initials(QStringLiteral("Owner"), m_filterOwner, FilterOwnerInitials), false);
    if (active(m_filterEditor))
        add(initials(QStringLiteral("Editor"), m_filterEditor, FilterEditorInitials), false);
    return result;
}

// Joins the filter and the group with AND. A Companion view also lets through every record
// numbered above highestRecord, whatever the filter and group say. Example: filter F and
// highestRecord 500 give "(F) OR ([Record] > ?)", with 500 appended as the last value. With no
// filter and no group the Companion adds nothing, since every record is then already included.
SqlCriteria IndexData::ViewCriteria(DynasetKind kind, qint32 highestRecord) const
{
    SqlCriteria where;
    const SqlCriteria filter = m_filtered ? FilterSQL() : SqlCriteria {};
    // Each part is parenthesised: a filter joined with OR must not swallow the group.
    if (!filter.IsEmpty()) {
        where += QStringLiteral("(");
        where += filter;
        where += QStringLiteral(")");
    }
    if (Grouped()) {
        if (!where.IsEmpty())
            where += QStringLiteral(" AND ");
        where += QStringLiteral("(");
        where += m_group;
        where += QStringLiteral(")");
    }
    if (kind == Companion && !where.IsEmpty()) {
        where += QStringLiteral(" OR ([Record] > ?)");
        where.values.append(highestRecord);
    }
    return where;
}

// Every order ends with [Record], so records with equal keys keep the same order from one load to
// the next.
QString IndexData::OrderFor(int sortMode) const
{
    switch (sortMode) {
    case Sorted:
        return QStringLiteral("[Sort Key],[Page Key],[Record]");
    case PageOrdered:
        return QStringLiteral("[Page Key],[Record]");
    default:
        return QStringLiteral("[Record]");
    }
}

// A View notes the table's highest record number in m_maxRec when a group or filter is on, and 0
// otherwise. ShortLived sets it to 0, and the other kinds leave it as it was. Generation always
// uses the Sorted order, and with no criteria it reads its rows straight off the sorted walk.
void IndexData::OpenDynaset(DynasetKind kind, qint32 highestRecord)
{
    if (!m_db)
        return;
    if (kind == View) {
        m_maxRec = 0;
        if (Grouped() || m_filtered) {
            Statement highest = m_db->Prepare(
                QStringLiteral("SELECT max([Record]) FROM ") + Database::QuoteName(m_tableName));
            if (highest.Step())
                m_maxRec = static_cast<qint32>(highest.Int64(0));
        }
    } else if (kind == ShortLived) {
        m_maxRec = 0;
    }
    Source source { m_tableName, ViewCriteria(kind, highestRecord),
        OrderFor(kind == Generation ? Sorted : m_sortMode) };
    source.readInOrder = kind == Generation && source.where.IsEmpty();
    LoadCursor(source);
}

// Asks the engine for a single matching row instead of loading a cursor, so the current view is
// not touched. It uses the present settings, which may differ from what the loaded cursor holds
// until OpenDynaset runs again.
bool IndexData::ViewHasRecords() const
{
    if (!m_db)
        return false;
    const SqlCriteria where = ViewCriteria(View, 0);
    Statement any = m_db->Prepare(QStringLiteral("SELECT 1 FROM ") + Bracket(m_tableName)
        + (where.IsEmpty() ? QString() : QStringLiteral(" WHERE ") + where.text)
        + QStringLiteral(" LIMIT 1"));
    any.BindAll(where.values);
    return any.Step();
}

void IndexData::OpenTableCursor()
{
    // All records of the current table in record order, with no criteria.
    LoadCursor(Source { m_tableName, {}, OrderFor(AsEntered) });
}

void IndexData::LoadCursor(const Source &source)
{
    // m_readRow's text depends only on the table, so it is kept while the table stays the same.
    if (source.table != m_source.table)
        m_readRow.reset();
    m_readRows.reset();
    StopReadingInOrder();
    m_source = source;
    QString sql = QStringLiteral("SELECT * FROM ") + Bracket(source.table);
    if (!source.where.IsEmpty())
        sql += QStringLiteral(" WHERE ") + source.where.text;
    sql += QStringLiteral(" ORDER BY ") + source.orderBy;
    m_recordSource = sql;
    // Without criteria, or in record order, the engine runs the query as written.
    if (source.where.IsEmpty() || source.orderBy == OrderFor(AsEntered)) {
        // mid(8) drops "SELECT *", so the key query keeps the same FROM, WHERE and ORDER BY as
        // m_recordSource.
        Statement keys = m_db->Prepare(QStringLiteral("SELECT [Record]") + sql.mid(8));
        keys.BindAll(source.where.values);
        m_cursor.Load(keys);
    } else {
        // A group or filter in key order: the records that meet the criteria are found in one
        // pass through the table, then taken in the order of the key index, which is read
        // without its rows. Walking the index and reading the row of every entry to test
        // the criteria would visit the table in random order, many times slower.
        std::vector<bool> members;
        Statement matching = m_db->Prepare(QStringLiteral("SELECT [Record] FROM ")
            + Bracket(source.table) + QStringLiteral(" WHERE ") + source.where.text);
        matching.BindAll(source.where.values);
        while (matching.Step()) {
            const qint64 record = matching.Int64(0);
            // A negative number cannot index the membership vector, so it is skipped.
            if (record < 0)
                continue;
            // The vector grows to the highest matching number plus one. Example: matches 3 and 7
            // give size 8, with entries 3 and 7 set.
            if (static_cast<size_t>(record) >= members.size())
                members.resize(static_cast<size_t>(record) + 1);
            members[static_cast<size_t>(record)] = true;
        }
        Statement ordered = m_db->Prepare(QStringLiteral("SELECT [Record] FROM ")
            + Bracket(source.table) + QStringLiteral(" ORDER BY ") + source.orderBy);
        m_cursor.Load(ordered, members);
    }
    InvalidateRow();
}

// ---------------------------------------------------------------- cursor

void IndexData::MoveFirst()
{
    m_cursor.MoveFirst();
}

void IndexData::MoveLast()
{
    m_cursor.MoveLast();
}

void IndexData::MoveNext()
{
    m_cursor.MoveNext();
}

void IndexData::MovePrevious()
{
    m_cursor.MovePrevious();
}

void IndexData::SetAbsolutePosition(int position)
{
    m_cursor.SetAbsolutePosition(position);
}

QString IndexData::Bookmark() const
{
    // A bookmark is the record number as text. It is empty when there is no current record.
    return m_cursor.HasCurrent() ? QString::number(m_cursor.Current()) : QString();
}

void IndexData::SetBookmark(const QString &bookmark)
{
    // A bookmark of a record that is gone leaves the cursor where it is.
    bool ok = false;
    const qint32 record = bookmark.toInt(&ok);
    // A text that is not a number is ignored.
    if (ok)
        m_cursor.MoveTo(record);
}

// Removes the current record from the table and then from the cursor. Nothing happens without a
// database or a current record.
void IndexData::Delete()
{
    if (!m_db || !m_cursor.HasCurrent())
        return;
    try {
        Statement remove = m_db->Prepare(QStringLiteral("DELETE FROM ") + Bracket(m_source.table)
            + QStringLiteral(" WHERE [Record] = ?"));
        remove.Bind(1, m_cursor.Current()).Execute();
        m_cursor.RemoveCurrent();
        InvalidateRow();
        // The index is marked changed only once both the row and its cursor entry are gone.
        m_db->SetIndexHasChanged(true);
    } catch (const SqlError &) {
        // A failed delete leaves the row in place, as the cursor shows it.
    }
}

// Copies the given records from the attached schema sourceSchema into the target's records table
// in one transaction. The Record column is left out, so the target numbers the copies afresh. A
// number missing from the source inserts nothing, and afterEach runs after every record either
// way.
void IndexData::CopyRecords(Database &target, const QString &sourceSchema,
    const QList<qint32> &records, const std::function<void()> &afterEach)
{
    QStringList fields;
    for (int field = 1; field < TableFieldCount; ++field)
        fields.append(Bracket(FieldName(field)));
    const QString table = Bracket(IndexTableName);
    Statement copyRecord = target.Prepare(QStringLiteral("INSERT INTO main.") + table
        + QStringLiteral(" (") + fields.join(u',') + QStringLiteral(") SELECT ") + fields.join(u',')
        + QStringLiteral(" FROM ") + sourceSchema + u'.' + table
        + QStringLiteral(" WHERE [Record] = ?1"));
    Transaction transaction(target);
    for (const qint32 record : records) {
        copyRecord.Bind(1, record).Execute();
        // Reset lets the one prepared statement run again with the next number.
        copyRecord.Reset();
        afterEach();
    }
    transaction.Commit();
}

void IndexData::DeleteAllRecords()
{
    // Every row of the current table is deleted, while the cursor's list of numbers is left as it
    // was.
    m_db->Execute(QStringLiteral("DELETE FROM ") + Bracket(m_tableName));
    InvalidateRow();
    m_db->SetIndexHasChanged(true);
}

qint32 IndexData::FirstRecordNumber() const
{
    Statement first
        = m_db->Prepare(QStringLiteral("SELECT min([Record]) FROM ") + Bracket(m_tableName));
    // Gives 0 when the statement returns no row.
    return first.Step() ? static_cast<qint32>(first.Int64(0)) : 0;
}

// Clears every Selected flag, then sets -1 on the given records. Both happen inside one
// transaction, so a failure midway leaves the old selection whole.
void IndexData::ReplaceSelected(
    const QList<qint32> &records, const std::function<void()> &afterEach)
{
    const QString table = Bracket(m_tableName);
    Transaction transaction(*m_db);
    m_db->Execute(QStringLiteral("UPDATE ") + table
        + QStringLiteral(" SET [Selected] = 0 WHERE [Selected] <> 0"));
    Statement mark = m_db->Prepare(QStringLiteral("UPDATE ") + table
        + QStringLiteral(" SET [Selected] = -1 WHERE [Record] = ?"));
    for (const qint32 record : records) {
        mark.Bind(1, record).Execute();
        afterEach();
    }
    transaction.Commit();
    InvalidateRow();
}

// Walks the whole table in the engine's order and calls visit only for records the cursor holds.
// visit returning false stops the walk, and the result is then false. With no database open the
// walk counts as complete.
bool IndexData::VisitPages(
    const std::function<bool(qint32 record, const QString &page)> &visit) const
{
    if (!m_db)
        return true;
    Statement rows
        = m_db->Prepare(QStringLiteral("SELECT [Record],[Page] FROM ") + Bracket(m_source.table));
    while (rows.Step()) {
        const qint32 record = static_cast<qint32>(rows.Int64(0));
        if (m_cursor.Contains(record) && !visit(record, rows.Text(1)))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------- reading

Statement &IndexData::CachedStatement(std::optional<Statement> &slot, const QString &sql) const
{
    // sql is used only the first time a slot is filled. Later calls return the kept statement
    // whatever sql says, so each slot must always be given the same text.
    if (!slot)
        slot.emplace(m_db->Prepare(sql));
    return *slot;
}

const IndexData::Row *IndexData::CurrentRow() const
{
    if (!m_db || !m_cursor.HasCurrent())
        return nullptr;
    // Rows read before any change through this connection, by any cursor or statement, may
    // be stale.
    const qint64 changes = m_db->ChangeCount();
    if (changes != m_rowsReadAtChange) {
        m_rows.clear();
        m_rowsReadAtChange = changes;
        // A statement left open across a write of its own table may or may not see it.
        StopReadingInOrder();
    }
    const qint32 record = m_cursor.Current();
    if (const auto found = m_rows.find(record); found != m_rows.end())
        return &found->second;
    // A walk through the cursor reads the rows ahead a block at a time; a jump reads one.
    const int position = m_cursor.AbsolutePosition();
    // Example: after position 10 was read, position 11 is a walk and reads up to RowBlockSize rows
    // ahead. A jump to 500 reads only that row, and 501 after it is a walk again.
    const bool walking = position == m_nextSequentialPosition;
    // A walk, or a start at position 0, first tries the in-order read. Any row that read cannot
    // supply is then fetched by record number.
    if (!((walking || position == 0) && ReadRowsInOrder(position, RowBlockSize)))
        ReadRows(position, walking ? RowBlockSize : 1);
    m_nextSequentialPosition = position + 1;
    const auto found = m_rows.find(record);
    return found == m_rows.end() ? nullptr : &found->second; // nullptr: deleted meanwhile
}

// Rows read in order hold only the five key-walk columns. The getters for flags, dates and
// initials reread such a row in full by its number.
const IndexData::Row *IndexData::CompleteRow() const
{
    const Row *row = CurrentRow();
    if (!row || !row->partial)
        return row;
    ReadRows(m_cursor.AbsolutePosition(), 1);
    const auto found = m_rows.find(m_cursor.Current());
    return found == m_rows.end() ? nullptr : &found->second;
}

// Continues one open statement over the sorted order for as long as calls follow on from position
// 0. A call starting anywhere else gets false, so the caller looks rows up by number instead.
bool IndexData::ReadRowsInOrder(int firstPosition, int count) const
{
    if (!m_source.readInOrder)
        return false;
    if (firstPosition != m_inOrderPosition) {
        if (firstPosition != 0)
            return false;
        // The columns of the sorted key index: the walk never leaves it for the table.
        m_inOrder.emplace(m_db->Prepare(
            QStringLiteral("SELECT [Record],[Entry],[Page],[Sort Key],[Page Key] FROM ")
            + Bracket(m_source.table) + QStringLiteral(" ORDER BY ") + m_source.orderBy));
        m_inOrderPosition = 0;
    }
    // The cache is emptied whole once it holds more than four blocks, which bounds its size on a
    // long walk.
    if (m_rows.size() > 4 * RowBlockSize)
        m_rows.clear();
    // Stops at the cursor's end, so the last block may read fewer rows.
    const int end = qMin(firstPosition + count, m_cursor.Count());
    for (int position = firstPosition; position < end; ++position) {
        // A record added or removed since the cursor was loaded ends the in-order read; the
        // rows are then looked up by number as a jump does.
        if (!m_inOrder->Step() || m_inOrder->Int64(0) != m_cursor.IdAt(position)) {
            StopReadingInOrder();
            // True when at least the first row, the one asked for, was read.
            return position > firstPosition;
        }
        Row row;
        row.record = static_cast<qint32>(m_inOrder->Int64(0));
        row.entry = m_inOrder->Text(1);
        row.page = m_inOrder->Text(2);
        row.sortKey = m_inOrder->Text(3);
        row.pageKey = m_inOrder->Text(4);
        // partial marks a row that lacks its flags, dates and initials.
        row.partial = true;
        m_rows.insert_or_assign(row.record, std::move(row));
        m_inOrderPosition = position + 1;
    }
    // No statement stays open past the end, where it would only hold the table.
    if (m_inOrderPosition >= m_cursor.Count())
        StopReadingInOrder();
    return true;
}

void IndexData::StopReadingInOrder() const
{
    m_inOrder.reset();
    m_inOrderPosition = -1;
}

// Binds count record numbers from the cursor into one IN list and caches each row that comes back.
// A number whose record is gone simply returns no row.
void IndexData::ReadRows(int firstPosition, int count) const
{
    if (m_rows.size() > 4 * RowBlockSize)
        m_rows.clear();
    const bool combine = m_source.table == CombineTableName;
    // The combine table has no flags, dates or initials; they read as empty.
    const QString columns = combine
        ? QStringLiteral("[Record],[Entry],[Page],[Sort Key],[Page Key],"
                         "0,0,0,NULL,NULL,'',''")
        : QStringLiteral("*");
    // The callers here pass only 1 or RowBlockSize. Each size keeps its own statement, because the
    // number of placeholders is part of the SQL text.
    std::optional<Statement> &slot = count == 1 ? m_readRow : m_readRows;
    QString placeholders = QStringLiteral("?");
    for (int i = 1; i < count; ++i)
        placeholders += QStringLiteral(",?");
    Statement &read = CachedStatement(slot,
        QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + Bracket(m_source.table)
            + QStringLiteral(" WHERE [Record] IN (") + placeholders + u')');
    for (int i = 0; i < count; ++i) {
        // Past the end of the cursor the parameter names no record.
        const int position = firstPosition + i;
        read.Bind(i + 1, position < m_cursor.Count() ? m_cursor.IdAt(position) : 0);
    }
    while (read.Step()) {
        Row row;
        row.record = static_cast<qint32>(read.Int64(0));
        row.entry = read.Text(1);
        row.page = read.Text(2);
        row.sortKey = read.Text(3);
        row.pageKey = read.Text(4);
        row.selected = read.Int64(5) != 0;
        row.marked = read.Int64(6) != 0;
        row.deleted = read.Int64(7) != 0;
        row.created = read.Text(8);
        row.edited = read.Text(9);
        row.owner = read.Text(10);
        row.editor = read.Text(11);
        m_rows.insert_or_assign(row.record, std::move(row));
    }
    // Reset readies the statement for the next bindings and ends its read of the table.
    read.Reset();
}

qint32 IndexData::Record() const
{
    const Row *row = CurrentRow();
    return row ? row->record : 0;
}

QString IndexData::Entry() const
{
    const Row *row = CurrentRow();
    return row ? row->entry : QString();
}

QString IndexData::Level(int level) const
{
    const Row *row = CurrentRow();
    if (!row)
        return {};
    // Fields passes the levels 0 to 3.
    return SplitEntry(row->entry)[level];
}

QString IndexData::Page() const
{
    const Row *row = CurrentRow();
    return row ? row->page : QString();
}

QString IndexData::SortKey() const
{
    const Row *row = CurrentRow();
    return row ? row->sortKey : QString();
}

QString IndexData::PageKey() const
{
    const Row *row = CurrentRow();
    return row ? row->pageKey : QString();
}

bool IndexData::Marked() const
{
    const Row *row = CompleteRow();
    return row && row->marked;
}

bool IndexData::Selected() const
{
    const Row *row = CompleteRow();
    return row && row->selected;
}

bool IndexData::Deleted() const
{
    const Row *row = CompleteRow();
    return row && row->deleted;
}

QDateTime IndexData::Created() const
{
    const Row *row = CompleteRow();
    return row ? ParseDate(row->created) : QDateTime();
}

QDateTime IndexData::Edited() const
{
    const Row *row = CompleteRow();
    return row ? ParseDate(row->edited) : QDateTime();
}

QString IndexData::Owner() const
{
    const Row *row = CompleteRow();
    return row ? row->owner : QString();
}

QString IndexData::Editor() const
{
    const Row *row = CompleteRow();
    return row ? row->editor : QString();
}

// Maps a grid column to the value of the current record. The four heading columns map to levels 0
// to 3 of Entry, and an unknown column gives an empty QVariant.
QVariant IndexData::Fields(int column) const
{
    switch (column) {
    case ColRecord:
        return Record();
    case ColMain:
    case ColSub1:
    case ColSub2:
    case ColSub3:
        return Level(column - ColMain);
    case ColPage:
        return Page();
    case ColSortKey:
        return SortKey();
    case ColPageKey:
        return PageKey();
    case ColSelected:
        return Selected();
    case ColMarked:
        return Marked();
    case ColDeleted:
        return Deleted();
    case ColDateCreated:
        return Created();
    case ColDateEdited:
        return Edited();
    case ColOwner:
        return Owner();
    case ColEditor:
        return Editor();
    default:
        return {};
    }
}

// The record number as text, the four levels and the page, in that order.
std::array<QString, 6> IndexData::RecToPage() const
{
    return { QString::number(Record()), Main(), Sub1(), Sub2(), Sub3(), Page() };
}

// ---------------------------------------------------------------- writing

qint32 IndexData::RequireCurrent() const
{
    if (!m_db || !m_cursor.HasCurrent())
        throw SqlError(3021, QStringLiteral("No current record."));
    return m_cursor.Current();
}

// Appends the user's initials and the present time, keeping the names and values lists aligned.
void IndexData::Stamp(QStringList &names, QVariantList &values) const
{
    names << QStringLiteral("Editor") << QStringLiteral("DateEdited");
    values << m_userInitials << NowText();
}

// Builds one UPDATE of the current record with a ? per column and binds the record number last, so
// names and values must match in length and order. Example: Page and Page Key give "UPDATE [t] SET
// [Page] = ?, [Page Key] = ? WHERE [Record] = ?", with the number bound at 3.
void IndexData::WriteColumns(const QStringList &names, const QVariantList &values)
{
    const qint32 record = RequireCurrent();
    m_db->RequireUnmoved();
    QString sql = QStringLiteral("UPDATE ") + Bracket(m_source.table) + QStringLiteral(" SET ");
    for (int i = 0; i < names.size(); ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + Bracket(names[i]) + QStringLiteral(" = ?");
    sql += QStringLiteral(" WHERE [Record] = ?");
    Statement update = m_db->Prepare(sql);
    update.BindAll(values);
    update.Bind(static_cast<int>(values.size()) + 1, record);
    update.Execute();
    // Updates and inserts both record the last record written.
    m_lastModified = record;
    InvalidateRow();
    m_db->SetIndexHasChanged(true);
}

void IndexData::WriteColumn(int column, const QVariant &value)
{
    if (column < ColSortKey || column >= FieldCount)
        return;
    const int field = column <= ColPageKey ? column - 3 : column - 3;
    QVariant stored = value;
    // A QDateTime is stored as DateText's text, because the date columns are TEXT.
    if (value.typeId() == QMetaType::QDateTime)
        stored = DateText(value.toDateTime());
    WriteColumns({ TableFields()[field] }, { stored });
}

// Normalizes the four levels and rebuilds both Entry and a fresh Sort Key from them and the
// current page. Both are written in one update, so they cannot disagree. parts must hold at least
// four items.
void IndexData::WriteEntry(const QStringList &parts, bool stamp)
{
    QStringList normalized;
    for (const QString &part : parts)
        normalized.append(TAVFormat::Normalize(part));
    QStringList names = { QStringLiteral("Entry"), QStringLiteral("Sort Key") };
    QVariantList values = { JoinEntry(normalized[0], normalized[1], normalized[2], normalized[3]),
        m_sorting.MakeSortKey(normalized[0], normalized[1], normalized[2], normalized[3], Page()) };
    if (stamp)
        Stamp(names, values);
    WriteColumns(names, values);
}

void IndexData::SetLevel(int level, const QString &text)
{
    const Row *row = CurrentRow();
    // With no cached row the edit starts from an empty entry.
    QStringList parts = SplitEntry(row ? row->entry : QString());
    parts[level] = text;
    // mid(0, 4) drops anything beyond the fourth level.
    WriteEntry(parts.mid(0, 4), true);
}

void IndexData::SetEntry(
    const QString &main, const QString &sub1, const QString &sub2, const QString &sub3)
{
    WriteEntry({ main, sub1, sub2, sub3 }, true);
}

void IndexData::WritePage(const QString &page, bool stamp)
{
    QStringList names = { QStringLiteral("Page"), QStringLiteral("Page Key") };
    QVariantList values = { page, m_sorting.MakePageKey(page) };
    if (stamp)
        Stamp(names, values);
    WriteColumns(names, values);
}

void IndexData::SetPage(const QString &page)
{
    // The page is trimmed before it is normalized here. SetFields normalizes first, then trims and
    // cuts to MaxPageLength.
    WritePage(TAVFormat::Normalize(page.trimmed()), true);
}

// A grid edit writes the column without a stamp, then stamps Editor and DateEdited in a second
// update. There is no stamp when m_keepCreatorEditor is set or the Record column was edited. A
// column that is itself Editor or DateEdited is not overwritten by the stamp. A failed write of
// one of the other columns returns before any stamp.
void IndexData::SetFields(int column, const QVariant &value)
{
    const QString text = value.toString();
    if (column >= ColMain && column <= ColSub3) {
        const Row *row = CurrentRow();
        QStringList parts = SplitEntry(row ? row->entry : QString()).mid(0, 4);
        parts[column - ColMain] = text.trimmed();
        WriteEntry(parts, false);
    } else if (column == ColPage) {
        WritePage(TAVFormat::Normalize(text).trimmed().left(MaxPageLength), false);
    } else {
        try {
            WriteColumn(column, value);
        } catch (const SqlError &) {
            return; // generic writes of the other columns ignore failures
        }
    }
    if (m_keepCreatorEditor || column == ColRecord)
        return;
    QStringList names;
    QVariantList values;
    if (column != ColEditor) {
        names << QStringLiteral("Editor");
        values << m_userInitials;
    }
    if (column != ColDateEdited) {
        names << QStringLiteral("DateEdited");
        values << NowText();
    }
    WriteColumns(names, values);
}

// Like SetFields, but the text is written as given, untrimmed and uncut, and nothing is ever
// stamped.
void IndexData::SaveField(int column, const QVariant &value)
{
    const QString text = value.toString();
    if (column >= ColMain && column <= ColSub3) {
        const Row *row = CurrentRow();
        QStringList parts = SplitEntry(row ? row->entry : QString()).mid(0, 4);
        parts[column - ColMain] = text;
        WriteEntry(parts, false);
    } else if (column == ColPage) {
        WritePage(TAVFormat::Normalize(text), false);
    } else {
        try {
            WriteColumn(column, value);
        } catch (const SqlError &) {
        }
    }
}

void IndexData::TouchCurrentRecord()
{
    QStringList names;
    QVariantList values;
    Stamp(names, values);
    WriteColumns(names, values);
}

// Recomputes both keys from the stored entry and page of the current row. Nothing is stamped, and
// without a current row nothing happens.
void IndexData::MakeSortKeys()
{
    const Row *row = CurrentRow();
    if (!row)
        return;
    const QStringList parts = SplitEntry(row->entry);
    const QString sortKey
        = m_sorting.MakeSortKey(parts[0], parts[1], parts[2], parts[3], row->page);
    const QString pageKey = m_sorting.MakePageKey(row->page);
    WriteColumns({ QStringLiteral("Sort Key"), QStringLiteral("Page Key") }, { sortKey, pageKey });
}

void IndexData::SetIndexHasChanged(bool changed)
{
    if (m_db)
        m_db->SetIndexHasChanged(changed);
}

// ---------------------------------------------------------------- adding

bool IndexData::AddPrepared(const PreparedEntry &prepared, int &status)
{
    return Insert(prepared, true, status);
}

bool IndexData::Insert(const PreparedEntry &prepared, bool checkUnmoved, int &status)
{
    status = 0;
    if (!m_db) {
        status = 3420; // object invalid or no longer set
        return false;
    }
    try {
        // checkUnmoved false lets AddEntries skip the file check after its first insert.
        if (checkUnmoved)
            m_db->RequireUnmoved();
        // The statement's text is put together for its first use only: an import inserts
        // a million rows, and building it each time cost a sixth of every insert.
        Statement &insert = m_insertRow
            ? *m_insertRow
            : CachedStatement(m_insertRow,
                QStringLiteral("INSERT INTO ") + Bracket(m_tableName)
                    + QStringLiteral(" ([Entry],[Page],[Sort Key],[Page Key],"
                                     "[Selected],[Marked],[Deleted],[DateCreated],"
                                     "[DateEdited],[Owner],[Editor]) VALUES "
                                     "(?,?,?,?,0,0,0,?,?,?,?)"));
        const QString now = NowText();
        // DateCreated and DateEdited get the same time, and Owner and Editor the same initials.
        insert.Bind(1, prepared.entry)
            .Bind(2, prepared.page)
            .Bind(3, prepared.sortKey)
            .Bind(4, prepared.pageKey)
            .Bind(5, now)
            .Bind(6, now)
            .Bind(7, m_userInitials)
            .Bind(8, m_userInitials);
        insert.Execute();
        const qint32 record = static_cast<qint32>(m_db->LastInsertId());
        // The new number is appended to the cursor, so the record appears in the current view
        // whatever its keys or the view's criteria.
        m_cursor.Append(record);
        m_lastModified = record;
        InvalidateRow();
        m_db->SetIndexHasChanged(true);
        return true;
    } catch (const SqlError &error) {
        status = error.Code();
        return false;
    }
}

bool IndexData::AppendBlank(int &status)
{
    return AddPrepared(
        { JoinEntry(QString(), QString(), QString(), QString()), QString(), QString(), QString() },
        status);
}

// Only normalizes and builds keys, with no database access. This lets AddEntries prepare blocks
// through BlockPipeline apart from the inserts.
IndexData::PreparedEntry IndexData::PrepareEntry(const NewEntry &fields)
{
    PreparedEntry prepared;
    const QString main = TAVFormat::Normalize(fields.main);
    const QString sub1 = TAVFormat::Normalize(fields.sub1);
    const QString sub2 = TAVFormat::Normalize(fields.sub2);
    const QString sub3 = TAVFormat::Normalize(fields.sub3);
    prepared.page = TAVFormat::Normalize(fields.page);
    prepared.entry = JoinEntry(main, sub1, sub2, sub3);
    prepared.sortKey = m_sorting.MakeSortKey(main, sub1, sub2, sub3, prepared.page);
    prepared.pageKey = m_sorting.MakePageKey(prepared.page);
    return prepared;
}

bool IndexData::AddEntry(const QString &main, const QString &sub1, const QString &sub2,
    const QString &sub3, const QString &page, int &status)
{
    return AddPrepared(PrepareEntry({ main, sub1, sub2, sub3, page }), status);
}

// The pipeline's producer prepares entries 512 at a time, advancing next and reporting whether
// more remain. Example: 1000 entries are asked for as 512, then 488. Inserting stops at the first
// failure, with status set; the records already added stay, and their count is returned.
qint64 IndexData::AddEntries(const std::vector<NewEntry> &entries, int &status)
{
    status = 0;
    constexpr size_t BlockSize = 512;
    size_t next = 0;
    BlockPipeline<PreparedEntry> prepared([&](std::vector<PreparedEntry> &block) {
        const size_t end = std::min(entries.size(), next + BlockSize);
        block.reserve(end - next);
        for (; next < end; ++next)
            block.push_back(PrepareEntry(entries[next]));
        return next < entries.size();
    });
    qint64 added = 0;
    std::vector<PreparedEntry> block;
    while (prepared.Next(block)) {
        for (const PreparedEntry &entry : block) {
            // Whether the file is still there is asked once for the whole call: the question
            // costs a look at the file system.
            if (!Insert(entry, added == 0, status))
                return added;
            ++added;
        }
    }
    return added;
}

// ---------------------------------------------------------------- finding

bool IndexData::FindFirst(const SqlCriteria &criteria)
{
    // Searches within the current view: the given criteria are ANDed with the view's own, and
    // results come in the view's order. The first hit that the cursor holds becomes current. No
    // match, or an engine error, returns false.
    if (!m_db)
        return false;
    try {
        SqlCriteria where;
        if (!m_source.where.IsEmpty()) {
            where += QStringLiteral("(");
            where += m_source.where;
            where += QStringLiteral(") AND ");
        }
        where += QStringLiteral("(");
        where += criteria;
        where += QStringLiteral(")");
        Statement find = m_db->Prepare(QStringLiteral("SELECT [Record] FROM ")
            + Bracket(m_source.table) + QStringLiteral(" WHERE ") + where.text
            + QStringLiteral(" ORDER BY ") + m_source.orderBy);
        find.BindAll(where.values);
        // The first match that this cursor holds: a record added through another cursor
        // after this one was opened is not part of it.
        while (find.Step()) {
            if (m_cursor.MoveTo(static_cast<qint32>(find.Int64(0))))
                return true;
        }
    } catch (const SqlError &) {
    }
    return false;
}

bool IndexData::FindRecord(qint32 record)
{
    return FindFirst({ QStringLiteral("[Record] = ?"), { record } });
}

bool IndexData::FindByRecord(const QString &op, qint32 record)
{
    // op is pasted into the SQL text, so only a recognised comparison gets through.
    if (!SqlCriteria::IsComparison(op))
        return false;
    return FindFirst({ QStringLiteral("[Record] ") + op + QStringLiteral(" ?"), { record } });
}

bool IndexData::FindByPageKey(const QString &op, const QString &key)
{
    if (!SqlCriteria::IsComparison(op))
        return false;
    return FindFirst({ QStringLiteral("[Page Key] ") + op + QStringLiteral(" ?"), { key } });
}

bool IndexData::FindBySortKey(const QString &op, const QString &main, const QString &sub1,
    const QString &sub2, const QString &sub3)
{
    if (!SqlCriteria::IsComparison(op))
        return false;
    // When sortByPage is set, the search compares Entry under the TAVKEY collation instead of Sort
    // Key.
    if (m_sorting.Settings().sortByPage) {
        return FindFirst({ QStringLiteral("[Entry] COLLATE TAVKEY ") + op + QStringLiteral(" ?"),
            { JoinEntry(main, sub1, sub2, sub3) } });
    }
    // The searched key is laid out as stored keys are (levels 0 to SubheadingLevels, each
    // followed by two spaces): four levels joined regardless would never equal the key of
    // an index with fewer levels, and would search past the heading itself.
    const QString joined = m_sorting.MakeSortKey(main, sub1, sub2, sub3, QString());
    return FindSortKeyCriteria(op, joined, main, sub1, sub2, sub3);
}

// Builds the searched key level by level, each level followed by two spaces except the last. At
// sortByPageLevel, when that level has a heading, the first HalfMaxKeySize characters of the page
// key come before the same number of characters of the heading key.
bool IndexData::FindBySortKeyWithPage(const QString &op, const QString &page, const QString &main,
    const QString &sub1, const QString &sub2, const QString &sub3)
{
    if (!SqlCriteria::IsComparison(op))
        return false;
    const QString headings[] = { main, sub1, sub2, sub3 };
    const int half = m_sorting.HalfMaxKeySize();
    QString joined;
    for (int level = 0; level < 4; ++level) {
        const QString key = m_sorting.HeadingSortKey(headings[level], level);
        if (level == m_sorting.Settings().sortByPageLevel && !headings[level].isEmpty())
            joined += m_sorting.MakePageKey(page).left(half) + key.left(half);
        else
            joined += key;
        if (level < 3)
            joined += QStringLiteral("  ");
    }
    return FindSortKeyCriteria(op, joined, main, sub1, sub2, sub3);
}

bool IndexData::FindSortKeyCriteria(const QString &op, const QString &value, const QString &main,
    const QString &sub1, const QString &sub2, const QString &sub3)
{
    if (!value.contains(u'|'))
        return FindFirst({ QStringLiteral("[Sort Key] ") + op + QStringLiteral(" ?"), { value } });
    // "|" sorts after the letters, so the search starts lower, at "?", and then steps
    // forward over the records whose keys still begin below the wanted key.
    QString lowered = value;
    lowered.replace(u'|', u'?');
    if (!FindFirst({ QStringLiteral("[Sort Key] ") + op + QStringLiteral(" ?"), { lowered } }))
        return false;
    // Only the first n characters of each record's key are compared, n being the length of the
    // page-free key. The walk stops on the first record at or past the wanted key.
    const QString wanted = m_sorting.MakeSortKey(main, sub1, sub2, sub3, QString());
    const qsizetype n = wanted.size();
    while (!EndOfFile() && SortKey().left(n) < wanted)
        MoveNext();
    // Past the end, the cursor steps back so that the last record is current, and the search still
    // reports success.
    if (EndOfFile())
        MovePrevious();
    return true;
}

void IndexData::StartTransaction()
{
    if (m_db)
        m_db->BeginTransaction();
}

void IndexData::EndTransaction()
{
    if (m_db)
        m_db->CommitTransaction();
}

// ---------------------------------------------------------------- combining locators

void IndexData::DeleteCombineTable()
{
    if (!m_db)
        return;
    // A read left open would hold the connection's tables against the drop.
    StopReadingInOrder();
    try {
        // IF EXISTS makes a call without the table do nothing, and an engine error is ignored.
        m_db->Execute(QStringLiteral("DROP TABLE IF EXISTS temp.[CombineTable]"));
    } catch (const SqlError &) {
    }
}

void IndexData::CreateCombineTable()
{
    try {
        // No database is also reported as CannotCreateTable.
        if (!m_db)
            throw SqlError(3420, QString());
        // A scratch table of this run only: kept out of the index file, so generation never
        // writes to it and a crash leaves nothing behind.
        m_db->Execute(QStringLiteral("CREATE TEMP TABLE [CombineTable] ("
                                     "[Record] INTEGER PRIMARY KEY, "
                                     "[Entry] TEXT DEFAULT '', [Page] TEXT DEFAULT '', "
                                     "[Temp Key] TEXT DEFAULT '' COLLATE TAVKEY, "
                                     "[Sort Key] TEXT DEFAULT '' COLLATE TAVKEY, "
                                     "[Page Key] TEXT DEFAULT '' COLLATE TAVKEY)"));
    } catch (const SqlError &error) {
        throw AppError(Errors::CannotCreateTable, QStringLiteral("IndexData"), error.Code());
    }
}

// Copies every record the cursor holds, in the cursor's order, into the combine table. The walk
// moves this object's cursor and leaves it past the end. A cancel returns false before the commit.
bool IndexData::PopulateCombineTable(Interaction &ui)
{
    if (!m_db)
        return false;
    BusyScope busy(ui, QStringLiteral("Combining locators: Phase 1..."), RecordCount());
    Transaction transaction(*m_db);
    Statement insert = m_db->Prepare(QStringLiteral(
        "INSERT INTO [CombineTable] ([Record],[Entry],[Page],[Temp Key],[Sort Key],[Page Key]) "
        "VALUES (?,?,?,?,?,?)"));
    const int keySize = m_sorting.MaxKeySize();
    int done = 0;
    for (MoveFirst(); !EndOfFile(); MoveNext()) {
        if (ui.CancelRequested())
            return false;
        const Row *row = CurrentRow();
        if (!row)
            continue;
        const QStringList parts = SplitEntry(row->entry);
        // Example: with keySize 3, the levels "Apple", "Red", "", "" give "App  Red    ".
        const QString tempKey = parts[0].left(keySize) + QStringLiteral("  ")
            + parts[1].left(keySize) + QStringLiteral("  ") + parts[2].left(keySize)
            + QStringLiteral("  ") + parts[3].left(keySize);
        insert.Bind(1, row->record)
            .Bind(2, row->entry)
            .Bind(3, row->page)
            .Bind(4, tempKey)
            .Bind(5, row->sortKey)
            .Bind(6, row->pageKey);
        insert.Execute();
        busy.Progress(++done);
    }
    transaction.Commit();
    return true;
}

// Walks the combine table in Temp Key, then Page Key order and forms runs of rows whose first
// levels are equal. The first row of a run that has a page becomes its head; every later row's
// page is appended to the head's page after a tab, and that row is deleted. Example: pages "",
// "3", "7", "" give the head "3\t7\t". The first row stays, and the last two are removed.
bool IndexData::CombinePages(int subheadingLevels, Interaction &ui)
{
    if (!m_db)
        return false;
    BusyScope busy(ui, QStringLiteral("Combining locators: Phase 2..."), RecordCount());
    Statement rows = m_db->Prepare(QStringLiteral(
        "SELECT [Record],[Entry],[Page] FROM [CombineTable] ORDER BY [Temp Key], [Page Key]"));
    // The count includes the main heading: subheadingLevels 2 compares three levels.
    const int levels = qBound(0, subheadingLevels, 3) + 1;
    // The walk collects what to change and applies it afterwards, so the table is never
    // modified under its own open query.
    std::vector<std::pair<qint32, QString>> heads;
    std::vector<qint32> absorbed;
    QStringList runLevels;
    qint32 head = 0;
    QString headPage;
    bool inRun = false;
    int done = 0;
    const auto closeRun = [&]() {
        // A run in which no row has a page yields no head.
        if (head != 0)
            heads.emplace_back(head, headPage);
        head = 0;
        headPage.clear();
    };
    while (rows.Step()) {
        if (ui.CancelRequested())
            return false;
        busy.Progress(++done);
        const qint32 record = static_cast<qint32>(rows.Int64(0));
        const QStringList parts = SplitEntry(rows.Text(1)).mid(0, levels);
        const QString page = rows.Text(2);
        if (!inRun || parts != runLevels) {
            closeRun();
            runLevels = parts;
            inRun = true;
        }
        if (head == 0) {
            if (!page.isEmpty()) {
                head = record;
                headPage = page;
            }
            continue;
        }
        headPage += u'\t' + page;
        absorbed.push_back(record);
    }
    // The last run has no following row to close it, so it is closed here.
    closeRun();
    Transaction transaction(*m_db);
    Statement update
        = m_db->Prepare(QStringLiteral("UPDATE [CombineTable] SET [Page] = ? WHERE [Record] = ?"));
    for (const auto &[record, page] : heads)
        update.Bind(1, page).Bind(2, record).Execute();
    Statement remove
        = m_db->Prepare(QStringLiteral("DELETE FROM [CombineTable] WHERE [Record] = ?"));
    for (qint32 record : absorbed)
        remove.Bind(1, record).Execute();
    transaction.Commit();
    return true;
}

void IndexData::UseCombineTable()
{
    if (!m_db)
        return;
    // The index view is saved only on the first switch, so repeated calls still lead back to it.
    if (!m_savedSource) {
        m_savedSource = m_source;
        m_savedCursor = m_cursor;
    }
    LoadCursor(Source { CombineTableName, {}, QStringLiteral("[Sort Key], [Page Key]") });
    MoveFirst();
}

// Does nothing unless UseCombineTable saved a view. Otherwise it restores the saved source and
// cursor, position included, and drops the statements made for the combine table.
void IndexData::UseIndexTable()
{
    if (!m_savedSource)
        return;
    StopReadingInOrder();
    m_readRow.reset();
    m_readRows.reset();
    m_source = *m_savedSource;
    m_cursor = *m_savedCursor;
    m_savedSource.reset();
    m_savedCursor.reset();
    InvalidateRow();
}

// ---------------------------------------------------------------- resorting

bool IndexData::ResortIndex(
    const QString &path, Sorting &sorting, Interaction &ui, ResortNotice notice)
{
    if (notice == ResortNotice::ConfigurationChanged) {
        ui.Message(QStringLiteral("The changes you have made to your index configuration require "
                                  "that TAV Index resort your database. This can take a long time "
                                  "for large index databases, but MUST be performed. This is just "
                                  "a notice for your information.\n\nClick on OK to continue."),
            QStringLiteral("Notice"), Interaction::Icon::Information);
    } else if (notice == ResortNotice::OldRelease) {
        ui.Message(QStringLiteral("This index was last modified with a release of TAV Index "
                                  "Professional prior to Service Pack 2 and needs to be resorted "
                                  "because of the new sorting algorithms in SP2."),
            QStringLiteral("Index Needs Resorting"), Interaction::Icon::Information);
    }
    // A separate IndexData opens path, so no caller's object is used. A failure to open throws
    // AppError out of this call.
    IndexData records(sorting);
    records.SetDatabaseName(path);
    Database &db = *records.m_db;
    const QString table = Bracket(IndexTableName);
    qint64 total = 0;
    {
        // Finished before the key indexes go: a statement left open would lock the table.
        Statement count = db.Prepare(QStringLiteral("SELECT count(*) FROM ") + table);
        total = count.Step() ? count.Int64(0) : 0;
    }

    // The records are read a batch at a time in record order, then rewritten in one
    // transaction per batch: the table never changes under an open query, and a cancelled
    // or failed resort leaves each record with both keys old or both keys new.
    Statement batch = db.Prepare(QStringLiteral("SELECT [Record],[Entry],[Page] FROM ") + table
        + QStringLiteral(" WHERE [Record] > ? ORDER BY [Record] LIMIT ?"));
    Statement update = db.Prepare(QStringLiteral("UPDATE ") + table
        + QStringLiteral(" SET [Sort Key] = ?, [Page Key] = ? WHERE [Record] = ?"));
    BusyScope busy(ui, QStringLiteral("Resorting..."), total);
    // Lives until the function returns on any path.
    const KeyIndexes::Suspension suspension(db, IndexTableName);
    qint64 done = 0;
    qint64 lastRecord = 0;
    struct Pending
    {
        qint64 record;
        QString entry, page;
    };
    std::vector<Pending> pending;
    pending.reserve(ResortBatchSize);
    for (;;) {
        pending.clear();
        // Each batch takes the next ResortBatchSize records numbered above the last one done.
        // Example: once record 2000 is done, the next batch asks for numbers above 2000.
        batch.Bind(1, lastRecord).Bind(2, ResortBatchSize);
        while (batch.Step())
            pending.push_back({ batch.Int64(0), batch.Text(1), batch.Text(2) });
        batch.Reset();
        // An empty batch means every record is done; total only drives the progress.
        if (pending.empty())
            return true;
        Transaction transaction(db);
        for (const Pending &row : pending) {
            // A cancel commits the rows of this batch already rewritten, so they keep their new
            // keys, and then reports false.
            if (ui.CancelRequested()) {
                transaction.Commit();
                return false;
            }
            const QStringList parts = SplitEntry(row.entry);
            update.Bind(1, sorting.MakeSortKey(parts[0], parts[1], parts[2], parts[3], row.page))
                .Bind(2, sorting.MakePageKey(row.page))
                .Bind(3, row.record)
                .Execute();
            busy.Progress(++done);
        }
        transaction.Commit();
        lastRecord = pending.back().record;
    }
}

} // namespace tav
