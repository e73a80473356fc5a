// Figures for the main window at realistic sizes, drawn offscreen: opening an index until its
// grid is drawn and the status bar filled, moving the current row by a row, by a page, to the
// Figures for the main window at realistic sizes, drawn offscreen: opening an index until its
// grid is drawn and the status bar filled, moving the current row by a row, by a page, to the
// first and to the last record, typing into a cell, marking every record (select-all, and Shift
// with Ctrl+End), scrolling the grid with its scroll bar, the wheel and the navigation buttons,
// and changing the view (orders, groups, the filter), each with the drawing it causes. Keys and
// mouse presses are sent as the user's reach the grid. Every run makes the same records (fixed
// seed) in a scratch folder that is removed afterwards.

#include "bench/support/BenchReport.h"
#include "bench/support/RecordFiller.h"
#include "bench/support/TimeSpread.h"
#include "shell/FilterSettings.h"
#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "shell/UserFolders.h"
#include "shell/ViewFilter.h"
#include "shell/ViewModes.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"
#include "ui/window/MainActions.h"
#include "ui/window/MainStatusBar.h"
#include "ui/window/MainWindow.h"
#include "ui/window/ViewMenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <vector>

namespace {

using tav::GridNavigationStrip;
using tav::MainStatusBar;
using tav::MainWindow;
using tav::TAVGrid;
using tav::bench::BenchReport;
using tav::bench::Clock;
using tav::bench::RecordFiller;
using tav::bench::TimeSpread;

constexpr int Opens = 5;
constexpr int Samples = 200;
constexpr int KeysPerCell = 20;
constexpr int MarkRuns = 5;
constexpr double OpenTarget = 1000; // ms
constexpr double KeyTarget = 16; // ms
constexpr double MarkAllTarget = 1000; // ms
constexpr double OpenTimeout = 120; // s
constexpr double SwitchTarget = 1000; // ms
constexpr double GroupTarget = 2000; // ms: groups and the filter

// The open index's grid once it shows records and the status bar counts them, or null.
TAVGrid *ShownGrid(MainWindow &window)
{
    if (!window.Grid() || window.Grid()->Grid().BottomRow() == 0)
        return nullptr;
    if (window.StatusBarWidget().BoxText(MainStatusBar::Box::RecordCount).isEmpty())
        return nullptr;
    return &window.Grid()->Grid();
}

// Opens the index and lets the window work until its grid and status bar are filled, then
// draws the whole window; null when that does not happen within the time-out.
TAVGrid *OpenAndDraw(MainWindow &window, const QString &path)
{
    if (!window.Files().OpenIndex(path, false))
        return nullptr;
    const Clock::time_point start = Clock::now();
    TAVGrid *grid = nullptr;
    while (!(grid = ShownGrid(window)) && BenchReport::SecondsSince(start) < OpenTimeout)
        QCoreApplication::processEvents();
    if (grid)
        window.repaint();
    return grid;
}

// A key as it reaches the grid (the open edit box takes it first), then whatever the key
// left to do in the event loop and the grid's drawing, the edit box's included.
void PressAndDraw(TAVGrid &grid, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
    const QString &text = QString())
{
    auto *box = grid.findChild<tav::TAVTextBox *>();
    QWidget *target = grid.Editing() ? static_cast<QWidget *>(box) : &grid;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
    QCoreApplication::processEvents();
    grid.repaint();
    if (grid.Editing())
        box->viewport()->repaint();
}

// Times a key pressed Samples times; before picks the place of each press, untimed.
void TimeKey(TAVGrid &grid, const QString &label, int key, Qt::KeyboardModifiers modifiers,
    const std::function<void(int)> &before = {})
{
    std::vector<double> times;
    for (int i = 0; i < Samples; ++i) {
        if (before)
            before(i);
        times.push_back(TimeSpread::Milliseconds([&] { PressAndDraw(grid, key, modifiers); }));
    }
    BenchReport::Figure(label, TimeSpread::Of(times, KeyTarget));
}

// Puts back the stored text of the cell being typed and closes its edit box, untimed.
void RestoreCell(TAVGrid &grid)
{
    if (!grid.Editing())
        return;
    PressAndDraw(grid, Qt::Key_Escape);
    PressAndDraw(grid, Qt::Key_F2);
}

// Each key typed into the first cell of the first record: the edit box's drawing and the
// mapping of its formatted text back into the row. Every few keys the cell is restored, so
// the typing starts afresh (its first key opens the edit box) and the records stay as made.
void TimeTyping(TAVGrid &grid)
{
    static const QString letters = QStringLiteral("the quick brown fox jumps over a lazy dog");
    std::vector<double> times;
    for (int i = 0; i < Samples; ++i) {
        if (i % KeysPerCell == 0) {
            RestoreCell(grid);
            PressAndDraw(grid, Qt::Key_Home, Qt::ControlModifier);
        }
        const QChar c = letters[i % letters.size()];
        times.push_back(TimeSpread::Milliseconds(
            [&] { PressAndDraw(grid, c.toUpper().unicode(), Qt::NoModifier, QString(c)); }));
    }
    BenchReport::Figure(QStringLiteral("type a key into a cell"), TimeSpread::Of(times, KeyTarget));
    RestoreCell(grid);
}

// Times a scroll made Samples times, with what it left to do in the event loop and the
// grid's drawing. Before each figure the grid shows the middle of the index (untimed), so
// that no scroll meets an end.
void TimeScroll(
    MainWindow &window, TAVGrid &grid, const QString &label, const std::function<void(int)> &scroll)
{
    tav::IndexData &view = window.Session().ViewIndex();
    view.SetAbsolutePosition(view.RecordCount() / 2);
    grid.DrawGrid(view.Bookmark());
    std::vector<double> times;
    for (int i = 0; i < Samples; ++i) {
        times.push_back(TimeSpread::Milliseconds([&] {
            scroll(i);
            QCoreApplication::processEvents();
            grid.repaint();
        }));
    }
    BenchReport::Figure(label, TimeSpread::Of(times, KeyTarget));
}

void Click(QWidget &button)
{
    const QPointF at(button.width() / 2.0, button.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
}

// Scrolling with the seven-position bar (proportional scrolling does not follow indexes this
// large), the wheel and the navigation buttons.
void TimeScrolling(MainWindow &window, TAVGrid &grid)
{
    grid.Scrolling().SetAbsolutePositioning(false);
    QScrollBar &bar = *grid.verticalScrollBar();
    TimeScroll(window, grid, QStringLiteral("scroll a page forward (bar)"),
        [&](int) { bar.triggerAction(QAbstractSlider::SliderPageStepAdd); });
    TimeScroll(window, grid, QStringLiteral("scroll a page back (bar)"),
        [&](int) { bar.triggerAction(QAbstractSlider::SliderPageStepSub); });
    // A notch moves the bar by the scroll-line count: three positions from the middle reach
    // the last record, and a notch back from there is a page back.
    TimeScroll(window, grid,
        QStringLiteral("wheel a notch (%1 lines) down and up in turn")
            .arg(QApplication::wheelScrollLines()),
        [&](int i) {
            const QPointF at(grid.viewport()->width() / 2.0, grid.viewport()->height() / 2.0);
            QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(),
                QPoint(0, i % 2 == 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
            QApplication::sendEvent(grid.viewport(), &wheel);
        });
    GridNavigationStrip &strip = grid.NavigationStrip();
    TimeScroll(window, grid, QStringLiteral("next record (navigation button)"),
        [&](int) { Click(strip.ButtonWidget(GridNavigationStrip::Button::Next)); });
    TimeScroll(window, grid, QStringLiteral("previous record (navigation button)"),
        [&](int) { Click(strip.ButtonWidget(GridNavigationStrip::Button::Previous)); });
}

// One view change through the window, until grid, menus and status bar show the new view and
// the window is drawn; the preview follows later on its timer, as after any move of the grid.
void TimeViewChange(
    MainWindow &window, const QString &label, double target, const std::function<void()> &change)
{
    const double time = TimeSpread::Milliseconds([&] {
        change();
        QCoreApplication::processEvents();
        window.repaint();
    });
    BenchReport::Figure(label,
        TimeSpread::Of({ time }, target)
            + QStringLiteral(", %1 records shown")
                  .arg(window.StatusBarWidget().BoxText(MainStatusBar::Box::RecordCount)));
}

// The view commands as the menus run them, with the grid in the middle of the index and a
// hundred rows marked, which every change carries over. Groups and the filter that come from a
// dialog are given their text directly.
void TimeViews(MainWindow &window, TAVGrid &grid)
{
    tav::IndexSession &session = window.Session();
    tav::IndexData &view = session.ViewIndex();
    const int count = view.RecordCount();
    view.SetAbsolutePosition(count / 2);
    const QString middle = view.Bookmark();
    grid.NewCurrentRow(middle, middle, 1);
    QStringList marked;
    for (int i = 0; i < 100; ++i) {
        view.SetAbsolutePosition(i * (count / 100));
        marked.append(view.Bookmark());
    }
    grid.SelectBookmarks(marked);

    const auto command = [&window](tav::Command command) {
        return [&window, command] { window.Actions().Action(command)->trigger(); };
    };
    const std::pair<const char *, tav::Command> switches[] = {
        { "As Entered -> Sorted", tav::Command::Sorted },
        { "Sorted -> Page Ordered", tav::Command::PageOrdered },
        { "Page Ordered -> Sorted", tav::Command::Sorted },
        { "Sorted -> As Entered", tav::Command::AsEntered },
    };
    for (const auto &[label, target] : switches)
        TimeViewChange(window, QString::fromLatin1(label), SwitchTarget, command(target));

    tav::ViewWindow &shown = window.ViewCommands().View();
    command(tav::Command::Sorted)();
    TimeViewChange(window, QStringLiteral("group by text in every heading (\"an\")"), GroupTarget,
        [&] { tav::ViewModes(session, shown).GroupByText(QStringLiteral("an")); });
    command(tav::Command::Sorted)();
    TimeViewChange(window, QStringLiteral("group of 100 marked rows (Grouped)"), GroupTarget, [&] {
        grid.SelectBookmarks(marked);
        command(tav::Command::Grouped)();
    });
    command(tav::Command::Sorted)();
    TimeViewChange(window, QStringLiteral("group on the current Main (Grouped)"), GroupTarget,
        command(tav::Command::Grouped));
    command(tav::Command::Sorted)();
    tav::FilterSettings hideMarked;
    hideMarked.marked = true;
    TimeViewChange(window, QStringLiteral("filter hiding marked records (sorted)"), GroupTarget,
        [&] { tav::ViewFilter(session, shown).Accept(hideMarked); });
    // Refresh opens the filtered view again: the filter's work, against the filter's target.
    TimeViewChange(window, QStringLiteral("Refresh (sorted, filtered)"), GroupTarget,
        command(tav::Command::Refresh));
    TimeViewChange(window, QStringLiteral("filter cleared"), GroupTarget,
        [&] { tav::ViewFilter(session, shown).Accept(tav::FilterSettings()); });
    command(tav::Command::AsEntered)();
}

// Marking every record of the view, from the first record: select-all, and Shift with Ctrl+End.
// Each walks the whole view, so a few runs; Ctrl+Home clears the selection in between, untimed.
void TimeMarking(TAVGrid &grid)
{
    std::vector<double> selectAll, toLast;
    for (int i = 0; i < MarkRuns; ++i) {
        PressAndDraw(grid, Qt::Key_Home, Qt::ControlModifier);
        selectAll.push_back(TimeSpread::Milliseconds([&] {
            grid.SelectAll();
            grid.repaint();
        }));
        PressAndDraw(grid, Qt::Key_Home, Qt::ControlModifier);
        toLast.push_back(TimeSpread::Milliseconds(
            [&] { PressAndDraw(grid, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier); }));
    }
    BenchReport::Figure(QStringLiteral("select all"), TimeSpread::Of(selectAll, MarkAllTarget));
    BenchReport::Figure(QStringLiteral("mark to the last record (Shift+Ctrl+End)"),
        TimeSpread::Of(toLast, MarkAllTarget));
    PressAndDraw(grid, Qt::Key_Home, Qt::ControlModifier);
}

void BenchmarkSize(int count)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    QTemporaryDir folder;
    const std::optional<QString> newIndex = RecordFiller::NewFilledIndex(folder,
        QStringLiteral("bench.tvx"), count, QStringLiteral("bulk add (not part of the window)"));
    if (!newIndex)
        return;
    const QString &path = *newIndex;

    // The window keeps its settings in the scratch folder, never in the user's.
    const tav::UserFolders folders(
        folder.filePath(QStringLiteral("appdata")), folder.filePath(QStringLiteral("docs")));
    folders.Prepare();
    MainWindow window(folders, {}, false);
    window.show();
    window.resize(1024, 768);
    QCoreApplication::processEvents();

    // The first open is untimed: a file the filler made is offered a resort once, and that
    // question is no part of the figure.
    TAVGrid *grid = OpenAndDraw(window, path);
    std::vector<double> opens;
    for (int i = 0; grid && i < Opens; ++i) {
        window.Files().CloseIndex();
        opens.push_back(TimeSpread::Milliseconds([&] { grid = OpenAndDraw(window, path); }));
        if (!grid) {
            BenchReport::Print(QStringLiteral("  the index did not open and show"));
            return;
        }
    }
    BenchReport::Figure(QStringLiteral("open until drawn"), TimeSpread::Of(opens, OpenTarget));
    BenchReport::Figure(QStringLiteral("grid"),
        QStringLiteral("%1 x %2 pixels, %3 rows, record count \"%4\"")
            .arg(grid->width())
            .arg(grid->height())
            .arg(grid->GridRows())
            .arg(window.StatusBarWidget().BoxText(MainStatusBar::Box::RecordCount)));

    TimeKey(*grid, QStringLiteral("next row (Down)"), Qt::Key_Down, Qt::NoModifier);
    TimeKey(*grid, QStringLiteral("next page (PgDn)"), Qt::Key_PageDown, Qt::NoModifier);
    TimeKey(*grid, QStringLiteral("previous page (PgUp)"), Qt::Key_PageUp, Qt::NoModifier);
    // Alternately at the other end, so that every press really travels.
    const auto fromTheFirst = [&](int) { PressAndDraw(*grid, Qt::Key_Home, Qt::ControlModifier); };
    const auto fromTheLast = [&](int) { PressAndDraw(*grid, Qt::Key_End, Qt::ControlModifier); };
    TimeKey(*grid, QStringLiteral("last record (Ctrl+End)"), Qt::Key_End, Qt::ControlModifier,
        fromTheFirst);
    TimeKey(*grid, QStringLiteral("first record (Ctrl+Home)"), Qt::Key_Home, Qt::ControlModifier,
        fromTheLast);
    TimeTyping(*grid);
    TimeMarking(*grid);
    TimeScrolling(window, *grid);
    TimeViews(window, *grid);
    window.close();
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<QList<int>> sizes = BenchReport::Sizes(argc, argv, "tavindex-windowbench");
    if (!sizes)
        return 2;
    // Drawn offscreen, as the figures are about the window's own work.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // Nobody answers a dialog in a benchmark: one that comes up is named and closed, and
    // the figures around it are not to be trusted.
    QTimer dialogs;
    QObject::connect(&dialogs, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        const auto *box = qobject_cast<QMessageBox *>(modal);
        BenchReport::Print(
            QStringLiteral("  dialog closed: %1").arg(box ? box->text() : modal->windowTitle()));
        modal->close();
    });
    dialogs.start(100);
    for (const int size : *sizes)
        BenchmarkSize(size);
    return 0;
}
