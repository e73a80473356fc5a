#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// Commands that add and list the records of an index.
class RecordCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Add(CommandContext &context);
    static void Records(CommandContext &context);
};

} // namespace tav
