#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// Commands on the index style: reading and changing its settings, resorting, and the
// languages it can sort in.
class StyleCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Style(CommandContext &context);
    static void Resort(CommandContext &context);
    static void Languages(CommandContext &context);
};

} // namespace tav
