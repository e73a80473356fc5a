#pragma once

#include <QString>

#include <vector>

namespace tav {

struct IndexStyle;

// One column of the data-entry grid; the grid numbers its columns from 1.
struct GridColumn
{
    QString caption;
    int width = 0;
    bool visible = true;
};

// The grid layout kept with each index ("ColumnOrder", "ColumnWidth", "RowHeight"): which
// columns are shown in which order, their widths and the row height.
class GridLayout
{
public:
    // What the grid shows: its columns (element i is column i + 1) and the columns shown,
    // by element, in display order.
    struct State
    {
        std::vector<GridColumn> columns;
        std::vector<int> displayOrder;
        int rowHeight = 1;

        int HiddenCount() const;
    };

    // Writes the layout of the grid into style.
    static void Record(const State &grid, IndexStyle &style);
    // The layout style asks for, applied to the grid's columns: the stored order with the
    // stored widths, or, when none was stored, Main, Sub1 and Page sharing gridWidth.
    static State Restore(const IndexStyle &style, std::vector<GridColumn> columns, int gridWidth);
};

} // namespace tav
