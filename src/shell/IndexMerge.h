#pragma once

#include <QString>

namespace tav {

class IndexFiles;

// Adds every record of another index to the open one.
class IndexMerge
{
public:
    explicit IndexMerge(IndexFiles &files);

    // The file given stands for the answer of the dialog. The records go in with new record
    // numbers and keys made by the open index's rules, keeping their flags, initials and
    // dates; all of them or, when it fails or is cancelled, none. The other file is only
    // read. False when nothing was merged.
    bool Merge(const QString &given = QString());

private:
    IndexFiles &m_files;
};

} // namespace tav
