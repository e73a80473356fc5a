/*
 * Exercises GridColumns in four areas: the display positions the caret may stop on, scrolling that
 * brings a column wholly into view, where ShowColumn and HideColumn place columns in the
 * data-entry order, and keeping the left column among the shown ones after hiding. FiveColumns
 * builds the layout shared by the first two tests. The other tests start from ShowInOrder over
 * fifteen columns.
 */
#include "ui/grid/GridColumns.h"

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
    // Display position 4 now holds column 5 and position 5 is emptied, so the hidden column 4 has
    // no display position.
    columns.SetColOrder(4, 5);
    columns.SetColOrder(5, 0);
    // Laid out from x = 10, positions 1 to 4 span 10-60, 60-110, 110-160 and 160-210.
    columns.Layout(10);
    return columns;
}

} // namespace

TEST(GridColumns, TheCaretStopsOnlyOnShownEditableColumns)
{
    const GridColumns columns = FiveColumns();
    EXPECT_EQ(columns.GridCols(), 4);
    EXPECT_EQ(columns.HiddenCols(), 1);
    // Position 1 is editable even though position 2 is not; the caret only skips position 2.
    EXPECT_EQ(columns.FirstEditablePosition(), 1);
    EXPECT_EQ(columns.LastEditablePosition(), 4);
    struct Case
    {
        int position;
        int next;
        int previous;
        int nearest;
    };
    // From position 2, which cannot be edited, next is 3 and previous is 1, and nearest picks 3.
    // From position 5, past the four shown columns, next is 0 (none) and nearest falls back to 4.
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
    // With a 130-pixel view starting at 10, position 3 (110-160) is only partly visible but still
    // counts as on screen.
    EXPECT_EQ(columns.ColumnsOnScreen(viewWidth), QList<int>({ 1, 2, 3 }));
    EXPECT_EQ(columns.PositionAt(70, viewWidth), 2);

    // Scrolling by one position would still leave column 5 past 130, so position 3 becomes the
    // left one. Column 3 then starts at 10 and column 5 at 60, and x = 70 falls in position 4.
    columns.BringIntoView(4, viewWidth); // column 5, from 160 to 210
    EXPECT_EQ(columns.LeftCol(), 3);
    EXPECT_EQ(columns.ScreenLeft(5), 60);
    EXPECT_EQ(columns.PositionAt(70, viewWidth), 4);
    // x = 5 lies left of the first column's start at 10, so no position is hit.
    EXPECT_EQ(columns.PositionAt(5, viewWidth), 0) << "left of the first column on screen";

    // Position 2 lies left of the view, so it becomes the left column itself.
    columns.BringIntoView(2, viewWidth);
    EXPECT_EQ(columns.LeftCol(), 2);
    EXPECT_EQ(columns.ScreenLeft(2), 10);
}

TEST(GridColumns, ShownColumnsTakeTheirPlaces)
{
    enum Kind { Show, Hide };
    struct Case
    {
        const char *what;
        QList<int> before; // shown, in display order
        Kind kind;
        int col;
        bool changed;
        QList<int> after;
    };
    // Columns as the data-entry grid numbers them: 1 record, 2 Main, 3 to 5 Sub1 to Sub3,
    // 6 Page, 12 to 15 dates and initials.
    const Case cases[] = {
        { "Sub2 right after Sub1 even before Sub3", { 2, 3, 5, 6 }, Show, 4, true,
            { 2, 3, 4, 5, 6 } },
        { "Sub3 after Sub2 that follows Sub1", { 2, 3, 4, 6 }, Show, 5, true, { 2, 3, 4, 5, 6 } },
        { "Sub3 after Sub1 without Sub2", { 2, 3, 6 }, Show, 5, true, { 2, 3, 5, 6 } },
        { "Sub3 after Sub1 when Sub2 stands apart", { 2, 3, 6, 4 }, Show, 5, true,
            { 2, 3, 5, 6, 4 } },
        { "the record number first", { 2, 3, 6 }, Show, 1, true, { 1, 2, 3, 6 } },
        { "any other column last", { 1, 2, 6 }, Show, 14, true, { 1, 2, 6, 14 } },
        { "no Sub2 without Sub1", { 2, 6 }, Show, 4, false, { 2, 6 } },
        { "a shown column stays put", { 2, 3, 6 }, Show, 3, false, { 2, 3, 6 } },
        { "hiding moves the later columns up", { 1, 2, 3, 6, 12 }, Hide, 3, true, { 1, 2, 6, 12 } },
        { "Sub1 takes Sub2 and Sub3 with it", { 2, 3, 4, 5, 6 }, Hide, 3, true, { 2, 6 } },
        { "a hidden column stays hidden", { 2, 6 }, Hide, 3, false, { 2, 6 } },
    };
    // Each case starts from a fresh set of fifteen columns, with only the listed columns shown.
    for (const Case &c : cases) {
        GridColumns columns;
        columns.SetCols(15);
        columns.ShowInOrder(c.before);
        const bool changed = c.kind == Show ? columns.ShowColumn(c.col) : columns.HideColumn(c.col);
        EXPECT_EQ(changed, c.changed) << c.what;
        EXPECT_EQ(columns.ShownColumns(), c.after) << c.what;
        EXPECT_EQ(columns.GridCols(), c.after.size()) << c.what;
        EXPECT_EQ(columns.HiddenCols(), 15 - c.after.size()) << c.what;
        // The position just after the shown ones must be empty, so the shown columns stay packed
        // from position 1.
        EXPECT_EQ(columns.ColOrder(int(c.after.size()) + 1), 0) << c.what;
    }
}

TEST(GridColumns, HidingKeepsTheFirstColumnOnScreenAmongTheShownOnes)
{
    GridColumns columns;
    columns.SetCols(6);
    // Left column 5 of six: after columns 6 and 5 are hidden only four positions remain, so the
    // left column moves back to 4, the last shown one.
    columns.SetLeftCol(5);
    columns.HideColumn(6);
    columns.HideColumn(5);
    EXPECT_EQ(columns.LeftCol(), 4);
}
