#pragma once

#include "commands/history/UndoCommand.h"

#include <QObject>

#include <functional>

namespace tav {

class IndexSession;
class MainActions;
class TAVGrid;

// The Edit menu's Undo and Redo over the open index's undo history. Their captions name the
// step they would take ("Undo Delete 240 records"), and each is enabled only while there is
// a step that way. After a step the grid, the preview and the status bar show the records
// as they now are, with the grid on a record the step touched.
class UndoCommands : public QObject
{
public:
    // grid gives the open index's grid (null while none is open).
    UndoCommands(MainActions &actions, IndexSession &session, std::function<TAVGrid *()> grid,
        QObject *parent = nullptr);

    // Captions and enabled state as the history now stands.
    void Refresh();
    // Raises what the libraries raise; the menu items show it.
    void Run(UndoCommand::Direction direction);

private:
    MainActions &m_actions;
    IndexSession &m_session;
    std::function<TAVGrid *()> m_grid;
};

} // namespace tav
