#pragma once

#include "cli/CliCommand.h"

namespace tav {

class CommandContext;

// Changes to single cells that the window makes by pointing: a cell's text dropped on
// another cell, and the one-click repair of a badly written cross-reference.
class CellCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Cell(CommandContext &context);
    static void FixCrossReference(CommandContext &context);
};

} // namespace tav
