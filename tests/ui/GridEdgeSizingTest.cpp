// Sizing the grid's columns and rows by dragging their edges with the mouse.

#include "ui/grid/TAVGrid.h"

#include "FakeGridOwner.h"
#include "PlainTextGridEditor.h"
#include "support/RecordingInteraction.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace tav;
using tav::test::FakeGridOwner;

namespace {

class GridEdgeSizingTest : public testing::Test
{
protected:
    static constexpr int Main = 2, Sub = 3;

    // The grid is initialized before it is shown, then sized to 500 by 300 pixels and redrawn
    // before the records are loaded.
    GridEdgeSizingTest()
    {
        grid.Initialize(owner, editor, ui);
        grid.SetAllowColSizing(true);
        grid.SetAllowRowSizing(true);
        grid.show();
        grid.resize(500, 300);
        grid.RedrawGrid();
        grid.ShowRecords(QString(), QString());
    }

    QWidget *Surface() { return grid.viewport(); }
    Qt::CursorShape Cursor() { return Surface()->cursor().shape(); }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(Surface(), Qt::LeftButton, {}, from);
        // The move through a midpoint makes the drag pass an intermediate position between press
        // and release, as a hand-made drag would.
        QTest::mouseMove(Surface(), (from + to) / 2);
        QTest::mouseMove(Surface(), to);
        QTest::mouseRelease(Surface(), Qt::LeftButton, {}, to);
    }

    FakeGridOwner owner { 10 };
    test::RecordingInteraction ui;
    TAVGrid grid;
    // Built from grid.viewport(), so grid must be declared before editor for the viewport to exist
    // when editor is constructed.
    test::PlainTextGridEditor editor { grid.viewport() };
};

} // namespace

TEST_F(GridEdgeSizingTest, DraggingAColumnsRightEdgeSetsItsWidth)
{
    const GridColumns &columns = grid.Columns();
    const int y = grid.Metrics().HeadHeight() / 2;
    // Three pixels inside the right edge still counts as the edge, while ten pixels further left
    // does not.
    const QPoint edge(columns.ScreenRight(Main) - 3, y);
    QTest::mouseMove(Surface(), edge);
    EXPECT_EQ(Cursor(), Qt::SplitHCursor);
    QTest::mouseMove(Surface(), edge - QPoint(10, 0));
    EXPECT_EQ(Cursor(), Qt::ArrowCursor) << "away from the edge";

    const int left = columns.ScreenLeft(Main);
    // Releasing 150 pixels right of the column's left sets the width to 150, whatever point of the
    // edge was grabbed.
    Drag(edge, QPoint(left + 150, y));
    EXPECT_EQ(columns.ColWidth(Main), 150);
    EXPECT_EQ(columns.ScreenLeft(Sub), left + 150) << "the columns after it move";
    EXPECT_EQ(grid.EdgeSizing().Dragging(), GridEdgeSizing::Drag::None);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);

    // Dragging the edge to a point left of the column's own start clamps the width at
    // GridColumns::MinimumWidth.
    Drag(QPoint(columns.ScreenRight(Main), y), QPoint(left - 20, y));
    EXPECT_EQ(columns.ColWidth(Main), GridColumns::MinimumWidth);
}

TEST_F(GridEdgeSizingTest, DraggingARowBoundarySnapsTheHeightToWholeLines)
{
    const GridMetrics &metrics = grid.Metrics();
    const int x = metrics.HeadWidth() / 2;
    const int boundary = metrics.RowTop(2);
    // Two pixels below the boundary between rows 1 and 2 gives the vertical sizing cursor.
    QTest::mouseMove(Surface(), QPoint(x, boundary + 2));
    EXPECT_EQ(Cursor(), Qt::SplitVCursor);

    // A changed row is stored before its height changes.
    grid.OpenEditBox();
    editor.Box().setPlainText(QStringLiteral("changed"));
    // One line is the text height plus a pixel, so dragging to 2.4 lines below row 1's top snaps
    // to 2 lines.
    const int line = metrics.TextHeight() + 1;
    Drag(QPoint(x, boundary + 2), QPoint(x, metrics.RowTop(1) + qRound(2.4 * line)));
    EXPECT_EQ(metrics.LinesPerRow(), 2);
    // Field 1 is the Main field of record 1, where the text typed into the edit box must have been
    // stored by the time the drag ends.
    EXPECT_EQ(owner.RecordWithId(1).fields[1], QStringLiteral("changed"));
    grid.OpenEditBox();
    EXPECT_TRUE(editor.Multiline()) << "rows of more than one line are typed in wrapping lines";
    grid.CloseEditBox();

    Drag(QPoint(x, metrics.RowTop(2)), QPoint(x, metrics.RowTop(1) + 5 * line));
    EXPECT_EQ(metrics.LinesPerRow(), 4);
    EXPECT_EQ(grid.RowHeight(), 4 * metrics.TextHeight() + 1);
}

TEST_F(GridEdgeSizingTest, EdgesCannotBeDraggedWhereSizingIsNotAllowed)
{
    // Turning sizing off after construction is enough: the cursor stays an arrow over the edge,
    // and drags change neither the width nor the lines per row.
    grid.SetAllowColSizing(false);
    grid.SetAllowRowSizing(false);
    const GridColumns &columns = grid.Columns();
    const QPoint columnEdge(columns.ScreenRight(Main), grid.Metrics().HeadHeight() / 2);
    QTest::mouseMove(Surface(), columnEdge);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    const int width = columns.ColWidth(Main);
    Drag(columnEdge, columnEdge + QPoint(40, 0));
    EXPECT_EQ(columns.ColWidth(Main), width);
    const QPoint rowBoundary(grid.Metrics().HeadWidth() / 2, grid.Metrics().RowTop(2));
    Drag(rowBoundary, rowBoundary + QPoint(0, 40));
    EXPECT_EQ(grid.Metrics().LinesPerRow(), 1);
}
