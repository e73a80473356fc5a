#pragma once

class QWidget;

namespace tav {

class GridPane;
class IndexSession;
class MainActions;
class MainStatusBar;
class QtInteraction;
class WorkingArea;
struct ProgramSettings;

// The main window as the View menu's commands and the view switching see it (ViewMenuCommands,
// MainViewWindow): the parts a view change touches and the updates that follow it.
class ViewCommandWindow
{
public:
    virtual ~ViewCommandWindow() = default;

    virtual ProgramSettings &Settings() = 0;
    virtual IndexSession &Session() = 0;
    virtual QtInteraction &Ui() = 0;
    virtual MainActions &Actions() = 0;
    virtual MainStatusBar &StatusBarWidget() = 0;
    virtual WorkingArea &Working() = 0;
    // The grid of the open index, or null.
    virtual GridPane *Grid() = 0;
    // The window itself: the parent of the commands' dialogs and helpers.
    virtual QWidget *Widget() = 0;

    virtual void CommitGrid() = 0;
    virtual void UpdateStatus() = 0;
    virtual void FollowGridRow() = 0;
};

} // namespace tav
