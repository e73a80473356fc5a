// The index preview inside the main window: it shows the open index, follows the grid after
// its refresh delay, moves the grid when a line is clicked or its keys are used, and empties
// when the index closes.
#include "MainWindowFixture.h"

#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "ui/grid/TAVGrid.h"
#include "ui/preview/PreviewPane.h"
#include "ui/window/GridPane.h"
#include "ui/window/WorkingArea.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

// Each test starts the window on a small index, waits for the preview's refresh and compares the
// preview's lines with the grid's current record.
class MainWindowPreviewTest : public MainWindowFixture
{
protected:
    PreviewPane &Preview() { return window->Working().Preview(); }
    TAVGrid &Grid() { return window->Grid()->Grid(); }

    // Waits 100 ms past the preview's refresh interval so that a pending refresh has surely run.
    static void WaitForRefresh() { QTest::qWait(PreviewPane::RefreshInterval + 100); }

    // Moves the view to the record as it reads it; a record that is not found yields an empty
    // string.
    QString MainOfRecord(qint32 record)
    {
        IndexData &view = window->Session().ViewIndex();
        return view.FindRecord(record) ? view.Main() : QString();
    }
    // Preview lines are numbered from 1 up to LineCount, and each line is named by the Main of the
    // record it shows.
    QStringList PreviewMains()
    {
        QStringList mains;
        for (int line = 1; line <= Preview().LineCount(); ++line)
            mains.append(MainOfRecord(Preview().LineEntry(line).Record));
        return mains;
    }
    // Moves the view's bookmark to the grid's current record, so the view's position changes as a
    // side effect.
    QString GridMain()
    {
        IndexData &view = window->Session().ViewIndex();
        view.SetBookmark(Grid().Current());
        return view.Main();
    }
    QString PreviewCurrentMain() { return MainOfRecord(Preview().CurRec()); }
};

TEST_F(MainWindowPreviewTest, PreviewShowsTheIndexAndFollowsTheGrid)
{
    // Entered as cherry, apple, banana: the preview lists them sorted, while the grid keeps the
    // entry order and starts on cherry.
    Start({ MakeIndex(u"book.tvx"_s, { u"cherry"_s, u"apple"_s, u"banana"_s }) });
    ASSERT_TRUE(Preview().IsOpen());
    WaitForRefresh();
    EXPECT_EQ(PreviewMains(), (QStringList { u"apple"_s, u"banana"_s, u"cherry"_s }));
    EXPECT_EQ(GridMain(), u"cherry"_s) << "the grid shows the records as entered";
    EXPECT_EQ(PreviewCurrentMain(), u"cherry"_s);

    // Record 2 is apple; until the timer fires, the preview's current line stays on cherry.
    Grid().NextRow();
    ASSERT_EQ(GridMain(), u"apple"_s);
    EXPECT_TRUE(Preview().TimerActive()) << "the preview waits for the grid to rest";
    EXPECT_EQ(PreviewCurrentMain(), u"cherry"_s);
    WaitForRefresh();
    EXPECT_EQ(PreviewCurrentMain(), u"apple"_s);
}

TEST_F(MainWindowPreviewTest, PreviewLinesAndKeysMoveTheGrid)
{
    Start({ MakeIndex(u"book.tvx"_s, { u"cherry"_s, u"apple"_s, u"banana"_s }) });
    WaitForRefresh();
    ASSERT_EQ(Preview().LineCount(), 3);

    const auto [top, bottom] = Preview().LineExtent(2);
    QTest::mouseClick(
        Preview().viewport(), Qt::LeftButton, {}, QPoint(10, static_cast<int>((top + bottom) / 2)));
    EXPECT_EQ(GridMain(), u"banana"_s);

    // Ctrl+Alt+Down typed in the grid moves the preview; letting go of Ctrl moves the grid.
    WaitForRefresh();
    ASSERT_EQ(PreviewCurrentMain(), u"banana"_s);
    // Only the press is sent, so Ctrl is still held when the preview moves.
    QTest::keyPress(&Grid(), Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(PreviewCurrentMain(), u"cherry"_s);
    EXPECT_EQ(GridMain(), u"banana"_s) << "the grid waits for the keys to be let go";
    // Alt is still given as held when Ctrl is let go.
    QTest::keyRelease(&Grid(), Qt::Key_Control, Qt::AltModifier);
    EXPECT_EQ(GridMain(), u"cherry"_s);
}

TEST_F(MainWindowPreviewTest, StoredEditsShowInThePreview)
{
    Start({ MakeIndex(u"book.tvx"_s, { u"apple"_s, u"pear"_s }) });
    WaitForRefresh();
    // Down from the last row opens a new row, and banana is typed into its Main cell.
    Grid().LastRow();
    PressInGrid(Qt::Key_Down);
    TypeInGrid(u"banana"_s);
    PressInGrid(Qt::Key_Tab);
    window->CommitGrid(); // the row's texts are stored, as when it is left
    // Storing the row restarts the refresh timer rather than redrawing at once.
    EXPECT_TRUE(Preview().TimerActive());
    WaitForRefresh();
    EXPECT_EQ(PreviewMains(), (QStringList { u"apple"_s, u"banana"_s, u"pear"_s }));
    EXPECT_EQ(PreviewCurrentMain(), u"banana"_s);
}

TEST_F(MainWindowPreviewTest, GroupItemOfThePreviewGroupsOnTheLinesMainHeading)
{
    // Four records but three preview lines, since the two pear records share one line.
    Start({ MakeIndex(u"book.tvx"_s, { u"pear"_s, u"apple"_s, u"pear"_s, u"plum"_s }) });
    WaitForRefresh();
    responder.messages.clear(); // the notices of opening
    QStringList items;
    // Stands in for showing the menu: it notes every item's text and chooses the first item, here
    // Group, as if it had been clicked.
    Preview().SetMenuRunner([&items](QMenu &menu, const QPoint &) {
        items.clear();
        for (QAction *action : menu.actions())
            items.append(action->text());
        return menu.actions().value(0);
    });
    // Sends the context-menu event straight to the viewport at the middle of the line, as a right
    // mouse click would.
    const auto rightClickLine = [this](int line) {
        const auto [top, bottom] = Preview().LineExtent(line);
        const QPoint point(10, static_cast<int>((top + bottom) / 2));
        QContextMenuEvent click(QContextMenuEvent::Mouse, point, Preview().mapToGlobal(point));
        QApplication::sendEvent(Preview().viewport(), &click);
    };
    ASSERT_EQ(PreviewMains(), (QStringList { u"apple"_s, u"pear"_s, u"plum"_s }));
    rightClickLine(2);
    EXPECT_EQ(items, QStringList { u"&Group"_s });
    EXPECT_EQ(responder.messages, QStringList());
    IndexData &view = window->Session().ViewIndex();
    EXPECT_TRUE(view.Grouped());
    // The group holds the two pear records, and the grid moves to them.
    EXPECT_EQ(view.RecordCount(), 2);
    EXPECT_EQ(GridMain(), u"pear"_s);
    WaitForRefresh();
    EXPECT_EQ(PreviewMains(), QStringList { u"pear"_s }) << "the preview shows the group";

    // While the view is grouped the preview offers no menu.
    items.clear();
    // An empty list shows that no item was offered.
    rightClickLine(1);
    EXPECT_EQ(items, QStringList());
}

TEST_F(MainWindowPreviewTest, ClosingTheIndexEmptiesThePreview)
{
    Start({ MakeIndex(u"book.tvx"_s, { u"apple"_s, u"banana"_s }) });
    WaitForRefresh();
    ASSERT_EQ(Preview().LineCount(), 2);
    // Closing through the window's file commands, not the preview, must still clear the preview's
    // lines and stop its timer.
    window->Files().CloseIndex();
    EXPECT_FALSE(Preview().IsOpen());
    EXPECT_EQ(Preview().LineCount(), 0);
    EXPECT_FALSE(Preview().TimerActive());
    WaitForRefresh(); // nothing is drawn from the closed index
    EXPECT_EQ(Preview().LineCount(), 0);
}

} // namespace

} // namespace tav::test
