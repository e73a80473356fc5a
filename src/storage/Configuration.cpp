/*
 * Keeps a settings text as a list of lines in memory, loaded from a file or from one row of a
 * database table, and writes it back on the matching close only when a write changed it.
 * FindSection places the cursor m_current on a section header. FindEntry then searches onward from
 * the cursor to the end of that section, and SetLine uses the same cursor to place new or replaced
 * lines. Typed reads convert the stored text to the type of the default, and write the default in
 * its place when the section or entry is missing. Section names and keys that could never be found
 * again are refused before anything is written.
 */
#include "storage/Configuration.h"

#include "storage/AppError.h"
#include "storage/Database.h"
#include "storage/Errors.h"
#include "storage/SqlError.h"
#include "text/CodePage1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tav {

namespace {

QString Source()
{
    // The source name carried by every AppError raised in this file.
    return QStringLiteral("Configuration");
}

bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool HasLineBreak(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), IsLineBreak);
}

// A section name with a line break could never match its own header on the next read.
bool CanBeHeader(const QString &section)
{
    return !HasLineBreak(section);
}

// The key of a line is everything before its first "=", and a line starting with "[" ends the
// section; a key that breaks either rule would never be found again, so every read of it
// would add one more line to the text.
bool CanBeKey(const QString &key)
{
    return !HasLineBreak(key) && !key.contains(u'=') && !key.startsWith(u'[');
}

// A line break inside a value would end the line early and let the rest be read back as a
// line of its own, even as a forged section header.
QString OneLine(const QString &value)
{
    if (!HasLineBreak(value))
        return value;
    QString line = value;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

// Lines end at CR LF, CR or LF; a line break at the very end adds no empty line, and an empty
// text is one empty line.
QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!IsLineBreak(text[i])) {
            ++i;
            continue;
        }
        lines.append(text.mid(start, i - start));
        // CR LF counts as one break: in "a\r\nb" the CR at index 1 is followed by LF, so i jumps
        // to 3 and "b" starts there.
        i += (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    // For "a\n" the loop ends with start equal to the size, so no empty line is added; for "" the
    // loop never runs, and the one empty line comes from lines being empty.
    if (start < text.size() || lines.isEmpty())
        lines.append(text.mid(start));
    return lines;
}

QString JoinLines(const QStringList &lines)
{
    QString text;
    // Every line gets CR LF, the last one included, so splitting the result gives the same lines
    // back: ["a", "b"] becomes "a\r\nb\r\n" and splits again into "a" and "b".
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// Settings files written by earlier versions are in code page 1252.
QString DecodeWindows1252(const QByteArray &bytes)
{
    // Each byte maps to exactly one character, so the text has as many characters as the file has
    // bytes.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = CodePage1252::Character(static_cast<unsigned char>(bytes[i]));
    return text;
}

QString DecodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sequence anywhere in the file makes the whole file be read again as code
    // page 1252. Files saved here are UTF-8, so they read back unchanged.
    return utf8.hasError() ? DecodeWindows1252(bytes) : text;
}

bool SaveFile(const QString &path, const QStringList &lines)
{
    // The new text goes to a temporary file that is renamed over the old one, so a crash or
    // a full disk never leaves the settings half-written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write (a full disk) is not reported as an error by the file; only the count
    // tells, and the old file must then stay.
    const QByteArray bytes = JoinLines(lines).toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

template <typename Number> QString ShortestText(Number value)
{
    std::array<char, 64> buffer {};
    // Without a format, std::to_chars gives the shortest text that reads back to the same value,
    // always with a "." as the decimal point: 0.1 gives "0.1", not "0.10000000000000001".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString ValueText(const QString &value)
{
    return value;
}

QString ValueText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString ValueText(int value)
{
    return QString::number(value);
}

QString ValueText(qint64 value)
{
    return QString::number(value);
}

QString ValueText(double value)
{
    return ShortestText(value);
}

// Single-precision values keep the sign column: a space before non-negative numbers.
QString SingleText(float value)
{
    if (value == 0.0f)
        value = 0.0f; // no "-0"
    const QString number = ShortestText(value);
    // For example, 1.5 gives " 1.5" and -2 gives "-2".
    return std::signbit(value) ? number : u' ' + number;
}

bool IsDigit(const QString &text, qsizetype i)
{
    // The bounds check lets callers probe one position past the end without a separate test.
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

// The number at the start of text: leading blanks skipped, stops at the first character that
// cannot continue a number; no number reads as 0.
double LeadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    const auto skipDigits = [&] {
        for (; IsDigit(text, i); ++i)
            ++digits;
    };
    skipDigits();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        skipDigits();
    }
    // A sign or a point alone, such as "-" or ".", has no digits and reads as 0.
    if (digits == 0)
        return 0.0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-'))
            ++exponent;
        // The exponent counts only when digits follow it: "3e" and "3e+" read as 3, while "1e+5x"
        // reads as 100000. Otherwise i stays on the "e", and the "e" is left out of the text
        // converted.
        if (IsDigit(text, exponent)) {
            for (i = exponent; IsDigit(text, i);)
                ++i;
        }
    }
    // Out of range reads as infinity, or as 0 when too small.
    return text.mid(start, i - start).toDouble();
}

// Conversions of a stored value to the type of the caller's default. The stored words "True"
// and "False" are Booleans, which count as -1 and 0 when a number is wanted.
bool Convert(const QString &text, QString &value)
{
    // Any stored text is a valid string, so this conversion never fails.
    value = text;
    return true;
}

bool Convert(const QString &text, bool &value)
{
    // Stored words are matched ignoring case here, as hand-edited files may say "true".
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    bool ok = false;
    // Any number counts, with zero as false: "1" and "-1" read as true and "0" as false, while
    // "yes" fails, and the caller keeps the default.
    const double number = text.trimmed().toDouble(&ok);
    if (ok)
        value = number != 0.0;
    return ok;
}

bool ConvertBooleanWord(const QString &text, double &value)
{
    // These words match exactly: "true" fails here and also fails as a number, so a double read of
    // it falls back to the default.
    if (text == QStringLiteral("True"))
        value = -1.0;
    else if (text == QStringLiteral("False"))
        value = 0.0;
    else
        return false;
    return true;
}

bool Convert(const QString &text, double &value)
{
    if (ConvertBooleanWord(text, value))
        return true;
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (ok)
        value = number;
    return ok;
}

template <typename Integer> bool ConvertInteger(const QString &text, Integer &value)
{
    bool ok = false;
    // A whole number is read exactly. Only other text takes the double path, so "2.5" gives 2,
    // "3.5" gives 4, and "True" gives -1.
    qint64 whole = text.trimmed().toLongLong(&ok);
    if (!ok) {
        // A fraction is rounded half to even.
        double number = 0.0;
        if (!Convert(text, number))
            return false;
        const double rounded = std::nearbyint(number);
        // The negated test also rejects NaN. 2^63 is the first double outside the range of qint64,
        // so the cast is defined for every value that passes.
        if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
            return false;
        whole = static_cast<qint64>(rounded);
    }
    // Narrows to the caller's type: "3000000000" reads as a qint64 but fails for an int, which
    // leaves the caller with its default.
    if (whole < std::numeric_limits<Integer>::min() || whole > std::numeric_limits<Integer>::max())
        return false;
    value = static_cast<Integer>(whole);
    return true;
}

bool Convert(const QString &text, int &value)
{
    return ConvertInteger(text, value);
}

bool Convert(const QString &text, qint64 &value)
{
    return ConvertInteger(text, value);
}

bool IsHeaderOf(const QString &line, const QString &section)
{
    // The sizes must match exactly, so "[Paths]" is the header of "paths", while "[Paths] " with a
    // trailing space is the header of no section.
    return line.size() == section.size() + 2 && line.startsWith(u'[') && line.endsWith(u']')
        && QStringView(line).mid(1, section.size()).compare(section, Qt::CaseInsensitive) == 0;
}

bool HasKey(const QString &line, const QString &key)
{
    const qsizetype equals = line.indexOf(u'=');
    // Keys are not trimmed: "Color =x" has the key "Color ", which "Color" does not match.
    return equals >= 0 && QStringView(line).left(equals).compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

QString Configuration::InternalDatabasePath()
{
    return QStringLiteral("Internal database");
}

QString Configuration::ReadDatabaseText(
    const QString &path, const QString &tableName, const QString &fieldName)
{
    try {
        // Opened read only, so looking at another file's settings never changes that file.
        const std::shared_ptr<Database> db = Database::Open(path, Database::ReadOnly);
        if (!db->TableExists(tableName))
            return QString();
        Statement read
            = db->Prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1")
                              .arg(Database::QuoteName(fieldName), Database::QuoteName(tableName)));
        return read.Step() ? read.Text(0) : QString();
    } catch (const SqlError &) {
        return QString();
    }
}

void Configuration::ReplaceDatabaseText(
    Database &db, const QString &tableName, const QString &fieldName, const QString &text)
{
    const QString table = Database::QuoteName(tableName);
    const QString field = Database::QuoteName(fieldName);
    // Commit is reached only after every statement has succeeded. An empty text leaves the table
    // with no row, and OpenFromDatabase then adds the row holding a single space.
    Transaction transaction(db);
    if (!db.TableExists(tableName))
        db.Execute(QStringLiteral("CREATE TABLE %1 (%2 TEXT)").arg(table, field));
    db.Execute(QStringLiteral("DELETE FROM %1").arg(table));
    if (!text.isEmpty())
        db.Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?1)").arg(table, field))
            .Bind(1, text)
            .Execute();
    transaction.Commit();
}

bool Configuration::Create(const QString &path)
{
    QFile file(path);
    // Truncate empties a file that already exists.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool Configuration::OpenCfg(const QString &path)
{
    // A second open would drop the lines of the first open, including any unsaved writes.
    if (m_open)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A read error leaves the object closed, so it never works on part of a file.
    if (file.error() != QFileDevice::NoError)
        return false;
    m_lines = SplitLines(DecodeText(bytes));
    m_path = path;
    m_open = true;
    return true;
}

void Configuration::CloseCfg()
{
    // A text opened from a table is never saved here. Closing when nothing is open only resets.
    const bool save = m_open && m_changed && !m_fromDatabase;
    const QString path = m_path;
    const QStringList lines = std::move(m_lines);
    // Everything is copied out and reset before the save, so even a failed save that throws leaves
    // the object closed and ready to open again.
    Reset();
    if (save && !SaveFile(path, lines))
        throw AppError(Errors::ConfigSaveFailed, Source());
}

bool Configuration::OpenFromDatabase(
    std::shared_ptr<Database> db, const QString &tableName, const QString &fieldName, int &status)
{
    if (m_open) {
        status = AlreadyOpen;
        return false;
    }
    if (!db) {
        status = OpenFailed;
        return false;
    }
    const QString table = Database::QuoteName(tableName);
    const QString field = Database::QuoteName(fieldName);
    QString text;
    qint64 rowId = 0;
    try {
        // Creating the table and its first row happen together or not at all.
        Transaction transaction(*db);
        if (!db->TableExists(tableName))
            db->Execute(
                QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 TEXT)").arg(table, field));
        bool hasRow = false;
        {
            Statement first
                = db->Prepare(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid LIMIT 1")
                                  .arg(field, table));
            hasRow = first.Step();
            if (hasRow) {
                rowId = first.Int64(0);
                text = first.Text(1);
            }
        }
        if (!hasRow) {
            // An empty field would read as no text at all; a single space keeps one line.
            text = QStringLiteral(" ");
            Statement insert
                = db->Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?1)").arg(table, field));
            insert.Bind(1, text).Execute();
            // The row id is kept so that the close updates this same row.
            rowId = db->LastInsertId();
        }
        transaction.Commit();
    } catch (const SqlError &) {
        status = OpenFailed;
        return false;
    }
    // State is set only after the commit, so any failure above leaves the object closed.
    m_lines = SplitLines(text);
    m_path = InternalDatabasePath();
    m_fromDatabase = true;
    m_database = std::move(db);
    m_tableName = tableName;
    m_fieldName = fieldName;
    m_rowId = rowId;
    m_open = true;
    status = Opened;
    return true;
}

void Configuration::CloseFromDatabase()
{
    const bool save = m_open && m_changed && m_fromDatabase;
    const std::shared_ptr<Database> db = std::move(m_database);
    // The statement is built before Reset, which clears the table and field names.
    const QString sql
        = QStringLiteral("UPDATE %1 SET %2 = ?1 WHERE rowid = ?2")
              .arg(Database::QuoteName(m_tableName), Database::QuoteName(m_fieldName));
    const QString text = JoinLines(m_lines);
    const qint64 rowId = m_rowId;
    Reset();
    if (!save)
        return;
    try {
        Transaction transaction(*db);
        db->Prepare(sql).Bind(1, text).Bind(2, rowId).Execute();
        transaction.Commit();
    } catch (const SqlError &error) {
        // The number of the SQL failure is carried on as the underlying number of the AppError.
        throw AppError(Errors::ConfigSaveFailed, Source(), error.Code());
    }
}

bool Configuration::FindSection(const QString &section)
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // The first matching header wins, so a repeated section is found only at its first copy.
        // On failure the cursor stays where it was.
        if (IsHeaderOf(m_lines[i], section)) {
            m_current = int(i);
            return true;
        }
    }
    return false;
}

void Configuration::RemoveSection(const QString &section)
{
    qsizetype i = 0;
    while (i < m_lines.size()) {
        if (!IsHeaderOf(m_lines[i], section)) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        // A section ends at the next line that starts with "[".
        while (end < m_lines.size() && !m_lines[end].startsWith(u'['))
            ++end;
        // Scanning resumes at i, which now holds the line after the removed block, so every later
        // copy of the section is removed too.
        m_lines.remove(i, end - i);
        m_changed = true;
    }
    // The line indexes have shifted, so the old cursor would point at the wrong line.
    m_current = -1;
}

int Configuration::FindEntryLine(const QString &key) const
{
    // With no section found yet (cursor -1), the scan covers the lines before the first header.
    // After a FindEntry, the scan continues past that entry, so a key earlier in the section is
    // not found.
    for (qsizetype i = m_current + 1; i < m_lines.size() && !m_lines[i].startsWith(u'['); ++i) {
        if (HasKey(m_lines[i], key))
            return int(i);
    }
    return -1;
}

bool Configuration::FindEntry(const QString &key, QString &value)
{
    const int line = FindEntryLine(key);
    if (line < 0)
        return false;
    m_current = line;
    // The value is everything after the first "=", untrimmed: "Size= 10" gives " 10".
    value = m_lines[line].mid(m_lines[line].indexOf(u'=') + 1);
    return true;
}

bool Configuration::FindSingle(const QString &key, float &value)
{
    QString text;
    if (!FindEntry(key, text))
        return false;
    // Text with no leading number, such as "abc", reads as 0 rather than failing.
    value = static_cast<float>(LeadingNumber(text));
    return true;
}

Configuration::ReadResult Configuration::ReadOrAddDefault(
    const QString &section, const QString &key, const QString &defaultText, QString &stored)
{
    // A found section puts the cursor on its header, so FindEntry searches within that section.
    const bool sectionMissing = !FindSection(section);
    if (!sectionMissing && FindEntry(key, stored))
        return ReadResult::Stored;
    // Nothing is written only when the section name or the key could never be found again;
    // sectionMissing tells which of the two failures to report.
    if (!CanBeHeader(section) || !CanBeKey(key))
        return sectionMissing ? ReadResult::SectionNotWritten : ReadResult::EntryNotWritten;
    SetLine(section, key, defaultText);
    return ReadResult::DefaultWritten;
}

template <typename T>
bool Configuration::GetTyped(const QString &section, const QString &key, T &value, T defaultValue)
{
    if (!m_open)
        throw AppError(Errors::NoConfigOpen, Source());
    QString stored;
    const ReadResult result = ReadOrAddDefault(section, key, ValueText(defaultValue), stored);
    if (result == ReadResult::SectionNotWritten)
        throw AppError(Errors::SectionNotFound, Source());
    if (result == ReadResult::EntryNotWritten)
        throw AppError(Errors::EntryNotFound, Source());
    // A freshly written default returns true. Stored text that does not convert returns false with
    // the default, and the stored line stays as it was.
    if (result == ReadResult::DefaultWritten || !Convert(stored, value)) {
        value = defaultValue;
        return result == ReadResult::DefaultWritten;
    }
    return true;
}

bool Configuration::GetEntry(
    const QString &section, const QString &key, QString &value, const QString &defaultValue)
{
    return GetTyped(section, key, value, defaultValue);
}

bool Configuration::GetEntry(
    const QString &section, const QString &key, bool &value, bool defaultValue)
{
    return GetTyped(section, key, value, defaultValue);
}

bool Configuration::GetEntry(
    const QString &section, const QString &key, int &value, int defaultValue)
{
    return GetTyped(section, key, value, defaultValue);
}

bool Configuration::GetEntry(
    const QString &section, const QString &key, qint64 &value, qint64 defaultValue)
{
    return GetTyped(section, key, value, defaultValue);
}

bool Configuration::GetEntry(
    const QString &section, const QString &key, double &value, double defaultValue)
{
    return GetTyped(section, key, value, defaultValue);
}

void Configuration::SetLine(const QString &section, const QString &key, const QString &text)
{
    const QString line = key + u'=' + OneLine(text);
    m_changed = true;
    if (!FindSection(section)) {
        // A missing section is added at the end, after an empty line: "", then "[S]", then "k=v".
        m_lines << QString() << u'[' + section + u']' << line;
        m_current = int(m_lines.size()) - 1;
        return;
    }
    const int existing = FindEntryLine(key);
    if (existing >= 0) {
        // An existing entry is replaced where it stands.
        m_lines[existing] = line;
        m_current = existing;
        return;
    }
    // New entries go before the blank line that ends the section.
    qsizetype insertAt = m_current + 1;
    while (insertAt < m_lines.size() && !m_lines[insertAt].isEmpty()
        && !m_lines[insertAt].startsWith(u'['))
        ++insertAt;
    m_lines.insert(insertAt, line);
    m_current = int(insertAt);
}

void Configuration::PutText(const QString &section, const QString &key, const QString &text)
{
    // Nothing is written when the object is closed, or when the section name or key could not be
    // found again.
    if (!m_open || !CanBeHeader(section) || !CanBeKey(key))
        throw AppError(Errors::EntryNotFound, Source());
    SetLine(section, key, text);
}

void Configuration::PutEntry(const QString &section, const QString &key, const QString &value)
{
    PutText(section, key, value);
}

void Configuration::PutEntry(const QString &section, const QString &key, bool value)
{
    PutText(section, key, ValueText(value));
}

void Configuration::PutEntry(const QString &section, const QString &key, int value)
{
    PutText(section, key, ValueText(value));
}

void Configuration::PutEntry(const QString &section, const QString &key, qint64 value)
{
    PutText(section, key, ValueText(value));
}

void Configuration::PutEntry(const QString &section, const QString &key, double value)
{
    PutText(section, key, ValueText(value));
}

bool Configuration::GetSingle(
    const QString &section, const QString &key, float &value, float defaultValue, int &status)
{
    if (!m_open) {
        status = SingleNotOpen;
        return false;
    }
    QString stored;
    const ReadResult result = ReadOrAddDefault(section, key, SingleText(defaultValue), stored);
    status = result == ReadResult::SectionNotWritten ? SingleSectionNotWritten
        : result == ReadResult::EntryNotWritten      ? SingleEntryNotWritten
                                                     : SingleDone;
    if (status != SingleDone)
        return false;
    // A default that was just written is delivered as given, not read back from its text. A stored
    // value never fails to convert, because text with no number reads as 0.
    value = result == ReadResult::Stored ? static_cast<float>(LeadingNumber(stored)) : defaultValue;
    return true;
}

bool Configuration::PutSingle(const QString &section, const QString &key, float value)
{
    // Unlike PutEntry, this reports failure by returning false instead of throwing.
    if (!m_open || !CanBeHeader(section) || !CanBeKey(key))
        return false;
    SetLine(section, key, SingleText(value));
    return true;
}

void Configuration::Reset()
{
    m_lines.clear();
    m_current = -1;
    m_open = false;
    m_changed = false;
    m_path.clear();
    m_fromDatabase = false;
    // Releases this object's share of the database connection.
    m_database.reset();
    m_tableName.clear();
    m_fieldName.clear();
    m_rowId = 0;
}

} // namespace tav
