#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// Commands that walk and show the undo history kept in an index.
class HistoryCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Undo(CommandContext &context);
    static void Redo(CommandContext &context);
    static void History(CommandContext &context);
};

} // namespace tav
