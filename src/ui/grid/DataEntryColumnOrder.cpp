#include "ui/grid/DataEntryColumnOrder.h"

#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/GridColumns.h"

namespace tav {

using C = DataEntryColumns;

void DataEntryColumnOrder::NormalizeOrder(GridColumns &columns)
{
    const QList<int> shown = columns.ShownColumns();
    QList<int> ordered;
    for (const int col : C::FixedOrder()) {
        if (shown.contains(col))
            ordered.append(col);
    }
    columns.ShowInOrder(ordered);
}

bool DataEntryColumnOrder::AdjustToLevels(GridColumns &columns, int subheadingLevels)
{
    bool changed = false;
    // From the deepest level up when hiding, and from Sub1 down when showing, so that each
    // subheading shown stands after the one above it.
    for (const int col : { C::Sub3, C::Sub2, C::Sub1 }) {
        if (col - C::Main > subheadingLevels)
            changed = columns.HideColumn(col) || changed;
    }
    for (const int col : { C::Sub1, C::Sub2, C::Sub3 }) {
        if (col - C::Main <= subheadingLevels)
            changed = columns.ShowColumn(col) || changed;
    }
    if (changed)
        NormalizeOrder(columns);
    return changed;
}

} // namespace tav
