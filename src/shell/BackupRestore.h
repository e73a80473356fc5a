#pragma once

#include <QString>

namespace tav {

class IndexFiles;

// Plain copies of whole index files: a backup of the open index (or of a chosen file) and
// the restore of a backup. A copy is read by the engine from one consistent state and
// written beside its destination first, so a failed copy never spoils the file it was to
// replace.
class BackupRestore
{
public:
    explicit BackupRestore(IndexFiles &files);

    // Each path given stands for the answer of its dialog. False when cancelled or failed.
    bool Backup(const QString &givenSource = QString(), const QString &givenTarget = QString());
    bool Restore(const QString &givenSource = QString(), const QString &givenTarget = QString());

private:
    // Copies source over target; throws FileError, saying in replacing whether the copy was
    // made and only putting it in place failed.
    static void CopyIndexFile(const QString &source, const QString &target, bool &replacing);

    IndexFiles &m_files;
};

} // namespace tav
