/*
 * Converts index records to and from two clipboard text forms. Private writes a header line and
 * then one line per record of nine escaped, tab-terminated fields; FromPrivate returns nothing
 * unless the first line is that header, then reads the fields back by position and unescapes them.
 * Plain writes five tab-joined cells per record, with tabs and line breaks turned to spaces, and
 * FromPlain reads headings and page back by position, skipping blank rows. MimeType names the
 * clipboard type, with a lower-cased grid label appended when one is given.
 */
#include "commands/edit/RecordClipboardText.h"

#include <QDateTime>
#include <QStringList>

namespace tav {

namespace {

// The first line of a private copy; a copy without it is not read as records.
const QString PrivateHeader = QStringLiteral("TAV Index records 1");
const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString LineEnd = QStringLiteral("\r\n");
// The reader takes the owner from the last of these columns, index 8.
constexpr int PrivateColumns = 9;
constexpr int PlainColumns = 5;

// Each character is mapped once, so a backslash is doubled and never re-read: a field of a tab
// then "x" becomes backslash, "t", "x".
QString Escaped(const QString &field)
{
    QString out;
    out.reserve(field.size());
    for (const QChar c : field) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString Unescaped(QStringView field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        // A backslash that ends the field is kept as it is. A backslash before any character other
        // than t, n or r yields that character, so two backslashes give one.
        if (c != u'\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar next = field[++i];
        out += next == u't' ? QChar(u'\t')
            : next == u'n'  ? QChar(u'\n')
            : next == u'r'  ? QChar(u'\r')
                            : next;
    }
    return out;
}

// Tabs and line breaks inside a cell would split it for the program receiving it.
QString Flattened(const QString &field)
{
    QString out = field;
    // The CRLF pair is replaced first so that it becomes one space, not two.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar c : { QChar(u'\t'), QChar(u'\r'), QChar(u'\n') })
        out.replace(c, u' ');
    return out;
}

QString Flag(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QStringList Lines(const QString &text)
{
    QString normalized = text;
    // After a trailing line end, split leaves an empty last element; both readers skip it.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return normalized.split(u'\n');
}

} // namespace

QString RecordClipboardText::MimeType(const QString &gridLabel)
{
    const QString type = QStringLiteral("application/x-tavindex-records");
    // Example: label "Words" gives "application/x-tavindex-records-words".
    return gridLabel.isEmpty() ? type : type + u'-' + gridLabel.toLower();
}

QString RecordClipboardText::Private(const std::vector<IndexRecord> &records)
{
    QString text = PrivateHeader + LineEnd;
    for (const IndexRecord &r : records) {
        const QStringList fields = { r.headings[0], r.headings[1], r.headings[2], r.headings[3],
            r.page, Flag(r.marked), Flag(r.deleted), r.created.toString(DateFormat), r.owner };
        for (const QString &field : fields)
            text += Escaped(field) + u'\t';
        text += LineEnd;
    }
    return text;
}

QString RecordClipboardText::Plain(const std::vector<IndexRecord> &records)
{
    QString text;
    for (const IndexRecord &r : records) {
        const QStringList fields
            = { r.headings[0], r.headings[1], r.headings[2], r.headings[3], r.page };
        QStringList cells;
        for (const QString &field : fields)
            cells.append(Flattened(field));
        text += cells.join(u'\t') + LineEnd;
    }
    return text;
}

std::vector<IndexRecord> RecordClipboardText::FromPrivate(const QString &text)
{
    std::vector<IndexRecord> records;
    QStringList lines = Lines(text);
    // Removing the header here leaves only record lines for the loop. split always returns at
    // least one element, so a text without the header returns empty.
    if (lines.isEmpty() || lines.takeFirst() != PrivateHeader)
        return records;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const QList<QStringView> fields = QStringView(line).split(u'\t');
        const auto field
            = [&fields](int i) { return i < fields.size() ? Unescaped(fields.at(i)) : QString(); };
        IndexRecord record;
        for (int level = 0; level < IndexRecord::HeadingLevels; ++level)
            record.headings[size_t(level)] = field(level);
        record.page = field(4);
        // Only the exact text "True" sets a flag; anything else reads as false.
        record.marked = field(5) == Flag(true);
        record.deleted = field(6) == Flag(true);
        // An empty or unparsable date gives an invalid QDateTime.
        record.created = QDateTime::fromString(field(7), DateFormat);
        record.owner = field(PrivateColumns - 1);
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<IndexRecord> RecordClipboardText::FromPlain(const QString &text)
{
    std::vector<IndexRecord> records;
    for (const QString &line : Lines(text)) {
        // Whitespace-only rows are skipped here, while FromPrivate skips only lines that are truly
        // empty.
        if (line.trimmed().isEmpty())
            continue;
        const QStringList cells = line.split(u'\t');
        IndexRecord record;
        // Cells are taken as they are, without trimming.
        for (int level = 0; level < IndexRecord::HeadingLevels && level < cells.size(); ++level)
            record.headings[size_t(level)] = cells.at(level);
        if (cells.size() >= PlainColumns)
            record.page = cells.at(PlainColumns - 1);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace tav
