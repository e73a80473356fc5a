#pragma once

#include "ui/window/Command.h"
#include "ui/window/CommandTable.h"

#include <QHash>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tav {

struct ProgramSettings;

// The actions behind the main window's menus and toolbar buttons, one per command, and the
// menu bar built from them. Menus and toolbars share the actions, so a command is enabled,
// checked or given a shortcut in one place.
class MainActions : public QObject
{
    Q_OBJECT

public:
    // The actions' shortcuts work anywhere in owner.
    MainActions(QWidget *owner, const ProgramSettings &settings);

    QAction *Action(Command command) const { return m_actions.value(command); }
    const QHash<Command, QAction *> &All() const { return m_actions; }

    void BuildMenuBar(QMenuBar *bar);
    QMenu *Menu(const QString &caption) const;

    // Enables what the open state allows and shows what the settings ask for.
    void SetIndexOpenState(bool open, const ProgramSettings &settings);
    // Puts the shortcuts in force under the settings into the actions.
    void ApplyShortcuts(const ProgramSettings &settings);

    // The recent-file items of the File menu: slots 1 to 4, hidden while empty.
    const QList<QAction *> &RecentFileActions() const { return m_recentFiles; }

    // The items of Tools > Add-ins, which shows once there is one.
    void SetAddins(const QStringList &captions);

Q_SIGNALS:
    void RecentFileChosen(int slot);
    // The add-in item at that position of the list was chosen.
    void AddinChosen(int item);

private:
    void FillAddins();
    void AddEntries(QMenu *menu, const QList<MenuEntry> &entries);

    QHash<Command, QAction *> m_actions;
    QList<QAction *> m_recentFiles;
    QList<QMenu *> m_menus;
    QMenu *m_addins = nullptr;
    QStringList m_addinCaptions;
};

} // namespace tav
