#pragma once

#include "storage/Database.h"
#include "storage/KeysetCursor.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace tav {

class Interaction;

// A small lookup table of an index file: a record number, a key and a value per row. Opens
// or creates its table, presents the rows as a cursor in entry or key order, reads and
// writes the current row, appends under the duplicate rule of its kind, and reads and
// writes the tab-separated text files of these tables. TranslationData and AcronymData
// give the key and value their own names.
class ListTable
{
public:
    enum SortModes { RecordOrder = 0, KeyOrder = 1 };
    // Positions of Fields, SetFields and the field descriptions.
    enum FieldPosition { RecordField = 0, KeyField = 1, ValueField = 2 };
    static constexpr int MaxValueLength = 255;

    ListTable(const ListTable &) = delete;
    ListTable &operator=(const ListTable &) = delete;

    // Opening and closing.
    const QString &DatabaseName() const { return m_databaseName; }
    // Closes any open database (the sort mode then becomes KeyOrder); a non-empty name then
    // opens that file and its table, creating the table when missing. Raises 1001 when the
    // file cannot be opened, 1009 when the table can neither be opened nor created.
    void SetDatabaseName(const QString &path);
    QString NameOnly() const;
    bool IsOpen() const { return m_db != nullptr; }
    std::shared_ptr<Database> DatabaseObject() const { return m_db; }
    const QString &RecordSource() const { return m_recordSource; }
    bool NewTable(const QString &name, int &status);

    // Order of the cursor; setting it reopens the cursor when a table is open.
    int SortMode() const { return m_sortMode; }
    void SetSortMode(int mode);
    void OpenDynaset();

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
    void SetBookmark(const QString &bookmark);
    // Bookmark of the row added or written last; raises 1013 when there is none.
    QString LastModified() const;
    int RecordCount() const { return m_cursor.Count(); }
    qint32 Record() const;
    bool FindRecord(qint32 record);
    // Delete (of the current row), Clear (of every row) and the transaction calls raise
    // 1003 when the engine refuses.
    void Delete();
    void Clear();
    void StartTransaction();
    void EndTransaction();

    // Fields of the current row by position.
    int FieldCount() const;
    QString FieldName(int position) const;
    QMetaType::Type FieldType(int position) const;
    QVariant Fields(int position) const;
    void SetFields(int position, const QVariant &value);
    // The grids save their cells under this name.
    void SaveField(int position, const QVariant &value) { SetFields(position, value); }

    // Appends a row and makes it current; an empty key adds nothing. Raises 1002 when the
    // key is taken under the table's duplicate rule, 1007 when the engine refuses the row.
    void NewEntry(const QString &key, const QString &value);
    void AppendBlank();

    // Replaces the rows with the pairs of a text file (one "key TAB value" a line). Returns
    // the number of lines with exactly two fields, or the negated code of the last error
    // when any line or step failed.
    int Import(const QString &path);
    // Writes every row in cursor order; false (and no file) for an empty table.
    bool Export(const QString &path) const;
    // The notice shown after Import with its result.
    void ReportImport(int result, Interaction &ui) const;

    // Run when the options dialog is confirmed: lists rows whose key repeats the key before
    // it in key order (exact comparison) and, when the user agrees, deletes them. False when
    // the user chose to edit the table instead.
    bool RemoveDuplicates(Interaction &ui);

protected:
    // What tells one kind of list table from the other.
    struct Layout
    {
        QString source; // the class name that errors carry
        QString table;
        QString keyField;
        QString valueField;
        int keyLength;
        // Keys that differ only in letter case are distinct rows.
        bool caseSensitiveKeys;
        // Keys typed by the user are stored in lower case.
        bool lowerCaseEditedKeys;
        QString importedNotice; // follows the count
        QString importErrorsNotice;
        QString duplicatesQuestion;
    };
    struct Row
    {
        qint32 record = 0;
        QString key;
        QString value;
    };

    explicit ListTable(Layout layout);
    ~ListTable();

    QString Key() const;
    void SetKey(const QString &key);
    QString Value() const;
    void SetValue(const QString &value);
    // Makes current the first row, in cursor order, whose key meets "comparison value" in
    // the table's case-insensitive order; the cursor stays when none does.
    bool FindByKey(const QString &comparison, const QString &value);
    // Deletes every row whose key or value is empty.
    void DeleteIncomplete();
    // Every row of the table in the given order; raises 1005 when it cannot be read.
    QList<Row> ReadRows(int sortMode) const;

private:
    template <typename Work> auto Trap(int code, Work &&work) const -> decltype(work());
    Database &Db() const;
    void Close();
    QString OrderBy(int sortMode) const;
    const Row &CurrentRow() const;
    void InvalidateRow() const { m_rowCache.reset(); }
    void WriteField(const QString &field, const QString &text);
    void Insert(const QString &key, const QString &value);
    bool KeyTaken(const QString &key) const;
    QList<Row> Duplicates() const;

    const Layout m_layout;
    std::shared_ptr<Database> m_db;
    QString m_databaseName;
    QString m_recordSource;
    int m_sortMode = RecordOrder;
    KeysetCursor m_cursor;
    qint32 m_lastModified = 0;
    mutable std::optional<Row> m_rowCache;
};

} // namespace tav
