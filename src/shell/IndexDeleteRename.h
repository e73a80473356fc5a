#pragma once

#include <QString>

namespace tav {

class IndexFiles;

// Deleting and renaming an index together with the files beside it.
class IndexDeleteRename
{
public:
    explicit IndexDeleteRename(IndexFiles &files);

    // Deletes the index given or chosen ("Delete File") and every file of its set, after
    // asking; the index file goes first, so a failure never leaves it without its log.
    bool Delete(const QString &given = QString());
    // Renames the index given or chosen ("Rename File") to a name that is not taken yet,
    // with its lock, "TXT" and "RTF" files and the engine's files; an open index is opened
    // again under the new name.
    bool Rename(const QString &givenSource = QString(), const QString &givenTarget = QString());

private:
    // The index given or chosen in the open dialog of that title, and whether it is the
    // open one; an empty path when cancelled.
    QString ChooseIndex(const QString &title, const QString &given, bool &ofOpenIndex);
    // Asks whether to go on, with the open index's own question when it is that one.
    bool Confirmed(const QString &path, bool ofOpenIndex, const QString &openQuestion,
        const QString &otherQuestion, const QString &otherTitle);

    IndexFiles &m_files;
};

} // namespace tav
