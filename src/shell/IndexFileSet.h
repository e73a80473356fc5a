#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// An index file and the files beside it that share its base name: the engine's write-ahead
// log and shared-memory files, the lock file ("ldb"), the generated "TXT" and "RTF" files
// and the snapshot ("snp").
class IndexFileSet
{
public:
    // The files the engine may keep beside a database ("-wal", "-shm", "-journal").
    static QStringList EngineFiles(const QString &indexPath);
    // Every existing file of the set, the index itself included: the files named by the
    // base name, a "." and one extension, and the engine's files. A file such as
    // "book.v2.tvx" beside "book.tvx" is another index and is not part of the set.
    static QStringList ExistingFiles(const QString &indexPath);
    // The existing file of the set with this extension, in any letter case; empty when
    // there is none.
    static QString FindBeside(const QString &indexPath, const QString &extension);
};

} // namespace tav
