/*
 * Checks the ViewModes commands on an index opened through ViewFixture: switching among the
 * as-entered, sorted, page-ordered and grouped views, grouping by literal text with an optional
 * heading-level prefix, and what each switch does to the grid's current, top and marked rows.
 * Views builds a fresh ViewModes on every call, so all state lives in the session, the index file
 * and the FakeViewWindow counters. Results are read back as the record numbers the view and sorted
 * cursors hold.
 */
#include "ViewFixture.h"

#include "shell/ViewModes.h"
#include "storage/UndoHistory.h"

using namespace tav;
using namespace tav::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class ViewModesTest : public ViewFixture
{
protected:
    // Each call makes a new object, so a mode read back through a later call shows that the mode
    // is kept outside ViewModes.
    ViewModes Views() { return ViewModes(session, grid); }
};

TEST_F(ViewModesTest, GroupByTextFindsEveryCharacterLiterallyInAnyCase)
{
    // Records are numbered from 1 in list order. Records 10 to 13 differ from earlier ones only by
    // a special character, so matching one of them would mean the pattern had been taken as a
    // wildcard.
    Open({
        Heading(u"O'Brien"_s), // 1
        Heading(u"100% cotton"_s), // 2
        Heading(u"snake_case"_s), // 3
        Heading(u"a*b"_s), // 4
        Heading(u"[x] marks"_s), // 5
        Heading(u"back\\slash"_s), // 6
        Heading(u"Term"_s, u"sub TERM here"_s), // 7
        Heading(u"Élan"_s, {}, u"Deep"_s), // 8
        Heading(u"plain"_s, {}, {}, u"third"_s), // 9
        Heading(u"100 cotton"_s), // 10: "%" is no wildcard
        Heading(u"snakeXcase"_s), // 11: nor is "_"
        Heading(u"ab"_s), // 12: nor "*"
        Heading(u"x marks"_s), // 13: nor "[x]"
        Heading(u"back"_s, u"slash"_s), // 14: no text runs across levels
    });
    // Per these cases, a prefix of m or 0 limits the search to the main heading, s to a
    // subheading, and 1 to 3 to that subheading level. The text after the prefix matches in any
    // letter case, accented letters included.
    const struct
    {
        QString pattern;
        QList<qint32> records;
    } cases[] = {
        { u"'"_s, { 1 } }, { u"o'b"_s, { 1 } }, { u"%"_s, { 2 } }, { u"100%"_s, { 2 } },
        { u"_"_s, { 3 } }, { u"*"_s, { 4 } }, { u"a*b"_s, { 4 } }, { u"[x]"_s, { 5 } },
        { u"["_s, { 5 } }, { u"\\"_s, { 6 } }, { u"back\\slash"_s, { 6 } },
        { u"marks"_s, { 5, 13 } }, { u"term"_s, { 7 } }, { u"m:TERM"_s, { 7 } },
        { u"s:term"_s, { 7 } }, { u"1:here"_s, { 7 } }, { u"0:éLAN"_s, { 8 } },
        { u"2:DEEP"_s, { 8 } }, { u"3:third"_s, { 9 } },
        { u"x:marks"_s, {} }, // no level prefix: the whole text is looked for
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        // An empty case checks only the false result; what the view falls back to is tested
        // separately.
        EXPECT_EQ(Views().GroupByText(c.pattern), !c.records.isEmpty());
        if (c.records.isEmpty())
            continue;
        EXPECT_EQ(ViewRecords(), c.records);
        // Only the size is compared, since the sorted cursor holds the same group in its own
        // order.
        EXPECT_EQ(SortedRecords().size(), c.records.size());
        EXPECT_EQ(Views().ViewMode(), ViewModes::Grouped);
        EXPECT_EQ(grid.shownMode, ViewModes::Grouped);
    }
}

TEST_F(ViewModesTest, EmptyGroupReturnsToTheWholeIndexAsEntered)
{
    Open({ Heading(u"b"_s), Heading(u"a"_s, u"x"_s) });
    // Starting from Sorted shows that a failed group does not keep the previous mode but falls
    // back to as entered.
    ASSERT_TRUE(Views().SetViewMode(ViewModes::Sorted));
    TakeMessages();

    // Record 2 has x only as its first subheading, so a search limited to the third subheading
    // finds nothing.
    EXPECT_FALSE(Views().GroupByText(u"3:x"_s));
    EXPECT_EQ(TakeMessages(),
        QStringList {
            u"Error: The requested group contains no records and will not be displayed."_s });
    EXPECT_EQ(grid.beeps, 1);
    EXPECT_EQ(Views().ViewMode(), ViewModes::AsEntered);
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 1, 2 }));
    // The sorted cursor puts a, which is record 2, ahead of b, which is record 1.
    EXPECT_EQ(SortedRecords(), (QList<qint32> { 2, 1 }));
    EXPECT_EQ(grid.CurrentRecord(), 1);
    // Every BeginViewChange is matched by an EndViewChange, even when the command fails.
    EXPECT_EQ(grid.changesBegun, grid.changesEnded);
}

TEST_F(ViewModesTest, GroupedCommandGroupsOnTheCurrentMainHeading)
{
    Open({ Heading(u"Smith"_s, u"a"_s), Heading(u"SMITH"_s, u"b"_s), Heading(u"Smithson"_s),
        Heading(QString(), u"no main"_s) });
    // Top row 1, current row 2; grouping takes the current row's main heading.
    grid.ShowRecords(1, 2);
    ASSERT_TRUE(Views().SetViewMode(ViewModes::Grouped));
    // SMITH joins Smith but Smithson does not, so the heading must match whole, in any letter
    // case.
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 1, 2 }));
    // Grouped again while grouped: nothing happens.
    const int commits = grid.commits;
    EXPECT_TRUE(Views().SetViewMode(ViewModes::Grouped));
    EXPECT_EQ(grid.commits, commits);

    // A row without a Main heading has nothing to group on.
    ASSERT_TRUE(Views().SetViewMode(ViewModes::AsEntered));
    grid.ShowRecords(4, 4);
    EXPECT_FALSE(Views().SetViewMode(ViewModes::Grouped));
    // No messages were taken before this point, so the earlier successful switches raised none.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(
        ui.messages[0].text.startsWith(u"TAV Index was unable to create the requested group."_s));
    EXPECT_EQ(Views().ViewMode(), ViewModes::AsEntered);
    EXPECT_EQ(ViewRecords().size(), 4);
}

TEST_F(ViewModesTest, SortedViewDeletesLeadingBlankRecordsButKeepsTypedLocators)
{
    // Records 2 and 5 are wholly blank. Record 3 has only a locator, so it sorts first and yet
    // stays.
    Open({ Heading(u"b"_s), Heading({}), Heading({}, {}, {}, {}, u"12"_s), Heading(u"a"_s),
        Heading({}) });
    ASSERT_TRUE(Views().SetViewMode(ViewModes::Sorted));
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 3, 4, 1 }));
    EXPECT_EQ(Views().ViewMode(), ViewModes::Sorted);
    // The deletion is a step of the undo history, so Undo can bring the rows back.
    UndoHistory history(*session.ViewIndex().DatabaseObject());
    const auto step = history.NextUndo();
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->description, u"Remove 2 blank records"_s);
    files.CloseIndex();
    // Closing first shows that the deletion reached the file and not just the cursor.
    EXPECT_EQ(RecordNumbers(path), (QList<qint32> { 1, 3, 4 }));
}

TEST_F(ViewModesTest, SortedViewKeepsTheLastRecordEvenWhenBlank)
{
    Open({ Heading({}), Heading({}) });
    ASSERT_TRUE(Views().SetViewMode(ViewModes::Sorted));
    EXPECT_EQ(ViewRecords().size(), 1);
    // The current row moves to the one record left.
    EXPECT_EQ(grid.CurrentRecord(), ViewRecords().first());
}

TEST_F(ViewModesTest, ViewChangeKeepsTheCurrentRowAndTheMarkedRowsStillShown)
{
    Open({ Heading(u"e"_s), Heading(u"d"_s), Heading(u"c"_s, u"x"_s), Heading(u"b"_s, u"x"_s),
        Heading(u"a"_s) });
    grid.ShowRecords(1, 4);
    grid.SelectRecords({ 5, 2, 3 });
    // Record 4 stays current and is also brought to the top row, which was record 1.
    ASSERT_TRUE(Views().SetViewMode(ViewModes::PageOrdered));
    EXPECT_EQ(grid.CurrentRecord(), 4);
    EXPECT_EQ(grid.TopRecord(), 4);
    // Marked rows keep the order they were selected in.
    EXPECT_EQ(grid.SelectedRecords(), (QList<qint32> { 5, 2, 3 }));

    ASSERT_TRUE(Views().GroupByText(u"s:x"_s));
    // Only records 3 and 4 have the subheading x, so of the marked rows just record 3 is still
    // shown.
    EXPECT_EQ(grid.SelectedRecords(), (QList<qint32> { 3 }));

    // With SeekCurrent off, the new view starts on its first row, record 5 (heading a), instead of
    // record 4.
    settings.SeekCurrent = false;
    grid.ShowRecords(4, 4);
    ASSERT_TRUE(Views().SetViewMode(ViewModes::Sorted));
    EXPECT_EQ(grid.CurrentRecord(), 5);
    // Leaving a group for Sorted shows every record again.
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 5, 4, 3, 2, 1 }));
}

TEST_F(ViewModesTest, InvalidOrUnchangedModeLeavesTheView)
{
    Open({ Heading(u"b"_s), Heading(u"a"_s) });
    // Choosing the mode already shown succeeds without committing the grid.
    EXPECT_TRUE(Views().SetViewMode(ViewModes::AsEntered));
    EXPECT_EQ(grid.commits, 0);
    EXPECT_FALSE(Views().SetViewMode(4));
    EXPECT_EQ(TakeMessages(), QStringList { u"Error: Invalid View Mode selected"_s });
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 1, 2 }));
    // An empty pattern is refused, and the mode stays as it was.
    EXPECT_FALSE(Views().GroupByText(QString()));
    EXPECT_EQ(Views().ViewMode(), ViewModes::AsEntered);
}

TEST_F(ViewModesTest, StoredOrderAndFilterComeBackWhenTheIndexOpens)
{
    Open({ Heading(u"b"_s), Heading(u"a"_s), Heading(u"c"_s) });
    ASSERT_TRUE(Views().SetViewMode(ViewModes::Sorted));
    session.Style().Marked = true; // hide marked records
    // The index is closed before the other cursor marks record 2, so the change is made to the
    // file alone.
    files.CloseIndex();
    ChangeRecord(2, [](IndexData &record) { record.SetMarked(true); });

    Reopen();
    // Reopening brings back both the sorted order and the filter that hides the marked record 2.
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 1, 3 }));
    EXPECT_EQ(SortedRecords(), (QList<qint32> { 1, 3 }));
    EXPECT_EQ(Views().ViewMode(), ViewModes::Sorted);

    // A grouped view is not reopened; the index starts as entered.
    ASSERT_TRUE(Views().GroupByText(u"c"_s));
    files.CloseIndex();
    Reopen();
    // The marked filter survives the reopen while the group does not.
    EXPECT_EQ(Views().ViewMode(), ViewModes::AsEntered);
    EXPECT_EQ(ViewRecords(), (QList<qint32> { 1, 3 }));
}

} // namespace
