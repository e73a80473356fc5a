// The main window over the real file commands: what can be chosen before and after an index
// is opened, the caption, what happens at start-up, and the toolbars, status bar and help.

#include "MainWindowFixture.h"

#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettingsFile.h"
#include "shell/WordProcessorLaunch.h"
#include "storage/AcronymData.h"
#include "storage/IndexData.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GeneratedFileNotice.h"
#include "ui/window/GridPane.h"
#include "ui/window/HelpWindow.h"
#include "ui/window/MainActions.h"
#include "ui/window/MainStatusBar.h"
#include "ui/window/ToolbarArea.h"
#include "ui/window/ToolbarGrip.h"
#include "ui/window/WindowCaption.h"
#include "ui/window/WorkingArea.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

// Uses the fixture as it is; the tests below differ only in what they start with.
class MainWindowTest : public MainWindowFixture
{
};

// One row of the table below: a command and whether its action should be enabled with no index
// open and with one open.
struct Availability
{
    Command command;
    bool closed; // enabled while no index is open
    bool open; // enabled while one is
};

TEST_F(MainWindowTest, CommandsFollowTheOpenIndex)
{
    const QString path = MakeIndex(u"book.tvx"_s, { u"apple"_s, u"pear"_s });
    Start();
    // The same table is checked with no index, with one open and after Close, so closing must
    // restore every closed-state setting.
    const QList<Availability> table {
        { Command::New, true, true },
        { Command::Open, true, true },
        { Command::Close, false, true },
        { Command::Save, false, true },
        { Command::SaveAs, false, true },
        { Command::Backup, false, true },
        { Command::Compact, false, true },
        { Command::Snapshot, false, true },
        { Command::Revert, false, true },
        { Command::DeleteFile, true, true },
        { Command::MergeFile, true, true },
        { Command::RenameFile, true, true },
        { Command::RepairFile, true, true },
        { Command::RestoreFile, true, true },
        { Command::Exit, true, true },
        { Command::Generate, false, true },
        { Command::ShowToolbar, false, true },
        { Command::ShowSortbar, false, true },
        { Command::EqualColumnWidths, false, true },
        { Command::RecordNumbers, false, true },
        { Command::SubheadingLevels0, false, true },
        { Command::Sorted, false, true },
        { Command::Resort, false, true },
        { Command::GotoRecord, false, true },
        { Command::HelpContents, true, true },
        { Command::ContextHelp, true, true },
        { Command::About, true, true },
        { Command::SelectAll, false, true },
        // Present, but not part of this build: never enabled.
        { Command::ProgramOptions, false, false },
        // Built.
        { Command::Import, true, true },
        { Command::Export, false, true },
        { Command::PrintDraft, false, true },
        { Command::PrintSetup, true, true },
        { Command::ExportIndexOptions, false, true },
        { Command::ImportIndexOptions, false, true },
        { Command::IndexOptions, false, true },
        { Command::Cut, false, true },
        { Command::CollectPages, false, true },
        { Command::Bold, false, true },
        { Command::CharacterMap, false, true },
        { Command::EditPrint, false, true },
        { Command::TipOfTheDay, false, true },
        { Command::DefineGroups, false, true },
        // A named group is offered once it has a name.
        { Command::NamedGroup1, false, false },
    };
    // The streamed text names the action whose state is wrong.
    for (const Availability &row : table)
        EXPECT_EQ(Action(row.command)->isEnabled(), row.closed)
            << "closed: " << Action(row.command)->text().toStdString();

    ASSERT_TRUE(window->Files().OpenIndex(path, false));
    for (const Availability &row : table)
        EXPECT_EQ(Action(row.command)->isEnabled(), row.open)
            << "open: " << Action(row.command)->text().toStdString();

    Action(Command::Close)->trigger();
    EXPECT_FALSE(window->Session().IsOpen());
    for (const Availability &row : table)
        EXPECT_EQ(Action(row.command)->isEnabled(), row.closed)
            << "closed again: " << Action(row.command)->text().toStdString();
}

TEST_F(MainWindowTest, CaptionNamesTheOpenIndex)
{
    // With no path the caption is the program name alone; with a path only the file name is added,
    // after " - ".
    EXPECT_EQ(WindowCaption::For(QString()), u"TAV Index Professional"_s);
    EXPECT_EQ(
        WindowCaption::For(u"/home/a/My Book.tvx"_s), u"TAV Index Professional - My Book.tvx"_s);

    const QString path = MakeIndex(u"book.tvx"_s, { u"apple"_s });
    Start();
    EXPECT_EQ(window->windowTitle(), u"TAV Index Professional"_s);
    window->Files().OpenIndex(path, false);
    EXPECT_EQ(window->windowTitle(), u"TAV Index Professional - book.tvx"_s);
    window->Files().CloseIndex();
    EXPECT_EQ(window->windowTitle(), u"TAV Index Professional"_s);
}

TEST_F(MainWindowTest, NewIndexFromTheCommandLineOnceShown)
{
    // An existing Untitled1.tvx makes /n choose the next free name, Untitled2.tvx.
    QFile(IndexesFolder() + u"Untitled1.tvx"_s).open(QIODevice::WriteOnly);
    Start({ u"/n"_s });
    ASSERT_TRUE(window->Session().IsOpen());
    EXPECT_EQ(window->Session().Path(),
        QFileInfo(IndexesFolder() + u"Untitled2.tvx"_s).absoluteFilePath());
}

TEST_F(MainWindowTest, QuotedPathFromTheCommandLineIsOpened)
{
    const QString path = MakeIndex(u"my book.tvx"_s, { u"apple"_s });
    // The path's first space splits it into two arguments, the first starting and the second
    // ending with a quote; the window must join them back into one path.
    Start({ u"\""_s + path.section(u' ', 0, 0), path.section(u' ', 1) + u"\""_s });
    ASSERT_TRUE(window->Session().IsOpen());
    EXPECT_EQ(window->Session().Path(), QFileInfo(path).absoluteFilePath());
}

TEST_F(MainWindowTest, LastIndexIsReopenedOnlyWhenItMay)
{
    const QString path = MakeIndex(u"book.tvx"_s, { u"apple"_s });
    // The first recent file is reopened at start.
    ChangeSettings([&path](ProgramSettings &settings) { settings.RecentFiles[0] = path; });
    Start();
    EXPECT_TRUE(window->Session().IsOpen()) << "reopened";
    Close();

    // The second argument starts the window as another running copy, which does not reopen the
    // last index.
    Start({}, true);
    EXPECT_FALSE(window->Session().IsOpen()) << "another copy runs";
    Close();

    // With the option off nothing is reopened.
    ChangeSettings([](ProgramSettings &settings) { settings.AutoLoadLastIndex = false; });
    Start();
    EXPECT_FALSE(window->Session().IsOpen()) << "option off";
    Close();

    ChangeSettings([](ProgramSettings &settings) {
        settings.AutoLoadLastIndex = true;
        // A recent file that no longer exists is skipped without any message.
        settings.RecentFiles[0] = settings.IndexesFolder + u"gone.tvx"_s;
    });
    responder.messages.clear();
    Start();
    EXPECT_FALSE(window->Session().IsOpen()) << "file missing";
    EXPECT_TRUE(responder.messages.isEmpty()) << responder.messages.join(u'\n').toStdString();
}

TEST_F(MainWindowTest, SecondCopyCascadesItsWindowAndKeepsThePlace)
{
    ChangeSettings([](ProgramSettings &settings) {
        settings.WindowLeft = 1500; // 100 pixels at 96 dots per inch
        settings.WindowTop = 750;
    });
    // The second copy sits 10 pixels right and down of the stored place: 1500 and 750 at 15 units
    // a pixel are 100 and 50, giving (110, 60), and the stored values grow by 150 units, the same
    // 10 pixels.
    Start({}, true);
    EXPECT_EQ(window->pos(), QPoint(110, 60));
    EXPECT_EQ(window->Settings().WindowLeft, 1650);
    EXPECT_EQ(window->Settings().WindowTop, 900);
}

TEST_F(MainWindowTest, RequestHandedOverByALaterStartIsCarriedOut)
{
    const QString first = MakeIndex(u"first.tvx"_s, { u"apple"_s });
    const QString second = MakeIndex(u"second.tvx"_s, { u"pear"_s });
    Start({ first });
    responder.messages.clear();
    // "o:" asks the window to open a path; naming the index already open shows it without a
    // refusal message.
    window->PostCommand(u"o:"_s + QFileInfo(first).absoluteFilePath());
    Settle();
    EXPECT_TRUE(responder.messages.isEmpty()) << "the open index is only shown, not refused";
    window->PostCommand(u"o:"_s + second);
    Settle();
    EXPECT_EQ(window->Session().Path(), QFileInfo(second).absoluteFilePath());
    // "o:/n" makes a new index, as /n does on the command line; none exists yet, so it is
    // Untitled1.
    window->PostCommand(u"o:/n"_s);
    Settle();
    EXPECT_EQ(QFileInfo(window->Session().Path()).fileName(), u"Untitled1.tvx"_s);
}

TEST_F(MainWindowTest, ClosingSavesTheWindowAndTheRecentFiles)
{
    const QString path = MakeIndex(u"book.tvx"_s, { u"apple"_s });
    Start();
    window->Files().OpenIndex(path, false);
    // The size set here must be written when the window closes, since the next Start reads it
    // back.
    window->resize(900, 700);
    Settle();
    Close();
    Start();
    EXPECT_EQ(window->Settings().RecentFiles[0], QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(window->size(), QSize(900, 700));
    EXPECT_TRUE(window->Session().IsOpen()) << "the last index comes back";
}

TEST_F(MainWindowTest, RecentFilesAreWrittenWhenAnIndexOpensSoACrashKeepsThem)
{
    const QString path = MakeIndex(u"kept.tvx"_s, { u"apple"_s });
    Start({ path });
    ASSERT_TRUE(window->Session().IsOpen());
    // Read as the next start would after a crash, with the window still open.
    test::RecordingInteraction ui;
    ProgramSettings settings;
    // A fresh loader reads the settings file while the first window is still open, as a start
    // after a crash would.
    ProgramSettingsFile(folders.SettingsFilePath(), ui).LoadProgramSettings(settings, true);
    EXPECT_EQ(settings.RecentFiles[0], QFileInfo(path).absoluteFilePath());
}

TEST_F(MainWindowTest, RecentFilesAppearInTheFileMenu)
{
    const QString first = MakeIndex(u"first.tvx"_s, { u"apple"_s });
    const QString second = MakeIndex(u"second.tvx"_s, { u"pear"_s });
    ChangeSettings([](ProgramSettings &settings) { settings.AutoLoadLastIndex = false; });
    Start();
    // Fixed slots in the File menu; unused ones are hidden.
    const QList<QAction *> &recent = window->Actions().RecentFileActions();
    EXPECT_FALSE(recent[0]->isVisible());
    window->Files().OpenIndex(first, false);
    window->Files().OpenIndex(second, false);
    window->Files().CloseIndex();
    // Most recently opened first, each caption a mnemonic number and the file name.
    EXPECT_EQ(recent[0]->text(), u"&1 second.tvx"_s);
    EXPECT_EQ(recent[1]->text(), u"&2 first.tvx"_s);
    EXPECT_FALSE(recent[2]->isVisible());
    recent[1]->trigger();
    ASSERT_TRUE(window->Session().IsOpen());
    EXPECT_EQ(window->Session().Path(), QFileInfo(first).absoluteFilePath());
}

TEST_F(MainWindowTest, GenerateWritesTheIndexBesideTheFile)
{
    const QString path = MakeIndex(u"book.tvx"_s, { u"pear"_s, u"apple"_s });
    Start({ path });
    Action(Command::Generate)->trigger();
    // The generated file is named after the index with an RTF extension, in the indexes folder.
    QFile generated(IndexesFolder() + u"book.RTF"_s);
    ASSERT_TRUE(generated.open(QIODevice::ReadOnly))
        << responder.messages.join(u'\n').toStdString();
    const QByteArray text = generated.readAll();
    EXPECT_TRUE(text.startsWith("{\\rtf1"));
    // The text is sorted: apple comes before pear although pear was entered first.
    EXPECT_LT(text.indexOf("apple"), text.indexOf("pear"));

    // The status bar names the file and offers its folder; no word processor is set up.
    GeneratedFileNotice &notice = window->GeneratedNotice();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(QFileInfo(notice.Path()), QFileInfo(generated));
    // With no word processor set up only the folder button is offered.
    EXPECT_FALSE(notice.OpenButton().isVisible());
    EXPECT_TRUE(notice.FolderButton().isVisible());
    Action(Command::Close)->trigger();
    // Closing the index hides the notice.
    EXPECT_FALSE(notice.isVisible());
}

TEST(WordProcessorLaunchTest, TheFileIsOneArgumentWhereTheCommandNamesIt)
{
    using Command = WordProcessorLaunch::Command;
    // A name with spaces and a semicolon must reach the command as one argument, never split.
    const QString file = u"/tmp/my book; rm -rf ~.rtf"_s;
    // Each open string gives the program and argument list: %1 is replaced inside its own
    // argument, quotes group words with spaces, a string without %1 gets the file as its last
    // argument, and a blank string gives no command.
    struct Case
    {
        QString openString;
        std::optional<Command> command;
    } const cases[] = {
        { u"lowriter --norestore %1"_s, Command { u"lowriter"_s, { u"--norestore"_s, file } } },
        { u"\"/opt/Word Processor/wp\" \"--file=%1\" -n"_s,
            Command { u"/opt/Word Processor/wp"_s, { u"--file="_s + file, u"-n"_s } } },
        { u"abiword"_s, Command { u"abiword"_s, { file } } },
        { u"  "_s, std::nullopt },
    };
    for (const Case &c : cases)
        EXPECT_EQ(WordProcessorLaunch::For(c.openString, file), c.command)
            << c.openString.toStdString();
}

TEST_F(MainWindowTest, IndexOptionsTravelThroughATemplate)
{
    const QString source = MakeIndex(u"source.tvx"_s, { u"apple"_s });
    {
        // Adds an acronym to the source index's file; the scope ends the AcronymData before any
        // window opens.
        AcronymData acronyms;
        acronyms.SetDatabaseName(source);
        acronyms.NewEntry(u"UN"_s, u"United Nations"_s);
    }
    const QString target = MakeIndex(u"target.tvx"_s, { u"pear"_s });
    const QString templates = IndexesFolder() + u"Templates/"_s;
    Start({ source });
    // The next file dialog answers with this path.
    responder.files = { templates + u"mine.tpl"_s };
    Action(Command::ExportIndexOptions)->trigger();
    ASSERT_TRUE(QFileInfo::exists(templates + u"mine.tpl"_s));

    // The target has no acronyms yet, so its bar holds only the grip and the New Acronym action.
    window->Files().OpenIndex(target, true);
    EXPECT_EQ(window->Toolbars().Toolbar(ToolbarArea::Bar::Acronyms)->actions().size(), 2)
        << "grip and <New Acronym>";
    // Importing asks a question, answered Yes, and takes the file from the next file dialog.
    responder.answer = QMessageBox::Yes;
    responder.files = { templates + u"mine.tpl"_s };
    Action(Command::ImportIndexOptions)->trigger();
    ASSERT_TRUE(window->Session().IsOpen());
    // The same index stays open after the import.
    EXPECT_EQ(window->Session().Path(), QFileInfo(target).absoluteFilePath());
    const QList<QAction *> bar = window->Toolbars().Toolbar(ToolbarArea::Bar::Acronyms)->actions();
    ASSERT_EQ(bar.size(), 3);
    // The imported acronym sits after the grip, with its expansion as the tooltip.
    EXPECT_EQ(bar[1]->text(), u"UN"_s);
    EXPECT_EQ(bar[1]->toolTip(), u"United Nations"_s);

    // Saved as the default template, it goes into every new index.
    QFile::copy(templates + u"mine.tpl"_s, templates + u"default.tpl"_s);
    // A new index made after closing takes its options from default.tpl, acronyms included.
    window->Files().CloseIndex();
    window->PostCommand(u"o:/n"_s); // as from a later start's command line
    Settle();
    ASSERT_TRUE(window->Session().IsOpen());
    EXPECT_EQ(window->Session().Acronyms().LookupExpansion(u"UN"_s), u"United Nations"_s);
    EXPECT_EQ(window->windowTitle(), u"TAV Index Professional - Untitled1.tvx"_s);
}

TEST_F(MainWindowTest, OpenCommandShowsTheDialogAndItsRefusals)
{
    Start();
    // Queued answers for the Open dialog: a missing file first, then an empty name, which cancels.
    responder.files = { IndexesFolder() + u"missing.tvx"_s, QString() };
    Action(Command::Open)->trigger();
    Settle();
    EXPECT_FALSE(window->Session().IsOpen());
    // The dialog refuses a file that does not exist and stays until cancelled.
    EXPECT_TRUE(responder.files.empty());
}

TEST_F(MainWindowTest, ToolbarsCarryTheirButtonsAndTips)
{
    const QString path = MakeIndex(u"book.tvx"_s, { u"apple"_s });
    Start();
    QStringList tips;
    // Only buttons with both icon text and an icon are counted, so separators and text-only
    // actions are skipped.
    for (QAction *action : window->Toolbars().Toolbar(ToolbarArea::Bar::Main)->actions()) {
        if (!action->isSeparator() && !action->iconText().isEmpty() && !action->icon().isNull())
            tips.append(action->iconText() + u'=' + action->toolTip());
    }
    // Tips read "icon text=tooltip", and the indices below count only the buttons kept above.
    EXPECT_EQ(tips.size(), 33);
    EXPECT_EQ(tips.value(1), u"Open=Open an index (Ctrl+O)"_s);
    EXPECT_EQ(tips.value(4), u"Close=Close the index (Ctrl+F4)"_s);
    EXPECT_EQ(tips.value(13), u"Help=Help (F1)"_s);
    EXPECT_EQ(tips.value(26), u"Generate=Generate Index (Shift+F11)"_s);
    EXPECT_EQ(tips.value(32), u"Demote=Demote Cell Contents (Ctrl+F6)"_s);

    const QList<QAction *> &letters = window->Toolbars().SortBarActions();
    // One action per letter, a to z.
    ASSERT_EQ(letters.size(), 26);
    EXPECT_EQ(letters.first()->text(), u"a"_s);
    EXPECT_EQ(letters.last()->toolTip(), u"Seek Z's"_s);

    // The index's own bars show only while it is open.
    ToolbarArea &area = window->Toolbars();
    // The sort bar is hidden with no index and appears with one, making the area taller.
    EXPECT_FALSE(area.IsShown(ToolbarArea::Bar::Sort));
    const int closedHeight = area.height();
    window->Files().OpenIndex(path, false);
    EXPECT_TRUE(area.IsShown(ToolbarArea::Bar::Sort));
    EXPECT_TRUE(area.Toolbar(ToolbarArea::Bar::Acronyms)->isVisibleTo(window.get()));
    EXPECT_GT(area.height(), closedHeight);
}

TEST_F(MainWindowTest, PopupMenuHidesAndShowsToolbars)
{
    const QString path = MakeIndex(u"book.tvx"_s, { u"apple"_s });
    Start({ path });
    ToolbarArea &area = window->Toolbars();
    QStringList captions;
    // Captions in order; index 1 is the Sortbar item.
    for (QAction *action : area.PopupMenu()->actions())
        captions.append(action->text());
    EXPECT_EQ(
        captions, (QStringList { u"&Toolbar"_s, u"&Sortbar"_s, u"&Acronyms"_s, u"&Macros"_s }));

    const int before = area.height();
    // Turning it off from the popup updates both the setting and the View menu action.
    area.PopupMenu()->actions()[1]->trigger(); // Sortbar off
    EXPECT_FALSE(window->Settings().ShowSortbar);
    EXPECT_FALSE(Action(Command::ShowSortbar)->isChecked());
    const int hidden = area.height();
    EXPECT_LT(hidden, before);
    // On again from the View menu: it comes back where it was kept, which the rows below
    // have moved up into, so it shares a row with one of them if there is room.
    Action(Command::ShowSortbar)->trigger();
    EXPECT_TRUE(window->Settings().ShowSortbar);
    // Turning it on from the View menu likewise checks the popup item.
    EXPECT_TRUE(area.PopupMenu()->actions()[1]->isChecked());
    EXPECT_GE(area.height(), hidden);
    // No toolbar overlaps another.
    QList<QRect> shown;
    for (const auto bar : { ToolbarArea::Bar::Main, ToolbarArea::Bar::Sort,
             ToolbarArea::Bar::Acronyms, ToolbarArea::Bar::Macros }) {
        ASSERT_TRUE(area.IsShown(bar));
        const QRect place = area.Toolbar(bar)->geometry();
        for (const QRect &other : shown)
            EXPECT_FALSE(place.intersects(other)) << int(bar);
        shown.append(place);
    }
}

TEST_F(MainWindowTest, DraggedToolbarSettlesIntoTheRows)
{
    const QString path = MakeIndex(u"book.tvx"_s, { u"apple"_s });
    Start({ path });
    ToolbarArea &area = window->Toolbars();
    QToolBar *macros = area.Toolbar(ToolbarArea::Bar::Macros);
    QToolBar *main = area.Toolbar(ToolbarArea::Bar::Main);
    QWidget *grip = macros->findChild<ToolbarGrip *>();
    ASSERT_NE(grip, nullptr);
    // Dropped over the left end of the main toolbar's row.
    const QPoint start(2, 2);
    QTest::mousePress(grip, Qt::LeftButton, {}, start);
    // The mouse moves by (5, 5) minus the toolbar's position, which would bring the toolbar's
    // top-left corner to (5, 5) in its parent.
    QTest::mouseMove(grip, start - (macros->pos() - QPoint(5, 5)));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, start - (macros->pos() - QPoint(5, 5)));
    Settle();
    const QList<QToolBar *> bars { main, area.Toolbar(ToolbarArea::Bar::Sort),
        area.Toolbar(ToolbarArea::Bar::Acronyms), macros };
    for (qsizetype i = 0; i < bars.size(); ++i) {
        for (qsizetype j = i + 1; j < bars.size(); ++j)
            EXPECT_FALSE(bars[i]->geometry().intersects(bars[j]->geometry())) << i << ' ' << j;
    }
    // It starts on the row just after the main toolbar's last pixel.
    EXPECT_EQ(macros->y(), main->geometry().bottom() + 1)
        << "a toolbar dropped into a row's band goes below it";
    // The settled place is written to the settings.
    EXPECT_EQ(window->Settings().MacTop, macros->y());
    EXPECT_EQ(window->Settings().MacLeft, macros->x());
}

TEST_F(MainWindowTest, StatusBarTellsOfTheOpenIndex)
{
    const QString path = MakeIndex(u"book.tvx"_s, { u"apple"_s, u"pear"_s, u"plum"_s });
    Start();
    MainStatusBar &status = window->StatusBarWidget();
    // Before an index opens the status line shows the help hint and the count box is empty.
    EXPECT_EQ(status.StatusText(), u"Press F1 for help"_s);
    EXPECT_EQ(status.BoxText(MainStatusBar::Box::RecordCount), QString());
    window->Files().OpenIndex(path, false);
    Settle();
    EXPECT_EQ(status.BoxText(MainStatusBar::Box::RecordCount), u"3"_s);
    EXPECT_EQ(status.BoxText(MainStatusBar::Box::ViewMode), u"As Entered"_s);
    // A new index sorts word by word under the CMS rules.
    EXPECT_EQ(status.BoxText(MainStatusBar::Box::SortMethod), u"Word by Word (CMS)"_s);
    // No filter is in use, so its box is empty.
    EXPECT_EQ(status.BoxText(MainStatusBar::Box::Filter), QString());

    // The boxes stand right to left, 2 pixels apart, and the status line stops 8 short.
    const QRect sortMethod = status.BoxGeometry(MainStatusBar::Box::SortMethod);
    const QRect viewMode = status.BoxGeometry(MainStatusBar::Box::ViewMode);
    const QRect filter = status.BoxGeometry(MainStatusBar::Box::Filter);
    // right() is a rectangle's last pixel, so right() + 1 is where the next item may start; the
    // boxes end at the bar's last pixel and sit 2 apart.
    EXPECT_EQ(sortMethod.right(), status.width() - 1);
    EXPECT_EQ(viewMode.right() + 1 + 2, sortMethod.left());
    EXPECT_EQ(sortMethod.top(), 3);
    EXPECT_EQ(status.StatusLineGeometry().right() + 1 + 8, filter.left());
}

TEST_F(MainWindowTest, GridShowsTheRecordsAndKeepsTypedCells)
{
    const QString path = MakeIndex(u"book.tvx"_s, { u"apple"_s, u"pear"_s });
    Start({ path });
    ASSERT_NE(window->Grid(), nullptr);
    TAVGrid &grid = window->Grid()->Grid();
    EXPECT_TRUE(grid.isVisibleTo(window.get()));
    // The grid fills the place the working area computes for it.
    EXPECT_EQ(grid.geometry(), window->Working().GridGeometry());
    EXPECT_EQ(grid.BottomRow(), 2);
    Action(Command::SelectAll)->trigger();
    EXPECT_EQ(grid.Selection().MarkedRecsCount(), 2);

    // A new main heading typed below the last record, the way keys reach the grid.
    grid.LastRow();
    // From the last row Down moves onto a new empty row.
    PressInGrid(Qt::Key_Down);
    TypeInGrid(u"quince"_s);
    // Tab moves within the row, so the count still reads 2.
    PressInGrid(Qt::Key_Tab);
    Settle();
    EXPECT_EQ(window->StatusBarWidget().BoxText(MainStatusBar::Box::RecordCount), u"2"_s)
        << "the new row is stored when it is left";
    // Leaving the row stores the new record.
    PressInGrid(Qt::Key_Up);
    Settle();
    EXPECT_EQ(window->StatusBarWidget().BoxText(MainStatusBar::Box::RecordCount), u"3"_s);
    Close();

    // Read back from the file after closing, in stored order.
    Sorting sorting;
    IndexData index(sorting);
    index.SetDatabaseName(path);
    QStringList mains;
    for (index.MoveFirst(); !index.EndOfFile(); index.MoveNext())
        mains.append(index.Main());
    EXPECT_EQ(mains, (QStringList { u"apple"_s, u"pear"_s, u"quince"_s }));
}

TEST_F(MainWindowTest, SortBarSeeksTheFirstEntryOfItsLetter)
{
    const QString path
        = MakeIndex(u"book.tvx"_s, { u"cherry"_s, u"apple"_s, u"banana"_s, u"blueberry"_s });
    Start({ path });
    TAVGrid &grid = window->Grid()->Grid();
    const QList<QAction *> &letters = window->Toolbars().SortBarActions();
    // Index 1 is the letter b.
    ASSERT_TRUE(letters[1]->isEnabled());
    letters[1]->trigger(); // b
    IndexData &view = window->Session().ViewIndex();
    // Points the view at the grid's current record to read its main heading.
    view.SetBookmark(grid.Current());
    // Banana is the first b entry in sorted order, ahead of blueberry.
    EXPECT_EQ(view.Main(), u"banana"_s);
    responder.messages.clear();
    // No entry starts with z: a notice, and the grid stays put.
    letters[25]->trigger(); // z
    EXPECT_EQ(responder.messages, QStringList { u"Notice: No matching entry was found."_s });
    view.SetBookmark(grid.Current());
    EXPECT_EQ(view.Main(), u"banana"_s) << "the grid stays where it was";
}

TEST_F(MainWindowTest, PreviewTakesWholeLinesOfItsShare)
{
    Start();
    WorkingArea &working = window->Working();
    const QRect preview = working.PreviewGeometry();
    const QRect grid = working.GridGeometry();
    // The preview is inset 2 pixels; the splitter follows directly, then the grid, whose bottom()
    // of height - 3 leaves the last 2 pixels free.
    EXPECT_EQ(preview.top(), 2);
    EXPECT_EQ(preview.left(), 2);
    EXPECT_EQ(working.SplitterGeometry().top(), preview.bottom() + 1);
    EXPECT_EQ(grid.top(), working.SplitterGeometry().bottom() + 1);
    EXPECT_EQ(grid.bottom(), working.height() - 3);
    // Line spacing of the font named in the settings.
    const int lineHeight
        = QFontMetrics(QFont(window->Settings().FontName, window->Settings().FontSize))
              .lineSpacing();
    // The preview's height is a whole number of lines.
    EXPECT_EQ(preview.height() % lineHeight, 0);
}

TEST_F(MainWindowTest, HelpOpensOnTheWindowsTopic)
{
    Start();
    Action(Command::ContextHelp)->trigger();
    HelpWindow &help = window->Help();
    // Context help with no dialog open starts on the main window's topic.
    EXPECT_EQ(help.CurrentTopic(), HelpWindow::MainWindowTopic());
    EXPECT_TRUE(help.PageText().contains(u"Press 'Esc' to cancel."_s));
    // It fits the screen, however small the screen is in the window's units.
    EXPECT_TRUE(window->screen()->availableGeometry().contains(help.geometry()));

    Action(Command::HelpKeyboard)->trigger();
    // Either a tab or a line break between the command and its shortcut is accepted.
    EXPECT_TRUE(help.PageText().contains(u"Open...\tCtrl+O"_s)
        || help.PageText().contains(u"Open...\nCtrl+O"_s))
        << help.PageText().toStdString();

    // Two words list exactly these two topics, in this order.
    help.Search(u"snapshot revert"_s);
    EXPECT_EQ(help.ListedTopics(), (QStringList { u"maintenance"_s, u"command-line"_s }));
    // An empty search lists 8 topics.
    help.Search(QString());
    EXPECT_EQ(help.ListedTopics().size(), 8);
}

} // namespace

} // namespace tav::test
