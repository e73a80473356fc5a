#pragma once

#include "cli/CliCommand.h"

namespace tav {

class CommandContext;

// The record editing commands on a list of records given by number, as the window's Edit
// menu runs them on a selection.
class EditCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Edit(CommandContext &context);
};

} // namespace tav
