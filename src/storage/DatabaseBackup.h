#pragma once

#include <QString>

namespace tav {

// Whole copies of a database file made by the engine, page by page, from one consistent
// state of the source: changes still held in the write-ahead log beside it are included,
// and a writer in another process can never leave the copy half old and half new.
class DatabaseBackup
{
public:
    // Copies the database at sourcePath into targetPath, which must not exist yet. Throws
    // SqlError when the source is no intact database or the copy cannot be written; a
    // failed copy leaves targetPath as a partial file for the caller to remove.
    static void CopyInto(const QString &sourcePath, const QString &targetPath);
};

} // namespace tav
