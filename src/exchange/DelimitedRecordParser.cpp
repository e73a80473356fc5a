/*
 * Splits delimited text into record fields, one line per call, as a small state machine. AddLine
 * walks the line field by field and hands each quoted field to ReadQuoted, which collects text
 * into m_field. EndField moves m_field into m_fields. m_insideQuotes carries an open quoted field
 * over to the next AddLine call, and m_recordEnded makes the first call after a finished record
 * start a fresh field list and size count.
 */
#include "exchange/DelimitedRecordParser.h"

#include <utility>

namespace tav {

DelimitedRecordParser::DelimitedRecordParser(DelimitedFormat format)
    : m_format(std::move(format))
{
}

void DelimitedRecordParser::EndField()
{
    m_fields.append(m_field);
    m_field.clear();
}

// A doubled quote adds one quote. A quote followed by the line's end or the delimiter closes the
// field and returns the position of that delimiter, not past it. Any other quote is kept as text.
// Without a further quote, the rest of the line joins the field and it stays open. Example with
// ",": from 0, `a""b",c` collects a"b and returns 5.
qsizetype DelimitedRecordParser::ReadQuoted(QStringView line, qsizetype at)
{
    const QStringView delimiter = m_format.delimiter;
    for (;;) {
        const qsizetype quote = line.indexOf(u'"', at);
        if (quote < 0) {
            m_field += line.mid(at);
            return line.size();
        }
        m_field += line.mid(at, quote - at);
        at = quote + 1;
        if (at < line.size() && line[at] == u'"') {
            m_field += u'"';
            ++at;
        } else if (at == line.size()
            || (!delimiter.isEmpty() && line.mid(at).startsWith(delimiter))) {
            m_insideQuotes = false;
            return at;
        } else {
            m_field += u'"';
        }
    }
}

bool DelimitedRecordParser::AddLine(QStringView line, QStringView lineEnd)
{
    // The last record's fields are cleared only here, so Fields() stays valid between the call
    // that ended the record and the next call.
    if (m_recordEnded) {
        m_fields.clear();
        m_pendingSize = 0;
        m_recordEnded = false;
    }
    m_pendingSize += line.size() + lineEnd.size();
    const QStringView delimiter = m_format.delimiter;
    qsizetype at = 0;
    // Just past the quote that closed a field: the delimiter or the line's end follows.
    bool afterQuote = m_insideQuotes;
    // The line continues a quoted field left open by the previous line; afterQuote is set so that
    // closing it here ends that field.
    if (m_insideQuotes)
        at = ReadQuoted(line, at);
    for (;;) {
        if (m_insideQuotes) {
            // The line end becomes part of the open field's text, so a cell that holds a line
            // break keeps it.
            m_field += lineEnd;
            return false;
        }
        if (afterQuote) {
            // at is on the delimiter or at the line's end right after a closing quote; step over
            // the delimiter to the next field.
            EndField();
            if (at == line.size())
                break;
            at += delimiter.size();
        }
        if (m_format.quotes && at < line.size() && line[at] == u'"') {
            m_insideQuotes = true;
            afterQuote = true;
            at = ReadQuoted(line, at + 1);
            continue;
        }
        // An empty delimiter makes the rest of the line one field. A line ending in the delimiter
        // yields a final empty field on the next pass.
        const qsizetype next = delimiter.isEmpty() ? -1 : line.indexOf(delimiter, at);
        m_fields.append(line.mid(at, next < 0 ? -1 : next - at).toString());
        if (next < 0)
            break;
        at = next + delimiter.size();
        afterQuote = false;
    }
    m_recordEnded = true;
    return true;
}

} // namespace tav
