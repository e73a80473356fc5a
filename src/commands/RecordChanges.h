#pragma once

#include <QtGlobal>

#include <vector>

namespace tav {

// What a command changed: the records it added, changed or removed, by record number in
// ascending order, so that views and caches refresh only what they must.
struct RecordChanges
{
    std::vector<qint32> records;

    bool IsEmpty() const { return records.empty(); }
};

} // namespace tav
