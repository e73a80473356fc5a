/*
 * Checks ViewRefresh, which brings the grid back in line with the index after records change
 * beneath it. A deleted row, or a row that a filter now hides, gives way to a neighbour in the
 * view's own order. The top row is kept only where the view's order allows it. GotoRecord checks a
 * typed record number against what the view holds. Records are changed through a separate cursor
 * via ChangeRecord, as another command would change them, before Refresh or RefreshView runs.
 */
#include "ViewFixture.h"

#include "shell/FilterSettings.h"
#include "shell/ViewFilter.h"
#include "shell/ViewModes.h"
#include "shell/ViewRefresh.h"

using namespace tav;
using namespace tav::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class ViewRefreshTest : public ViewFixture
{
protected:
    ViewRefresh Refresher() { return ViewRefresh(session, grid); }
    // Five records whose sorted order (a to e) and page order (1 to 5) differ from the
    // order they were entered in.
    void OpenFive()
    {
        // Sorted order is records 2, 4, 1, 5, 3 and page order is 3, 5, 4, 1, 2; the cases below
        // read each neighbour from these.
        Open({ Heading(u"c"_s, {}, {}, {}, u"4"_s), Heading(u"a"_s, {}, {}, {}, u"5"_s),
            Heading(u"e"_s, {}, {}, {}, u"1"_s), Heading(u"b"_s, {}, {}, {}, u"3"_s),
            Heading(u"d"_s, {}, {}, {}, u"2"_s) });
    }
};

TEST_F(ViewRefreshTest, RecordDeletedWhileCurrentGivesWayToTheNearestAfterIt)
{
    const struct
    {
        int mode;
        qint32 deleted;
        qint32 current;
    } cases[] = {
        { ViewModes::AsEntered, 2, 3 },
        { ViewModes::AsEntered, 5, 4 }, // the last one: the one before it
        { ViewModes::Sorted, 4, 1 }, // b gives way to c
        { ViewModes::Sorted, 3, 5 }, // e, the last: d
        { ViewModes::PageOrdered, 5, 4 }, // page 2 gives way to page 3
        { ViewModes::PageOrdered, 2, 1 }, // page 5, the last: page 4
    };
    for (const auto &c : cases) {
        // One number names the case in failure output.
        SCOPED_TRACE(c.mode * 10 + c.deleted);
        OpenFive();
        ASSERT_TRUE(ViewModes(session, grid).SetViewMode(c.mode));
        // The deleted row is both top and current before the refresh.
        grid.ShowRecords(c.deleted, c.deleted);
        ChangeRecord(c.deleted, [](IndexData &record) { record.Delete(); });
        Refresher().Refresh();
        EXPECT_EQ(grid.CurrentRecord(), c.current);
        EXPECT_EQ(grid.TopRecord(), c.current);
        EXPECT_EQ(ViewRecords().size(), 4);
        EXPECT_FALSE(ViewRecords().contains(c.deleted));
        EXPECT_EQ(grid.changesBegun, grid.changesEnded);
        // Closed so that the next case creates and opens a fresh index.
        files.CloseIndex();
    }
}

TEST_F(ViewRefreshTest, RecordThatLeavesTheViewGivesWayInTheViewsOrder)
{
    OpenFive();
    ASSERT_TRUE(ViewModes(session, grid).SetViewMode(ViewModes::Sorted));
    grid.ShowRecords(2, 4); // a at the top, b current
    // Filters the view cursor itself, binding 4 to the placeholder, so record 4 leaves the view
    // while the file stays as it is.
    session.ViewIndex().SetSortMode(IndexData::Sorted, { u"[Record] <> ?"_s, { 4 } });
    // Given the old top and current rows, the current one moves to record 1, the next after b in
    // sorted order, and the still-shown top row a is kept.
    Refresher().RefreshView(2, 4, true);
    EXPECT_EQ(grid.TopRecord(), 2);
    EXPECT_EQ(grid.CurrentRecord(), 1);
}

TEST_F(ViewRefreshTest, RefreshMovesOffARowTheFilterNowHides)
{
    OpenFive();
    FilterSettings hideMarked;
    hideMarked.marked = true;
    ASSERT_TRUE(ViewFilter(session, grid).Accept(hideMarked));
    grid.ShowRecords(2, 3);
    ChangeRecord(3, [](IndexData &record) { record.SetMarked(true); });
    ChangeRecord(2, [](IndexData &record) { record.SetMarked(true); });
    Refresher().Refresh();
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 1, 4, 5 }));
    // Top 2 and current 3 are both hidden, so the search starts below the old top and lands on
    // record 4, which also becomes the top row.
    EXPECT_EQ(grid.CurrentRecord(), 4);
    EXPECT_EQ(grid.TopRecord(), 4);

    // Nothing left below the old top: the search runs back from the end.
    grid.ShowRecords(4, 5);
    ChangeRecord(4, [](IndexData &record) { record.SetMarked(true); });
    ChangeRecord(5, [](IndexData &record) { record.SetMarked(true); });
    Refresher().Refresh();
    EXPECT_EQ(ViewRecords(), QList<qint32> { 1 });
    EXPECT_EQ(grid.CurrentRecord(), 1);
}

TEST_F(ViewRefreshTest, RefreshKeepsTheTopRowOnlyAboveTheCurrentOneInASortedView)
{
    OpenFive();
    grid.ShowRecords(1, 3);
    Refresher().Refresh();
    // In the as-entered view the top row moves to the current one, even though record 1 is still
    // shown above it.
    EXPECT_EQ(grid.TopRecord(), 3);

    ASSERT_TRUE(ViewModes(session, grid).SetViewMode(ViewModes::Sorted));
    grid.ShowRecords(2, 1); // a above c
    Refresher().Refresh();
    // Here the top record 2 sorts above the current record 1, so it is kept.
    EXPECT_EQ(grid.TopRecord(), 2);
    EXPECT_EQ(grid.CurrentRecord(), 1);
}

TEST_F(ViewRefreshTest, GotoRecordNeedsARecordNumberTheViewHolds)
{
    OpenFive();
    // Only record 1 has the main heading c, so the view holds that record alone.
    ASSERT_TRUE(ViewModes(session, grid).GroupByText(u"m:c"_s));
    const QString missing
        = u"Notice: The requested record does not exist in the currently displayed recordset. "
          u"Please choose As Entered, Sorted, or Page Ordered View and then try again."_s;
    // A value beyond the range of qint32 is reported as not shown rather than as an invalid
    // number, just like a real record outside the group.
    const struct
    {
        QString text;
        QString message;
    } cases[] = {
        { u"x1"_s, u"Notice: x1 is not a valid record number."_s },
        { u"-1"_s, u"Notice: -1 is not a valid record number."_s },
        { QString(), u"Notice:  is not a valid record number."_s },
        { u"2"_s, missing },
        { u"99999999999"_s, missing },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_FALSE(Refresher().GotoRecord(c.text));
        EXPECT_EQ(TakeMessages(), QStringList { c.message });
    }
    ASSERT_TRUE(ViewModes(session, grid).SetViewMode(ViewModes::PageOrdered));
    // Once every record is shown, record 2 is found and placed at the top as the current row.
    EXPECT_TRUE(Refresher().GotoRecord(u"2"_s));
    EXPECT_EQ(grid.TopRecord(), 2);
    EXPECT_EQ(grid.CurrentRecord(), 2);
}

} // namespace
