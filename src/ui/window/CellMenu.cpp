#include "ui/window/CellMenu.h"

#include "shell/GroupMenuItem.h"
#include "ui/window/CommandTable.h"
#include "ui/window/MainActions.h"

#include <QAction>
#include <QMenu>

namespace tav {

CellMenu::CellMenu(const MainActions &actions)
    : m_actions(actions)
{
}

void CellMenu::Show(const QPoint &globalPosition, const GroupMenuItem &group,
    const std::function<void(const QString &)> &groupByText)
{
    QMenu menu;
    QAction *groupItem = nullptr;
    for (const CellMenuItem &entry : CommandTable::CellMenu()) {
        QAction *item = menu.addAction(entry.caption);
        item->setData(static_cast<int>(entry.command));
        item->setEnabled(m_actions.Action(entry.command)->isEnabled());
        if (entry.command == Command::GroupSelection) {
            groupItem = item;
            item->setVisible(group.visible);
            if (!group.pattern.isEmpty())
                item->setText(group.caption);
        }
    }
    // The chosen item is carried out once the menu has closed, so that a command that
    // opens a dialog or changes the view does not run inside the menu's own event.
    QAction *chosen = m_runner ? m_runner(menu, globalPosition) : menu.exec(globalPosition);
    if (!chosen || !chosen->isEnabled() || !chosen->isVisible())
        return;
    if (chosen == groupItem && !group.pattern.isEmpty())
        groupByText(group.pattern);
    else
        m_actions.Action(static_cast<Command>(chosen->data().toInt()))->trigger();
}

} // namespace tav
