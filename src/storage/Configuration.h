#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace tav {

class Database;

// Settings kept as sections of "key=value" lines. The text lives either in a file (CR LF
// line ends, UTF-8) or in the one text field of a one-row table inside an index database.
// One object is opened on one file or table at a time; reads and writes work on the lines in
// memory, and the matching close writes them back only when something was written.
//
// A section starts with the header line "[name]" and runs to the next line that starts with
// "["; section headers and keys match ignoring case and without trimming. A read of a missing
// section or entry writes the caller's default, so every key read ends up in the stored text.
class Configuration
{
public:
    // Status of OpenFromDatabase.
    enum OpenStatus { Opened = 0, OpenFailed = 6, AlreadyOpen = 8 };
    // Status of GetSingle.
    enum SingleStatus {
        SingleDone = 0,
        SingleNotOpen = 1,
        SingleSectionNotWritten = 2,
        SingleEntryNotWritten = 3,
    };

    // The path reported while the text comes from a table: "Internal database".
    static QString InternalDatabasePath();
    // The text held in fieldName of the first row of tableName in the file at path, read
    // without writing to the file; empty when there is none or the file cannot be read.
    static QString ReadDatabaseText(
        const QString &path, const QString &tableName, const QString &fieldName);
    // Makes text (none when empty) the whole text held in fieldName of tableName of db,
    // creating the table when missing: a text brought in from elsewhere, opened afterwards
    // like any other. Throws SqlError when it cannot be written.
    static void ReplaceDatabaseText(
        Database &db, const QString &tableName, const QString &fieldName, const QString &text);

    // Creates the file or empties it.
    bool Create(const QString &path);
    // Reads the whole file; false when something is already open or the file cannot be read.
    bool OpenCfg(const QString &path);
    // Writes a changed text back, then closes. The new text replaces the file atomically, so
    // a failed save leaves the old file whole; that failure raises 1034 after closing.
    void CloseCfg();

    // Opens the text held in fieldName of the first row of tableName, creating the table (and
    // a row holding a single space) when missing. status: Opened, OpenFailed or AlreadyOpen.
    bool OpenFromDatabase(std::shared_ptr<Database> db, const QString &tableName,
        const QString &fieldName, int &status);
    // Writes a changed text back into the row in one transaction, then closes; a failed write
    // raises 1034 after closing.
    void CloseFromDatabase();

    // Searches from line 1; on success the current line is the header.
    bool FindSection(const QString &section);
    // Search forward from the line after the current one to the end of its section; on
    // success the current line is the entry's line.
    bool FindEntry(const QString &key, QString &value);
    bool FindSingle(const QString &key, float &value);

    // Deliver the stored value converted to the default's type, or write and deliver the
    // default when the section or entry is missing; false (value = default) when the stored
    // text does not convert. Raise 1035 with nothing open, and 1030 (missing section) or
    // 1031 (missing entry) when the default cannot be written.
    bool GetEntry(
        const QString &section, const QString &key, QString &value, const QString &defaultValue);
    bool GetEntry(const QString &section, const QString &key, bool &value, bool defaultValue);
    bool GetEntry(const QString &section, const QString &key, int &value, int defaultValue);
    bool GetEntry(const QString &section, const QString &key, qint64 &value, qint64 defaultValue);
    bool GetEntry(const QString &section, const QString &key, double &value, double defaultValue);
    // A string literal would silently pick the bool overload.
    bool GetEntry(const QString &, const QString &, QString &, const char *) = delete;

    // Write key=value (Booleans as "True"/"False", numbers in their shortest form). Raise 1031
    // with nothing open or for a key that could never be found again, 1030 for a section name
    // that cannot be a header line.
    void PutEntry(const QString &section, const QString &key, const QString &value);
    void PutEntry(const QString &section, const QString &key, bool value);
    void PutEntry(const QString &section, const QString &key, int value);
    void PutEntry(const QString &section, const QString &key, qint64 value);
    void PutEntry(const QString &section, const QString &key, double value);
    void PutEntry(const QString &, const QString &, const char *) = delete;

    // Single-precision values, stored with a space before non-negative numbers (" 1.5") and
    // read by their leading number; failures are reported through status, not raised.
    bool GetSingle(
        const QString &section, const QString &key, float &value, float defaultValue, int &status);
    bool PutSingle(const QString &section, const QString &key, float value);

    // Drops every section of that name with all its lines, so that whatever a damaged text
    // held there (duplicate keys, stray lines) is gone before the section is written afresh.
    void RemoveSection(const QString &section);

    bool IsOpen() const { return m_open; }
    bool IsChanged() const { return m_changed; }
    bool IsFromDatabase() const { return m_fromDatabase; }
    const QString &Path() const { return m_path; }
    const QStringList &Lines() const { return m_lines; }
    // Line number of the cursor, counted from 1; 0 before the first search.
    int CurrentLine() const { return m_current + 1; }

private:
    // Outcome of a read that adds the default when the section or entry is missing.
    enum class ReadResult { Stored, DefaultWritten, SectionNotWritten, EntryNotWritten };

    ReadResult ReadOrAddDefault(
        const QString &section, const QString &key, const QString &defaultText, QString &stored);
    template <typename T>
    bool GetTyped(const QString &section, const QString &key, T &value, T defaultValue);
    // Sets the line of key in section, adding the section or the entry where missing.
    void SetLine(const QString &section, const QString &key, const QString &text);
    void PutText(const QString &section, const QString &key, const QString &text);
    int FindEntryLine(const QString &key) const;
    void Reset();

    QStringList m_lines;
    int m_current = -1;
    bool m_open = false;
    bool m_changed = false;
    QString m_path;
    bool m_fromDatabase = false;
    std::shared_ptr<Database> m_database;
    QString m_tableName;
    QString m_fieldName;
    qint64 m_rowId = 0;
};

} // namespace tav
