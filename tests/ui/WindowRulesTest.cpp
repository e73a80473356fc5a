// The main window's rules that need no window: pane sizes, window placement, the start-up
// request, file filters, deferred commands, status texts and the record-count notice.

#include "shell/ProgramSettings.h"
#include "support/RecordingInteraction.h"
#include "ui/common/FileDialogFilter.h"
#include "ui/window/DeferredCommands.h"
#include "ui/window/PaneLayout.h"
#include "ui/window/RecordCountNotice.h"
#include "ui/window/StartupRequest.h"
#include "ui/window/StatusTexts.h"
#include "ui/window/WindowPlacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

TEST(PaneLayoutTest, PreviewShowsWholeLinesAndTheGridTakesTheRest)
{
    // Usable height 400 - 4 = 396; (396 - 2) * 50 / 100 = 197, nearest whole 14-pixel lines 196.
    const PaneLayout layout = PaneLayout::Compute(QSize(600, 400), 5, 16, 14, 50);
    // The width is 600 − 4 − 16 = 580, leaving room for the scroll bar on the right.
    EXPECT_EQ(layout.preview, QRect(2, 2, 580, 196));
    EXPECT_EQ(layout.previewScrollBar, QRect(582, 2, 16, 196));
    // The splitter sits right under the preview at 2 + 196 = 198 and spans the full inner width.
    EXPECT_EQ(layout.splitter, QRect(2, 198, 596, 5));
    // The grid gets what is left: 396 − 196 − 5 = 195.
    EXPECT_EQ(layout.grid, QRect(2, 203, 596, 396 - 196 - 5));

    // The two preview toggles' shares; and a share that would leave no room is cut back.
    EXPECT_EQ(PaneLayout::Compute(QSize(600, 400), 5, 16, 14, 15).preview.height(), 56);
    // 394 * 15 / 100 = 59 rounds to 4 lines, which is 56. 394 * 80 / 100 = 315 is 22.5 lines and
    // goes up to 23 lines, which is 322.
    EXPECT_EQ(PaneLayout::Compute(QSize(600, 400), 5, 16, 14, 80).preview.height(), 322);
    // Only 16 pixels are usable here, so the panes together must fit in 16 and the grid must not
    // go negative.
    const PaneLayout tiny = PaneLayout::Compute(QSize(100, 20), 5, 16, 14, 85);
    EXPECT_LE(tiny.preview.height() + tiny.splitter.height() + tiny.grid.height(), 16);
    EXPECT_GE(tiny.grid.height(), 0);
}

TEST(PaneLayoutTest, DraggedSplitterStaysBetweenTenAndEightyFivePercent)
{
    // A splitter position is turned into a percentage of the height. Positions that give too small
    // or too large a share are clamped to 10 and 85.
    EXPECT_EQ(PaneLayout::ShareAt(200, 404), 50);
    EXPECT_EQ(PaneLayout::ShareAt(0, 404), 10);
    EXPECT_EQ(PaneLayout::ShareAt(400, 404), 85);
}

TEST(WindowPlacementTest, SmallOrOffScreenWindowsAreCorrected)
{
    const double dpi = 96; // 15 twips to the pixel
    struct Case
    {
        QRect stored;
        QRect corrected;
    };
    const QList<Case> cases {
        { { 10, 20, 800, 600 }, { 10, 20, 800, 600 } },
        // 4000 by 5000 twips is 267 by 333 pixels.
        { { 10, 20, 100, 100 }, { 10, 20, 267, 333 } },
        { { -30, -5, 800, 600 }, { 0, 0, 800, 600 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowPlacement::Corrected(c.stored, dpi), c.corrected) << c.stored.x();

    ProgramSettings settings;
    // Store converts pixels to twips at 15 per pixel: 100 becomes 1500, 50 becomes 750, and 800
    // becomes 12000.
    WindowPlacement::Store(settings, WindowPlacement::Normal, { 100, 50, 800, 600 }, dpi);
    EXPECT_EQ(settings.WindowLeft, 1500);
    EXPECT_EQ(settings.WindowTop, 750);
    EXPECT_EQ(settings.WindowWidth, 12000);
    EXPECT_EQ(settings.WindowState, 0);
    // Reading the stored frame back gives the original pixel rectangle.
    EXPECT_EQ(WindowPlacement::StoredFrame(settings, dpi), QRect(100, 50, 800, 600));
    // A maximised window records state 2 but leaves the stored frame alone.
    WindowPlacement::Store(settings, WindowPlacement::Maximized, { 0, 0, 1, 1 }, dpi);
    EXPECT_EQ(settings.WindowState, 2);
    EXPECT_EQ(settings.WindowWidth, 12000) << "a maximised window keeps the normal frame";
    WindowPlacement::Store(settings, WindowPlacement::Minimized, { 0, 0, 1, 1 }, dpi);
    EXPECT_EQ(settings.WindowState, 2) << "a minimised window changes nothing";
}

TEST(StartupRequestTest, CommandLineAndLastIndex)
{
    // The last index must exist on disk to be reopened, so an empty file is created in a temporary
    // directory.
    QTemporaryDir dir;
    const QString last = dir.filePath(u"last.tvx"_s);
    QFile(last).open(QIODevice::WriteOnly);
    ProgramSettings settings;
    settings.RecentFiles[0] = last;

    struct Case
    {
        QStringList arguments;
        bool otherCopy;
        bool autoLoad;
        bool newIndex;
        QString path;
    };
    // The cases are: "/n" asks for a new index; a quoted path split across two arguments is
    // rejoined with a space and its quotes dropped; no arguments reopen the last index; another
    // running copy, or auto-load turned off, gives nothing to open.
    const QList<Case> cases {
        { { u"/n"_s }, false, true, true, {} },
        { { u"\"/tmp/my"_s, u"book.tvx\""_s }, false, true, false, u"/tmp/my book.tvx"_s },
        { {}, false, true, false, last },
        { {}, true, true, false, {} },
        { {}, false, false, false, {} },
    };
    for (const Case &c : cases) {
        settings.AutoLoadLastIndex = c.autoLoad;
        const StartupRequest request = StartupRequest::Resolve(c.arguments, settings, c.otherCopy);
        EXPECT_EQ(request.newIndex, c.newIndex) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(request.openPath, c.path) << c.arguments.join(u' ').toStdString();
    }
    // A last index that no longer exists yields an empty request.
    settings.RecentFiles[0] = dir.filePath(u"gone.tvx"_s);
    EXPECT_TRUE(StartupRequest::Resolve({}, settings, false).IsEmpty()) << "missing file";

    // Handed to another copy, a relative path is made absolute first.
    StartupRequest relative;
    relative.openPath = u"book.tvx"_s;
    EXPECT_EQ(relative.HandOffText(), QDir::current().absoluteFilePath(u"book.tvx"_s));
    EXPECT_EQ(StartupRequest::FromCommandLine({ u"/n"_s }).HandOffText(), u"/n"_s);
    EXPECT_EQ(StartupRequest().HandOffText(), QString());
}

TEST(FileDialogFilterTest, PairsBecomeQtFilters)
{
    // Each "description|patterns" pair becomes one Qt filter, with semicolons turned into spaces.
    // A description that already ends in its parenthesised patterns is not given a second copy,
    // only a space before the parenthesis where one is missing.
    EXPECT_EQ(FileDialogFilter::ToQt(u"TAV Index 6.0 (*.tvx)|*.tvx"_s),
        QStringList { u"TAV Index 6.0 (*.tvx)"_s });
    EXPECT_EQ(FileDialogFilter::ToQt(u"TAV Index v6.0 [v5.x, v4.0](*.tvx;*.mdb)|*.tvx;*.mdb"_s),
        QStringList { u"TAV Index v6.0 [v5.x, v4.0] (*.tvx *.mdb)"_s });
    EXPECT_EQ(FileDialogFilter::ToQt(u"Snapshots|*.snp|All files|*.*"_s),
        (QStringList { u"Snapshots (*.snp)"_s, u"All files (*.*)"_s }));
    EXPECT_TRUE(FileDialogFilter::ToQt(QString()).isEmpty());
}

TEST(DeferredCommandsTest, CommandsRunLaterOnceEachWithTheirArgument)
{
    DeferredCommands commands;
    QStringList ran;
    // A post's text is split at its first colon into name and argument, so the later colon stays
    // in "/tmp/a:b.tvx".
    commands.Register(u"r"_s, [&ran](const QString &) { ran.append(u"r"_s); });
    commands.Register(u"o"_s, [&ran, &commands](const QString &argument) {
        ran.append(u"o "_s + argument);
        commands.Post(u"r"_s);
    });
    // Two posts of "r" before a run give a single run, and an unregistered name is ignored.
    commands.Post(u"r"_s);
    commands.Post(u"r"_s);
    commands.Post(u"o:/tmp/a:b.tvx"_s);
    commands.Post(u"unknown"_s);
    EXPECT_TRUE(ran.isEmpty()) << "not inside the handler that posted";
    // The first turn of the event loop runs "r" once and then "o". The "r" that "o" posts waits
    // for the next turn, making three runs in all.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList { u"r"_s, u"o /tmp/a:b.tvx"_s }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), 3) << "posted while running: gets a turn of its own";
}

TEST(StatusTextsTest, BoxesDescribeTheView)
{
    // With the second argument false, only the sort method is filled in; the view mode and record
    // count are empty.
    const StatusTexts closed = StatusTexts::For(2, false, 1, true, true, 12);
    EXPECT_EQ(closed.sortMethod, u"Word by Word (ISO)"_s);
    EXPECT_EQ(closed.viewMode, QString());
    EXPECT_EQ(closed.recordCount, QString());
    const StatusTexts grouped = StatusTexts::For(3, true, 2, true, true, 12);
    EXPECT_EQ(grouped.sortMethod, u"Letter by Letter (CMS)"_s);
    EXPECT_EQ(grouped.viewMode, u"(Page Ordered)"_s);
    EXPECT_EQ(grouped.recordCount, u"12"_s);
    // The filter text starts with a space, and it is empty when both filter flags are off.
    EXPECT_EQ(grouped.filter, u" Filtered"_s);
    EXPECT_EQ(StatusTexts::For(4, true, 1, false, false, 0).viewMode, u"Sorted"_s);
    EXPECT_EQ(StatusTexts::For(0, true, 0, false, false, 0).filter, QString());
}

TEST(RecordCountNoticeTest, ShownOnceAboveTheLimitAndProportionalScrollingGoesOff)
{
    ProgramSettings settings;
    // The recording interaction keeps messages instead of showing them, so the test can count and
    // read them.
    test::RecordingInteraction ui;
    // 32000 is not over the limit; 32001 is. Crossing the limit shows the notice, returns true and
    // turns absolute positioning off.
    EXPECT_FALSE(RecordCountNotice::Check(32000, settings, ui));
    EXPECT_TRUE(RecordCountNotice::Check(32001, settings, ui));
    EXPECT_FALSE(settings.AbsolutePositioning);
    // A later, higher count returns false and adds no message, so the notice appears only once.
    EXPECT_FALSE(RecordCountNotice::Check(40000, settings, ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].title, u"Notice"_s);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        u"The number of records in your index has exceeded 32000."_s));
}

} // namespace

} // namespace tav
