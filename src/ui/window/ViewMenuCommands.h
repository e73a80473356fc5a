#pragma once

#include "ui/window/CellMenu.h"
#include "ui/window/Command.h"
#include "ui/window/MainViewWindow.h"
#include "ui/window/ViewCommandWindow.h"

#include <QObject>

#include <functional>

class QPoint;

namespace tav {

class IndexSession;
class ViewModeList;

// The commands that change what the data-entry grid shows: the view modes of the View menu,
// toolbar and status bar, the groups, the filter, Refresh, Goto Record and Resort, with their
// dialogs, and the grid cell's pop-up menu. The work is the view library's, done on the open
// index through the main window; a failure is shown and the grid put back on the view.
class ViewMenuCommands : public QObject
{
    Q_OBJECT

public:
    explicit ViewMenuCommands(ViewCommandWindow &window);

    // The menus and toolbar check the view the open index shows; none while none is open.
    void ShowViewState();
    // The preview's Group item: the records whose Main heading is main.
    void GroupOnMain(const QString &main);
    // The pop-up menu of a grid cell, at a screen point.
    void ShowCellMenu(const QPoint &globalPosition);
    // The list the status bar's view-mode box opens.
    void ShowViewModeList();

    // The window as the view library sees it, for work that comes without a dialog.
    ViewWindow &View() { return m_view; }
    CellMenu &CellPopup() { return m_cellMenu; }
    ViewModeList &ModeList() { return *m_modeList; }

private:
    void Bind(Command command, std::function<void()> work);
    // Runs work on the open index. A failure is shown, and the grid starts again at the
    // first row of whatever the view now holds, so it never shows rows that are gone.
    void Run(const std::function<void()> &work);
    IndexSession &Session();

    void ShowFilter();
    void ShowResort();
    void AskGotoRecord();
    void AskGroupByText();
    void AskGroupByLocator();
    void AskGroupByVolume();

    ViewCommandWindow &m_window;
    MainViewWindow m_view;
    CellMenu m_cellMenu;
    ViewModeList *m_modeList;
};

} // namespace tav
