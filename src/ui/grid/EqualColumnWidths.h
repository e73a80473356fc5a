#pragma once

#include <QString>

#include <functional>

namespace tav {

class GridColumns;

// Equal widths for the main window's grid: the record number, the dates and the initials are
// as wide as their longest text in the grid's font, and the shown heading and page columns
// share the rest of the grid's width equally.
class EqualColumnWidths
{
public:
    struct Surface
    {
        int gridWidth = 0; // the whole grid, its vertical scroll bar included
        int verticalBarWidth = 0;
        int headWidth = 0; // the row-heading column
        std::function<int(const QString &)> textWidth; // in the grid's font
    };

    // The texts the fixed columns are measured by, two spaces of room included.
    static QString FixedWidthText(int col);
    static void Apply(GridColumns &columns, const Surface &surface);
    // Whether each shown column among Sub1 ... Page is as wide as Main, as equal widths leave
    // them; a grid whose widths the user changed is left alone when it is resized.
    static bool AreEqual(const GridColumns &columns);
};

} // namespace tav
