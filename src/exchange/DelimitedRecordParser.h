#pragma once

#include "exchange/DelimitedFormat.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tav {

// Splits delimited text into the fields of its records, fed one line at a time: a record
// whose quoted field holds a line break goes on over the next lines. Read as spreadsheets
// write comma-separated values: a field that starts with a quote runs to the quote that is
// followed by the delimiter or the end of the line, with a doubled quote standing for one;
// any other field is taken as it stands. A lone quote inside a quoted field is kept as text,
// so that files written with unescaped quotes, whose fields were always quoted, read as they
// always did. Without quotes the delimiter alone separates the fields.
class DelimitedRecordParser
{
public:
    explicit DelimitedRecordParser(DelimitedFormat format);

    // Adds a line and the line end that followed it (empty at the end of the file). True
    // when the line ends a record, whose fields Fields() then holds until the next call;
    // false while a quoted field is still open.
    bool AddLine(QStringView line, QStringView lineEnd);
    const QStringList &Fields() const { return m_fields; }
    // A quoted field was opened and not yet closed.
    bool InsideQuotes() const { return m_insideQuotes; }
    // Characters taken into the record being read so far.
    qsizetype PendingSize() const { return m_pendingSize; }

private:
    // Reads on from a quoted field at line[at]; returns where the line's reading stopped.
    qsizetype ReadQuoted(QStringView line, qsizetype at);
    void EndField();

    DelimitedFormat m_format;
    QStringList m_fields;
    QString m_field;
    bool m_insideQuotes = false;
    bool m_recordEnded = true;
    qsizetype m_pendingSize = 0;
};

} // namespace tav
