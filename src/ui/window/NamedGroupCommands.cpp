/*
 * Wires the Define action and one action per group slot to handlers, and refreshes the slot items'
 * captions and enabled state whenever the session reports a style change and again after Define.
 * Define opens the dialog on the open index's current groups and passes a confirmed result to
 * NamedGroups::Confirm. Each slot item commits the grid and then shows its group through
 * NamedGroupView in the view. Both handlers do nothing while no index is open, and both run their
 * work through GuardedCommand::Run with the window's interaction.
 */
#include "ui/window/NamedGroupCommands.h"

#include "commands/search/NamedGroupView.h"
#include "shell/IndexSession.h"
#include "shell/NamedGroups.h"
#include "ui/common/QtInteraction.h"
#include "ui/dialogs/NamedGroupsDialog.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"
#include "ui/window/ViewCommandWindow.h"

#include <QAction>

namespace tav {

namespace {

// Slot commands must follow NamedGroup1 without gaps: slot 0 gives NamedGroup1 and slot 2 gives
// the command two after it.
Command SlotCommand(int slot)
{
    return static_cast<Command>(static_cast<int>(Command::NamedGroup1) + slot);
}

} // namespace

NamedGroupCommands::NamedGroupCommands(ViewCommandWindow &window, ViewWindow &view)
    : QObject(window.Widget())
    , m_window(window)
    , m_view(view)
{
    MainActions &actions = m_window.Actions();
    connect(actions.Action(Command::DefineGroups), &QAction::triggered, this, [this] { Define(); });
    // The slot is captured by value, so each action shows its own group.
    for (int slot = 0; slot < IndexStyle::GroupCount; ++slot)
        connect(actions.Action(SlotCommand(slot)), &QAction::triggered, this,
            [this, slot] { ShowGroup(slot); });
    connect(&m_window.Session(), &IndexSession::StyleChanged, this, &NamedGroupCommands::Refresh);
}

void NamedGroupCommands::Refresh()
{
    IndexSession &session = m_window.Session();
    const bool open = session.IsOpen();
    const QList<NamedGroups::MenuItem> items
        = NamedGroups::MenuItems(open ? session.Style() : IndexStyle());
    for (int slot = 0; slot < IndexStyle::GroupCount; ++slot) {
        QAction *action = m_window.Actions().Action(SlotCommand(slot));
        action->setText(items[slot].caption);
        action->setEnabled(open && items[slot].enabled);
    }
}

void NamedGroupCommands::Define()
{
    IndexSession &session = m_window.Session();
    if (!session.IsOpen())
        return;
    GuardedCommand::Run(m_window.Ui(), [this, &session] {
        const auto groups = NamedGroupsDialog::Ask(m_window.Widget(), session.Style().NamedGroups);
        // An empty result means the dialog was cancelled and nothing changes.
        if (!groups)
            return;
        NamedGroups::Confirm(session, *groups);
        Refresh();
    });
}

void NamedGroupCommands::ShowGroup(int slot)
{
    IndexSession &session = m_window.Session();
    if (!session.IsOpen())
        return;
    GuardedCommand::Run(m_window.Ui(), [this, &session, slot] {
        // Pending grid edits are stored before the view switches to the group.
        m_window.CommitGrid();
        NamedGroupView(session, m_view).Show(slot);
    });
}

} // namespace tav
