#pragma once

#include "storage/RecordId.h"

#include <QStringList>

#include <vector>

namespace tav {

// The grid names records by bookmark, the record number as text; commands take record ids.
class GridBookmarks
{
public:
    static std::vector<RecordId> Ids(const QStringList &bookmarks);
    static QStringList Of(const std::vector<RecordId> &ids);
};

} // namespace tav
