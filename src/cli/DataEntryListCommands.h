#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// The lists an index keeps for its data-entry aids, set up without the window: tavindex-cli
// lists FILE.tvx NAME list|add TEXT|remove TEXT|import F|export F.
class DataEntryListCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Lists(CommandContext &context);
};

} // namespace tav
