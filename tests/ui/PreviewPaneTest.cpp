/*
 * Drives a PreviewPane over a PreviewTestIndex with a fake listener. The tests check how the pane
 * centres a typed heading, moves the current entry, and scrolls without moving it. They also check
 * how scroll-bar values become actions, how clicks, shortcut keys and the context menu reach the
 * listener, and how refreshes are put off. The fixture opens the index, initializes and sets up
 * the pane, then sizes it so exactly Capacity whole lines fit. The last test builds fresh indexes
 * with no usable headings and runs every movement and scroll on them.
 */
#include "ui/preview/PreviewPane.h"

#include "PreviewTestIndex.h"
#include "shell/ProgramSettings.h"
#include "text/TAVFormat.h"
#include "ui/preview/PreviewListener.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tav;
using tav::test::PreviewRecord;
using tav::test::PreviewTestIndex;

namespace {

class FakePreviewListener : public PreviewListener
{
public:
    // Each requested record is recorded. Returning viewHoldsRecords lets a test make the grid
    // refuse, which the pane then reports through the ui messages.
    bool GotoRecord(qint32 record) override
    {
        gotoRecords.append(record);
        return viewHoldsRecords;
    }
    void CommitGrid() override { ++commits; }
    bool ViewIsGrouped() override { return grouped; }
    void GroupByMain(const QString &main) override { groupedOn.append(main); }
    void RefreshSortedRecords() override
    {
        ++refreshes;
        if (clock)
            refreshedAt.append(clock->elapsed());
        // records must be set before any refresh arrives; Open does that.
        records->OpenDynaset(IndexData::Companion);
    }

    IndexData *records = nullptr;
    QList<qint32> gotoRecords;
    QStringList groupedOn;
    int commits = 0;
    int refreshes = 0;
    // When refreshes came, by this clock, once it is set.
    const QElapsedTimer *clock = nullptr;
    QList<qint64> refreshedAt;
    bool grouped = false;
    bool viewHoldsRecords = true;
};

// A pane over "Topic 001" ... "Topic 060" (every third with subheadings "alpha" and "beta")
// that shows eight whole lines.
class PreviewPaneTest : public testing::Test
{
protected:
    static constexpr int Capacity = 8;

    void SetUp() override { index.AddTopics(60); }

    // Tests change settings before calling this, because SetUp receives them here.
    void Open(int capacity = Capacity)
    {
        index.Open();
        listener.records = &index.records;
        pane.Initialize(listener, index.ui);
        pane.SetUp(index.generator, index.style, settings);
        pane.show();
        pane.resize(400, 200);
        // The frame is the part of the pane's height outside the viewport. Sizing the viewport to
        // capacity line heights rounded up makes exactly capacity whole lines fit. For example, 8
        // lines of 15.5 pixels give 124 plus the frame. The assertion checks the result.
        const int frame = pane.height() - pane.viewport()->height();
        pane.resize(400, int(std::ceil(capacity * pane.Picture().LineHeight())) + frame);
        ASSERT_EQ(pane.Picture().Capacity(), capacity);
    }

    void Centre(const char *main)
    {
        pane.DisplayTopic(PreviewPane::TypedHeadings, QString::fromUtf8(main));
    }
    // The heading of a shown line, without its codes and locators.
    QString Heading(int line) const
    {
        // The text before the first comma is the heading, so a line reading "alpha, 4" gives
        // "alpha".
        return TAVFormat::RemoveAllCodes(index.generator.PrvText(line))
            .section(u',', 0, 0)
            .trimmed();
    }
    QString CurrentHeading() const { return Heading(pane.CurIdx()); }
    double MiddleOf(int line) const
    {
        const auto [top, bottom] = pane.LineExtent(line);
        return (top + bottom) / 2;
    }
    QColor PixelAtLine(int line) const
    {
        // Samples the drawn image 5 pixels in from its right edge, halfway down the line.
        return pane.Picture().Image().pixelColor(
            pane.Picture().Image().width() - 5, int(MiddleOf(line)));
    }

    PreviewTestIndex index;
    ProgramSettings settings;
    FakePreviewListener listener;
    PreviewPane pane;
};

} // namespace

TEST_F(PreviewPaneTest, CentresTheLocatedRecordAndHighlightsIt)
{
    Open();
    struct Case
    {
        const char *typed;
        const char *current;
        int line;
        const char *first;
        int lines;
    };
    const Case cases[] = {
        { "Topic 030", "Topic 030", Capacity / 2, "beta", Capacity },
        { "topic 02", "Topic 020", Capacity / 2, "alpha", Capacity },
        // Near the start of the index the window starts at its first heading.
        { "Topic 002", "Topic 002", 2, "Topic 001", Capacity },
        { "", "Topic 001", 1, "Topic 001", Capacity },
        // Headings after every record's stand for the last record.
        { "zzz", "beta", Capacity / 2, "Topic 059", 4 },
        { "Topic 030", "Topic 030", Capacity / 2, "beta", Capacity },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Centre(c.typed);
        EXPECT_EQ(CurrentHeading(), QString::fromUtf8(c.current));
        EXPECT_EQ(pane.CurIdx(), c.line);
        EXPECT_EQ(Heading(1), QString::fromUtf8(c.first));
        EXPECT_EQ(pane.LineCount(), c.lines);
        EXPECT_FALSE(pane.NewCurrent());
    }
    // The current line is painted in the highlight colour and the line above it in the plain
    // window colour.
    const GridColors colors = GridColors::FromPalette(pane.palette());
    EXPECT_EQ(PixelAtLine(pane.CurIdx()), colors.Highlight);
    EXPECT_EQ(PixelAtLine(pane.CurIdx() - 1), colors.WindowFace);
    // Each line takes its own band of whole screen lines, one below the other.
    for (int line = 1; line <= pane.LineCount(); ++line) {
        EXPECT_EQ(index.generator.PrvLine(line), line);
        EXPECT_EQ(pane.LineExtent(line).first, (line - 1) * pane.Picture().LineHeight());
    }
}

TEST_F(PreviewPaneTest, MovesTheCurrentEntryLineByLineAndPageByPage)
{
    Open();
    Centre("Topic 001");
    using M = PreviewPane::Movement;
    struct Step
    {
        M move;
        const char *current;
        int line;
        const char *first;
    };
    const Step steps[] = {
        { M::Next, "Topic 002", 2, "Topic 001" },
        { M::NextPage, "Topic 006", 8, "Topic 001" },
        // The next line is below the window: it scrolls by as much as the last line takes.
        { M::Next, "alpha", 8, "Topic 002" },
        { M::Previous, "Topic 006", 7, "Topic 002" },
        { M::PreviousPage, "Topic 002", 1, "Topic 002" },
        { M::PreviousPage, "Topic 001", 1, "Topic 001" },
        { M::Previous, "Topic 001", 1, "Topic 001" },
        // The bottom of the index is a window from its last record.
        { M::Last, "beta", 2, "Topic 060" },
        { M::Next, "beta", 2, "Topic 060" },
        { M::PreviousPage, "Topic 060", 1, "Topic 060" },
        { M::PreviousPage, "Topic 056", 1, "Topic 056" },
        { M::Previous, "Topic 055", 1, "Topic 055" },
        { M::First, "Topic 001", 1, "Topic 001" },
        { M::NextPage, "Topic 006", 8, "Topic 001" },
        { M::NextPage, "alpha", 8, "Topic 005" },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(QStringLiteral("%1 to %2")
                         .arg(int(step.move))
                         .arg(QString::fromUtf8(step.current))
                         .toStdString());
        // NewCurrent is checked only after the loop, so it shows that the final move set it.
        pane.ClearNewCurrent();
        pane.Move(step.move);
        EXPECT_EQ(CurrentHeading(), QString::fromUtf8(step.current));
        EXPECT_EQ(pane.CurIdx(), step.line);
        EXPECT_EQ(Heading(1), QString::fromUtf8(step.first));
        // The current record always matches the generator's record on the current line.
        EXPECT_EQ(pane.CurRec(), index.generator.PrvRecord(pane.CurIdx()));
    }
    EXPECT_TRUE(pane.NewCurrent());
    EXPECT_TRUE(index.ui.messages.isEmpty());
}

TEST_F(PreviewPaneTest, ScrollingLeavesTheCurrentEntryWhereItIs)
{
    Open();
    Centre("Topic 010");
    const qint32 current = pane.CurRec();
    using S = PreviewPane::Scrolling;
    struct Step
    {
        S scroll;
        const char *first;
        int currentLine; // 0 while scrolled away from it
    };
    const Step steps[] = {
        { S::LineForward, "alpha", 3 },
        { S::PageForward, "Topic 013", 0 },
        { S::LineBack, "beta", 0 },
        { S::PageBack, "Topic 008", 5 },
        { S::LineBack, "Topic 007", 6 },
        { S::Top, "Topic 001", 0 },
        { S::Bottom, "Topic 060", 0 },
        { S::PageBack, "Topic 056", 0 },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(int(step.scroll));
        pane.Scroll(step.scroll);
        EXPECT_EQ(Heading(1), QString::fromUtf8(step.first));
        EXPECT_EQ(pane.CurIdx(), step.currentLine);
        EXPECT_EQ(pane.CurRec(), current);
        EXPECT_FALSE(pane.NewCurrent());
    }
    // A move first brings the current entry back, at the top.
    pane.Move(PreviewPane::Movement::Next);
    EXPECT_EQ(Heading(1), QStringLiteral("Topic 010"));
    EXPECT_EQ(CurrentHeading(), QStringLiteral("Topic 011"));
    EXPECT_EQ(pane.CurIdx(), 2);
}

// In plain mode the bar rests at 4 in the range 1 to 7. One step either way is a line, two steps a
// page, and 1 or 7 go to the top or bottom. Resting at an end, the same offsets still scroll into
// the index. In proportional mode one or two steps from rest map the same way. From 10, 0 means
// Top but from 1 it is one line back, and a larger change is a Jump.
TEST(PreviewScrollPositions, ValuesAskForScrollsFromTheRestingOne)
{
    using A = PreviewScrollPositions::Action;
    struct Case
    {
        bool proportional;
        int resting;
        int value;
        A action;
    };
    const Case cases[] = {
        { false, 4, 5, A::LineForward },
        { false, 4, 6, A::PageForward },
        { false, 4, 3, A::LineBack },
        { false, 4, 2, A::PageBack },
        { false, 4, 1, A::Top },
        { false, 4, 7, A::Bottom },
        { false, 4, 4, A::None },
        // From either end the bar scrolls on into the index.
        { false, 1, 2, A::LineForward },
        { false, 1, 3, A::PageForward },
        { false, 7, 6, A::LineBack },
        { false, 7, 5, A::PageBack },
        { true, 10, 11, A::LineForward },
        { true, 10, 12, A::PageForward },
        { true, 10, 9, A::LineBack },
        { true, 10, 8, A::PageBack },
        { true, 10, 0, A::Top },
        { true, 1, 0, A::LineBack },
        { true, 10, 40, A::Jump },
        { true, 10, 10, A::None },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PreviewScrollPositions::ActionFor(c.proportional, c.resting, c.value), c.action)
            << c.proportional << " " << c.resting << " -> " << c.value;
    }
}

TEST_F(PreviewPaneTest, TheScrollBarScrollsAndComesBackToRest)
{
    for (const bool proportional : { false, true }) {
        SCOPED_TRACE(proportional);
        settings.AbsolutePositioning = proportional;
        Open();
        Centre("Topic 001");
        QScrollBar &bar = *pane.verticalScrollBar();
        if (!proportional) {
            // Plain mode: at the top of the index the bar rests at 1. After each scroll it returns
            // to 4, or to 7 at the bottom, where 5 means a page back.
            EXPECT_EQ(bar.maximum(), 7);
            EXPECT_EQ(bar.value(), 1);
            bar.setValue(2);
            EXPECT_EQ(Heading(1), QStringLiteral("Topic 002"));
            EXPECT_EQ(bar.value(), 4);
            bar.setValue(7);
            EXPECT_EQ(Heading(1), QStringLiteral("Topic 060"));
            EXPECT_EQ(bar.value(), 7);
            bar.setValue(5);
            EXPECT_EQ(Heading(1), QStringLiteral("Topic 056"));
            continue;
        }
        // Proportional mode has one position per record, counted from 0. Paging forward from Topic
        // 001 leaves the bar at Topic 006's position, 7. That follows Topic 001 to 005 and Topic
        // 003's two subheadings.
        EXPECT_EQ(bar.maximum(), index.records.RecordCount() - 1);
        EXPECT_EQ(bar.value(), 0);
        bar.setValue(2);
        EXPECT_EQ(Heading(1), QStringLiteral("Topic 006"));
        EXPECT_EQ(bar.value(), 7);
        bar.setValue(50);
        // Moving the records to position 50 lets its record be compared with the first shown
        // line's.
        index.records.SetAbsolutePosition(50);
        EXPECT_EQ(pane.LineEntry(1).Record, index.records.Record());
        EXPECT_EQ(bar.value(), 50);
        // A turn of the wheel moves the bar by the lines the system scrolls.
        QWheelEvent wheel(QPointF(5, 5), pane.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pane.viewport(), &wheel);
        index.records.SetAbsolutePosition(50 + QApplication::wheelScrollLines());
        EXPECT_EQ(pane.LineEntry(1).Record, index.records.Record());
    }
}

TEST_F(PreviewPaneTest, ClicksAndShortcutsTakeTheGridToTheLinesRecord)
{
    settings.PreviewShortcuts = true;
    Open();
    Centre("Topic 010");
    QTest::mousePress(pane.viewport(), Qt::LeftButton, {}, QPoint(20, int(MiddleOf(3))));
    EXPECT_EQ(pane.KeyDown(Qt::Key_1, Qt::ControlModifier), true);
    EXPECT_EQ(pane.KeyDown(Qt::Key_9, Qt::ControlModifier), true);
    pane.GotoPreviewShortcut(Capacity);
    EXPECT_EQ(listener.gotoRecords,
        (QList<qint32> {
            pane.LineEntry(3).Record, pane.LineEntry(2).Record, pane.LineEntry(8).Record }));

    // Below the last line, and past the shown lines, nothing happens.
    listener.gotoRecords.clear();
    pane.Scroll(PreviewPane::Scrolling::Bottom);
    ASSERT_EQ(pane.LineCount(), 2);
    QTest::mousePress(pane.viewport(), Qt::LeftButton, {}, QPoint(20, int(MiddleOf(2)) + 20));
    pane.GotoPreviewShortcut(3);
    EXPECT_TRUE(listener.gotoRecords.isEmpty());

    // With the grid refusing the record, the click and the shortcut each produce one message, in
    // that order.
    listener.viewHoldsRecords = false;
    QTest::mousePress(pane.viewport(), Qt::LeftButton, {}, QPoint(20, int(MiddleOf(1))));
    pane.GotoPreviewShortcut(2);
    ASSERT_EQ(index.ui.messages.size(), 2);
    EXPECT_EQ(
        index.ui.messages[0].text, QStringLiteral("TAV Index cannot locate the selected entry."));
    EXPECT_EQ(
        index.ui.messages[1].text, QStringLiteral("TAV Index could not locate the desired entry."));
    EXPECT_EQ(index.ui.messages[1].title, QStringLiteral("Notice"));
}

TEST_F(PreviewPaneTest, DigitsAreShortcutsOnlyWhileShown)
{
    Open();
    Centre("Topic 010");
    EXPECT_FALSE(pane.KeyDown(Qt::Key_2, Qt::ControlModifier));
    EXPECT_TRUE(pane.KeyDown(Qt::Key_5, Qt::ControlModifier));
    EXPECT_EQ(listener.gotoRecords, QList<qint32> { pane.LineEntry(6).Record });
}

TEST_F(PreviewPaneTest, KeysMoveAndScrollAndTheGridFollowsWhenTheyAreLetGo)
{
    Open();
    Centre("Topic 010");
    // Each Ctrl+Alt move commits the grid first, so two moves give two commits. GotoRecord waits
    // until the Alt key is released.
    const Qt::KeyboardModifiers moving = Qt::ControlModifier | Qt::AltModifier;
    EXPECT_TRUE(pane.KeyDown(Qt::Key_Down, moving));
    EXPECT_TRUE(pane.KeyDown(Qt::Key_Down, moving));
    EXPECT_EQ(CurrentHeading(), QStringLiteral("Topic 012"));
    EXPECT_EQ(listener.commits, 2);
    EXPECT_TRUE(pane.KeyDown(Qt::Key_Home, moving | Qt::ShiftModifier));
    EXPECT_EQ(Heading(1), QStringLiteral("Topic 001"));
    EXPECT_TRUE(listener.gotoRecords.isEmpty());
    QTest::keyRelease(&pane, Qt::Key_Alt, Qt::ControlModifier);
    EXPECT_EQ(listener.gotoRecords, QList<qint32> { pane.CurRec() });
    EXPECT_FALSE(pane.NewCurrent());
    // After the release, neither a Control key-up nor a Ctrl+Down without Alt is taken by the
    // pane.
    EXPECT_FALSE(pane.KeyUp(Qt::Key_Control));
    EXPECT_FALSE(pane.KeyDown(Qt::Key_Down, Qt::ControlModifier));
}

TEST_F(PreviewPaneTest, TheGroupMenuGroupsOnTheMainHeadingUnderThePointer)
{
    Open();
    Centre("Topic 010");
    QStringList captions;
    // Stands in for the real popup: it records the captions and chooses the first action, as if
    // the user picked it.
    pane.SetMenuRunner([&](QMenu &menu, const QPoint &) {
        for (QAction *action : menu.actions())
            captions.append(action->text());
        return menu.actions().value(0);
    });
    const auto rightClick = [&](double y) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, int(y)), QPoint(20, int(y)));
        QApplication::sendEvent(pane.viewport(), &event);
    };
    ASSERT_EQ(Heading(3), QStringLiteral("beta"));
    rightClick(MiddleOf(3));
    EXPECT_EQ(captions, QStringList { QStringLiteral("&Group") });
    EXPECT_EQ(listener.groupedOn, QStringList { QStringLiteral("Topic 009") });
    EXPECT_EQ(listener.commits, 1);

    // Once the view is grouped, a right click adds no captions and groups nothing.
    listener.grouped = true;
    rightClick(MiddleOf(1));
    EXPECT_EQ(captions.size(), 1);
    EXPECT_EQ(listener.groupedOn.size(), 1);
}

TEST_F(PreviewPaneTest, RefreshesOnceAQuarterSecondAfterTheLastChange)
{
    Open();
    Centre("Topic 010");
    // Three changes a tenth of a second apart, the last with a record the preview has not seen
    // yet. Every change puts the refresh off, so no refresh comes sooner than the interval
    // after a change (a busy machine makes timers late, never early; coarse ones may fire 5%
    // early), and the last refresh follows the last change.
    QElapsedTimer clock;
    clock.start();
    listener.clock = &clock;
    QList<qint64> changes;
    const auto change = [&] {
        pane.PreviewChanged();
        changes.append(clock.elapsed());
    };
    change();
    QTimer::singleShot(100, &pane, change);
    QTimer::singleShot(200, &pane, [&] {
        index.Add({ { "Topic 000", "", "", "7" } });
        pane.SetHeadings(QStringLiteral("Topic 000"), QString(), QString(), QString());
        change();
    });
    // qWaitFor runs the event loop, so the single shots and the pane's timer can fire.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() == 3 && !pane.TimerActive(); }, 5000));
    ASSERT_FALSE(listener.refreshedAt.isEmpty());
    EXPECT_GE(listener.refreshedAt.last(), changes.last());
    for (const qint64 refreshed : std::as_const(listener.refreshedAt)) {
        // Searches from the end for the latest change at or before each refresh.
        const auto before = std::find_if(changes.rbegin(), changes.rend(),
            [refreshed](qint64 changed) { return changed <= refreshed; });
        ASSERT_NE(before, changes.rend());
        // The 95 percent allowance covers coarse timers. With a 250 ms interval, a refresh 237 ms
        // after its change would still pass.
        EXPECT_GE(refreshed - *before, PreviewPane::RefreshInterval * 95 / 100);
    }
    // Topic 000 becomes current because SetHeadings named it before the refresh reopened the
    // records.
    EXPECT_EQ(CurrentHeading(), QStringLiteral("Topic 000"));

    // A refresh due while drawing is suspended comes when it is resumed.
    pane.DisablePreview();
    pane.SetHeadings(QStringLiteral("Topic 040"), QString(), QString(), QString());
    pane.StartTimer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pane.TimerActive(); }, 5000));
    EXPECT_EQ(CurrentHeading(), QStringLiteral("Topic 000"));
    pane.EnablePreview();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return CurrentHeading() == QStringLiteral("Topic 040"); }, 2000));
}

TEST(PreviewPaneEdges, IndexesWithoutHeadingLinesShowWhatTheyHaveAndNeverFail)
{
    struct Case
    {
        const char *name;
        std::vector<PreviewRecord> records;
        bool ownLines; // cross-references on lines of their own
        int lines;
    };
    // Blank records give no lines. The two cross-references give two lines inline, or four when
    // each reference takes its own line under its heading.
    const Case cases[] = {
        { "empty", {}, false, 0 },
        { "blank records", { { "", "", "", "3" }, { "", "", "", "" } }, false, 0 },
        { "cross-references only",
            { { "apple", "", "", "see fruit" }, { "pear", "", "", "see also fruit" } }, false, 2 },
        { "cross-references on lines of their own",
            { { "apple", "", "", "see fruit" }, { "pear", "", "", "see also fruit" } }, true, 4 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PreviewTestIndex index;
        if (c.ownLines) {
            for (XrefStyle &xrefs : index.style.Xrefs)
                xrefs.See.Placement = xrefs.SeeAlso.Placement = XrefTop;
        }
        index.Add(c.records);
        index.Open();
        FakePreviewListener listener;
        listener.records = &index.records;
        PreviewPane pane;
        pane.Initialize(listener, index.ui);
        // Choosing the first action lets a right click act without a real popup.
        pane.SetMenuRunner([](QMenu &menu, const QPoint &) { return menu.actions().value(0); });
        pane.SetUp(index.generator, index.style, ProgramSettings());
        pane.show();
        pane.resize(300, 150);

        pane.DisplayTopic(PreviewPane::TypedHeadings, QStringLiteral("pear"));
        EXPECT_EQ(pane.LineCount(), c.lines);
        for (const auto movement : { PreviewPane::Movement::Next, PreviewPane::Movement::Previous,
                 PreviewPane::Movement::NextPage, PreviewPane::Movement::PreviousPage,
                 PreviewPane::Movement::Last, PreviewPane::Movement::First })
            pane.Move(movement);
        // Covers every Scrolling value from 0 through Jump.
        for (int scroll = 0; scroll <= int(PreviewPane::Scrolling::Jump); ++scroll)
            pane.Scroll(PreviewPane::Scrolling(scroll), 1);
        pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
        QTest::mousePress(pane.viewport(), Qt::LeftButton, {}, QPoint(20, 5));
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(20, 5), QPoint(20, 5));
        QApplication::sendEvent(pane.viewport(), &menu);
        pane.DisplayTopic(PreviewPane::FirstLineHeadings);
        pane.DisplayTopic(PreviewPane::RedrawOnly);
        pane.DisplayTopic(PreviewPane::TypedHeadings, QStringLiteral("apple"));
        EXPECT_EQ(pane.LineCount(), c.lines);
        // A current line exists exactly when there are lines.
        EXPECT_EQ(pane.CurIdx() > 0, c.lines > 0);
        pane.Reset();
        // Reset empties the pane whatever it showed.
        EXPECT_EQ(pane.LineCount(), 0);
        EXPECT_TRUE(index.ui.messages.isEmpty());
    }
}
