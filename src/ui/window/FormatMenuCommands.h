#pragma once

#include "text/FormatChange.h"

#include <QObject>

#include <functional>

class QWidget;

namespace tav {

class GridPane;
class IndexSession;
class MainActions;

// The Format menu in the window, acting where the user is: on the open edit box's selection;
// on one field of the selected records, picked in "Select Field", as one undo step; or on the
// whole text of the current cell, which is then stored with its row as typing is. An empty
// cell opens for typing with the attribute on.
class FormatMenuCommands : public QObject
{
public:
    // pane gives the open index's grid and edit box (null while none is open); dialogs is the
    // window the field picker belongs to.
    FormatMenuCommands(MainActions &actions, IndexSession &session,
        std::function<GridPane *()> pane, QWidget *dialogs);

private:
    using Kind = FormatChange::Kind;

    void Run(Kind kind);
    void OnSelection(GridPane &pane, Kind kind);
    void InCell(GridPane &pane, Kind kind);

    IndexSession &m_session;
    std::function<GridPane *()> m_pane;
    QWidget *m_dialogs;
};

} // namespace tav
