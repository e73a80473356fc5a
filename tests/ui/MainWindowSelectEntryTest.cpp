/*
 * Exercises the Select Entry, Select Heading and Select Record commands and the grid's right-click
 * handling on a six-record index shown sorted. Open builds the index, switches to the Sorted view,
 * counts the grid's beeps instead of sounding them and clears start-up messages. GoTo, RowOf and
 * the point helpers turn a record number into a caret position or a viewport coordinate on that
 * sorted view. Selections are read back as record-number strings in the order they were marked.
 * Each test calls Open first, because every helper expects that view on screen.
 */
#include "MainWindowFixture.h"

#include "generation/IndexStyle.h"
#include "shell/IndexSession.h"
#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GridPane.h"
#include "ui/window/ViewMenuCommands.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace tav;
using namespace tav::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using C = DataEntryColumns;

class MainWindowSelectEntryTest : public MainWindowFixture
{
protected:
    // Sorted: 1 Cats/fleas, 2 to 4 cats/fleas, 5 cats/ticks, 6 dogs. Record 1 differs from
    // the next three only in case, which the sort keys do not see.
    void Open()
    {
        Start({ MakeRecords(u"entries.tvx"_s,
            { { u"Cats"_s, u"1"_s, u"fleas"_s }, { u"cats"_s, u"2"_s, u"fleas"_s },
                { u"cats"_s, u"3"_s, u"fleas"_s }, { u"cats"_s, u"4"_s, u"fleas"_s },
                { u"cats"_s, u"5"_s, u"ticks"_s }, { u"dogs"_s, u"1"_s } }) });
        ASSERT_TRUE(window->Session().IsOpen());
        Action(Command::Sorted)->trigger();
        // Beeps are counted instead of sounded so tests can check when a command is refused with
        // only a beep.
        Grid().SetBeepHandler([this] { ++beeps; });
        responder.messages.clear();
    }

    TAVGrid &Grid() { return window->Grid()->Grid(); }
    // Marked records come back as record-number strings, in the order they were added.
    QStringList Selected() const { return window->Grid()->Grid().Selection().MarkedRecs(); }

    // Puts the caret on a record's row, in the display position of a column.
    void GoTo(int record, int col = C::Main)
    {
        // Display positions start at 1; the loop stops at the first position whose field is col.
        int position = 1;
        while (Grid().Columns().ColOrder(position) != col)
            ++position;
        // The top row is kept so the view does not scroll; FieldNo then confirms the caret landed
        // in the asked field.
        ASSERT_TRUE(Grid().NewCurrentRow(QString::number(record), Grid().Top(), position));
        ASSERT_EQ(Grid().FieldNo(), col);
    }
    int RowOf(int record)
    {
        // Scans the rows on screen for the record's bookmark and gives 0 when the record is not
        // shown.
        for (int row = 1; row <= Grid().BottomRow(); ++row) {
            if (Grid().RowBookmark(row) == QString::number(record))
                return row;
        }
        return 0;
    }
    QPoint HeadingPoint(int record)
    {
        // Half the row-heading width across and 2 pixels below the row's top, in viewport
        // coordinates.
        return QPoint(Grid().Metrics().HeadWidth() / 2, Grid().Metrics().RowTop(RowOf(record)) + 2);
    }
    QPoint CellPoint(int record, int col)
    {
        // 5 pixels right of the column's left edge, at the same height HeadingPoint uses.
        return QPoint(
            Grid().Columns().ScreenLeft(col) + 5, Grid().Metrics().RowTop(RowOf(record)) + 2);
    }
    void RightClick(const QPoint &at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(Grid().viewport(), Qt::RightButton, modifiers, at);
    }

    int beeps = 0;
};

TEST_F(MainWindowSelectEntryTest, MenuCommandsAddEntriesHeadingsAndRecords)
{
    Open();
    for (const Command command :
        { Command::SelectEntry, Command::SelectHeading, Command::SelectRecord }) {
        EXPECT_TRUE(Action(command)->isEnabled());
    }
    EXPECT_EQ(Action(Command::SelectEntry)->shortcut(), QKeySequence(u"Ctrl+Space"_s));
    EXPECT_EQ(Action(Command::SelectHeading)->shortcut(), QKeySequence(u"Ctrl+H"_s));
    EXPECT_EQ(Action(Command::SelectRecord)->shortcut(), QKeySequence(u"Ctrl+S"_s));

    // Entries and records are added to the selection, top-down.
    GoTo(3);
    // Record 3's entry is records 2 to 4; record 1 differs only in case yet stays out, so entries
    // are matched with case even though sorting ignores it.
    Action(Command::SelectEntry)->trigger();
    EXPECT_EQ(Selected(), (QStringList { u"2"_s, u"3"_s, u"4"_s }));
    EXPECT_EQ(Grid().Selection().MarkType(), GridSelection::Keyboard);
    EXPECT_EQ(Grid().Selection().MarkDirection(), GridSelection::Down);
    // A second entry is appended after the first: record 1 alone.
    GoTo(1);
    Action(Command::SelectEntry)->trigger();
    GoTo(6);
    Action(Command::SelectRecord)->trigger();
    Action(Command::SelectRecord)->trigger(); // listed once only
    EXPECT_EQ(Selected(), (QStringList { u"2"_s, u"3"_s, u"4"_s, u"1"_s, u"6"_s }));

    // The menu's Select Heading starts afresh with the heading at the caret's column.
    const struct
    {
        int record;
        int col;
        QStringList selected;
        int beeps;
    } cases[] = {
        { 4, C::Main, { u"2"_s, u"3"_s, u"4"_s, u"5"_s }, 0 },
        { 2, C::Sub1, { u"2"_s, u"3"_s, u"4"_s }, 0 }, { 5, C::Sub1, { u"5"_s }, 0 },
        { 1, C::Page, { u"5"_s }, 1 }, // not a heading: only a beep
    };
    // Record 4's main heading cats covers records 2 to 5 but not 1; record 2's subheading covers 2
    // to 4; record 5's covers only 5; a Page cell is no heading, so record 1's case beeps and
    // leaves the previous selection of 5.
    for (const auto &c : cases) {
        // Labels each case's failures with one number built from its record and column.
        SCOPED_TRACE(c.record * 100 + c.col);
        beeps = 0;
        GoTo(c.record, c.col);
        Action(Command::SelectHeading)->trigger();
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(beeps, c.beeps);
    }
    EXPECT_EQ(responder.messages, QStringList());
}

TEST_F(MainWindowSelectEntryTest, RefusedWhileSortedByPageAndFailingWhenTheSelectionIsFull)
{
    Open();
    GoTo(3);
    // Sorting by page is switched on in the index's style, under which both selection commands
    // refuse with a notice and mark nothing.
    window->Session().Style().SortByPage = true;
    Action(Command::SelectEntry)->trigger();
    Action(Command::SelectHeading)->trigger();
    const QString rest = u" command cannot be used when the \"Sort this heading by page\" sorting "
                         u"option is in use. If you wish to use the feature, please turn off the "
                         u"sorting by page by choosing \"Options|Index Options\"."_s;
    EXPECT_EQ(responder.messages,
        (QStringList {
            u"Notice: The Select Entry"_s + rest, u"Notice: The Select Heading"_s + rest }));
    EXPECT_TRUE(Selected().isEmpty());

    // A selection that cannot take the whole entry is cleared rather than left half-made.
    window->Session().Style().SortByPage = false;
    responder.messages.clear();
    // With room for 3 records, record 5 takes one and entry 2 to 4 needs three more, making 4; the
    // entry is refused, the whole selection including record 5 is cleared, and one beep and an
    // error message follow.
    Grid().SetSelectionLimit(3);
    GoTo(5);
    Action(Command::SelectRecord)->trigger();
    GoTo(3);
    Action(Command::SelectEntry)->trigger();
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(responder.messages, QStringList { u"Error: Select Entry failed."_s });
}

TEST_F(MainWindowSelectEntryTest, RightClickOnRowHeadingSelectsItsEntry)
{
    Open();
    GoTo(6);
    Action(Command::SelectRecord)->trigger();

    // Without Ctrl the row's entry takes the place of the selection; with Ctrl it is added.
    RightClick(HeadingPoint(3));
    // The click also moves the caret to the clicked row.
    EXPECT_EQ(Grid().Current(), u"3"_s);
    EXPECT_EQ(Selected(), (QStringList { u"2"_s, u"3"_s, u"4"_s }));
    RightClick(HeadingPoint(5), Qt::ControlModifier);
    EXPECT_EQ(Grid().Current(), u"5"_s);
    EXPECT_EQ(Selected(), (QStringList { u"2"_s, u"3"_s, u"4"_s, u"5"_s }));
    // Record 1 is an entry by itself, since its case differs from records 2 to 4.
    RightClick(HeadingPoint(1));
    EXPECT_EQ(Selected(), QStringList { u"1"_s });
    EXPECT_EQ(responder.messages, QStringList());
}

TEST_F(MainWindowSelectEntryTest, RightClickOnCellOpensTheCellMenuThere)
{
    Open();
    QStringList shownCaptions;
    QPoint shownAt;
    // The runner stands in for showing the menu: it records the captions and the global point and
    // returns no action, as when the menu is closed without a choice.
    window->ViewCommands().CellPopup().SetRunner([&](QMenu &menu, const QPoint &at) {
        for (QAction *action : menu.actions())
            shownCaptions.append(action->text());
        shownAt = at;
        return static_cast<QAction *>(nullptr);
    });
    const QPoint cell = CellPoint(4, C::Sub1);
    RightClick(cell);
    EXPECT_EQ(Grid().Current(), u"4"_s);
    EXPECT_EQ(Grid().FieldNo(), C::Sub1);
    // The menu opens at the click point mapped from viewport to global coordinates.
    EXPECT_EQ(shownAt, Grid().viewport()->mapToGlobal(cell));
    EXPECT_EQ(shownCaptions.value(0), u"Cu&t"_s);
    EXPECT_EQ(shownCaptions.value(shownCaptions.size() - 1), u"Grou&p"_s);
    // Opening the menu does not start editing the cell.
    EXPECT_FALSE(Grid().Editing());
}

TEST_F(MainWindowSelectEntryTest, GridScrollBarsFollowProportionalScrollingSwitchedOff)
{
    // Set before start so the grid begins with absolute positioning.
    ChangeSettings([](ProgramSettings &settings) { settings.AbsolutePositioning = true; });
    Open();
    ASSERT_TRUE(Grid().Scrolling().AbsolutePositioning());
    // As when a view of more records than the scroll bar can place turned it off.
    window->Settings().AbsolutePositioning = false;
    // Changing the view makes the grid take up the changed setting.
    Action(Command::AsEntered)->trigger();
    EXPECT_FALSE(Grid().Scrolling().AbsolutePositioning());
}

} // namespace
