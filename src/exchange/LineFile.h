#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tav {

// A text file read one line at a time, as bytes, without its line end (LF or CR LF). Lines
// are never held longer than MaxLineLength: a longer one arrives in pieces, so a file with
// no line breaks at all cannot exhaust memory.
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

    bool Failed() const { return m_file.error() != QFileDevice::NoError; }
    int ErrorCode() const { return int(m_file.error()); }
    QString ErrorString() const { return m_file.errorString(); }
    qint64 Position() const { return m_file.pos(); }
    qint64 Size() const { return m_file.size(); }

private:
    QFile m_file;
};

} // namespace tav
