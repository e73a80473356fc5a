/*
 * Tests the grid's mouse handling: clicks and drags on row headings mark records, presses on cells
 * pick a cell or start a drag, and the owner decides which drags and drops go ahead. Each test
 * drives the grid through the fixture's Click, MousePress, MouseDrag, MouseRelease and Press
 * helpers. It then reads back the marked records, mark type and direction, current record, drag
 * type and mode, viewport cursor and the owner's log. Table-driven tests run their steps in order
 * on one grid, so each step starts from the marks, anchor and scroll position the previous step
 * left, unless a case resets with ShowRecords first. Errors and limits are checked through the
 * messages and beep count that the fixture records.
 */
#include "GridFixture.h"

#include "ui/grid/GridMouse.h"
#include "ui/grid/GridSelection.h"

#include <QCursor>
#include <QTest>

#include <functional>

using namespace tav;
using tav::test::Ids;

namespace {

// Adds the helpers these tests share: a fixed starting scroll position, the cursor shown during
// drags, and points under the last row.
class GridMouseTest : public test::GridFixture
{
protected:
    // Rows 1 to 4 show records 3 to 6.
    void ShowFromThree() { grid.NewCurrentRow(QStringLiteral("3"), QStringLiteral("3"), Main); }
    // Drag feedback is read from the viewport's cursor, so the checks never look at the grid
    // widget's own cursor.
    Qt::CursorShape Cursor() const { return grid.viewport()->cursor().shape(); }
    // Returns a point in the row-heading column, taken from row 1's heading, that lies the given
    // number of pixels past the viewport's bottom edge, where a row-marking drag scrolls on; 2
    // pixels counts as just below, a row height as far below.
    QPoint BelowTheRows(int pixels) const
    {
        return QPoint(HeadingPoint(1).x(), grid.viewport()->height() + pixels);
    }
};

// Short names for the modifiers keep each step of the tables on a single entry.
constexpr auto None = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;

} // namespace

// Heading clicks with no modifier, Shift or Ctrl act as a sequence on one anchor; rows 1 to 4 show
// records 3 to 6, so row 4 is record 6.
TEST_F(GridMouseTest, ClicksOnRowHeadingsSelectRecords)
{
    ShowFromThree();
    // markType and direction are compared with the selection's values as plain integers; marked
    // lists records in the order the selection holds them.
    struct Step
    {
        const char *what;
        std::function<void()> scroll; // run before the click, when given
        int row;
        Qt::KeyboardModifiers modifiers;
        QStringList marked;
        int markType;
        int direction;
        int current;
    };
    // Traced: the click on row 4 anchors record 6; Shift on row 1 marks 6, 5, 4, 3 upward from it.
    // After the grid scrolls to record 8, row 3 shows record 10, so Shift there spans 3 to 10 even
    // though the anchor is off screen. Row 4 then shows no record, and clicking it leaves the
    // marks as they were.
    const Step steps[] = {
        { "a click anchors a selection", {}, 4, None, Ids(6), 2, 1, 6 },
        { "Shift three rows above: anchor first", {}, 1, Shift, Ids(6, 5, 4, 3), 2, 2, 6 },
        { "Shift nearer the anchor", {}, 2, Shift, Ids(6, 5, 4), 2, 2, 6 },
        { "Shift on the anchor", {}, 4, Shift, Ids(6), 2, 1, 6 },
        { "Ctrl adds", {}, 2, Ctrl, Ids(6, 4), 2, 1, 4 },
        { "Ctrl takes out", {}, 4, Ctrl, Ids(4), 2, 1, 6 },
        { "Ctrl takes out the last one", {}, 2, Ctrl, {}, 0, 1, 4 },
        { "Ctrl without a selection starts one", {}, 3, Ctrl, Ids(5), 2, 1, 5 },
        { "a click starts afresh", {}, 1, None, Ids(3), 2, 1, 3 },
        { "Shift below", {}, 3, Shift, Ids(3, 4, 5), 2, 1, 3 },
        { "Shift with the anchor scrolled away", [this] { grid.DrawGrid(QStringLiteral("8")); }, 3,
            Shift, Ids(3, 4, 5, 6, 7, 8, 9, 10), 2, 1, 3 },
        { "no marks below the last record", {}, 4, None, Ids(3, 4, 5, 6, 7, 8, 9, 10), 2, 1, 3 },
    };
    for (const Step &step : steps) {
        if (step.scroll)
            step.scroll();
        // Clicks go on the row heading, so they mark records rather than choose a cell.
        Click(HeadingPoint(step.row), Qt::LeftButton, step.modifiers);
        EXPECT_EQ(Marked(), step.marked) << step.what;
        EXPECT_EQ(grid.Selection().MarkType(), step.markType) << step.what;
        EXPECT_EQ(grid.Selection().MarkDirection(), step.direction) << step.what;
        EXPECT_EQ(grid.Current(), QString::number(step.current)) << step.what;
        // A completed click never leaves a drag running.
        EXPECT_EQ(grid.DragType(), GridMouse::NoDrag) << step.what;
    }
    // No step beeps, including the click on the empty row below the last record.
    EXPECT_EQ(beeps, 0);
}

// The first Shift+Down keeps the clicked mark type while the keys extend the marks to 2 and 3. A
// keyboard marking command then replaces the whole selection with record 7 and switches the type.
TEST_F(GridMouseTest, ShiftWithKeysExtendsAClickedSelectionWhichACommandReplaces)
{
    Click(HeadingPoint(2));
    Press(Qt::Key_Down, Shift);
    Press(Qt::Key_Down, Shift);
    EXPECT_EQ(Marked(), Ids(2, 3));
    EXPECT_EQ(grid.Selection().MarkType(), GridSelection::Clicked);

    grid.MarkWithKeyboard(GridSelection::Down, QStringLiteral("7"));
    EXPECT_EQ(Marked(), Ids(7));
    EXPECT_EQ(grid.Selection().MarkType(), GridSelection::Keyboard);
}

// A press on a heading starts row marking; moves over rows mark from the anchor, and points beyond
// the rows scroll on each auto-scroll tick.
TEST_F(GridMouseTest, DraggingOverRowHeadingsMarksAndScrollsPastTheRows)
{
    ShowFromThree();
    // Row 2 shows record 4, which becomes the anchor and stays the current record throughout.
    MousePress(HeadingPoint(2));
    EXPECT_EQ(grid.DragType(), GridMouse::RowMarking);
    // Points inside the heading row use y values below headHeight: headHeight - 1 is its lower
    // half, 0 its upper half.
    const int headHeight = grid.Metrics().HeadHeight();
    const int rowHeight = grid.RowHeight();
    struct Step
    {
        const char *what;
        QPoint to;
        int ticks;
        int top;
        QStringList marked;
    };
    // ticks are AutoScrollTick calls run by hand, so these steps do not wait on the timer. Traced:
    // just below, one tick moves the top from 3 to 4 and the marks reach record 7. Far below, a
    // tick pages to top 7. With ten records, top 7 is the last page, so a further tick does
    // nothing. In the heading row, one record back gives top 6, a page back gives top 3. Over row
    // 3, two ticks leave the top unchanged.
    const Step steps[] = {
        { "down over the rows", HeadingPoint(4), 0, 3, Ids(4, 5, 6) },
        { "up past the anchor", HeadingPoint(1), 0, 3, Ids(4, 3) },
        { "back on the anchor", HeadingPoint(2), 0, 3, Ids(4) },
        { "just below the rows: a record a tick", BelowTheRows(2), 1, 4, Ids(4, 5, 6, 7) },
        { "far below: a page a tick", BelowTheRows(rowHeight), 1, 7, Ids(4, 5, 6, 7, 8, 9, 10) },
        { "at the end nothing scrolls", BelowTheRows(rowHeight), 1, 7, Ids(4, 5, 6, 7, 8, 9, 10) },
        { "lower half of the heading row: a record back", QPoint(2, headHeight - 1), 1, 6,
            Ids(4, 5, 6) },
        { "upper half: a page back", QPoint(2, 0), 1, 3, Ids(4, 3) },
        { "back over a row: no more scrolling", HeadingPoint(3), 2, 3, Ids(4, 5) },
    };
    for (const Step &step : steps) {
        MouseDrag(step.to);
        for (int tick = 0; tick < step.ticks; ++tick)
            grid.AutoScrollTick();
        EXPECT_EQ(grid.Top(), QString::number(step.top)) << step.what;
        EXPECT_EQ(Marked(), step.marked) << step.what;
    }
    // Auto-scrolling moves only the first row shown, never the current record.
    EXPECT_EQ(grid.Current(), QStringLiteral("4")) << "scrolling leaves the current row";

    // The timer runs the ticks by itself.
    MouseDrag(BelowTheRows(2));
    // qWaitFor keeps processing events for up to five seconds, so the grid's own timer can move
    // the top from 3 to 4 without a manual tick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.Top() == QStringLiteral("4"); }, 5000));
    MouseRelease(BelowTheRows(2));
    EXPECT_EQ(grid.DragType(), GridMouse::NoDrag);
    const QString top = grid.Top();
    // A tick run by hand after the release must find no drag and leave the top alone.
    grid.AutoScrollTick();
    EXPECT_EQ(grid.Top(), top) << "the release stops the scrolling";
}

// Each kind of marking routine, when the owner fails on a record, reports a message naming that
// routine and leaves an empty selection.
TEST_F(GridMouseTest, MarkingFailuresAreReportedAndClearTheSelection)
{
    struct Case
    {
        const char *subroutine;
        const char *failing;
        std::function<void()> mark;
        bool dragEnds;
    };
    // In the first two cases the anchor is record 1 and the grid then scrolls to 7, so row 2 shows
    // record 8. The span from 1 to 8 passes the failing record 4, whose row is off screen.
    const Case cases[] = {
        { "mMarkShiftedRow", "4",
            [this] {
                Click(HeadingPoint(1));
                grid.DrawGrid(QStringLiteral("7"));
                // The failure is armed only after the anchor is set, so only the extending mark
                // meets it.
                owner.failingBookmark = QStringLiteral("4");
                Click(HeadingPoint(2), Qt::LeftButton, Shift);
            },
            false },
        { "mMarkToGivenRow", "4",
            [this] {
                MousePress(HeadingPoint(1));
                grid.DrawGrid(QStringLiteral("7"));
                owner.failingBookmark = QStringLiteral("4");
                MouseDrag(HeadingPoint(2));
            },
            true },
        { "mMarkWithKeyboard", "5",
            [this] {
                owner.failingBookmark = QStringLiteral("5");
                // Ctrl+Shift+End marks from the current record to the last, which passes record 5.
                Press(Qt::Key_End, Ctrl | Shift);
            },
            false },
    };
    for (const Case &c : cases) {
        // Clears any selection and scroll state the previous case left.
        grid.ShowRecords(QString(), QString());
        ui.messages.clear();
        c.mark();
        // Disarmed before the checks, so the release and the next case's setup do not fail too.
        owner.failingBookmark.clear();
        // Only the start of the text is compared; whatever follows "Error " is not checked.
        const QString expected
            = QStringLiteral("The following error occured when trying to mark records in "
                             "subroutine '%1'.\n\nError ")
                  .arg(QString::fromLatin1(c.subroutine));
        ASSERT_FALSE(ui.messages.isEmpty()) << c.subroutine;
        EXPECT_TRUE(ui.messages[0].text.startsWith(expected)) << ui.messages[0].text.toStdString();
        EXPECT_EQ(ui.messages[0].title, QStringLiteral("Error"));
        EXPECT_TRUE(grid.Selection().IsEmpty()) << c.subroutine;
        // Only the drag case has a drag that must be ended by the failure.
        if (c.dragEnds) {
            EXPECT_EQ(grid.DragType(), GridMouse::NoDrag) << c.subroutine;
        }
        // Ends the press the drag case left open; for the click cases the release finds no press.
        MouseRelease(HeadingPoint(1));
    }
}

// A click on the corner cell selects every record as a downward keyboard selection and makes the
// first record current.
TEST_F(GridMouseTest, SelectAllMarksEveryRecordUpToTheLimit)
{
    Click(CornerPoint());
    EXPECT_EQ(Marked(), Ids(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(grid.Selection().MarkType(), GridSelection::Keyboard);
    EXPECT_EQ(grid.Selection().MarkDirection(), GridSelection::Down);
    EXPECT_EQ(grid.Current(), QStringLiteral("1"));

    // Five is below the ten records, so every way of marking that follows exceeds the limit.
    grid.SetSelectionLimit(5);
    struct Case
    {
        const char *what;
        std::function<void()> mark;
    };
    const Case cases[] = {
        { "select all", [this] { grid.SelectAll(); } },
        { "Shift+Ctrl+End", [this] { Press(Qt::Key_End, Ctrl | Shift); } },
        { "Shift+click far from the anchor",
            [this] {
                // Anchors record 1, scrolls so row 4 shows record 10, and Shift-clicks there,
                // spanning all ten records.
                Click(HeadingPoint(1));
                grid.DrawGrid(QStringLiteral("7"));
                Click(HeadingPoint(4), Qt::LeftButton, Shift);
            } },
    };
    for (const Case &c : cases) {
        grid.ShowRecords(QString(), QString());
        ui.messages.clear();
        beeps = 0;
        c.mark();
        // Going over the limit marks nothing at all, rather than stopping part way.
        EXPECT_TRUE(grid.Selection().IsEmpty()) << c.what;
        ASSERT_EQ(ui.messages.size(), 1) << c.what;
        EXPECT_EQ(ui.messages[0].text, QStringLiteral("There are too many records to mark."));
        EXPECT_EQ(ui.messages[0].title, QStringLiteral("Error"));
        EXPECT_EQ(beeps, 1) << c.what;
    }
}

// Left and right presses on a cell, with and without a selection, followed by the release.
TEST_F(GridMouseTest, CellPressesChooseTheCellOrWaitForTheRelease)
{
    const QPoint row3 = CellPoint(3, Sub);
    // The menu request is expected at the press point in global coordinates, which is how the
    // owner's log records it.
    const QString menuAt = QStringLiteral("context menu %1,%2")
                               .arg(grid.viewport()->mapToGlobal(row3).x())
                               .arg(grid.viewport()->mapToGlobal(row3).y());
    struct Case
    {
        const char *what;
        QStringList selected;
        Qt::MouseButton button;
        int currentAfterPress;
        int currentAfterRelease;
        QStringList markedAfterRelease;
        bool menu;
    };
    // With records selected, a left press leaves record 1 current because the choice waits for the
    // release; the release then makes record 3 current and clears the marks. A right press acts at
    // once and keeps the selection.
    const Case cases[] = {
        { "left, nothing selected", {}, Qt::LeftButton, 3, 3, {}, false },
        { "left with records selected", Ids(5, 6), Qt::LeftButton, 1, 3, {}, false },
        { "right, nothing selected", {}, Qt::RightButton, 3, 3, {}, true },
        { "right keeps the selection", Ids(5, 6), Qt::RightButton, 3, 3, Ids(5, 6), true },
    };
    for (const Case &c : cases) {
        grid.ShowRecords(QString(), QString());
        // Sets the marks directly, without mouse input.
        grid.SelectBookmarks(c.selected);
        // Discards earlier log lines so only this case's entries are checked.
        TakeLog();
        MousePress(row3, c.button);
        EXPECT_EQ(grid.Current(), QString::number(c.currentAfterPress)) << c.what;
        EXPECT_EQ(TakeLog().contains(menuAt), c.menu) << c.what;
        MouseRelease(row3, c.button);
        EXPECT_EQ(grid.Current(), QString::number(c.currentAfterRelease)) << c.what;
        EXPECT_EQ(grid.GridCol(), Sub) << c.what;
        EXPECT_EQ(Marked(), c.markedAfterRelease) << c.what;
        // Neither kind of press opens the edit box.
        EXPECT_FALSE(grid.Editing()) << c.what;
    }

    // A right press on a row heading makes the row current and asks for its entry.
    Click(HeadingPoint(2), Qt::RightButton);
    // With Ctrl, a right press adds the row's entry instead of selecting it, and still makes
    // record 4 current.
    Click(HeadingPoint(4), Qt::RightButton, Ctrl);
    EXPECT_EQ(TakeLog().filter(QStringLiteral("entry")),
        QStringList({ QStringLiteral("select entry 2"), QStringLiteral("add entry 4") }));
    EXPECT_EQ(grid.Current(), QStringLiteral("4"));

    // Nothing happens while the grid is disabled.
    grid.SelectBookmarks({});
    // Each kind of press below is ignored: no current record change, no marks, no entry requests.
    grid.setEnabled(false);
    Click(CellPoint(1, Main));
    Click(CornerPoint());
    Click(HeadingPoint(1), Qt::RightButton);
    EXPECT_EQ(grid.Current(), QStringLiteral("4"));
    EXPECT_TRUE(grid.Selection().IsEmpty());
    EXPECT_TRUE(TakeLog().filter(QStringLiteral("entry")).isEmpty());
}

// With drags accepted, a pressed cell moved past the threshold follows the pointer. The drop mode,
// and the cursor with it, depend on where the pointer is.
TEST_F(GridMouseTest, DraggingACellFollowsThePointerAndDropsOnRelease)
{
    owner.acceptsDrags = true;
    const QPoint from = CellPoint(2, Main);
    MousePress(from);
    // Discards the press's log lines so only the drop is checked at the end.
    TakeLog();
    struct Step
    {
        const char *what;
        QPoint to;
        Qt::KeyboardModifiers modifiers;
        int dragType;
        int dragMode;
        Qt::CursorShape cursor;
    };
    // Offsets of 3 pixels on both axes stay under the threshold, while 4 pixels along one axis
    // cross it. Steps run in order, so the Ctrl step inherits a drag that has already started.
    const Step steps[] = {
        { "3 pixels is no drag", from + QPoint(3, -3), None, GridMouse::NoDrag,
            GridMouse::NoDragMode, Qt::ArrowCursor },
        { "4 pixels is", from + QPoint(4, 0), None, GridMouse::CellDrag, GridMouse::SwapDrop,
            Qt::DragMoveCursor },
        { "Ctrl in its own row copies", CellPoint(2, Page), Ctrl, GridMouse::CellDrag,
            GridMouse::CopyDrop, Qt::DragCopyCursor },
        { "another row copies", CellPoint(3, Sub), None, GridMouse::CellDrag, GridMouse::CopyDrop,
            Qt::DragCopyCursor },
        { "row headings take no drop", HeadingPoint(3), None, GridMouse::CellDrag,
            GridMouse::NoDrop, Qt::ForbiddenCursor },
        { "nor the heading row", QPoint(from.x(), 2), None, GridMouse::CellDrag, GridMouse::NoDrop,
            Qt::ForbiddenCursor },
        { "nor outside the grid", QPoint(from.x(), -20), None, GridMouse::CellDrag,
            GridMouse::NoDrop, Qt::ForbiddenCursor },
        { "back in its own row it swaps", CellPoint(2, Page), None, GridMouse::CellDrag,
            GridMouse::SwapDrop, Qt::DragMoveCursor },
    };
    for (const Step &step : steps) {
        MouseDrag(step.to, step.modifiers);
        EXPECT_EQ(grid.DragType(), step.dragType) << step.what;
        EXPECT_EQ(grid.DragMode(), step.dragMode) << step.what;
        EXPECT_EQ(Cursor(), step.cursor) << step.what;
    }
    // Released in the pressed cell's own row, the drop is a swap, and the log names both cells.
    MouseRelease(CellPoint(2, Page));
    EXPECT_EQ(TakeLog(), QStringList { QStringLiteral("swap 2:1 on 2:3") });
    EXPECT_EQ(grid.DragType(), GridMouse::NoDrag);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);

    // A copy onto another row is logged; the drop on a row heading that follows logs nothing.
    MousePress(from);
    MouseDrag(CellPoint(3, Sub));
    MouseRelease(CellPoint(3, Sub));
    MousePress(from);
    MouseDrag(HeadingPoint(3));
    MouseRelease(HeadingPoint(3));
    EXPECT_EQ(TakeLog().filter(QStringLiteral(" on ")),
        QStringList { QStringLiteral("copy 2:1 on 3:2") });

    // Rows 1 to 3 show records 8 to 10; the new-record row below them takes a copy, the
    // empty rows below that take nothing.
    grid.DrawGrid(QStringLiteral("8"));
    // Records 8 to 10 fill rows 1 to 3, so row 4 is the new-record row.
    ASSERT_EQ(grid.NewRecordRow(), 4);
    for (const int row : { 4, 5 }) {
        MousePress(CellPoint(1, Main));
        MouseDrag(CellPoint(row, Page));
        EXPECT_EQ(grid.DragMode(), row == 4 ? GridMouse::CopyDrop : GridMouse::NoDrop) << row;
        MouseRelease(CellPoint(row, Page));
    }
    // Only row 4 logged a drop; the empty record id before ":3" is the new-record row.
    EXPECT_EQ(
        TakeLog().filter(QStringLiteral(" on ")), QStringList { QStringLiteral("copy 8:1 on :3") });

    // A column the owner keeps out of drops takes none.
    owner.refusedField = Sub - 1;
    MousePress(CellPoint(1, Main));
    MouseDrag(CellPoint(2, Sub));
    EXPECT_EQ(grid.DragMode(), GridMouse::NoDrop);
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);
    MouseRelease(CellPoint(2, Sub));
    EXPECT_TRUE(TakeLog().filter(QStringLiteral(" on ")).isEmpty());
}

// Cell-content drags and record drags each need the owner's own consent. Without it, press, move
// and release act as a plain click.
TEST_F(GridMouseTest, DragsStartOnlyWhenTheOwnerCarriesThemOut)
{
    struct Case
    {
        const char *what;
        bool cellsTaken; // the owner carries out drags of cell contents
        bool recordsTaken; // and of the selected records
        QStringList selected;
        QStringList dragged; // the owner's log of drags
        int current; // after the release
        QStringList marked;
    };
    // Only the second case starts a drag out. The press waits, so record 1 stays current and the
    // marks are kept; in the others the release chooses record 2 and clears any marks.
    const Case cases[] = {
        { "cell contents, records taken only", false, true, {}, {}, 2, {} },
        { "selected records", false, true, Ids(5, 6), { QStringLiteral("drag out 5,6") }, 1,
            Ids(5, 6) },
        { "selected records, cells taken only", true, false, Ids(5, 6), {}, 2, {} },
    };
    for (const Case &c : cases) {
        grid.ShowRecords(QString(), QString());
        owner.acceptsDrags = c.cellsTaken;
        owner.dragsRecordsOut = c.recordsTaken;
        grid.SelectBookmarks(c.selected);
        TakeLog();
        MousePress(CellPoint(2, Main));
        MouseDrag(CellPoint(3, Main));
        // No case starts a drag inside the grid; the record drag is handed to the owner.
        EXPECT_EQ(grid.DragType(), GridMouse::NoDrag) << c.what;
        MouseRelease(CellPoint(3, Main));
        EXPECT_EQ(TakeLog().filter(QStringLiteral("drag")), c.dragged) << c.what;
        EXPECT_EQ(grid.Current(), QString::number(c.current)) << c.what;
        EXPECT_EQ(Marked(), c.marked) << c.what;
    }
}
