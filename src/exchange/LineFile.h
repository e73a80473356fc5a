#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tav {

// A text file read one line at a time, as bytes, without its line end (LF or CR LF) and
// without the UTF-8 byte-order mark some programs start a file with. Lines are never held
// longer than MaxLineLength: a longer one arrives in pieces, so a file with no line breaks
// at all cannot exhaust memory.
class LineFile
{
public:
    static constexpr qint64 MaxLineLength = 16 * 1024 * 1024;

    // False when the file cannot be opened; ErrorCode and ErrorString tell why.
    bool Open(const QString &path);
    // Back to the first line.
    bool Rewind() { return m_file.seek(0); }
    // The next line; false at the end of the file and after a read error.
    bool ReadLine(QByteArray &line);

    enum class LineEnd { None, Lf, CrLf };
    // How the line last read ended (None: at the end of the file, or cut).
    LineEnd LastLineEnd() const { return m_lastLineEnd; }
    // The line last read was longer than MaxLineLength and is continued by the next one.
    bool LastLineCut() const { return m_lastLineCut; }

    bool Failed() const { return m_file.error() != QFileDevice::NoError; }
    int ErrorCode() const { return int(m_file.error()); }
    QString ErrorString() const { return m_file.errorString(); }
    qint64 Position() const { return m_file.pos(); }
    qint64 Size() const { return m_file.size(); }

private:
    QFile m_file;
    LineEnd m_lastLineEnd = LineEnd::None;
    bool m_lastLineCut = false;
};

} // namespace tav
