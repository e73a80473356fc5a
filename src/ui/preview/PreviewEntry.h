#pragma once

#include <QString>

namespace tav {

// One line of the index as the preview walks it: a heading line (the record that opens the
// heading, at the heading's level) or the cross-reference line placed right below a heading
// (one level deeper, IsTopXref set). A heading line that carries a merged orphan reference is
// flagged too, since no reference line of its own follows it.
struct PreviewEntry
{
    qint32 Record = 0;
    QString Bookmark;
    int Level = 0;
    bool IsTopXref = false;
    bool IsOrphanXref = false;

    // Whether both name the same line; the orphan flag follows from the line itself.
    bool SameLine(const PreviewEntry &other) const
    {
        return Record == other.Record && Level == other.Level && IsTopXref == other.IsTopXref;
    }
};

} // namespace tav
