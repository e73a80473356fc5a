/*
 * Shows one record in the grid, then searches the column display order for the field's column and
 * moves there only if that column is visible.
 */
#include "ui/window/RecordFieldShow.h"

#include "ui/grid/TAVGrid.h"

namespace tav {

void RecordFieldShow::Show(TAVGrid &grid, qint32 record, int field)
{
    grid.ShowRecords(QString(), QString::number(record));
    // Grid columns are numbered as the record's fields + 1.
    const int column = field + 1;
    const GridColumns &columns = grid.Columns();
    for (int position = 1; position <= columns.GridCols(); ++position) {
        if (columns.ColOrder(position) == column && columns.ColVisible(column)) {
            grid.MoveToGivenColumn(position);
            return;
        }
    }
    grid.FirstCell();
}

} // namespace tav
