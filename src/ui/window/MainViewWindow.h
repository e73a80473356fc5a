#pragma once

#include "shell/ViewWindow.h"
#include "ui/window/ViewCommandWindow.h"

namespace tav {

class TAVGrid;

// The main window as the view commands see it: the data-entry grid names its rows by record
// number, a view change shows the wait cursor and holds the preview back until the grid
// shows the new view, and the menus, toolbar and status bar then say which view it is.
class MainViewWindow : public ViewWindow
{
public:
    explicit MainViewWindow(ViewCommandWindow &window);

    void CommitGrid() override;
    qint32 CurrentRecord() override;
    qint32 TopRecord() override;
    QList<qint32> SelectedRecords() override;
    void SelectRecords(const QList<qint32> &records) override;
    void BeginViewChange() override;
    void EndViewChange() override;
    void ShowRecords(qint32 top, qint32 current) override;
    void ViewModeShown(int viewMode) override;
    void Beep() override;

    // Checks the menu item and toolbar button of the view the open index shows, or none
    // while no index is open.
    void ShowViewModeChecks();

private:
    // The grid of the open index, or null.
    TAVGrid *Grid();
    void CheckMode(int shown);

    ViewCommandWindow &m_window;
    // View changes nest (a group that fails falls back to As Entered); the preview waits
    // for the outermost to end.
    int m_changeDepth = 0;
};

} // namespace tav
