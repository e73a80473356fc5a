#include "ui/grid/DataEntryColumns.h"

#include "storage/IndexData.h"
#include "ui/grid/GridColumns.h"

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
    static const QList<int> order { Record, Main, Sub1, Sub2, Sub3, Page, Created, Edited, Creator,
        Editor };
    return order;
}

void DataEntryColumns::NormalizeOrder(GridColumns &columns)
{
    const QList<int> shown = columns.ShownColumns();
    QList<int> ordered;
    for (const int col : FixedOrder()) {
        if (shown.contains(col))
            ordered.append(col);
    }
    columns.ShowInOrder(ordered);
}

bool DataEntryColumns::AdjustToLevels(GridColumns &columns, int subheadingLevels)
{
    bool changed = false;
    // From the deepest level up when hiding, and from Sub1 down when showing, so that each
    // subheading shown stands after the one above it.
    for (const int col : { Sub3, Sub2, Sub1 }) {
        if (col - Main > subheadingLevels)
            changed = columns.HideColumn(col) || changed;
    }
    for (const int col : { Sub1, Sub2, Sub3 }) {
        if (col - Main <= subheadingLevels)
            changed = columns.ShowColumn(col) || changed;
    }
    if (changed)
        NormalizeOrder(columns);
    return changed;
}

} // namespace tav
