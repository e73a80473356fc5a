#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/DataEntryColumnOrder.h"
#include "ui/grid/EqualColumnWidths.h"
#include "ui/grid/GridColumns.h"

#include <gtest/gtest.h>

using namespace tav;
using C = DataEntryColumns;

namespace {

GridColumns Shown(const QList<int> &cols)
{
    GridColumns columns;
    columns.SetCols(15);
    columns.ShowInOrder(cols);
    return columns;
}

// 800 pixels wide with a 16-pixel scroll bar and row-heading column, in a font whose every
// character is 7 pixels wide.
EqualColumnWidths::Surface Surface()
{
    return { 800, 16, 16, [](const QString &text) { return int(text.size()) * 7; } };
}

} // namespace

TEST(DataEntryColumns, SubheadingLevelsShowTheirColumnsInPlace)
{
    struct Case
    {
        QList<int> before;
        int levels;
        bool changed;
        QList<int> after;
    };
    const Case cases[] = {
        { { 2, 3, 6 }, 0, true, { 2, 6 } },
        { { 2, 6 }, 1, true, { 2, 3, 6 } },
        { { 2, 6 }, 3, true, { 2, 3, 4, 5, 6 } },
        { { 2, 3, 4, 5, 6 }, 2, true, { 2, 3, 4, 6 } },
        { { 2, 3, 6 }, 1, false, { 2, 3, 6 } },
        { { 1, 2, 3, 5, 6, 12 }, 3, true, { 1, 2, 3, 4, 5, 6, 12 } },
    };
    for (const Case &c : cases) {
        GridColumns columns = Shown(c.before);
        EXPECT_EQ(DataEntryColumnOrder::AdjustToLevels(columns, c.levels), c.changed) << c.levels;
        EXPECT_EQ(columns.ShownColumns(), c.after) << c.levels;
    }
}

TEST(DataEntryColumns, NormalizingPutsTheShownColumnsInTheFixedOrder)
{
    // Column 7 (the sort key) has no place in the order and no command to show it.
    GridColumns columns = Shown({ 6, 2, 14, 1, 3, 7, 12 });
    DataEntryColumnOrder::NormalizeOrder(columns);
    EXPECT_EQ(columns.ShownColumns(), QList<int>({ 1, 2, 3, 6, 12, 14 }));
    EXPECT_FALSE(columns.ColVisible(7));
    EXPECT_EQ(columns.HiddenCols(), 9);
}

TEST(EqualColumnWidths, FixedColumnsFitTheirTextAndTheRestShare)
{
    struct Case
    {
        QList<int> shown;
        int share;
    };
    // Width left for the heading and page columns: 800 less the fixed columns, the bar and
    // the row headings, shared and one pixel taken from each share.
    const Case cases[] = {
        { { 2, 3, 6 }, (800 - 32) / 3 - 1 },
        { { 1, 2, 3, 6 }, 236 }, // (800 - 56 - 32) / 3 - 1 = 236.3
        { { 1, 2, 3, 4, 5, 6, 12, 13, 14, 15 }, 84 }, // (800 - 343 - 32) / 5 - 1
    };
    for (const Case &c : cases) {
        GridColumns columns = Shown(c.shown);
        EqualColumnWidths::Apply(columns, Surface());
        for (const int col : c.shown) {
            const QString text = EqualColumnWidths::FixedWidthText(col);
            const int expected = text.isEmpty() ? c.share : int(text.size()) * 7;
            EXPECT_EQ(columns.ColWidth(col), expected) << col;
        }
        EXPECT_TRUE(EqualColumnWidths::AreEqual(columns));
    }
    EXPECT_EQ(EqualColumnWidths::FixedWidthText(C::Record), QStringLiteral("Record  "));
    EXPECT_EQ(EqualColumnWidths::FixedWidthText(C::Created), QStringLiteral("00/00/0000  "));
}

TEST(EqualColumnWidths, WidthsAreEqualWhileEveryShownHeadingColumnHasMainsWidth)
{
    GridColumns columns = Shown({ 1, 2, 3, 6 });
    EqualColumnWidths::Apply(columns, Surface());
    columns.SetColWidth(C::Sub2, 40); // hidden: does not count
    EXPECT_TRUE(EqualColumnWidths::AreEqual(columns));
    columns.SetColWidth(C::Page, columns.ColWidth(C::Main) + 1);
    EXPECT_FALSE(EqualColumnWidths::AreEqual(columns));
}
