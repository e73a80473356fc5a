#pragma once

#include "storage/Database.h"
#include "storage/KeysetCursor.h"
#include "storage/SqlCriteria.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tav {

class Interaction;
class Sorting;

// The only door to the records table "TAV Index v60": opens the index file, presents the
// records as a cursor in one of three orders with an optional group and filter, reads and
// writes fields, keeps the stored sort and page keys up to date, finds records, and builds
// the scratch table used when locators are combined for generation.
class IndexData
{
public:
    static const QString IndexTableName; // "TAV Index v60"
    static const QString CombineTableName; // "CombineTable"

    enum SortModes { AsEntered = 0, Sorted = 1, PageOrdered = 2 };
    enum DynasetKind { View = 0, Companion = 1, ShortLived = 2, Generation = 3 };
    // Filter selector values.
    enum Selector { Ignore = 0, MustMatch = 1, MustNotMatch = 2 };
    // Columns of Fields and SaveField: the grid's columns.
    enum Column {
        ColRecord = 0,
        ColMain = 1,
        ColSub1 = 2,
        ColSub2 = 3,
        ColSub3 = 4,
        ColPage = 5,
        ColSortKey = 6,
        ColPageKey = 7,
        ColSelected = 8,
        ColMarked = 9,
        ColDeleted = 10,
        ColDateCreated = 11,
        ColDateEdited = 12,
        ColOwner = 13,
        ColEditor = 14,
    };
    static constexpr int TableFieldCount = 12;
    static constexpr int FieldCount = TableFieldCount + 3;
    static constexpr int MaxPageLength = 255;

    explicit IndexData(Sorting &sorting);
    ~IndexData();
    IndexData(const IndexData &) = delete;
    IndexData &operator=(const IndexData &) = delete;

    // Opening and closing.
    static bool CreateIndexDatabase(const QString &path, int &status);
    const QString &DatabaseName() const { return m_databaseName; }
    // An empty name closes; any other name opens that file (creating the records table when
    // missing) or raises error 1001.
    void SetDatabaseName(const QString &path);
    QString NameOnly() const;
    bool IsOpen() const { return m_db != nullptr; }
    const QString &TableName() const { return m_tableName; }
    void SetTableName(const QString &name) { m_tableName = name; }
    const QString &RecordSource() const { return m_recordSource; }
    std::shared_ptr<Database> DatabaseObject() const { return m_db; }
    bool AddIndexTable(const QString &name, int &status);
    static void CreateNamedVersion6Table(Database &db, const QString &name);
    // Copies the given records, in that order, from the records table of the database
    // attached to target under sourceSchema into target's records table, in one transaction:
    // every field but the record number, so the copies are numbered anew from 1 in a new
    // table. afterEach is called after each record.
    static void CopyRecords(Database &target, const QString &sourceSchema,
        const QList<qint32> &records, const std::function<void()> &afterEach);
    static QString FieldName(int tableField);
    QString SnapshotPath() const;

    // View state.
    int SortMode() const { return m_sortMode; }
    void SetSortMode(int mode, const SqlCriteria &group = {});
    const SqlCriteria &GroupSQL() const { return m_group; }
    bool Grouped() const { return !m_group.IsEmpty(); }
    void OpenDynaset(DynasetKind kind = View, qint32 highestRecord = 0);
    qint32 MaxRec() const { return m_maxRec; }
    // Whether the view query, with the group and filter as they are set now, finds any
    // record; the cursor is not touched.
    bool ViewHasRecords() const;

    // Filter.
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool filtered) { m_filtered = filtered; }
    void ClearFilter();
    int FilterMarked() const { return m_filterMarked; }
    void SetFilterMarked(int selector) { SetSelector(m_filterMarked, selector); }
    int FilterDeleted() const { return m_filterDeleted; }
    void SetFilterDeleted(int selector) { SetSelector(m_filterDeleted, selector); }
    int FilterCreated() const { return m_filterCreated; }
    void SetFilterCreated(int selector) { SetSelector(m_filterCreated, selector); }
    int FilterEdited() const { return m_filterEdited; }
    void SetFilterEdited(int selector) { SetSelector(m_filterEdited, selector); }
    int FilterOwner() const { return m_filterOwner; }
    void SetFilterOwner(int selector) { SetSelector(m_filterOwner, selector); }
    int FilterEditor() const { return m_filterEditor; }
    void SetFilterEditor(int selector) { SetSelector(m_filterEditor, selector); }
    int FilterRemaining() const { return m_filterRemaining; }
    void SetFilterRemaining(int joiner) { SetSelector(m_filterRemaining, joiner); }
    QDate FilterCreatedFrom, FilterCreatedTo, FilterEditedFrom, FilterEditedTo;
    QString FilterOwnerInitials, FilterEditorInitials;
    SqlCriteria FilterSQL() const;

    QString UserInitials() const { return m_userInitials; }
    void SetUserInitials(const QString &initials) { m_userInitials = initials.left(3); }
    bool KeepCreatorEditor() const { return m_keepCreatorEditor; }
    void SetKeepCreatorEditor(bool keep) { m_keepCreatorEditor = keep; }

    // Cursor.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool BeginningOfFile() const { return m_cursor.BeginningOfFile(); }
    bool EndOfFile() const { return m_cursor.EndOfFile(); }
    int AbsolutePosition() const { return m_cursor.AbsolutePosition(); }
    void SetAbsolutePosition(int position);
    QString Bookmark() const;
    // The record number under the cursor without reading its row (which another command
    // may have deleted); 0 when there is none.
    qint32 CursorRecord() const { return m_cursor.Current(); }
    void SetBookmark(const QString &bookmark);
    QString LastModified() const
    {
        return m_lastModified ? QString::number(m_lastModified) : QString();
    }
    int RecordCount() const { return m_cursor.Count(); }
    // Whether the cursor holds this record, as it was when the cursor was opened.
    bool Contains(qint32 record) const { return m_cursor.Contains(record); }
    // Calls visit with the number and Page of every record the cursor holds, in record
    // order: one pass through the table, where a walk through the cursor in a key order
    // reads the rows in random order. Stops, returning false, when visit returns false.
    bool VisitPages(const std::function<bool(qint32 record, const QString &page)> &visit) const;
    // Removes the current row from the table.
    void Delete();
    // Removes every record of the table; the cursor sees it once opened again.
    void DeleteAllRecords();
    // The lowest record number of the table, whatever the cursor holds; 0 when it is empty.
    qint32 FirstRecordNumber() const;
    // Sets the Selected flag of exactly these records, in one transaction, calling afterEach
    // after each. Only the records flagged before are cleared, not every record of the index.
    void ReplaceSelected(const QList<qint32> &records, const std::function<void()> &afterEach);

    // Fields of the current record (empty when there is none).
    qint32 Record() const;
    QString Entry() const;
    QString Main() const { return Level(0); }
    QString Sub1() const { return Level(1); }
    QString Sub2() const { return Level(2); }
    QString Sub3() const { return Level(3); }
    QString Page() const;
    QString SortKey() const;
    QString PageKey() const;
    bool Marked() const;
    bool Selected() const;
    bool Deleted() const;
    QDateTime Created() const;
    QDateTime Edited() const;
    QString Owner() const;
    QString Editor() const;

    void SetMain(const QString &text) { SetLevel(0, text.trimmed()); }
    void SetSub1(const QString &text) { SetLevel(1, text.trimmed()); }
    void SetSub2(const QString &text) { SetLevel(2, text.trimmed()); }
    void SetSub3(const QString &text) { SetLevel(3, text.trimmed()); }
    void SetEntry(
        const QString &main, const QString &sub1, const QString &sub2, const QString &sub3);
    void SetPage(const QString &page);
    void SetMarked(bool on) { WriteColumn(ColMarked, on); }
    void SetSelected(bool on) { WriteColumn(ColSelected, on); }
    void SetDeleted(bool on) { WriteColumn(ColDeleted, on); }
    void SetCreated(const QDateTime &when) { WriteColumn(ColDateCreated, when); }
    void SetEdited(const QDateTime &when) { WriteColumn(ColDateEdited, when); }
    void SetOwner(const QString &initials) { WriteColumn(ColOwner, initials.left(3)); }
    void SetEditor(const QString &initials) { WriteColumn(ColEditor, initials.left(3)); }

    // Generic access by grid column.
    QVariant Fields(int column) const;
    void SetFields(int column, const QVariant &value);
    void SaveField(int column, const QVariant &value);
    void TouchCurrentRecord();
    // Record number (as text), Main, Sub1, Sub2, Sub3 and Page of the current record.
    std::array<QString, 6> RecToPage() const;
    // Recomputes and stores both keys of the current record; edit stamps stay.
    void MakeSortKeys();

    // Adding records; each makes the new record current.
    bool AppendBlank(int &status);
    bool AddEntry(const QString &main, const QString &sub1, const QString &sub2,
        const QString &sub3, const QString &page, int &status);

    // A record made ready to be added: fields normalized, both keys built. Preparing reads
    // only the sorting rules, so a second thread can prepare records while this one adds
    // those before; nothing else may use the sorting rules meanwhile.
    struct PreparedEntry
    {
        QString entry, page, sortKey, pageKey;
    };
    struct NewEntry
    {
        QString main, sub1, sub2, sub3, page;
    };
    PreparedEntry PrepareEntry(const NewEntry &fields);
    bool AddPrepared(const PreparedEntry &prepared, int &status);
    // Adds entries in order as AddEntry does, the keys of each block of them built on a
    // second thread while the block before is written. Stops at the first record refused;
    // returns how many were added (status then tells why).
    qint64 AddEntries(const std::vector<NewEntry> &entries, int &status);

    // Finding: true when a record was found and made current; the cursor stays otherwise.
    bool FindRecord(qint32 record);
    bool FindFirstRec(qint32 record) { return FindRecord(record); }
    bool FindByRecord(const QString &op, qint32 record);
    bool FindByPageKey(const QString &op, const QString &key);
    bool FindBySortKey(const QString &op, const QString &main, const QString &sub1,
        const QString &sub2, const QString &sub3);
    bool FindBySortKeyWithPage(const QString &op, const QString &page, const QString &main,
        const QString &sub1, const QString &sub2, const QString &sub3);
    // Makes current the first record, in cursor order, that meets the criteria.
    bool FindFirst(const SqlCriteria &criteria);

    void StartTransaction();
    void EndTransaction();

    // Combining locators for generation.
    void DeleteCombineTable();
    void CreateCombineTable();
    bool PopulateCombineTable(Interaction &ui);
    bool CombinePages(int subheadingLevels, Interaction &ui);
    void UseCombineTable();
    void UseIndexTable();

    // Rebuilds the keys of every record of the file in transactions of 2000 records.
    enum class ResortNotice { None, ConfigurationChanged, OldRelease };
    static bool ResortIndex(const QString &path, Sorting &sorting, Interaction &ui,
        ResortNotice notice = ResortNotice::None);

    bool IndexHasChanged() const { return m_db && m_db->IndexHasChanged(); }
    void SetIndexHasChanged(bool changed);

    Sorting &SortingRules() const { return m_sorting; }

private:
    struct Row
    {
        qint32 record = 0;
        QString entry, page, sortKey, pageKey;
        bool selected = false, marked = false, deleted = false;
        QString created, edited; // parsed only when asked for: most reads never look
        QString owner, editor;
        // Read in order with the fields of the key index only; the rest is read on demand.
        bool partial = false;
    };
    // What the cursor presents: a table, criteria and an order.
    struct Source
    {
        QString table;
        SqlCriteria where;
        QString orderBy;
        // Walked once from the start (generation): the rows are read in the cursor's order
        // from the key index instead of being looked up one by one.
        bool readInOrder = false;
    };

    void Close();
    void ResetViewState();
    void OpenTableCursor();
    void LoadCursor(const Source &source);
    const Row *CurrentRow() const;
    // The current row with every field, for the fields an in-order read leaves out.
    const Row *CompleteRow() const;
    void ReadRows(int firstPosition, int count) const;
    // Reads count rows from firstPosition on through the in-order statement; false when it
    // cannot serve the row at firstPosition (which is then looked up instead).
    bool ReadRowsInOrder(int firstPosition, int count) const;
    void StopReadingInOrder() const;
    // checkUnmoved: first make sure the file was not deleted or moved away meanwhile.
    bool Insert(const PreparedEntry &prepared, bool checkUnmoved, int &status);
    // Rows read are kept by record number until a write or a new cursor; moving the cursor
    // keeps them, since a row is found by its record number.
    void InvalidateRow() const { m_rows.clear(); }
    QString Level(int level) const;
    void SetLevel(int level, const QString &text);
    void WriteEntry(const QStringList &parts, bool stamp);
    void WritePage(const QString &page, bool stamp);
    void WriteColumn(int column, const QVariant &value);
    void WriteColumns(const QStringList &names, const QVariantList &values);
    void Stamp(QStringList &names, QVariantList &values) const;
    qint32 RequireCurrent() const;
    void SetSelector(int &selector, int value);
    SqlCriteria ViewCriteria(DynasetKind kind, qint32 highestRecord) const;
    QString OrderFor(int sortMode) const;
    bool FindSortKeyCriteria(const QString &op, const QString &value, const QString &main,
        const QString &sub1, const QString &sub2, const QString &sub3);
    Statement &CachedStatement(std::optional<Statement> &slot, const QString &sql) const;

    Sorting &m_sorting;
    std::shared_ptr<Database> m_db;
    QString m_databaseName;
    QString m_tableName;
    QString m_recordSource;
    int m_sortMode = AsEntered;
    SqlCriteria m_group;
    qint32 m_maxRec = 0;
    bool m_filtered = false;
    int m_filterMarked = 0, m_filterDeleted = 0, m_filterCreated = 0, m_filterEdited = 0;
    int m_filterOwner = 0, m_filterEditor = 0, m_filterRemaining = 1;
    QString m_userInitials;
    bool m_keepCreatorEditor = false;

    Source m_source;
    std::optional<Source> m_savedSource; // the index cursor while the combine table is used
    KeysetCursor m_cursor;
    std::optional<KeysetCursor> m_savedCursor;
    qint32 m_lastModified = 0;
    static constexpr int RowBlockSize = 64;
    mutable std::unordered_map<qint32, Row> m_rows;
    mutable int m_nextSequentialPosition = -1;
    mutable qint64 m_rowsReadAtChange = -1;
    mutable std::optional<Statement> m_readRows;
    mutable std::optional<Statement> m_readRow;
    mutable std::optional<Statement> m_insertRow;
    mutable std::optional<Statement> m_inOrder;
    mutable int m_inOrderPosition = -1; // the cursor position of the next row m_inOrder reads
};

} // namespace tav
