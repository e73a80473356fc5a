#include "ui/window/MainViewWindow.h"

#include "generation/IndexStyle.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/ViewModes.h"
#include "ui/grid/TAVGrid.h"
#include "ui/preview/PreviewPane.h"
#include "ui/window/GridPane.h"
#include "ui/window/MainActions.h"
#include "ui/window/WorkingArea.h"

#include <QAction>
#include <QApplication>

#include <array>
#include <utility>

namespace tav {

namespace {

// The commands that show each view mode, by mode number.
constexpr std::array<std::pair<Command, int>, 4> ModeCommands { {
    { Command::AsEntered, ViewModes::AsEntered },
    { Command::Sorted, ViewModes::Sorted },
    { Command::PageOrdered, ViewModes::PageOrdered },
    { Command::Grouped, ViewModes::Grouped },
} };

QString BookmarkOf(qint32 record)
{
    return record > 0 ? QString::number(record) : QString();
}

} // namespace

MainViewWindow::MainViewWindow(ViewCommandWindow &window)
    : m_window(window)
{
    for (const auto &[command, mode] : ModeCommands)
        m_window.Actions().Action(command)->setCheckable(true);
}

TAVGrid *MainViewWindow::Grid()
{
    GridPane *pane = m_window.Grid();
    return pane ? &pane->Grid() : nullptr;
}

void MainViewWindow::CommitGrid()
{
    m_window.CommitGrid();
}

qint32 MainViewWindow::CurrentRecord()
{
    TAVGrid *grid = Grid();
    return grid ? grid->Current().toInt() : 0;
}

qint32 MainViewWindow::TopRecord()
{
    TAVGrid *grid = Grid();
    return grid ? grid->Top().toInt() : 0;
}

QList<qint32> MainViewWindow::SelectedRecords()
{
    QList<qint32> records;
    if (TAVGrid *grid = Grid()) {
        const QStringList &marked = grid->Selection().MarkedRecs();
        records.reserve(marked.size());
        for (const QString &bookmark : marked)
            records.append(bookmark.toInt());
    }
    return records;
}

void MainViewWindow::SelectRecords(const QList<qint32> &records)
{
    TAVGrid *grid = Grid();
    if (!grid)
        return;
    QStringList bookmarks;
    bookmarks.reserve(records.size());
    for (const qint32 record : records)
        bookmarks.append(BookmarkOf(record));
    grid->SelectBookmarks(bookmarks);
}

void MainViewWindow::BeginViewChange()
{
    if (m_changeDepth++ > 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PreviewPane &preview = m_window.Working().Preview();
    preview.StopTimer();
    preview.DisablePreview();
}

void MainViewWindow::EndViewChange()
{
    if (--m_changeDepth > 0)
        return;
    QApplication::restoreOverrideCursor();
    // The sorted records were opened again with the view; the preview only has to centre
    // on the grid's row once more.
    m_window.Working().Preview().EnablePreview();
    m_window.FollowGridRow();
}

void MainViewWindow::ShowRecords(qint32 top, qint32 current)
{
    TAVGrid *grid = Grid();
    if (!grid)
        return;
    // Showing records starts the grid without a selection; the one the view kept stays.
    const QStringList kept = grid->Selection().MarkedRecs();
    grid->ShowRecords(BookmarkOf(top), BookmarkOf(current));
    if (!kept.isEmpty())
        grid->SelectBookmarks(kept);
    grid->setFocus();
}

void MainViewWindow::ViewModeShown(int viewMode)
{
    CheckMode(viewMode);
    m_window.UpdateStatus();
    // Proportional scrolling may have been switched off for a view of many records; the
    // grid's scroll bars and the preview's follow the setting as it is now.
    const bool absolute = m_window.Settings().AbsolutePositioning;
    m_window.Working().Preview().SetAbsolutePositioning(absolute);
    if (GridPane *pane = m_window.Grid())
        pane->Grid().Scrolling().SetAbsolutePositioning(absolute);
}

void MainViewWindow::ShowViewModeChecks()
{
    IndexSession &session = m_window.Session();
    CheckMode(session.IsOpen() ? session.Style().SortMode : -1);
}

void MainViewWindow::CheckMode(int shown)
{
    for (const auto &[command, mode] : ModeCommands)
        m_window.Actions().Action(command)->setChecked(mode == shown);
}

void MainViewWindow::Beep()
{
    QApplication::beep();
}

} // namespace tav
