#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// Commands that add and list the records of an index.
class RecordCommands
{
public:
    static QList<CliCommand> Commands();
    // The order a view name ("entered", "sorted", "page"; empty is "entered") stands for;
    // throws CliError for any other name.

private:
    static void Add(CommandContext &context);
    static void Records(CommandContext &context);
};

} // namespace tav
