/*
 * Measures the fixed columns by sample texts in the grid's font and gives the heading and page
 * columns equal shares of what remains. AreEqual later tells whether the widths still stand as
 * Apply left them. Apply sets fixed widths on hidden columns too, but only shown ones take room
 * from the share.
 */
#include "ui/grid/EqualColumnWidths.h"

#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/GridColumns.h"

#include <cmath>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;
using C = DataEntryColumns;

constexpr int FixedColumns[] = { C::Record, C::Creator, C::Editor, C::Created, C::Edited };
constexpr int SharingColumns[] = { C::Main, C::Sub1, C::Sub2, C::Sub3, C::Page };

} // namespace

QString EqualColumnWidths::FixedWidthText(int col)
{
    switch (col) {
    case C::Record:
        return u"Record  "_s;
    case C::Creator:
        return u"Creator  "_s;
    case C::Editor:
        return u"Editor  "_s;
    case C::Created:
    case C::Edited:
        return u"00/00/0000  "_s;
    default:
        return {};
    }
}

void EqualColumnWidths::Apply(GridColumns &columns, const Surface &surface)
{
    int width = surface.gridWidth;
    int sharing = columns.GridCols();
    for (const int col : FixedColumns) {
        // A grid with fewer columns skips the missing ones, so no column past Cols is read or set.
        if (col > columns.Cols())
            continue;
        columns.SetColWidth(col, surface.textWidth(FixedWidthText(col)));
        if (columns.ColVisible(col)) {
            width -= columns.ColWidth(col);
            --sharing;
        }
    }
    // sharing now counts the shown columns left after the fixed ones. With none left there is
    // nothing to share, and the division is never reached.
    if (sharing <= 0)
        return;
    // The nearest whole number, halves to even.
    const double share
        = double(width - (surface.verticalBarWidth + surface.headWidth)) / sharing - 1;
    // Example: a 1000-pixel grid, a 17-pixel bar and a 40-pixel head, with the fixed columns
    // taking 300 and five sharing columns, gives (700 - 57) / 5 - 1 = 127.6, so each column gets
    // 128.
    for (const int col : SharingColumns) {
        if (col <= columns.Cols() && columns.ColVisible(col))
            columns.SetColWidth(col, int(std::nearbyint(share)));
    }
}

bool EqualColumnWidths::AreEqual(const GridColumns &columns)
{
    // Main through Page must all exist before their widths can be read.
    if (columns.Cols() < C::Page)
        return false;
    const int main = columns.ColWidth(C::Main);
    for (const int col : { C::Sub1, C::Sub2, C::Sub3, C::Page }) {
        if (columns.ColVisible(col) && columns.ColWidth(col) != main)
            return false;
    }
    return true;
}

} // namespace tav
