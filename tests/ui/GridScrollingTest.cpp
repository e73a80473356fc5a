// Scrolling the grid through its records and columns: the vertical bar in both of its kinds,
// the wheel, the navigation buttons and the horizontal bar. Scrolling moves only the record
// shown in the first row; the current row keeps its record.

#include "ui/grid/TAVGrid.h"

#include "FakeGridOwner.h"
#include "PlainTextGridEditor.h"
#include "support/RecordingInteraction.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace tav;
using tav::test::FakeGridOwner;

namespace {

// Thirty records in a grid that shows four whole rows, so a page is three records; the
// current row is record 10, shown from the top.
class GridScrollingTest : public testing::Test
{
protected:
    GridScrollingTest()
    {
        QApplication::setWheelScrollLines(3);
        grid.Initialize(owner, editor, ui);
        grid.show();
        const GridMetrics &metrics = grid.Metrics();
        grid.resize(500, metrics.HeadHeight() + 4 * grid.RowHeight() + metrics.HeadWidth());
        grid.RedrawGrid();
        grid.ShowRecords(QStringLiteral("10"), QStringLiteral("10"));
    }

    QScrollBar &Bar() { return *grid.verticalScrollBar(); }
    void ShowFrom(int top) { grid.DrawGrid(QString::number(top)); }
    int Top() const { return grid.Top().toInt(); }
    void Wheel(int angle)
    {
        const QPointF at(100, 30);
        QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &wheel);
    }
    QToolButton &Button(GridNavigationStrip::Button button)
    {
        return grid.NavigationStrip().ButtonWidget(button);
    }

    FakeGridOwner owner { 30 };
    test::RecordingInteraction ui;
    TAVGrid grid;
    test::PlainTextGridEditor editor { grid.viewport() };
};

} // namespace

TEST_F(GridScrollingTest, SevenPositionBarScrollsFromItsRestingPosition)
{
    grid.Scrolling().SetAbsolutePositioning(false);
    struct Case
    {
        int top;
        int resting;
        int value;
        int newTop;
        int newResting;
    };
    const Case cases[] = {
        { 10, 4, 5, 11, 4 }, // a record on
        { 10, 4, 6, 13, 4 }, // a page on
        { 10, 4, 3, 9, 4 }, // a record back
        { 10, 4, 2, 7, 4 }, // a page back
        { 10, 4, 1, 1, 1 }, // the first records
        { 10, 4, 7, 30, 7 }, // the last record
        { 1, 1, 2, 2, 4 },
        { 1, 1, 3, 4, 4 },
        { 30, 7, 6, 29, 4 },
        { 30, 7, 5, 27, 4 },
        { 2, 4, 2, 1, 1 }, // a page back stops at the first record
        { 29, 4, 6, 30, 7 },
    };
    for (const Case &c : cases) {
        ShowFrom(c.top);
        EXPECT_EQ(Bar().value(), c.resting) << c.top;
        Bar().setValue(c.value);
        EXPECT_EQ(Top(), c.newTop) << c.top << " -> " << c.value;
        EXPECT_EQ(Bar().value(), c.newResting) << c.top << " -> " << c.value;
        EXPECT_EQ(grid.Current(), QStringLiteral("10"));
    }
    EXPECT_EQ(Bar().minimum(), 1);
    EXPECT_EQ(Bar().maximum(), 7);
    EXPECT_EQ(Bar().pageStep(), 2);
}

TEST_F(GridScrollingTest, ProportionalBarStandsOnTheTopRecordsPosition)
{
    grid.Scrolling().SetAbsolutePositioning(true);
    EXPECT_EQ(Bar().minimum(), 0);
    EXPECT_EQ(Bar().maximum(), 29);
    EXPECT_EQ(Bar().pageStep(), 3);
    EXPECT_EQ(Bar().value(), 9);

    Bar().setValue(20);
    EXPECT_EQ(Top(), 21);
    EXPECT_EQ(grid.GridRow(), 0) << "the current record is off screen";
    EXPECT_EQ(grid.Current(), QStringLiteral("10"));

    // Moving the caret brings its row back and the bar follows the top.
    grid.NextRow(1);
    EXPECT_EQ(grid.Current(), QStringLiteral("11"));
    EXPECT_EQ(Bar().value(), 10);
}

TEST_F(GridScrollingTest, AChangeOfTheBarWhileOneIsHandledIsIgnored)
{
    // An owner whose positioning sets the bar again, as a bar moved during a slow move would.
    class BarMovingOwner : public FakeGridOwner
    {
    public:
        using FakeGridOwner::FakeGridOwner;
        void GotoAbsolutePosition(int position) override
        {
            FakeGridOwner::GotoAbsolutePosition(position);
            if (bar)
                bar->setValue(position + 5);
        }
        QScrollBar *bar = nullptr;
    };
    BarMovingOwner moving(30);
    TAVGrid other;
    test::PlainTextGridEditor otherEditor(other.viewport());
    other.Initialize(moving, otherEditor, ui);
    other.resize(500, 200);
    other.ShowRecords(QString(), QString());
    moving.bar = other.verticalScrollBar();
    other.verticalScrollBar()->setValue(12);
    EXPECT_EQ(other.Top(), QStringLiteral("13"));
    EXPECT_EQ(other.verticalScrollBar()->value(), 12);
}

TEST_F(GridScrollingTest, WheelNotchesMoveTheBarByTheScrollLinesWithinItsRange)
{
    grid.Scrolling().SetAbsolutePositioning(true);
    struct Case
    {
        int top;
        int angle;
        int newTop;
    };
    const Case cases[] = {
        { 10, -120, 13 }, { 10, 240, 4 }, { 2, 120, 1 }, // clamped at the first record
        { 28, -120, 30 }, // and at the last
    };
    for (const Case &c : cases) {
        ShowFrom(c.top);
        Wheel(c.angle);
        EXPECT_EQ(Top(), c.newTop) << c.top << " " << c.angle;
    }
    // Half notches add up to one.
    ShowFrom(10);
    Wheel(-60);
    EXPECT_EQ(Top(), 10);
    Wheel(-60);
    EXPECT_EQ(Top(), 13);

    // Three positions from the middle of seven reach an end.
    grid.Scrolling().SetAbsolutePositioning(false);
    Wheel(-120);
    EXPECT_EQ(Top(), 30);

    grid.Scrolling().SetUseMouseWheel(false);
    Wheel(240);
    EXPECT_EQ(Top(), 30);
}

TEST_F(GridScrollingTest, NavigationButtonsWalkTheTopRecord)
{
    using B = GridNavigationStrip::Button;
    QTest::mouseClick(&Button(B::Next), Qt::LeftButton);
    EXPECT_EQ(Top(), 11);
    QTest::mouseClick(&Button(B::Previous), Qt::LeftButton);
    QTest::mouseClick(&Button(B::Previous), Qt::LeftButton);
    EXPECT_EQ(Top(), 9);
    QTest::mouseClick(&Button(B::Last), Qt::LeftButton);
    EXPECT_EQ(Top(), 30);
    QTest::mouseClick(&Button(B::First), Qt::LeftButton);
    EXPECT_EQ(Top(), 1);
    EXPECT_EQ(grid.Current(), QStringLiteral("10"));

    // Held, a one-record button repeats until it is let go.
    QTest::mousePress(&Button(B::Next), Qt::LeftButton);
    EXPECT_TRUE(grid.NavigationStrip().Repeating());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Top() >= 4; }, 5000));
    QTest::mouseRelease(&Button(B::Next), Qt::LeftButton);
    EXPECT_FALSE(grid.NavigationStrip().Repeating());
    const int released = Top();
    QCoreApplication::processEvents();
    EXPECT_EQ(Top(), released);
}

TEST_F(GridScrollingTest, ScrollingClosesTheEditBoxAndKeepsItsText)
{
    grid.OpenEditBox();
    ASSERT_TRUE(grid.Editing());
    editor.Box().setPlainText(QStringLiteral("typed"));
    QTest::mouseClick(&Button(GridNavigationStrip::Button::Next), Qt::LeftButton);
    EXPECT_FALSE(grid.Editing());
    EXPECT_EQ(grid.Buffer().BufferedData(grid.FieldNo()), QStringLiteral("typed"));
    EXPECT_TRUE(grid.RowModified());
}

TEST_F(GridScrollingTest, HorizontalBarChoosesTheFirstColumnOnScreen)
{
    QScrollBar &bar = grid.NavigationStrip().HorizontalBar();
    const int leftOfBar = 4 * grid.Metrics().HeadWidth() + 20;
    EXPECT_EQ(bar.geometry().left(), leftOfBar);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.minimum(), 1);
    EXPECT_EQ(bar.maximum(), 4);

    bar.setValue(3);
    EXPECT_EQ(grid.Columns().LeftCol(), 3);
    grid.FirstCell();
    EXPECT_EQ(grid.Columns().LeftCol(), 2) << "the caret's column comes into view";
    EXPECT_EQ(bar.value(), 2);

    grid.HideColumn(4);
    EXPECT_EQ(bar.maximum(), 3);

    // Too narrow a strip leaves the bar out.
    grid.resize(leftOfBar + 20 + grid.Metrics().HeadWidth(), grid.height());
    EXPECT_FALSE(bar.isVisible());
}
