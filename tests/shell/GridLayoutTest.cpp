/*
 * Tests how GridLayout turns the semicolon-separated column order and width strings of an
 * IndexStyle into a grid state and back. Restore is checked on empty strings, a partial order and
 * malformed entries, and a Record followed by Restore must give back the same display order,
 * widths and row height.
 */
#include "shell/GridLayout.h"

#include "generation/IndexStyle.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

// Six visible columns of width 100; the stored order strings refer to them by these captions.
std::vector<GridColumn> GridColumns()
{
    std::vector<GridColumn> columns;
    for (const char *caption : { "Record", "Main", "Sub1", "Sub2", "Sub3", "Page" })
        columns.push_back({ QString::fromUtf8(caption), 100, true });
    return columns;
}

// Lists the shown columns in display order as caption:width, so one comparison checks order and
// widths together.
QStringList Shown(const GridLayout::State &grid)
{
    QStringList shown;
    for (const int column : grid.displayOrder)
        shown.append(QStringLiteral("%1:%2")
                         .arg(grid.columns[size_t(column)].caption)
                         .arg(grid.columns[size_t(column)].width));
    return shown;
}

} // namespace

TEST(GridLayout, RestoresTheStoredOrderAndWidthsOrTheDefaultLayout)
{
    struct Case
    {
        QString order, widths;
        QStringList shown;
        int hidden;
    } const cases[] = {
        { QString(), QString(),
            { QStringLiteral("Main:200"), QStringLiteral("Sub1:200"), QStringLiteral("Page:200") },
            3 },
        { QStringLiteral("Page;Main;"), QStringLiteral("10;20;30;40;50;60;"),
            { QStringLiteral("Page:60"), QStringLiteral("Main:20") }, 4 },
        // Unknown captions and repeats change nothing; missing widths keep the grid's.
        { QStringLiteral("Main;Nothing;;Main;Sub3;"), QStringLiteral("5;6.7;"),
            { QStringLiteral("Main:6"), QStringLiteral("Sub3:100") }, 4 },
    };
    // Widths go by column position, not display order: in the third case 5 goes to Record and 6.7
    // to Main, shown as 6, while Sub3 keeps its 100.
    for (const Case &c : cases) {
        IndexStyle style;
        style.ColumnOrder = c.order;
        style.ColumnWidth = c.widths;
        style.RowHeight = 2;
        const GridLayout::State grid = GridLayout::Restore(style, GridColumns(), 600);
        EXPECT_EQ(Shown(grid), c.shown) << c.order.toStdString();
        EXPECT_EQ(grid.HiddenCount(), c.hidden);
        EXPECT_EQ(grid.rowHeight, 2);
    }
}

TEST(GridLayout, RecordedLayoutComesBackTheSame)
{
    // Shows Page, Main and Sub2 (columns 5, 1, 3) at row height 3; the three columns left out of
    // the order are also hidden.
    GridLayout::State grid { GridColumns(), { 5, 1, 3 }, 3 };
    grid.columns[2].visible = grid.columns[4].visible = grid.columns[0].visible = false;
    grid.columns[5].width = 77;
    IndexStyle style;
    GridLayout::Record(grid, style);
    EXPECT_EQ(style.ColumnOrder, QStringLiteral("Page;Main;Sub2;"));
    EXPECT_EQ(style.ColumnWidth, QStringLiteral("100;100;100;100;100;77;"));
    const GridLayout::State restored = GridLayout::Restore(style, GridColumns(), 600);
    EXPECT_EQ(restored.displayOrder, grid.displayOrder);
    EXPECT_EQ(restored.columns[5].width, 77);
    EXPECT_EQ(restored.rowHeight, 3);
}
