#pragma once

#include "exchange/DelimitedFormat.h"
#include "exchange/DelimitedRecordParser.h"
#include "exchange/FieldMapping.h"
#include "exchange/ImportReader.h"
#include "exchange/LineFile.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace tav {

// The records of a delimited text file, each as its fields and, once a mapping is set, as
// an entry. Lines with nothing on them between records are passed over. A file that is not
// text of records ends the reading with a failure naming its line: a NUL character, a line
// longer than LineFile::MaxLineLength, or a quoted field whose closing quote never comes.
class DelimitedReader : public ImportReader
{
public:
    DelimitedReader(std::unique_ptr<LineFile> file, DelimitedFormat format);

    // The next record's fields; false at the end of the file or on a failure.
    bool NextRecord(QStringList &fields);
    // Back to the first record.
    void Rewind();
    // The line the record last read started on, counted from 1.
    qint64 RecordLine() const { return m_recordLine; }

    void SetMapping(const FieldMapping &mapping, const QString &volumeSeparator);
    bool Next(SourceEntry &entry) override;
    qint64 Position() const override { return m_file->Position(); }
    qint64 Size() const override { return m_file->Size(); }
    std::optional<ReadFailure> Failure() const override;

private:
    bool Fail(int code, const QString &description);

    std::unique_ptr<LineFile> m_file;
    DelimitedFormat m_format;
    DelimitedRecordParser m_parser;
    FieldMapping m_mapping;
    QString m_volumeSeparator;
    QByteArray m_line;
    QStringList m_fields;
    qint64 m_lineNumber = 0;
    qint64 m_recordLine = 0;
    std::optional<ReadFailure> m_failure;
};

} // namespace tav
