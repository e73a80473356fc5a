/*
 * Exercises TAVGrid's caret movement, editing, storing, selection, drawing and mouse handling,
 * driven by GridFixture with a FakeGridOwner behind it. Tests press keys or send mouse presses.
 * They then check the caret's record, row and column, the appending state, the beep count, the
 * owner's call log read through TakeLog, and the field texts it holds. The owner's failingField,
 * failAppend and cancel flags make a store fail or a move be refused. Tests set them back to their
 * defaults when done.
 */
#include "GridFixture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace tav;
using tav::test::FakeGridOwner;

namespace {

class TAVGridTest : public test::GridFixture
{
};

} // namespace

TEST_F(TAVGridTest, KeysMoveTheCaretBetweenCellsAndRows)
{
    constexpr auto None = Qt::NoModifier;
    constexpr auto Shift = Qt::ShiftModifier;
    constexpr auto Ctrl = Qt::ControlModifier;
    struct Step
    {
        const char *what;
        int key;
        Qt::KeyboardModifiers modifiers;
        int current; // record of the caret's row (the last record while appending)
        int row;
        int col;
        bool appending;
        // Beeps counted from the start of the test, not per step.
        int beeps;
    };
    // Steps run in order, each from where the last one left the caret. For example, PgDn on row 4
    // moves three records, from 4 to 7, while the caret stays on row 4. Ctrl+End puts record 10 on
    // row 3, leaving the bottom row for the new row.
    const Step steps[] = {
        { "Tab", Qt::Key_Tab, None, 1, 1, Sub, false, 0 },
        { "Right", Qt::Key_Right, None, 1, 1, Page, false, 0 },
        { "Tab past the last cell", Qt::Key_Tab, None, 2, 2, Main, false, 0 },
        { "Shift+Tab from the first cell", Qt::Key_Tab, Shift, 1, 1, Page, false, 0 },
        { "Left", Qt::Key_Left, None, 1, 1, Sub, false, 0 },
        { "Home", Qt::Key_Home, None, 1, 1, Main, false, 0 },
        { "Left from the first cell of the first record", Qt::Key_Left, None, 1, 1, Main, false,
            1 },
        { "End", Qt::Key_End, None, 1, 1, Page, false, 1 },
        { "Down", Qt::Key_Down, None, 2, 2, Page, false, 1 },
        { "PgDn to the last full row", Qt::Key_PageDown, None, 4, 4, Page, false, 1 },
        { "PgDn on the last full row", Qt::Key_PageDown, None, 7, 4, Page, false, 1 },
        { "PgUp to row 1", Qt::Key_PageUp, None, 4, 1, Page, false, 1 },
        { "PgUp on row 1", Qt::Key_PageUp, None, 1, 1, Page, false, 1 },
        { "Up on the first record", Qt::Key_Up, None, 1, 1, Page, false, 1 },
        { "Ctrl+End", Qt::Key_End, Ctrl, 10, 3, Page, false, 1 },
        { "Down on the last record", Qt::Key_Down, None, 10, 3, Main, true, 1 },
        { "Down on the new row", Qt::Key_Down, None, 10, 3, Main, true, 2 },
        { "Up from the new row", Qt::Key_Up, None, 10, 2, Main, false, 2 },
        { "Ctrl+Home", Qt::Key_Home, Ctrl, 1, 1, Main, false, 2 },
        { "Ctrl+PgDn", Qt::Key_PageDown, Ctrl, 10, 3, Main, false, 2 },
        { "End", Qt::Key_End, None, 10, 3, Page, false, 2 },
        { "Tab past the last record", Qt::Key_Tab, None, 10, 3, Main, true, 2 },
        { "Tab on the new row", Qt::Key_Tab, None, 10, 3, Sub, true, 2 },
        { "Tab on the new row", Qt::Key_Tab, None, 10, 3, Page, true, 2 },
        { "Tab past the new row", Qt::Key_Tab, None, 10, 3, Main, true, 2 },
        { "Shift+Tab from the new row", Qt::Key_Tab, Shift, 10, 2, Page, false, 2 },
        { "Ctrl+PgUp", Qt::Key_PageUp, Ctrl, 1, 1, Page, false, 2 },
    };
    // The rows in the table assume four rows are on screen.
    ASSERT_EQ(grid.GridRows(), 4);
    for (const Step &step : steps) {
        Press(step.key, step.modifiers);
        EXPECT_EQ(grid.Current(), QString::number(step.current)) << step.what;
        EXPECT_EQ(grid.GridRow(), step.row) << step.what;
        EXPECT_EQ(grid.GridCol(), step.col) << step.what;
        EXPECT_EQ(grid.Appending(), step.appending) << step.what;
        EXPECT_EQ(beeps, step.beeps) << step.what;
    }
    // New rows left unchanged leave no record behind.
    EXPECT_EQ(owner.records.size(), 10);
    // The new rows were left unchanged, so the owner's append was never called.
    EXPECT_FALSE(owner.log.contains(QStringLiteral("append")));
}

TEST_F(TAVGridTest, ChangedColumnsAreStoredPageFirstWhenTheRowIsLeft)
{
    // The step onto record 2 is logged and then thrown away, so the log checked below starts
    // clean.
    Press(Qt::Key_Down);
    TakeLog();
    Type(QStringLiteral("Smith"));
    ASSERT_TRUE(grid.Editing());
    // Typing opens the box on Main and keeps the buffer in step with what is typed.
    EXPECT_EQ(editor.Text(), QStringLiteral("Smith"));
    EXPECT_EQ(grid.Buffer().BufferedData(Main), QStringLiteral("Smith"));
    // Tab closes the box and moves on; a second Tab reaches Page.
    Press(Qt::Key_Tab);
    EXPECT_FALSE(grid.Editing());
    Press(Qt::Key_Tab);
    Type(QStringLiteral("99"));
    EXPECT_EQ(Stored(2, Main), QStringLiteral("Main 2")) << "nothing is stored inside the row";

    Press(Qt::Key_Down);
    // The log shows cells 2, 3 and 4 being left, then the row. Page is stored before Main, and a
    // save names the field as column minus one: "save 3 99" is Page and "save 1 Smith" is Main.
    EXPECT_EQ(TakeLog(),
        QStringList({ QStringLiteral("exit 2"), QStringLiteral("exit 3"), QStringLiteral("exit 4"),
            QStringLiteral("leave row 2"), QStringLiteral("save 3 99"),
            QStringLiteral("save 1 Smith"), QStringLiteral("row changed") }));
    EXPECT_EQ(Stored(2, Main), QStringLiteral("Smith"));
    EXPECT_EQ(Stored(2, Page), QStringLiteral("99"));
    EXPECT_EQ(grid.Current(), QStringLiteral("3"));
    // Once the row is stored, the buffer no longer counts it as changed.
    EXPECT_FALSE(grid.RowModified());

    // Leaving a row without changes stores nothing.
    Press(Qt::Key_Up);
    EXPECT_FALSE(TakeLog().join(u' ').contains(QStringLiteral("save")));
}

TEST_F(TAVGridTest, TheNewRowIsStoredWhenItIsLeftHoldingText)
{
    Press(Qt::Key_End, Qt::ControlModifier);
    TakeLog();
    Press(Qt::Key_Down);
    ASSERT_TRUE(grid.Appending());
    // Ctrl+End left the caret on Page (cell 4), so leaving record 10 logs exit 4 before the new
    // row is set up.
    EXPECT_EQ(TakeLog(),
        QStringList({ QStringLiteral("before append"), QStringLiteral("exit 4"),
            QStringLiteral("leave row 10"), QStringLiteral("row changed"),
            QStringLiteral("init new row"), QStringLiteral("after append") }));

    // Typing stores nothing yet: a row emptied again, or abandoned, must add no record.
    Type(QStringLiteral("New"));
    EXPECT_TRUE(grid.Appending());
    EXPECT_EQ(owner.records.size(), 10);
    Press(Qt::Key_Tab);
    Type(QStringLiteral("of"));
    Press(Qt::Key_Down); // stores the row and starts a fresh new row
    // Leaving the row holding text adds record 11.
    ASSERT_EQ(owner.records.size(), 11);
    EXPECT_EQ(Stored(11, Main), QStringLiteral("New"));
    EXPECT_EQ(Stored(11, Sub), QStringLiteral("of"));
    EXPECT_TRUE(grid.Appending());
    // The fresh new row starts again at Main.
    EXPECT_EQ(grid.GridCol(), Main);

    // Leaving the fresh, untouched new row adds nothing; the caret lands on record 11.
    Press(Qt::Key_Up);
    EXPECT_FALSE(grid.Appending());
    EXPECT_EQ(grid.Current(), QStringLiteral("11"));
    EXPECT_EQ(owner.records.size(), 11);
}

TEST_F(TAVGridTest, UndoBringsBackTheStoredText)
{
    // In the open box: the stored text replaces the typed one.
    Type(QStringLiteral("Jones"));
    Press(Qt::Key_Escape);
    ASSERT_TRUE(grid.Editing());
    // The stored text comes back with the caret at its end, position 6 in "Main 1".
    EXPECT_EQ(editor.Text(), QStringLiteral("Main 1"));
    EXPECT_EQ(editor.SelStart(), 6);

    // With the box closed: the buffer is read again from the record.
    Type(QStringLiteral("X"));
    Press(Qt::Key_F2);
    ASSERT_FALSE(grid.Editing());
    EXPECT_EQ(grid.Buffer().BufferedData(Main), QStringLiteral("Main 1X"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(grid.Buffer().BufferedData(Main), QStringLiteral("Main 1"));
    EXPECT_FALSE(grid.Buffer().ColModified(Main)) << "the stored text needs no storing";
    EXPECT_FALSE(grid.RowModified());
    // Nothing changed, so leaving the row stores the same text.
    Press(Qt::Key_Down);
    EXPECT_EQ(Stored(1, Main), QStringLiteral("Main 1"));

    // On the new row the box empties: its record was stored blank when the box opened.
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Down);
    Type(QStringLiteral("Q"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(editor.Text(), QString());
    EXPECT_EQ(grid.Buffer().BufferedData(Main), QString());
}

TEST_F(TAVGridTest, UndoAfterAFailedStoreLetsTheRowBeLeft)
{
    struct Case
    {
        const char *what;
        bool boxOpen;
    };
    const Case cases[] = { { "box closed", false }, { "box open", true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with the caret on record 3's Main.
        grid.NewCurrentRow(QStringLiteral("3"), QStringLiteral("3"), Main);
        ui.messages.clear();
        // The store of the Main field fails; fields are counted from 0, one less than the column.
        owner.failingField = Main - 1;
        Type(QStringLiteral("Jones"));
        // Down tries to store the row, gets the single error message, and stays on record 3.
        Press(Qt::Key_Down);
        ASSERT_EQ(ui.messages.size(), 1);
        ASSERT_EQ(grid.Current(), QStringLiteral("3")) << "the typed text is kept on the row";

        // Another column changed since: it stays changed through the Undo of this one.
        Press(Qt::Key_Tab);
        Type(QStringLiteral("Sub"));
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        if (c.boxOpen)
            Press(Qt::Key_F2);
        ASSERT_EQ(grid.Editing(), c.boxOpen);
        // Escape undoes only Main, with the box open or closed; the Sub text typed later stays
        // changed.
        Press(Qt::Key_Escape);
        EXPECT_FALSE(grid.Buffer().ColModified(Main));
        EXPECT_TRUE(grid.Buffer().ColModified(Sub));
        EXPECT_TRUE(grid.RowModified());
        TakeLog();
        Press(Qt::Key_Down);
        EXPECT_EQ(grid.Current(), QStringLiteral("4"));
        // Main was undone, so leaving the row stores only Sub and does not try the failing Main
        // store again.
        EXPECT_EQ(ui.messages.size(), 1) << "the failing store is not tried again";
        EXPECT_FALSE(TakeLog().contains(QStringLiteral("save %1 Main 3").arg(Main - 1)));
        EXPECT_EQ(Stored(3, Main), QStringLiteral("Main 3"));
        EXPECT_EQ(Stored(3, Sub), QStringLiteral("Sub"));
        // Cleared so that the next case starts with stores working.
        owner.failingField = -1;
    }
}

TEST_F(TAVGridTest, TheOwnerCanKeepTheCaretWhereItIs)
{
    struct Case
    {
        const char *what;
        // A pointer to one of the owner's bool flags, so each case can switch on a different
        // refusal.
        bool FakeGridOwner::*refusal;
        int key;
        QString record;
    };
    const Case cases[] = {
        { "a cell refuses to be left", &FakeGridOwner::cancelExitCell, Qt::Key_Tab,
            QStringLiteral("1") },
        { "a row refuses to be left", &FakeGridOwner::cancelRowChange, Qt::Key_Down,
            QStringLiteral("1") },
        { "a new row is refused", &FakeGridOwner::cancelAppend, Qt::Key_Down,
            QStringLiteral("10") },
    };
    for (const Case &c : cases) {
        grid.NewCurrentRow(c.record, c.record, Main);
        owner.*c.refusal = true;
        // Typed text makes the row modified, which must survive the refused move.
        Type(QStringLiteral("abc"));
        Press(c.key);
        EXPECT_EQ(grid.Current(), c.record) << c.what;
        EXPECT_EQ(grid.GridCol(), Main) << c.what;
        EXPECT_FALSE(grid.Appending()) << c.what;
        EXPECT_TRUE(grid.RowModified()) << c.what << ": the typed text is kept";
        owner.*c.refusal = false;
        // Undo drops the typed text, so the next case starts on an unmodified row.
        grid.Undo();
    }
}

TEST_F(TAVGridTest, AFailedCommitIsReportedAndKeepsTheTextToStore)
{
    // Only the Page field fails; Main is typed first and stores normally.
    owner.failingField = Page - 1;
    Type(QStringLiteral("Smith"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Type(QStringLiteral("12"));
    // The message must name mCommitAll and carry an error number; the failure also beeps once.
    grid.CommitAll(true);

    EXPECT_EQ(Stored(1, Main), QStringLiteral("Smith")) << "the other columns are stored";
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("The following error occured when trying to commit changes to disk in "
                       "subroutine 'mCommitAll'.\n\nError 2147746798: ")))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(beeps, 1);
    // The failed column keeps its changed mark, so the next commit tries it again.
    EXPECT_TRUE(grid.Buffer().ColModified(Page));
    EXPECT_FALSE(grid.Buffer().ColModified(Main));

    owner.failingField = -1;
    // With the failure cleared, this commit stores Page and leaves nothing changed.
    grid.CommitAll(true);
    EXPECT_EQ(Stored(1, Page), QStringLiteral("12"));
    EXPECT_FALSE(grid.RowModified());
}

TEST_F(TAVGridTest, ANewRowThatFailsToStoreKeepsItsTextAndTheLastRecordsOwn)
{
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Down);
    ASSERT_TRUE(grid.Appending());
    // Texts the owner put into the new row, as its repeat-last-entry answer does.
    grid.Buffer().Edit(Main, QStringLiteral("Prefilled"));
    grid.Buffer().Edit(Page, QStringLiteral("12"));

    // The append fails: no record is added, record 10 is not written to, and the new row keeps its
    // text.
    owner.failAppend = true;
    grid.CommitAll(false);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(grid.Appending());
    EXPECT_EQ(owner.records.size(), 10);
    EXPECT_EQ(Stored(10, Main), QStringLiteral("Main 10")) << "written over the last record";
    EXPECT_EQ(grid.Buffer().BufferedData(Main), QStringLiteral("Prefilled"));

    // Added, but one column fails: that column keeps its text, to be stored with the row.
    owner.failAppend = false;
    // The append now works, so record 11 exists and the grid stops appending, but its Page store
    // fails and keeps its text and mark.
    owner.failingField = Page - 1;
    grid.CommitAll(false);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_FALSE(grid.Appending());
    EXPECT_EQ(Stored(11, Main), QStringLiteral("Prefilled"));
    EXPECT_EQ(grid.Buffer().BufferedData(Page), QStringLiteral("12"));
    EXPECT_TRUE(grid.Buffer().ColModified(Page));

    owner.failingField = -1;
    // The retry stores Page as a plain change to record 11, with no new message.
    grid.CommitAll(false);
    EXPECT_EQ(Stored(11, Page), QStringLiteral("12"));
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST_F(TAVGridTest, AFailedStoreWhileClearingTheSelectionKeepsTheTypedText)
{
    Type(QStringLiteral("Smith"));
    // F2 closes the box, so the typed text sits only in the buffer when the selection is set.
    Press(Qt::Key_F2);
    grid.SelectBookmarks({ QStringLiteral("3") });
    owner.failingField = Main - 1;
    // The selection is cleared even though the store fails; the text and its changed marks stay
    // for a later commit.
    Press(Qt::Key_Tab); // a move without Shift clears the selection, storing the row first

    EXPECT_TRUE(grid.Selection().IsEmpty());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("The following error occured when trying to commit changes to disk in "
                       "subroutine 'mCommitAll'.\n\nError ")))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(grid.Buffer().BufferedData(Main), QStringLiteral("Smith"));
    EXPECT_TRUE(grid.Buffer().ColModified(Main));
    EXPECT_TRUE(grid.RowModified());

    owner.failingField = -1;
    grid.CommitAll(true);
    EXPECT_EQ(Stored(1, Main), QStringLiteral("Smith"));
}

TEST_F(TAVGridTest, ShiftWithRowMovesMarksTheRowsLeft)
{
    // The caret starts on record 5's Main.
    grid.NewCurrentRow(QStringLiteral("5"), QStringLiteral("4"), Main);
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_Down, Qt::ShiftModifier);
    // Each Shift+Down marks the row it leaves: rows 5, 6 and 7 are marked and the caret ends on 8.
    EXPECT_EQ(grid.Selection().MarkedRecs(),
        QStringList({ QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7") }));
    EXPECT_EQ(grid.Current(), QStringLiteral("8"));

    Press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(grid.Selection().MarkedRecsCount(), 3) << "row 8 was never marked";
    EXPECT_EQ(grid.Current(), QStringLiteral("7"));
    // Going up over the marked row 7 takes it out, leaving 5 and 6.
    Press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(
        grid.Selection().MarkedRecs(), QStringList({ QStringLiteral("5"), QStringLiteral("6") }));

    Press(Qt::Key_Tab);
    EXPECT_TRUE(grid.Selection().IsEmpty()) << "a move without Shift clears the selection";
}

TEST_F(TAVGridTest, MarkedAndDeletedRecordsAreDrawnInTheirColours)
{
    // The records list counts from 0, so these are records 2 and 3, drawn on grid rows 2 and 3.
    owner.records[1].marked = true;
    owner.records[2].deleted = true;
    grid.RedrawGrid();
    const QImage image = grid.viewport()->grab().toImage();
    // Only the Main cell of each row is scanned for colour.
    const int x = grid.Columns().ScreenLeft(Main);
    const auto cellHas = [&](int row, auto colour) {
        const int top = grid.Metrics().RowTop(row);
        for (int y = top; y < top + grid.RowHeight(); ++y) {
            for (int dx = 0; dx < grid.Columns().ColWidth(Main); ++dx) {
                if (colour(image.pixel(x + dx, y)))
                    return true;
            }
        }
        return false;
    };
    // A pixel counts as magenta when red and blue both exceed green by more than 60, as red when
    // red exceeds both other channels by 60, and as dark when its grey level is below 100.
    const auto magenta
        = [](QRgb p) { return qRed(p) > qGreen(p) + 60 && qBlue(p) > qGreen(p) + 60; };
    const auto red = [](QRgb p) { return qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60; };
    const auto dark = [](QRgb p) { return qGray(p) < 100; };
    EXPECT_TRUE(cellHas(1, dark));
    // The plain row 1 has dark text and neither marking colour.
    EXPECT_FALSE(cellHas(1, magenta) || cellHas(1, red));
    EXPECT_TRUE(cellHas(2, magenta));
    EXPECT_TRUE(cellHas(3, red));
}

TEST_F(TAVGridTest, AnOwnerWithoutRecordsGetsTheNewRowOnly)
{
    owner.records.clear();
    // With nothing to show, the grid opens on the new row at grid row 1.
    grid.ShowRecords(QString(), QString());
    EXPECT_TRUE(grid.Appending());
    EXPECT_EQ(grid.GridRow(), 1);
    const int keys[] = { Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_PageUp,
        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Escape };
    // Each key, with and without Ctrl, keeps the caret on the new row and adds nothing.
    for (const int key : keys) {
        Press(key);
        Press(key, Qt::ControlModifier);
        EXPECT_TRUE(grid.Appending()) << key;
    }
    EXPECT_TRUE(owner.records.isEmpty());

    Press(Qt::Key_Home);
    Type(QStringLiteral("A"));
    EXPECT_TRUE(owner.records.isEmpty()) << "stored when the row is left";
    // Leaving the row with text stores record 1, and the next new row takes grid row 2.
    Press(Qt::Key_Down);
    ASSERT_EQ(owner.records.size(), 1);
    EXPECT_EQ(owner.records[0].fields[Main - 1], QStringLiteral("A"));
    EXPECT_TRUE(grid.Appending());
    EXPECT_EQ(grid.GridRow(), 2);
}

TEST_F(TAVGridTest, KeysInTheOpenBoxMoveTheCaretOnlyPastTheText)
{
    struct Case
    {
        int lines;
        int caret; // in "abc"
        int key;
        bool leavesCell;
    };
    const Case cases[] = {
        { 1, 1, Qt::Key_Left, false },
        { 1, 0, Qt::Key_Left, true },
        { 1, 1, Qt::Key_Right, false },
        { 1, 3, Qt::Key_Right, true },
        { 1, 1, Qt::Key_Home, false },
        { 1, 1, Qt::Key_Up, true },
        { 3, 1, Qt::Key_Up, false },
        { 3, 0, Qt::Key_Up, true },
        { 3, 1, Qt::Key_Down, false },
        { 3, 3, Qt::Key_Down, true },
    };
    for (const Case &c : cases) {
        // A row one text line high gives a single-line box; three lines give a multiline one.
        grid.SetRowHeight(c.lines * grid.Metrics().TextHeight());
        // Each case restarts on record 2's Main, so any move shows as a change of record or
        // column.
        grid.NewCurrentRow(QStringLiteral("2"), QStringLiteral("1"), Main);
        Type(QStringLiteral("abc"));
        ASSERT_EQ(editor.Multiline(), c.lines > 1);
        // The caret is placed after typing, at a position in "abc" from 0 to 3.
        editor.SetSelStart(c.caret);
        Press(c.key);
        // Leaving the cell means a different record or column; the box stays open only if the
        // caret did not leave.
        const bool left = grid.Current() != QStringLiteral("2") || grid.GridCol() != Main;
        EXPECT_EQ(left, c.leavesCell)
            << c.lines << " lines, caret " << c.caret << ", key " << c.key;
        EXPECT_EQ(grid.Editing(), !c.leavesCell);
    }
}

TEST_F(TAVGridTest, PressingACellMakesItCurrentAndPressingItAgainOpensTheBox)
{
    grid.NewCurrentRow(QStringLiteral("9"), QStringLiteral("8"), Main);
    struct Click
    {
        int row;
        int col;
        Qt::MouseButton button;
        int current;
        int gridRow;
        int gridCol;
        bool editing;
        bool appending;
    };
    // Clicks run in order from the previous state. A left click makes a cell current; a second
    // left click on it opens the box, while a right click does not. A click on row 4 reaches the
    // new row, which is then shown on row 3. A click on column 1 puts the caret on Main.
    const Click clicks[] = {
        { 2, Sub, Qt::LeftButton, 9, 2, Sub, false, false },
        { 2, Sub, Qt::RightButton, 9, 2, Sub, false, false },
        { 2, Sub, Qt::LeftButton, 9, 2, Sub, true, false },
        { 4, Page, Qt::LeftButton, 10, 3, Page, false, true }, // the new row scrolls up one
        { 3, Main, Qt::LeftButton, 10, 3, Main, false, true },
        { 1, Page, Qt::LeftButton, 9, 1, Page, false, false },
        { 1, 1, Qt::LeftButton, 9, 1, Main, false, false }, // the Id column takes no caret
    };
    for (const Click &click : clicks) {
        // The press lands 5 pixels into the column and 2 pixels below the row's top, well inside
        // the cell.
        const QPointF at(
            grid.Columns().ScreenLeft(click.col) + 5, grid.Metrics().RowTop(click.row) + 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at),
            click.button, click.button, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &press);
        const std::string where
            = "row " + std::to_string(click.row) + ", col " + std::to_string(click.col);
        EXPECT_EQ(grid.Current(), QString::number(click.current)) << where;
        EXPECT_EQ(grid.GridRow(), click.gridRow) << where;
        EXPECT_EQ(grid.GridCol(), click.gridCol) << where;
        EXPECT_EQ(grid.Editing(), click.editing) << where;
        EXPECT_EQ(grid.Appending(), click.appending) << where;
    }
    // The new row was only visited, so no record was added.
    EXPECT_EQ(owner.records.size(), 10);
}
