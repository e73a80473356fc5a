/*
 * Converts delimiter choices to and from their shown text and writes records in the chosen layout.
 * Line quotes a field whenever quotes are on, or when NeedsQuotes finds a character that would
 * break reading it back. Quotes inside a quoted field are doubled.
 */
#include "exchange/DelimitedFormat.h"

namespace tav {

namespace {

const QString TabChoice = QStringLiteral("Tab");

} // namespace

QString DelimitedFormat::DelimiterFromChoice(const QString &choice)
{
    return choice == TabChoice ? QStringLiteral("\t") : choice;
}

QString DelimitedFormat::DelimiterChoice(const QString &delimiter)
{
    return delimiter == u"\t" ? TabChoice : delimiter;
}

DelimitedFormat DelimitedFormat::ForPath(const QString &path, DelimitedFormat given)
{
    // Only the delimiter changes, and the match ignores case. The quote setting stays as given.
    if (path.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive))
        given.delimiter = QStringLiteral("\t");
    return given;
}

bool DelimitedFormat::NeedsQuotes(const QString &field) const
{
    // Checked even when quotes are off, so such a field is still enclosed.
    if (field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r'))
        return true;
    // Any character of a longer delimiter: the field's end could make one with the next.
    for (const QChar c : delimiter) {
        if (field.contains(c))
            return true;
    }
    return false;
}

QString DelimitedFormat::Line(const QStringList &fields) const
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += delimiter;
        const QString &field = fields[i];
        if (quotes || NeedsQuotes(field)) {
            line += u'"';
            // For example, a"b is written as "a""b".
            line += QString(field).replace(u'"', QStringLiteral("\"\""));
            line += u'"';
        } else {
            line += field;
        }
    }
    return line;
}

} // namespace tav
