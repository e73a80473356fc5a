/*
 * Wires the Undo and Redo actions to the open index's history. A trigger runs the step inside
 * GuardedCommand and then refreshes both actions, because a step either way changes what the other
 * can offer. Each caption and enabled state comes from a new UndoCommand built over the index's
 * database object, sorting rules and interaction.
 */
#include "ui/window/UndoCommands.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/Command.h"
#include "ui/window/CommandTable.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"

#include <QAction>

namespace tav {

namespace {

Command CommandOf(UndoCommand::Direction direction)
{
    return direction == UndoCommand::Direction::Undo ? Command::Undo : Command::Redo;
}

} // namespace

UndoCommands::UndoCommands(
    MainActions &actions, IndexSession &session, std::function<TAVGrid *()> grid, QObject *parent)
    : QObject(parent)
    , m_actions(actions)
    , m_session(session)
    , m_grid(std::move(grid))
{
    for (const auto direction : { UndoCommand::Direction::Undo, UndoCommand::Direction::Redo })
        connect(
            m_actions.Action(CommandOf(direction)), &QAction::triggered, this, [this, direction] {
                GuardedCommand::Run(m_session.Ui(), [this, direction] { Run(direction); });
                // Runs after the guarded step whether or not that step failed, so the captions
                // always follow the history.
                Refresh();
            });
}

void UndoCommands::Refresh()
{
    for (const auto direction : { UndoCommand::Direction::Undo, UndoCommand::Direction::Redo }) {
        QAction *action = m_actions.Action(CommandOf(direction));
        QString caption;
        if (m_session.IsOpen()) {
            try {
                // An empty caption means no step that way, which disables the action and puts back
                // the caption from CommandTable.
                caption = UndoCommand(*m_session.ViewIndex().DatabaseObject(),
                    m_session.SortingRules(), m_session.Ui())
                              .Caption(direction);
            } catch (const std::exception &) {
                // A history that cannot be read offers no step; Undo tells why when chosen.
            }
        }
        action->setEnabled(!caption.isEmpty());
        // The leading '&' makes the caption's first letter the mnemonic. For example, "Undo Delete
        // 240 records" is shown as "&Undo Delete 240 records".
        action->setText(
            caption.isEmpty() ? CommandTable::Info(CommandOf(direction)).caption : u'&' + caption);
    }
}

void UndoCommands::Run(UndoCommand::Direction direction)
{
    TAVGrid *grid = m_grid();
    // Does nothing while no index is open or the grid is null.
    if (!m_session.IsOpen() || !grid)
        return;
    // An edit still in the grid is a step of its own, taken before this one.
    grid->CommitAll(false);
    const UndoCommand::Result result = UndoCommand(
        *m_session.ViewIndex().DatabaseObject(), m_session.SortingRules(), m_session.Ui())
                                           .Run(direction);
    // Record changes reach the session only when at least one step was taken.
    if (result.stepsDone > 0)
        m_session.ApplyRecordChanges(result.changes);
}

} // namespace tav
