#include "exchange/LineFile.h"

#include <algorithm>

namespace tav {

namespace {

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

bool LineFile::Open(const QString &path)
{
    m_file.setFileName(path);
    return m_file.open(QIODevice::ReadOnly);
}

bool LineFile::ReadLine(QByteArray &line)
{
    // Read a piece at a time into the caller's buffer, which keeps its capacity from line to
    // line: asking the device for a line of the maximum length would allocate that much for
    // every line.
    constexpr qint64 Piece = 64 * 1024;
    line.resize(0);
    const bool first = m_file.pos() == 0;
    bool complete = false;
    while (!complete && line.size() < MaxLineLength && !m_file.atEnd()) {
        const qsizetype start = line.size();
        line.resize(start + Piece + 1);
        const qint64 read = m_file.readLine(line.data() + start, Piece + 1);
        line.resize(start + std::max<qint64>(read, 0));
        if (read <= 0)
            break;
        complete = line.endsWith('\n');
    }
    if (line.isEmpty())
        return false;
    if (first && line.startsWith(ByteOrderMark))
        line.remove(0, ByteOrderMark.size());
    m_lastLineEnd = LineEnd::None;
    m_lastLineCut = !complete && line.size() >= MaxLineLength;
    if (line.endsWith('\n')) {
        line.chop(1);
        m_lastLineEnd = LineEnd::Lf;
        if (line.endsWith('\r')) {
            line.chop(1);
            m_lastLineEnd = LineEnd::CrLf;
        }
    }
    return true;
}

} // namespace tav
