#pragma once

#include "cli/CliCommand.h"

namespace tav {

class CommandContext;

// The Format menu's commands on one field of a list of records given by number, as the
// window runs them on a selection.
class FormatCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Format(CommandContext &context);
};

} // namespace tav
