#pragma once

#include "exchange/ImportReader.h"
#include "exchange/LineFile.h"

#include <QByteArrayView>

#include <functional>
#include <memory>

namespace tav {

// The entries of a text source: one entry a line, made by the format's line parser. Lines
// with nothing on them carry no fields and are passed over.
class LineReader : public ImportReader
{
public:
    // Fills entry from line; false ends the source before that line.
    using LineParser = std::function<bool(QByteArrayView line, SourceEntry &entry)>;

    LineReader(std::unique_ptr<LineFile> file, LineParser parser);

    bool Next(SourceEntry &entry) override;
    qint64 Position() const override { return m_file->Position(); }
    qint64 Size() const override { return m_file->Size(); }
    std::optional<ReadFailure> Failure() const override;

private:
    std::unique_ptr<LineFile> m_file;
    LineParser m_parser;
    QByteArray m_line;
    bool m_ended = false;
};

} // namespace tav
