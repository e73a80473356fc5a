#pragma once

#include <QString>

namespace tav {

class IndexFiles;

// Compacting the open index and repairing an index file, each into a new file that takes
// the old one's place only once it is complete.
class IndexCompaction
{
public:
    explicit IndexCompaction(IndexFiles &files);

    // Compacts the open index and opens it again. False when none is open or it failed.
    bool Compact();
    // Repairs the file given or chosen ("Repair File"); the open index is closed for it and
    // opened again afterwards.
    bool Repair(const QString &given = QString());

private:
    IndexFiles &m_files;
};

} // namespace tav
