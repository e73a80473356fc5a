/*
 * Reads delimited records by pulling raw lines from LineFile, checking each one and decoding it
 * separately. Lines are fed to DelimitedRecordParser until it completes a record. A failure found
 * here is stored and stops all further reading until Rewind. Failure reports a stored failure
 * first and otherwise the file's own error. Next turns each record into an entry with the mapping
 * from SetMapping.
 */
#include "exchange/DelimitedReader.h"

#include "exchange/CodePage.h"

#include <utility>

namespace tav {

namespace {

// The numbers of the failures that are the file's own, told apart from those of the disk.
enum FailureCode { NulCharacter = 1, LineTooLong = 2, QuoteNotClosed = 3 };

QStringView LineEndText(LineFile::LineEnd end)
{
    switch (end) {
    case LineFile::LineEnd::Lf:
        return u"\n";
    case LineFile::LineEnd::CrLf:
        return u"\r\n";
    case LineFile::LineEnd::None:
        break;
    }
    return {};
}

} // namespace

// m_parser is built from m_format. This relies on m_format being declared, and so constructed,
// before m_parser.
DelimitedReader::DelimitedReader(std::unique_ptr<LineFile> file, DelimitedFormat format)
    : m_file(std::move(file))
    , m_format(std::move(format))
    , m_parser(m_format)
{
}

void DelimitedReader::Rewind()
{
    m_file->Rewind();
    // A fresh parser drops any half-read quoted record.
    m_parser = DelimitedRecordParser(m_format);
    m_lineNumber = 0;
    m_recordLine = 0;
    m_failure.reset();
}

bool DelimitedReader::Fail(int code, const QString &description)
{
    m_failure = ReadFailure { code, description };
    return false;
}

bool DelimitedReader::NextRecord(QStringList &fields)
{
    // A stored failure stays in force, so every later call also returns false.
    if (m_failure)
        return false;
    while (m_file->ReadLine(m_line)) {
        ++m_lineNumber;
        // Checked on the raw bytes, before decoding.
        if (m_line.contains('\0'))
            return Fail(NulCharacter,
                QStringLiteral("Line %1 holds a NUL character: the file is not delimited text.")
                    .arg(m_lineNumber));
        if (m_file->LastLineCut())
            return Fail(LineTooLong,
                QStringLiteral("Line %1 is longer than %2 MB.")
                    .arg(m_lineNumber)
                    .arg(LineFile::MaxLineLength >> 20));
        // Blank lines are skipped only between records. Inside quotes an empty line is part of the
        // field. The record's first line is noted here.
        if (!m_parser.InsideQuotes()) {
            if (m_line.isEmpty())
                continue;
            m_recordLine = m_lineNumber;
        }
        // The line's own ending is passed along, so a line break inside quotes is kept exactly as
        // read.
        if (m_parser.AddLine(CodePage::DecodeText(m_line), LineEndText(m_file->LastLineEnd()))) {
            fields = m_parser.Fields();
            return true;
        }
        // A quoted record longer than the line limit stops the reading. The parser is still inside
        // quotes, so this is reported as an unclosed quote.
        if (m_parser.PendingSize() > LineFile::MaxLineLength)
            break;
    }
    // When the disk read itself failed, that error is reported through Failure instead.
    if (m_parser.InsideQuotes() && !m_file->Failed()) {
        Fail(QuoteNotClosed,
            QStringLiteral("Line %1: the quoted field that starts on this line has no closing "
                           "quote.")
                .arg(m_recordLine));
    }
    return false;
}

void DelimitedReader::SetMapping(const FieldMapping &mapping, const QString &volumeSeparator)
{
    m_mapping = mapping;
    m_volumeSeparator = volumeSeparator;
}

bool DelimitedReader::Next(SourceEntry &entry)
{
    // The record's fields go into a reused member list.
    if (!NextRecord(m_fields))
        return false;
    entry = m_mapping.Apply(m_fields, m_volumeSeparator);
    return true;
}

std::optional<ReadFailure> DelimitedReader::Failure() const
{
    if (m_failure)
        return m_failure;
    if (!m_file->Failed())
        return std::nullopt;
    // Only reached when no failure of the file's content was stored.
    return ReadFailure { m_file->ErrorCode(), m_file->ErrorString() };
}

} // namespace tav
