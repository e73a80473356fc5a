/*
 * Creates one QAction for each entry of CommandTable, plus hidden recent-file actions, all owned
 * by the window. The menu bar is then built from CommandTable::Menus using those same action
 * objects. Shortcuts come from the settings through CommandTable::Shortcut, and whether an action
 * is enabled or visible comes from CommandAvailability, so a change here reaches every menu and
 * toolbar that shows the action. The Add-ins submenu is filled whenever it is created or the
 * captions change, so these two steps can happen in either order.
 */
#include "ui/window/MainActions.h"

#include "shell/ProgramSettings.h"
#include "ui/window/CommandAvailability.h"
#include "ui/window/CommandTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace tav {

MainActions::MainActions(QWidget *owner, const ProgramSettings &settings)
    : QObject(owner)
{
    for (const CommandInfo &info : CommandTable::All()) {
        // Each action is added to owner and has a window shortcut context, so its key works
        // anywhere in that window even when no menu shows it.
        auto *action = new QAction(info.caption, owner);
        action->setShortcutContext(Qt::WindowShortcut);
        // Menus show the shortcut beside the caption; the toolbar's buttons set their own
        // tips, so the plain caption (without access key) is the default tip.
        action->setToolTip(QString(info.caption).remove(u'&'));
        owner->addAction(action);
        m_actions.insert(info.command, action);
    }
    for (const Command toggle :
        { Command::ShowAcronyms, Command::ShowMacros, Command::ShowSortbar, Command::ShowToolbar })
        m_actions[toggle]->setCheckable(true);
    // Each recent-file action reports its 1-based slot number, from 1 up to RecentFileSlots.
    for (int slot = 1; slot <= ProgramSettings::RecentFileSlots; ++slot) {
        auto *action = new QAction(owner);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, [this, slot] { Q_EMIT RecentFileChosen(slot); });
        m_recentFiles.append(action);
    }
    // Shortcuts are applied first, and the actions then start in the state with no index open.
    ApplyShortcuts(settings);
    SetIndexOpenState(false, settings);
}

void MainActions::BuildMenuBar(QMenuBar *bar)
{
    for (const MenuInfo &info : CommandTable::Menus()) {
        QMenu *menu = bar->addMenu(info.caption);
        m_menus.append(menu);
        AddEntries(menu, info.entries);
    }
}

// Compares against the full title, including any ampersand access-key marker, and returns null
// when no menu matches.
QMenu *MainActions::Menu(const QString &caption) const
{
    for (QMenu *menu : m_menus) {
        if (menu->title() == caption)
            return menu;
    }
    return nullptr;
}

void MainActions::AddEntries(QMenu *menu, const QList<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Command:
            menu->addAction(m_actions.value(entry.command));
            break;
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Submenu:
            AddEntries(menu->addMenu(entry.caption), entry.entries);
            break;
        case MenuEntry::Kind::RecentFiles:
            // The separator shows only with the list; Qt hides a separator with nothing
            // visible after it before the next one.
            menu->addSeparator();
            menu->addActions(m_recentFiles);
            break;
        case MenuEntry::Kind::AddIns: {
            // Shown once add-ins are registered, which may be before the menus are built.
            m_addins = menu->addMenu(QStringLiteral("Add-ins"));
            FillAddins();
            break;
        }
        }
    }
}

void MainActions::SetAddins(const QStringList &captions)
{
    m_addinCaptions = captions;
    FillAddins();
}

void MainActions::FillAddins()
{
    if (!m_addins)
        return;
    // Clearing deletes the old items the menu owns, together with their connections, before the
    // list is rebuilt.
    m_addins->clear();
    for (int item = 0; item < m_addinCaptions.size(); ++item) {
        // The signal carries the item's position in m_addinCaptions, so that position must match
        // the list the caller keeps.
        connect(m_addins->addAction(m_addinCaptions.at(item)), &QAction::triggered, this,
            [this, item] { Q_EMIT AddinChosen(item); });
    }
    // The submenu stays hidden while there are no add-ins.
    m_addins->menuAction()->setVisible(!m_addinCaptions.isEmpty());
}

void MainActions::SetIndexOpenState(bool open, const ProgramSettings &settings)
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        // Enabled depends on whether an index is open; visible depends only on the settings.
        it.value()->setEnabled(CommandAvailability::IsEnabled(it.key(), open));
        it.value()->setVisible(CommandAvailability::IsVisible(it.key(), settings));
    }
}

void MainActions::ApplyShortcuts(const ProgramSettings &settings)
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setShortcut(
            QKeySequence(CommandTable::Shortcut(it.key(), settings), QKeySequence::PortableText));
}

} // namespace tav
