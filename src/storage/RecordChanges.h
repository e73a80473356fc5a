#pragma once

#include "storage/RecordId.h"

#include <vector>

namespace tav {

// What a command changed: the records it added, changed or removed, in ascending order, so
// that views and caches refresh only what they must.
struct RecordChanges
{
    std::vector<RecordId> records;

    bool IsEmpty() const { return records.empty(); }
};

} // namespace tav
