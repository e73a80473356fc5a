/*
 * Pins each grid column to its record field at compile time, so a change to IndexData's numbering
 * fails the build instead of shifting columns, and holds the fixed display order.
 */
#include "ui/grid/DataEntryColumns.h"

#include "storage/IndexData.h"

namespace tav {

static_assert(DataEntryColumns::Record == IndexData::ColRecord + 1);
static_assert(DataEntryColumns::Sub1 == IndexData::ColMain + 2);
static_assert(DataEntryColumns::Page == IndexData::ColPage + 1);
static_assert(DataEntryColumns::Created == IndexData::ColDateCreated + 1);
static_assert(DataEntryColumns::Edited == IndexData::ColDateEdited + 1);
static_assert(DataEntryColumns::Creator == IndexData::ColOwner + 1);
static_assert(DataEntryColumns::Editor == IndexData::ColEditor + 1);

const QList<int> &DataEntryColumns::FixedOrder()
{
    // Built once on the first call; every caller gets a reference to this same list.
    static const QList<int> order { Record, Main, Sub1, Sub2, Sub3, Page, Created, Edited, Creator,
        Editor };
    return order;
}

} // namespace tav
