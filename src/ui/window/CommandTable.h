#pragma once

#include "ui/window/Command.h"

#include <QList>
#include <QString>

namespace tav {

struct ProgramSettings;

// One command: its menu caption ("&" marks the access key, "&&" is a plain "&") and its
// standard shortcut in portable text ("Ctrl+O"; empty for none).
struct CommandInfo
{
    Command command;
    QString caption;
    QString shortcut;
    // Only while an index is open.
    bool needsIndex = false;
};

// One entry of a menu: a command, a separator, a submenu, or the place where a list that
// changes at run time goes (the recent files of the File menu, the add-ins of Tools).
struct MenuEntry
{
    enum class Kind { Command, Separator, Submenu, RecentFiles, AddIns };

    Kind kind = Kind::Command;
    Command command = Command::New;
    QString caption; // of a submenu
    QList<MenuEntry> entries; // of a submenu
};

struct MenuInfo
{
    QString caption;
    QList<MenuEntry> entries;
};

// One item of the grid cell's pop-up menu: the command it runs and its caption there.
struct CellMenuItem
{
    Command command;
    QString caption;
};

// The captions, shortcuts and menus of the main window, in one place so that menus, toolbar,
// help page and tests all read the same words.
class CommandTable
{
public:
    static const CommandInfo &Info(Command command);
    static const QList<CommandInfo> &All();
    // The menu bar, left to right.
    static const QList<MenuInfo> &Menus();
    // The grid cell's pop-up menu, top to bottom; its last item is the Group item.
    static const QList<CellMenuItem> &CellMenu();

    // The shortcut in force under the settings: Select All and Append New trade their keys
    // unless the industry-standard Select All is chosen, and Superscript and Subscript have
    // keys only while their shortcuts are switched on.
    static QString Shortcut(Command command, const ProgramSettings &settings);
};

} // namespace tav
