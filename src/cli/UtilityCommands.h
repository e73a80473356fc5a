#pragma once

#include "cli/CliCommand.h"

namespace tav {

class CommandContext;

// The record utilities of the Tools menu, each run as one step of the undo history: the
// dialogs' fields are options, the questions are answered with --yes.
class UtilityCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Utility(CommandContext &context);
};

} // namespace tav
