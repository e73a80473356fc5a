#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// Commands on the index style: reading and changing its settings, and resorting.
class StyleCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Style(CommandContext &context);
    static void Resort(CommandContext &context);
};

} // namespace tav
