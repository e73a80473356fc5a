/*
 * Builds and runs the program's main window. It owns the settings, the index session, the file
 * commands and every command group, wires them to the actions, toolbars, status bar and working
 * area, and answers the session's callbacks. Work that must wait goes through DeferredCommands by
 * name, so layouts, toolbar moves, status updates, grid focus and handed-over requests run later
 * from the event loop. The first show resolves the startup request and posts a layout, and that
 * layout then opens or creates the requested index. IndexOpened builds the grid pane and preview
 * generator that IndexClosed tears down, and closeEvent stores the window's placement and saves
 * the settings.
 */
#include "ui/window/MainWindow.h"

#include "generation/IndexGeneration.h"
#include "shell/IndexFiles.h"
#include "shell/IndexPath.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettingsFile.h"
#include "shell/RecentFiles.h"
#include "shell/SampleIndex.h"
#include "storage/AcronymData.h"
#include "storage/IndexData.h"
#include "ui/common/QtInteraction.h"
#include "ui/dialogs/TipsDialog.h"
#include "ui/grid/GridRowBuffer.h"
#include "ui/grid/TAVGrid.h"
#include "ui/preview/PreviewPane.h"
#include "ui/window/AddinCommands.h"
#include "ui/window/CellDropCommand.h"
#include "ui/window/CharacterMapCommand.h"
#include "ui/window/DeferredCommands.h"
#include "ui/window/EntrySelectCommands.h"
#include "ui/window/FindReplaceCommands.h"
#include "ui/window/FormatMenuCommands.h"
#include "ui/window/GeneratedFileNotice.h"
#include "ui/window/GotoCommands.h"
#include "ui/window/GridColumnCommands.h"
#include "ui/window/GridPane.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/HelpWindow.h"
#include "ui/window/IndexOutputCommands.h"
#include "ui/window/KeyboardPage.h"
#include "ui/window/MainActions.h"
#include "ui/window/MainCommands.h"
#include "ui/window/MainStatusBar.h"
#include "ui/window/NamedGroupCommands.h"
#include "ui/window/RecordClipboardCommands.h"
#include "ui/window/RecordDragOut.h"
#include "ui/window/RecordEditCommands.h"
#include "ui/window/RecordUtilityCommands.h"
#include "ui/window/ReportCommands.h"
#include "ui/window/SortBarSeek.h"
#include "ui/window/SpellingCommands.h"
#include "ui/window/StartPage.h"
#include "ui/window/StatusTexts.h"
#include "ui/window/ToolbarArea.h"
#include "ui/window/UndoCommands.h"
#include "ui/window/ViewMenuCommands.h"
#include "ui/window/WindowCaption.h"
#include "ui/window/WindowPlacement.h"
#include "ui/window/WorkingArea.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// Falls back to 1024 by 768 when there is no primary screen, so defaults can still be sized.
QSize ScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

} // namespace

MainWindow::MainWindow(const UserFolders &folders, const QStringList &arguments,
    bool otherCopyRunning, QWidget *parent)
    : QMainWindow(parent)
    , m_folders(folders)
    , m_arguments(arguments)
    , m_otherCopyRunning(otherCopyRunning)
    , m_startFolder(QDir::currentPath())
    , m_statusBar(new MainStatusBar(this))
    , m_ui(std::make_unique<QtInteraction>(this, *m_statusBar))
    , m_settingsFile(std::make_unique<ProgramSettingsFile>(m_folders.SettingsFilePath(), *m_ui))
    , m_session(std::make_unique<IndexSession>(*m_ui, m_settings, m_folders.SettingsFilePath()))
    , m_files(std::make_unique<IndexFiles>(*m_session))
    , m_actions(new MainActions(this, m_settings))
    , m_toolbars(new ToolbarArea(m_settings, this))
    , m_working(new WorkingArea(m_settings, this))
    , m_deferred(new DeferredCommands(this))
    , m_commands(new MainCommands(*m_actions, *m_files, *m_settingsFile, this))
    , m_columnCommands(new GridColumnCommands(
          *m_actions, *m_session, [this] { return m_gridPane ? &m_gridPane->Grid() : nullptr; },
          this))
    , m_selectCommands(new EntrySelectCommands(
          *m_actions, *m_session, [this] { return m_gridPane ? &m_gridPane->Grid() : nullptr; },
          this))
    , m_recordCommands(new RecordEditCommands(
          *m_actions, *m_session, [this] { return m_gridPane ? &m_gridPane->Grid() : nullptr; },
          this))
    , m_clipboardCommands(new RecordClipboardCommands(
          *m_actions, *m_session, [this] { return m_gridPane ? &m_gridPane->Grid() : nullptr; },
          this))
    , m_undoCommands(new UndoCommands(
          *m_actions, *m_session, [this] { return m_gridPane ? &m_gridPane->Grid() : nullptr; },
          this))
    , m_reportCommands(new ReportCommands(
          *m_actions, *m_session, [this] { return m_gridPane ? &m_gridPane->Grid() : nullptr; },
          [this]() -> ViewWindow & { return m_viewCommands->View(); }, this))
    , m_outputCommands(
          new IndexOutputCommands(*m_actions, *m_session, m_folders.SettingsFilePath(), this))
    , m_viewCommands(new ViewMenuCommands(*this))
    , m_findReplaceCommands(new FindReplaceCommands(*this, m_viewCommands->View()))
    , m_utilityCommands(new RecordUtilityCommands(
          *m_actions, *m_session, [this] { return m_gridPane ? &m_gridPane->Grid() : nullptr; },
          [this]() -> ViewWindow & { return m_viewCommands->View(); }, this))
    , m_spellingCommands(new SpellingCommands(*this, m_viewCommands->View()))
    , m_addinCommands(new AddinCommands(
          *this, m_viewCommands->View(), *m_files, AddinList::Read(m_folders.SettingsFilePath())))
    , m_gotoCommands(new GotoCommands(*this, m_viewCommands->View()))
    , m_namedGroupCommands(new NamedGroupCommands(*this, m_viewCommands->View()))
    , m_elapsedTimer(new QTimer(this))
    , m_generatedNotice(new GeneratedFileNotice(m_settings, this))
{
    // Resize handling stays blocked until FirstActivation, so the moves and resizes made while
    // building and restoring the window post no layout command.
    m_resizeBlocked = true;
    // Lets the session call back into this window; the destructor unhooks it again.
    m_session->SetWindow(this);
    connect(m_session.get(), &IndexSession::StyleChanged, this, &MainWindow::SetUpPreview);
    connect(m_session.get(), &IndexSession::RecordsReplaced, this, &MainWindow::RecordsReplaced);
    connect(m_session.get(), &IndexSession::RecordsChanged, this, &MainWindow::RecordsChanged);

    m_actions->BuildMenuBar(menuBar());
    m_toolbars->BuildMainToolbar(*m_actions);
    // Each sort bar button seeks the first character of its own text.
    for (QAction *seek : m_toolbars->SortBarActions())
        connect(
            seek, &QAction::triggered, this, [this, seek] { SeekLetter(seek->text().front()); });
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbars);
    layout->addWidget(m_working, 1);
    setCentralWidget(central);
    // The bar lays out its own boxes; QMainWindow only gives it its place at the bottom.
    auto *bottom = new QStatusBar(this);
    bottom->setSizeGripEnabled(false);
    bottom->addWidget(m_statusBar, 1);
    bottom->addPermanentWidget(m_generatedNotice);
    bottom->setContentsMargins(0, 0, 0, 0);
    setStatusBar(bottom);

    // Settings are loaded before ConnectCommands sets each toolbar command's check from the
    // toolbar area, which was built on m_settings.
    LoadSettings();
    ConnectCommands();
    // Owned by the window as their parent.
    new FormatMenuCommands(
        *m_actions, *m_session, [this] { return m_gridPane.get(); }, this);
    new CharacterMapCommand(
        *m_actions, *m_session, [this] { return m_gridPane.get(); }, this);
    connect(m_commands, &MainCommands::StepRecorded, m_undoCommands, &UndoCommands::Refresh);
    setWindowTitle(WindowCaption::ProgramTitle());
    // ApplyFont fixes the status bar's height before RestoreWindow sizes the window.
    ApplyFont();
    RestoreWindow();
    UpdateStatus();

    // The deferred names: r lays out the whole window, a only the working area, t only the
    // toolbars, update status refreshes the boxes, o passes its text to HandleRequest, and focus
    // grid gives the keyboard back to the grid.
    m_deferred->Register(u"r"_s, [this](const QString &) { LayOutWindow(); });
    m_deferred->Register(u"a"_s, [this](const QString &) { m_working->LayOut(); });
    m_deferred->Register(u"t"_s, [this](const QString &) { m_toolbars->Arrange(); });
    m_deferred->Register(u"update status"_s, [this](const QString &) { UpdateStatus(); });
    m_deferred->Register(u"o"_s, [this](const QString &request) { HandleRequest(request); });
    m_deferred->Register(u"focus grid"_s, [this](const QString &) { ReturnKeyboardToGrid(); });

    m_working->Preview().Initialize(*this, *m_ui);
    // Keys reach the focused widget through the application; the preview's keys are taken
    // before the grid or its edit box sees them.
    qApp->installEventFilter(this);

    // The elapsed-time clock ticks once a second, counting only while an index is open and the
    // window is not minimized; IndexOpened starts it and IndexClosed stops it.
    m_elapsedTimer->setInterval(1000);
    connect(m_elapsedTimer, &QTimer::timeout, this, [this] {
        if (m_session->IsOpen() && !isMinimized())
            m_session->Elapsed().Tick();
    });
}

MainWindow::~MainWindow()
{
    // The filter is installed on the whole application, so it is removed before the window goes
    // away; the session is unhooked the same way.
    qApp->removeEventFilter(this);
    m_session->SetWindow(nullptr);
}

void MainWindow::LoadSettings()
{
    const QSize screen = ScreenSize();
    const double dpi = DotsPerInch();
    // Defaults are sized to the available screen area converted to twips at the screen's DPI; the
    // folders are then prepared and the settings file is read over the defaults.
    m_settings = ProgramSettings::Defaults(
        m_folders.Environment(WindowPlacement::ToTwips(screen.width(), dpi),
            WindowPlacement::ToTwips(screen.height(), dpi)));
    m_folders.Prepare();
    m_settingsLoaded = m_settingsFile->LoadProgramSettings(m_settings, m_otherCopyRunning);
    RefreshRecentFiles();
    // Starts with every command in its no-index state.
    SetIndexOpenState(false);
    m_actions->ApplyShortcuts(m_settings);
    // After a failed load the window still opens on the defaults, and the false flag also stops
    // IndexOpened from writing the settings later.
    if (!m_settingsLoaded)
        static_cast<Interaction &>(*m_ui).Message(
            u"There was a problem accessing the program initialization file. Please "
            u"check to see that you have sufficient hard drive space and that you "
            u"have read/write access to the program's directory.\r\n\r\nProgram "
            u"Options will be undefined until this problem is solved."_s,
            u"Error"_s, Interaction::Icon::Critical);
}

void MainWindow::RestoreWindow()
{
    const double dpi = DotsPerInch();
    QRect frame = WindowPlacement::StoredFrame(m_settings, dpi);
    // A second copy in a normal window is moved down and right by CascadePixels, so the two
    // windows do not sit exactly over each other. The shifted frame is saved, so a third copy
    // starts from it and cascades again.
    if (m_otherCopyRunning && m_settings.WindowState == WindowPlacement::Normal) {
        frame.translate(WindowPlacement::CascadePixels, WindowPlacement::CascadePixels);
        WindowPlacement::Store(m_settings, WindowPlacement::Normal, frame, dpi);
        m_settingsFile->SaveProgramSettings(m_settings);
    }
    move(frame.topLeft());
    resize(frame.size());
    // Position and size are set before maximizing, so the normal frame is what the window returns
    // to when restored.
    if (m_settings.WindowState == WindowPlacement::Maximized)
        setWindowState(Qt::WindowMaximized);
}

double MainWindow::DotsPerInch() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

void MainWindow::ConnectCommands()
{
    // Each toolbar command starts checked as the toolbar area wants, and triggering it changes
    // what the area wants.
    const auto toggle = [this](Command command, ToolbarArea::Bar bar) {
        QAction *action = m_actions->Action(command);
        action->setChecked(m_toolbars->Wanted(bar));
        connect(action, &QAction::triggered, this,
            [this, bar](bool on) { m_toolbars->SetWanted(bar, on); });
    };
    toggle(Command::ShowToolbar, ToolbarArea::Bar::Main);
    toggle(Command::ShowSortbar, ToolbarArea::Bar::Sort);
    toggle(Command::ShowAcronyms, ToolbarArea::Bar::Acronyms);
    toggle(Command::ShowMacros, ToolbarArea::Bar::Macros);
    // Changes the toolbar area makes itself are mirrored back to the menu check, so the two stay
    // in step.
    connect(m_toolbars, &ToolbarArea::WantedChanged, this, [this](ToolbarArea::Bar bar, bool on) {
        static const QHash<ToolbarArea::Bar, Command> commands { { ToolbarArea::Bar::Main,
                                                                     Command::ShowToolbar },
            { ToolbarArea::Bar::Sort, Command::ShowSortbar },
            { ToolbarArea::Bar::Acronyms, Command::ShowAcronyms },
            { ToolbarArea::Bar::Macros, Command::ShowMacros } };
        m_actions->Action(commands.value(bar))->setChecked(on);
    });
    // A moved toolbar is rearranged later through the deferred t command, not inside the move
    // signal.
    connect(m_toolbars, &ToolbarArea::Moved, this, [this] { PostCommand(u"t"_s); });

    connect(m_statusBar, &MainStatusBar::BoxClicked, this, [this](MainStatusBar::Box box) {
        // Each box opens the command that changes its value; while that command cannot be
        // chosen, neither can the box.
        static const QHash<MainStatusBar::Box, Command> commands { { MainStatusBar::Box::SortMethod,
                                                                       Command::Resort },
            { MainStatusBar::Box::RecordCount, Command::GotoRecord },
            { MainStatusBar::Box::Filter, Command::Filtered } };
        const auto command = commands.constFind(box);
        if (command != commands.cend())
            m_actions->Action(*command)->trigger();
    });

    connect(m_actions->Action(Command::SelectAll), &QAction::triggered, this, [this] {
        if (m_gridPane)
            m_gridPane->Grid().SelectAll();
    });
    connect(m_commands, &MainCommands::Generated, m_generatedNotice, &GeneratedFileNotice::Show);
    StartPage &start = m_working->Start();
    connect(&start, &StartPage::NewChosen, m_actions->Action(Command::New), &QAction::trigger);
    connect(&start, &StartPage::OpenChosen, m_actions->Action(Command::Open), &QAction::trigger);
    connect(&start, &StartPage::RecentChosen, this, [this](int slot) {
        GuardedCommand::Run(*m_ui, [this, slot] { m_files->OpenRecentFile(slot); });
    });
    connect(&start, &StartPage::SampleChosen, this,
        [this] { GuardedCommand::Run(*m_ui, [this] { OpenSampleIndex(); }); });
    // Exit goes through close, so closeEvent's busy check and saving apply to it as well.
    connect(m_actions->Action(Command::Exit), &QAction::triggered, this, &QWidget::close);
    connect(m_actions->Action(Command::About), &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(m_actions->Action(Command::TipOfTheDay), &QAction::triggered, this,
        &MainWindow::ShowTipOfTheDay);
    connect(m_actions->Action(Command::PrintSetup), &QAction::triggered, this,
        &MainWindow::ShowPrintSetup);
    connect(m_actions->Action(Command::HelpContents), &QAction::triggered, this,
        [this] { Help().ShowTopic(HelpWindow::Contents()); });
    connect(m_actions->Action(Command::HelpSearch), &QAction::triggered, this,
        [this] { Help().ShowSearch(); });
    connect(m_actions->Action(Command::HelpKeyboard), &QAction::triggered, this,
        [this] { Help().ShowTopic(HelpWindow::KeyboardTopic()); });
    connect(m_actions->Action(Command::ContextHelp), &QAction::triggered, this,
        [this] { Help().ShowTopic(HelpWindow::MainWindowTopic()); });
}

HelpWindow &MainWindow::Help()
{
    // The help window is made on first use and then kept. Its keyboard page is rebuilt on every
    // call, so it lists the shortcuts as they are now.
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->SetKeyboardPage(KeyboardPage::Html(*m_actions));
    return *m_help;
}

void MainWindow::ShowAbout()
{
    QMessageBox::about(this, u"About TAV Index"_s,
        WindowCaption::ProgramTitle() + u"\nVersion "_s + QCoreApplication::applicationVersion()
            + u"\n\nA program for writing back-of-book indexes."_s);
}

void MainWindow::ApplyFont()
{
    const QFont font(m_settings.FontName, m_settings.FontSize);
    m_statusBar->SetTextFont(font);
    m_working->SetTextFont(font);
}

void MainWindow::SeekLetter(QChar letter)
{
    if (!m_gridPane)
        return;
    TAVGrid &grid = m_gridPane->Grid();
    // The grid's edits are stored first, so the seek runs against the records with them in. An
    // empty bookmark means nothing matched, and the grid stays where it was.
    grid.CommitAll(false);
    const QString bookmark
        = SortBarSeek::Find(letter, m_session->SortedIndex(), m_session->ViewIndex(), *m_ui);
    // The found record becomes both the top row and the current row, in the column already
    // current.
    if (!bookmark.isEmpty())
        grid.NewCurrentRow(bookmark, bookmark, grid.GridCol());
}

void MainWindow::SetIndexOpenState(bool open)
{
    m_actions->SetIndexOpenState(open, m_settings);
    m_undoCommands->Refresh();
    m_viewCommands->ShowViewState();
    m_toolbars->SetIndexOpen(open);
    m_working->SetIndexOpen(open);
    m_namedGroupCommands->Refresh();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show schedules FirstActivation, and the zero-delay timer runs it once the
    // show event has been handled.
    if (!m_activated) {
        m_activated = true;
        QTimer::singleShot(0, this, &MainWindow::FirstActivation);
    }
}

void MainWindow::FirstActivation()
{
    m_resizeBlocked = false;
    m_toolbars->Arrange();
    // The startup request is resolved here but acted on only by RunPendingStartup, at the end of
    // the layout the posted r command runs.
    m_pending = StartupRequest::Resolve(m_arguments, m_settings, m_otherCopyRunning);
    PostCommand(u"r"_s);
    if (m_settings.ShowTips)
        ShowTipOfTheDay();
}

void MainWindow::ShowTipOfTheDay()
{
    // Beside the window rather than in its way: typing can start while the tip is read.
    auto *tips = new TipsDialog(m_settings, this);
    tips->setAttribute(Qt::WA_DeleteOnClose);
    tips->show();
}

void MainWindow::ShowPrintSetup()
{
    // One printer is kept for the window's life, so page settings chosen here carry over to later
    // setup dialogs.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    QPageSetupDialog(m_printer.get(), this).exec();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Layout after a resize is posted, not done here; a minimized window, or one before
    // FirstActivation, posts nothing.
    if (!m_resizeBlocked && !isMinimized())
        PostCommand(u"r"_s);
}

void MainWindow::LayOutWindow()
{
    if (m_resizeBlocked || isMinimized())
        return;
    ApplyFont();
    // Only a window in its normal state is corrected; a maximized, minimized or full-screen window
    // keeps its geometry.
    if (windowState() == Qt::WindowNoState) {
        const QRect corrected = WindowPlacement::Corrected(geometry(), DotsPerInch());
        if (corrected != geometry())
            setGeometry(corrected);
    }
    m_toolbars->Arrange();
    m_working->LayOut();
    // The pending startup request runs after the first full layout; later layouts find it empty.
    RunPendingStartup();
}

void MainWindow::RunPendingStartup()
{
    // m_pending is cleared before any index opens, so a layout run while opening finds nothing
    // left to do. When both a new index and a path are asked for, the new index wins.
    const StartupRequest pending = std::exchange(m_pending, StartupRequest());
    if (pending.newIndex)
        m_files->NewIndex(true);
    else if (!pending.openPath.isEmpty())
        m_files->OpenIndex(pending.openPath, false);
}

void MainWindow::PostCommand(const QString &command)
{
    m_deferred->Post(command);
}

void MainWindow::BringToFront()
{
    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void MainWindow::HandleRequest(const QString &request)
{
    if (request.isEmpty())
        return;
    // Another copy was refused an index: only the copy that holds it comes forward.
    const QString shown = StartupRequest::ShowHolderPath(request);
    // A non-empty path means the request only asks the copy holding that index to show itself; a
    // copy with another index, or none, ignores it.
    if (!shown.isEmpty()) {
        if (m_session->IsOpen() && IndexPath::SamePath(shown, m_session->Path()))
            BringToFront();
        return;
    }
    BringToFront();
    // A dialog or long operation of this copy is under way: the request waits its turn.
    if (m_ui->IsBusy() || QApplication::activeModalWidget() || !m_activated) {
        QTimer::singleShot(500, this, [this, request] { HandleRequest(request); });
        return;
    }
    // The request text is read as a command line with one argument.
    const StartupRequest handed = StartupRequest::FromCommandLine({ request });
    // The file this copy has open was opened again from outside: showing it is all.
    if (m_session->IsOpen() && !handed.openPath.isEmpty()
        && IndexPath::SamePath(handed.openPath, m_session->Path()))
        return;
    if (handed.newIndex)
        m_files->NewIndex(true);
    else if (!handed.openPath.isEmpty())
        m_files->OpenIndex(handed.openPath, false);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close asked for during a long operation is refused outright.
    if (m_ui->IsBusy()) {
        event->ignore();
        return;
    }
    // m_unloaded makes the storing and saving happen only once, however often close is asked.
    if (!m_unloaded) {
        m_unloaded = true;
        WindowPlacement::State state = WindowPlacement::Normal;
        if (isMinimized())
            state = WindowPlacement::Minimized;
        else if (isMaximized())
            state = WindowPlacement::Maximized;
        // Placement is stored into m_settings before they are written, so the file keeps the
        // window's last state, minimized or maximized included.
        WindowPlacement::Store(m_settings, state, geometry(), DotsPerInch());
        m_files->CloseIndex();
        m_settingsFile->SaveProgramSettings(m_settings);
        // The working folder goes back to the one current when the window was built.
        QDir::setCurrent(m_startFolder);
        if (m_help)
            m_help->close();
    }
    event->accept();
}

void MainWindow::CommitGrid()
{
    if (m_gridPane)
        m_gridPane->Commit();
}

GridLayout::State MainWindow::GridState()
{
    return m_gridPane ? m_gridPane->State() : GridLayout::State();
}

void MainWindow::IndexOpened()
{
    SetIndexOpenState(true);
    // The preview generator works on the session's style and sorting rules and reads the sorted
    // records. It must exist before SetUpPreview, which does nothing without it.
    m_previewGenerator
        = std::make_unique<IndexGeneration>(m_session->Style(), m_session->SortingRules(), *m_ui);
    m_previewGenerator->SetRecords(&m_session->SortedIndex());
    SetUpPreview();
    // The grid reports its events to the window through these callbacks, which are moved into the
    // pane built below.
    NotifyingGridOwner::Notices notices;
    notices.recordAdded = [this] { PostCommand(u"update status"_s); };
    notices.contextMenu
        = [this](const QPoint &globalPos) { m_viewCommands->ShowCellMenu(globalPos); };
    notices.selectEntry = [this](bool add) { m_selectCommands->SelectEntry(!add); };
    notices.rowChanged = [this] { FollowGridRow(); };
    notices.fieldStored = [this] {
        // The stored row may have new headings; the preview centres on them.
        FollowGridRow();
        m_working->Preview().PreviewChanged();
    };
    notices.resized = [this] { m_columnCommands->GridResized(); };
    notices.stepRecorded = [this] { m_undoCommands->Refresh(); };
    notices.dragRecordsOut = [this](const QStringList &bookmarks) {
        RecordDragOut(m_session->Records(), m_session->SortingRules(), m_settings.EmbedSortInfo)
            .Run(bookmarks, this);
    };
    notices.dropCell = [this](const GridCellDrop &drop) {
        // The current position is handed to the Goto commands before the drop changes any record.
        m_gotoCommands->RememberCurrent();
        CellDropCommand::Run(*m_session, m_gridPane->Grid(), drop);
    };
    m_gridPane = std::make_unique<GridPane>(
        m_session->ViewIndex(), *m_ui, m_settings, std::move(notices), m_working);
    // The pane's widget is placed in the working area before it is shown with the style's column
    // layout.
    m_working->SetGrid(m_gridPane->Widget());
    m_gridPane->ShowWithLayout(m_session->Style());
    m_columnCommands->IndexOpened();
    m_spellingCommands->IndexOpened(m_gridPane->EditBox());
    FollowGridRow();
    QList<QPair<QString, QString>> acronyms;
    AcronymData &table = m_session->Acronyms();
    // The acronym toolbar gets every acronym and expansion pair, read by walking the table from
    // the first row to end of file.
    for (table.MoveFirst(); !table.EndOfFile(); table.MoveNext())
        acronyms.append({ table.Acronym(), table.Expansion() });
    m_toolbars->SetAcronyms(acronyms);
    RefreshRecentFiles();
    // The recent files are written now, each time, so that a crash later in the session
    // cannot lose them (the file is replaced whole, never left half-written).
    if (m_settingsLoaded)
        m_settingsFile->SaveProgramSettings(m_settings);
    setWindowTitle(WindowCaption::For(m_session->Path()));
    m_elapsedTimer->start();
    PostCommand(u"update status"_s);
    m_gridPane->Grid().FocusCurrentCell();
    // The menu or dialog that opened the index gives the keyboard back after this returns.
    PostCommand(u"focus grid"_s);
}

void MainWindow::IndexClosed()
{
    m_elapsedTimer->stop();
    // The preview was handed the generator in SetUpPreview, so it is detached before the generator
    // is destroyed. Likewise the grid leaves the working area before its pane is freed.
    m_working->Preview().Detach();
    m_previewGenerator.reset();
    m_working->SetGrid(nullptr);
    m_gridPane.reset();
    m_generatedNotice->hide();
    SetIndexOpenState(false);
    m_toolbars->SetAcronyms({});
    RefreshRecentFiles();
    // An empty path gives the caption used while no index is open.
    setWindowTitle(WindowCaption::For(QString()));
    PostCommand(u"update status"_s);
}

void MainWindow::RecordsReplaced()
{
    // After the records are replaced, the grid is shown again with no top or current record named.
    if (m_gridPane)
        m_gridPane->Grid().ShowRecords(QString(), QString());
    m_working->Preview().PreviewChanged();
    m_undoCommands->Refresh();
    PostCommand(u"update status"_s);
}

void MainWindow::RecordsChanged(const RecordChanges &changes)
{
    if (m_gridPane) {
        // The grid shows the first changed record still in the view, or stays where it was.
        QString shown = QString::number(m_session->ViewIndex().CursorRecord());
        // Example: changes to records 12 and 40 with the view's cursor at 7 show row 40 if 12 has
        // left the view and 40 is still in it, and keep 7 if neither is.
        for (const RecordId record : changes.records) {
            if (m_session->ViewIndex().Contains(record.Number())) {
                shown = record.ToString();
                break;
            }
        }
        m_gridPane->Grid().ShowRecords(QString(), shown);
    }
    m_working->Preview().PreviewChanged();
    m_undoCommands->Refresh();
    PostCommand(u"update status"_s);
}

void MainWindow::SetUpPreview()
{
    // Runs from StyleChanged as well as from IndexOpened; until a generator exists it does
    // nothing.
    if (!m_previewGenerator)
        return;
    // The generator is put in preview mode before the pane is set up with it; the pane then
    // centres on the grid's current row.
    m_previewGenerator->SetUp(IndexGeneration::OpMode::Preview);
    m_working->Preview().SetUp(*m_previewGenerator, m_session->Style(), m_settings);
    FollowGridRow();
}

void MainWindow::FollowGridRow()
{
    if (!m_gridPane)
        return;
    // The buffer holds the grid's columns, which are the record's fields moved up by one.
    const GridRowBuffer &row = m_gridPane->Grid().Buffer();
    PreviewPane &preview = m_working->Preview();
    preview.SetHeadings(row.BufferedData(IndexData::ColMain + 1),
        row.BufferedData(IndexData::ColSub1 + 1), row.BufferedData(IndexData::ColSub2 + 1),
        row.BufferedData(IndexData::ColSub3 + 1), row.BufferedData(IndexData::ColPage + 1));
    preview.StartTimer();
}

bool MainWindow::GotoRecord(qint32 record)
{
    if (!m_gridPane)
        return false;
    TAVGrid &grid = m_gridPane->Grid();
    // Grid edits are stored before the view is searched. False means the record is not in the
    // current view; otherwise the grid moves to it but keeps its top row and column.
    grid.CommitAll(false);
    IndexData &view = m_session->ViewIndex();
    if (!view.FindRecord(record))
        return false;
    const QString bookmark = view.Bookmark();
    return grid.NewCurrentRow(bookmark, grid.Top(), grid.GridCol());
}

bool MainWindow::ViewIsGrouped()
{
    return m_session->IsOpen() && m_session->ViewIndex().Grouped();
}

void MainWindow::GroupByMain(const QString &main)
{
    m_viewCommands->GroupOnMain(main);
}

void MainWindow::RefreshSortedRecords()
{
    if (m_session->IsOpen())
        m_session->ReopenSorted();
}

bool MainWindow::Busy()
{
    return m_ui->IsBusy();
}

void MainWindow::ReturnKeyboardToGrid()
{
    // The keyboard goes back to the grid only when an index is open, no modal dialog is up and the
    // window is visible; otherwise the request is dropped.
    if (!m_gridPane || QApplication::activeModalWidget() || !isVisible())
        return;
    m_gridPane->Grid().FocusCurrentCell();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // When any dialog belonging to this window hides, the deferred focus grid command hands the
    // keyboard back to the grid.
    if (type == QEvent::Hide) {
        const auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->parentWidget() && dialog->parentWidget()->window() == this)
            PostCommand(u"focus grid"_s);
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    auto *target = qobject_cast<QWidget *>(watched);
    PreviewPane &preview = m_working->Preview();
    // The pane takes the keys typed into it itself; dialogs and other windows keep theirs.
    if (!target || target->window() != this || target == &preview || preview.isAncestorOf(target)
        || !preview.IsOpen())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The preview's answer decides whether the key stops here: true keeps it from the grid and its
    // edit box.
    return type == QEvent::KeyPress ? preview.KeyDown(key->key(), key->modifiers())
                                    : preview.KeyUp(key->key());
}

void MainWindow::UpdateStatus()
{
    const bool open = m_session->IsOpen();
    if (!open) {
        // No index, no sort method to name.
        m_statusBar->SetTexts(StatusTexts::For(-1, false, 0, false, false, 0));
        return;
    }
    IndexData &view = m_session->ViewIndex();
    const int count = view.RecordCount();
    // An open index fills the boxes from the style's sort method and from the view's sort mode,
    // grouping, filter and record count.
    m_statusBar->SetTexts(StatusTexts::For(m_session->Style().SortMethod, true, view.SortMode(),
        view.Grouped(), view.Filtered(), count));
}

void MainWindow::RefreshRecentFiles()
{
    const QList<RecentFiles::MenuEntry> entries = RecentFiles::MenuEntries(
        m_settings.RecentFiles, m_session->IsOpen(), m_settings.IndexesFolder);
    const QList<QAction *> &actions = m_actions->RecentFileActions();
    // Every recent-file item is hidden first, so a shorter list leaves none of the old ones
    // showing. Slots count from 1, and a slot beyond the menu's items is skipped.
    for (QAction *action : actions)
        action->setVisible(false);
    for (const RecentFiles::MenuEntry &entry : entries) {
        QAction *action = actions.value(entry.slot - 1);
        if (!action)
            continue;
        action->setText(entry.caption);
        action->setVisible(true);
    }
    m_working->Start().SetRecentFiles(entries);
}

void MainWindow::OpenSampleIndex()
{
    const QString path = QDir(m_settings.IndexesFolder).filePath(SampleIndex::FileName());
    // The sample's text is read from the program's resources and written as a new index in the
    // indexes folder before it is opened. A failed read or write shows a notice and opens nothing.
    QFile source(u":/sample/wheatley-how-to-make-an-index-1902.tsv"_s);
    if (!source.open(QIODevice::ReadOnly)
        || !SampleIndex::Create(path, QString::fromUtf8(source.readAll()))) {
        static_cast<Interaction &>(*m_ui).Message(
            u"The sample index could not be made in the folder '%1'."_s.arg(
                QDir::toNativeSeparators(m_settings.IndexesFolder)),
            u"Notice"_s, Interaction::Icon::Information);
        return;
    }
    m_files->OpenIndex(path, false);
}

} // namespace tav
