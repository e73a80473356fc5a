#include "ui/GridColumns.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

// Five columns of width 50 laid out from x = 10; column 2 cannot be edited and column 4 is
// hidden, its display position emptied and the later ones moved up.
GridColumns FiveColumns()
{
    GridColumns columns;
    columns.SetCols(5);
    for (int col = 1; col <= 5; ++col)
        columns.SetColWidth(col, 50);
    columns.SetColAllowEdit(2, false);
    columns.SetColVisible(4, false);
    columns.SetColOrder(4, 5);
    columns.SetColOrder(5, 0);
    columns.Layout(10);
    return columns;
}

} // namespace

TEST(GridColumns, TheCaretStopsOnlyOnShownEditableColumns)
{
    const GridColumns columns = FiveColumns();
    EXPECT_EQ(columns.GridCols(), 4);
    EXPECT_EQ(columns.HiddenCols(), 1);
    EXPECT_EQ(columns.FirstEditablePosition(), 1);
    EXPECT_EQ(columns.LastEditablePosition(), 4);
    struct Case
    {
        int position;
        int next;
        int previous;
        int nearest;
    };
    const Case cases[]
        = { { 1, 3, 0, 1 }, { 2, 3, 1, 3 }, { 3, 4, 1, 3 }, { 4, 0, 3, 4 }, { 5, 0, 4, 4 } };
    for (const Case &c : cases) {
        EXPECT_EQ(columns.NextEditablePosition(c.position), c.next) << c.position;
        EXPECT_EQ(columns.PreviousEditablePosition(c.position), c.previous) << c.position;
        EXPECT_EQ(columns.NearestEditablePosition(c.position), c.nearest) << c.position;
    }
    EXPECT_EQ(columns.ColLeft(5), 160) << "the hidden column takes no room";
}

TEST(GridColumns, ScrollingBringsAColumnWhollyIntoView)
{
    GridColumns columns = FiveColumns();
    const int viewWidth = 130; // two columns and a bit
    EXPECT_EQ(columns.ColumnsOnScreen(viewWidth), QList<int>({ 1, 2, 3 }));
    EXPECT_EQ(columns.PositionAt(70, viewWidth), 2);

    columns.BringIntoView(4, viewWidth); // column 5, from 160 to 210
    EXPECT_EQ(columns.LeftCol(), 3);
    EXPECT_EQ(columns.ScreenLeft(5), 60);
    EXPECT_EQ(columns.PositionAt(70, viewWidth), 4);
    EXPECT_EQ(columns.PositionAt(5, viewWidth), 0) << "left of the first column on screen";

    columns.BringIntoView(2, viewWidth);
    EXPECT_EQ(columns.LeftCol(), 2);
    EXPECT_EQ(columns.ScreenLeft(2), 10);
}
