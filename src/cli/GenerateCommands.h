#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// Generating the finished index of an index file.
class GenerateCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Generate(CommandContext &context);
};

} // namespace tav
