/*
 * Wires Tools > Character Map to Run. Run asks the map dialog for a character and inserts it into
 * the grid's edit box, first opening the current cell when no cell is being edited.
 */
#include "ui/window/CharacterMapCommand.h"

#include "shell/IndexSession.h"
#include "ui/dialogs/CharacterMapDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"

#include <QAction>

#include <utility>

namespace tav {

CharacterMapCommand::CharacterMapCommand(
    MainActions &actions, IndexSession &session, std::function<GridPane *()> pane, QWidget *dialogs)
    : QObject(dialogs)
    , m_session(session)
    , m_pane(std::move(pane))
    , m_dialogs(dialogs)
{
    // Run goes through GuardedCommand with the session's interaction.
    connect(actions.Action(Command::CharacterMap), &QAction::triggered, this,
        [this] { GuardedCommand::Run(m_session.Ui(), [this] { Run(); }); });
}

void CharacterMapCommand::Run()
{
    GridPane *pane = m_pane();
    if (!m_session.IsOpen() || !pane)
        return;
    const std::optional<QString> chosen = CharacterMapDialog::Choose(m_dialogs);
    // Cancelling the map leaves the grid untouched.
    if (!chosen)
        return;
    TAVGrid &grid = pane->Grid();
    if (!grid.Editing())
        grid.OpenEditBox(); // beeps where no cell can be typed in
    // Checked again because opening the edit box can fail; in that case nothing is inserted.
    if (!grid.Editing())
        return;
    TAVTextBox &box = pane->EditBox();
    box.insertPlainText(*chosen);
    // Focus returns to the box, since the dialog had taken it.
    box.setFocus();
}

} // namespace tav
