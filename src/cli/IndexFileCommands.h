#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// Commands that make or manage whole index files.
class IndexFileCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void New(CommandContext &context);
};

} // namespace tav
