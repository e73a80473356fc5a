#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// The user's own dictionary: a plain text file, one word a line, in UTF-8.
class WordListFile
{
public:
    // The words of the file; none when it does not exist or cannot be read.
    static QStringList Read(const QString &path);
    // Adds word at the end, making the file when it is missing; false when it cannot be
    // written.
    static bool Append(const QString &path, const QString &word);
};

} // namespace tav
