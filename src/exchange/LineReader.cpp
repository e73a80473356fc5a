/*
 * Feeds the lines of a LineFile through the format's parser, one entry per line; Failure turns the
 * file's read error into a ReadFailure.
 */
#include "exchange/LineReader.h"

#include <utility>

namespace tav {

LineReader::LineReader(std::unique_ptr<LineFile> file, LineParser parser)
    : m_file(std::move(file))
    , m_parser(std::move(parser))
{
}

bool LineReader::Next(SourceEntry &entry)
{
    while (!m_ended && m_file->ReadLine(m_line)) {
        if (m_line.isEmpty())
            continue;
        entry = SourceEntry();
        if (m_parser(m_line, entry))
            return true;
        // Once set, every later call returns false without reading.
        m_ended = true;
    }
    return false;
}

std::optional<ReadFailure> LineReader::Failure() const
{
    if (!m_file->Failed())
        return std::nullopt;
    return ReadFailure { m_file->ErrorCode(), m_file->ErrorString() };
}

} // namespace tav
