#include "ui/grid/GridMetrics.h"

#include <gtest/gtest.h>

using namespace tav;

TEST(GridMetrics, RowsHoldWholeLinesAndCountAPartlyShownRow)
{
    GridMetrics metrics;
    metrics.SetTextHeight(10);
    struct Case
    {
        int pixels;
        int lines;
    };
    // Nearest whole number of lines, halves to even, one to four.
    const Case heights[]
        = { { 3, 1 }, { 15, 2 }, { 24, 2 }, { 25, 2 }, { 26, 3 }, { 35, 4 }, { 100, 4 } };
    for (const Case &c : heights) {
        metrics.SetRowHeight(c.pixels);
        EXPECT_EQ(metrics.LinesPerRow(), c.lines) << c.pixels;
        EXPECT_EQ(metrics.RowHeight(), c.lines * 10 + 1) << c.pixels;
    }

    metrics.SetRowHeight(10);
    metrics.Fit(metrics.HeadHeight() + 3 * metrics.RowHeight());
    EXPECT_EQ(metrics.GridRows(), 3);
    EXPECT_FALSE(metrics.LastRowCovered());
    EXPECT_EQ(metrics.FullRows(), 3);
    metrics.Fit(metrics.HeadHeight() + 3 * metrics.RowHeight() + 4);
    EXPECT_EQ(metrics.GridRows(), 4);
    EXPECT_TRUE(metrics.LastRowCovered());
    EXPECT_EQ(metrics.FullRows(), 3);
    metrics.Fit(2);
    EXPECT_EQ(metrics.GridRows(), 1) << "a grid always has a row to put the caret on";
}

TEST(GridMetrics, DraggedRowBoundariesSnapToWholeLines)
{
    GridMetrics metrics;
    metrics.SetTextHeight(10);
    const int line = 11; // a line of text and its grid line
    struct Case
    {
        int distance;
        int lines;
    };
    // Within half a line (5 pixels) of n lines the height snaps to them; beyond four lines it
    // stays at four, below one at one.
    const Case cases[] = { { 0, 1 }, { 11, 1 }, { 16, 1 }, { int(2.4 * line), 2 }, { 28, 3 },
        { 33, 3 }, { 44, 4 }, { 5 * line, 4 }, { 200, 4 } };
    for (const Case &c : cases) {
        metrics.SetRowHeight(metrics.DraggedRowHeight(c.distance));
        EXPECT_EQ(metrics.LinesPerRow(), c.lines) << c.distance;
    }
}
