#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// The view of an index as the program shows it: its order, a group and the filter, each set
// the way the menus and dialogs set it and kept with the index when it closes.
class ViewCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void View(CommandContext &context);
};

} // namespace tav
