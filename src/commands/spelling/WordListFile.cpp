/*
 * Reads and appends to a one-word-a-line UTF-8 file; blank lines and surrounding spaces are
 * dropped on reading.
 */
#include "commands/spelling/WordListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tav {

QStringList WordListFile::Read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList words;
    while (!file.atEnd()) {
        const QString word = QString::fromUtf8(file.readLine()).trimmed();
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

bool WordListFile::Append(const QString &path, const QString &word)
{
    // Makes the folder first; a failure shows up when the file will not open.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    // A file whose last line has no line end would glue the new word onto the old one.
    const bool needsBreak = file.size() > 0 && [&] {
        QFile reader(path);
        // A second handle reads the file's last byte to see whether it ends a line.
        return reader.open(QIODevice::ReadOnly) && reader.seek(reader.size() - 1)
            && reader.read(1) != "\n";
    }();
    const QByteArray line = (needsBreak ? QByteArray("\n") : QByteArray()) + word.toUtf8() + '\n';
    // True only when every byte was written and flushed.
    return file.write(line) == line.size() && file.flush();
}

} // namespace tav
