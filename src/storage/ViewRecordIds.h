#pragma once

#include "storage/RecordId.h"

#include <vector>

namespace tav {

class IndexData;

// The records a view's cursor holds, as lists of ids for commands that walk a whole view:
// one pass over a key index, keeping the records the cursor holds.
class ViewRecordIds
{
public:
    enum class Order { AsEntered, Sorted, PageOrdered };

    // The records of view in the order asked for.
    static std::vector<RecordId> InOrder(const IndexData &view, Order order);
    // The records of view in its own order.
    static std::vector<RecordId> InViewOrder(const IndexData &view);
    // The records of view whose Deleted flag is set, in record order.
    static std::vector<RecordId> Deleted(const IndexData &view);
};

} // namespace tav
