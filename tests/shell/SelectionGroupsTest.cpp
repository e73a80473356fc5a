/*
 * Tests SelectionGroups on an index opened through ViewFixture. The tests cover grouping the
 * grid's selected rows, grouping by a locator range, grouping by volume or chapter, and a walk the
 * user cancels. MarkedInTable reads the Selected flag straight from the table, so the tests check
 * what grouping stored apart from what the view shows.
 */
#include "ViewFixture.h"

#include "shell/SelectionGroups.h"
#include "shell/ViewModes.h"

using namespace tav;
using namespace tav::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class SelectionGroupsTest : public ViewFixture
{
protected:
    // Each call makes a new helper on the fixture's shared session and grid, so all state lives in
    // those two.
    SelectionGroups Groups() { return SelectionGroups(session, grid); }
    ViewModes Views() { return ViewModes(session, grid); }
    // The records whose "Selected" field is set, in record order.
    QList<qint32> MarkedInTable()
    {
        // A separate IndexData on the file, using the session's sorting rules, reads the stored
        // flags rather than the view.
        IndexData records(session.SortingRules());
        records.SetDatabaseName(path);
        QList<qint32> marked;
        for (records.MoveFirst(); !records.EndOfFile(); records.MoveNext()) {
            if (records.Selected())
                marked.append(records.Record());
        }
        return marked;
    }
};

// The locator is also put in the main heading so every entry differs.
TestRecord Located(const QString &page)
{
    return Heading(u"entry "_s + page, {}, {}, {}, page);
}

// Grouping the selected rows shows only them. Grouping again from the As Entered view replaces the
// first group, clears the grid selection, sets the rows' Selected flag in the table and switches
// to the Grouped view.
TEST_F(SelectionGroupsTest, MarkedRowsBecomeTheGroupAndReplaceTheGroupBefore)
{
    Open({ Heading(u"e"_s), Heading(u"d"_s), Heading(u"c"_s), Heading(u"b"_s), Heading(u"a"_s) });
    grid.SelectRecords({ 1 });
    ASSERT_TRUE(Groups().Grouped());
    EXPECT_EQ(ViewRecords(), QList<qint32> { 1 });

    ASSERT_TRUE(Views().SetViewMode(ViewModes::AsEntered));
    grid.SelectRecords({ 4, 2 });
    ASSERT_TRUE(Groups().Grouped());
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 2, 4 }));
    // The sorted index puts b (record 4) before d (record 2), while the group view lists them by
    // record number.
    EXPECT_EQ(SortedRecords(), (QList<qint32> { 4, 2 }));
    EXPECT_TRUE(grid.SelectedRecords().isEmpty());
    EXPECT_EQ(MarkedInTable(), (QList<qint32> { 2, 4 }));
    EXPECT_EQ(ui.busyTexts.last(), u"Grouping..."_s);
    EXPECT_EQ(Views().ViewMode(), ViewModes::Grouped);
}

TEST_F(SelectionGroupsTest, LocatorRangeSelectsByFirstPageWithPrefixSuffixVolumeAndChapter)
{
    Open({ Located(u"12"_s), Located(u"12-15"_s), Located(u"see twelve"_s), Located(u"A12"_s),
        Located(u"12b"_s), Located(u"2:12"_s), Located(u"3~12"_s), Located(u"14"_s),
        Located(u"20"_s) });
    // With only a page given, "12" matches every locator whose first page is 12, whatever
    // surrounds it: 12-15, A12, 12b, 2:12 and 3~12. Naming the prefix, suffix, volume or chapter
    // narrows the match to the one record that has it; a page range of 12 to 14 adds record 8.
    const struct
    {
        LocatorRange range;
        QList<qint32> records;
    } cases[] = {
        { { u"12"_s, {}, {}, {} }, { 1, 2, 4, 5, 6, 7 } },
        { { u"12"_s, u"14"_s, {}, {} }, { 1, 2, 4, 5, 6, 7, 8 } },
        { { u"A12"_s, {}, {}, {} }, { 4 } },
        { { u"12b"_s, {}, {}, {} }, { 5 } },
        { { u"12"_s, {}, u"2"_s, {} }, { 6 } },
        { { u"12"_s, {}, {}, u"3"_s }, { 7 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range.page.toStdString() + " " + c.range.pageTo.toStdString());
        // Returning to As Entered before each case gives every range all nine records to choose
        // from.
        ASSERT_TRUE(Views().SetViewMode(ViewModes::AsEntered));
        EXPECT_TRUE(Groups().GroupByLocator(c.range));
        EXPECT_EQ(ViewRecords(), c.records);
    }
    EXPECT_TRUE(TakeMessages().isEmpty());

    // A range that matches nothing gives a notice and keeps the last group, record 7, in view.
    EXPECT_FALSE(Groups().GroupByLocator({ u"99"_s, {}, {}, {} }));
    EXPECT_EQ(TakeMessages(), QStringList { u"Notice: No locators match the range specified."_s });
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 7 }));
}

// Cross-references stay in every volume or chapter group, whichever volume they name; the other
// records are kept only when their volume and chapter match.
TEST_F(SelectionGroupsTest, VolumeOrChapterGroupKeepsEveryCrossReference)
{
    Open({ Located(u"2:12"_s), Located(u"3:5"_s), Located(u"see 2:12"_s), Located(u"2:40"_s),
        Located(u"SEE ALSO entry 3:5"_s), Located(u"7"_s), Located(u"/b12/b0:4~9"_s) });
    // Showing record 7 makes it current; its locator is read as volume 2, chapter 4.
    grid.ShowRecords(1, 7);
    EXPECT_EQ(Groups().VolumeChapterOfCurrent(), (VolumeChapter { u"2"_s, u"4"_s }));

    ASSERT_TRUE(Groups().GroupByVolumeChapter({ u"2"_s, {} }));
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 1, 3, 4, 5, 7 }));
    ASSERT_TRUE(Views().SetViewMode(ViewModes::AsEntered));
    ASSERT_TRUE(Groups().GroupByVolumeChapter({ u"2"_s, u"4"_s }));
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 3, 5, 7 }));

    // Giving neither a volume nor a chapter beeps once, shows a notice and leaves the previous
    // group.
    EXPECT_FALSE(Groups().GroupByVolumeChapter({}));
    EXPECT_EQ(grid.beeps, 1);
    EXPECT_EQ(TakeMessages(),
        QStringList { u"Notice: You did not specify a chapter or volume to group."_s });
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 3, 5, 7 }));
}

// The recorder cancels on the first progress call of the locator walk. The As Entered view and the
// earlier mark on record 3 must both survive the cancelled walk.
TEST_F(SelectionGroupsTest, CancelledWalkLeavesTheViewAndTheMarks)
{
    Open({ Located(u"1"_s), Located(u"2"_s), Located(u"3"_s) });
    grid.SelectRecords({ 3 });
    ASSERT_TRUE(Groups().GroupSelected());
    ASSERT_TRUE(Views().SetViewMode(ViewModes::AsEntered));
    ui.cancelAfterProgressCalls = ui.progressCalls + 1;
    EXPECT_FALSE(Groups().GroupByLocator({ u"1"_s, u"3"_s, {}, {} }));
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 1, 2, 3 }));
    EXPECT_EQ(Views().ViewMode(), ViewModes::AsEntered);
    EXPECT_EQ(MarkedInTable(), QList<qint32> { 3 });
}

} // namespace
