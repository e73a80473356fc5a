#pragma once

#include "cli/CliCommand.h"
#include "commands/edit/RecordBatch.h"

namespace tav {

class CollectingInteraction;
class CommandContext;

// The record editing commands on a list of records given by number, as the window's Edit
// menu runs them on a selection.
class EditCommands
{
public:
    static QList<CliCommand> Commands();

    // Prints what an editing command did ("Copy Cell 1 record: changed 4", "...: added 12"),
    // or fails with the notices it gave, or with "NAME: nothing was changed".
    static void Report(CommandContext &context, const QString &name, const QString &verb,
        const RecordBatch::Result &result, const CollectingInteraction &notices);

private:
    static void Edit(CommandContext &context);
};

} // namespace tav
