#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// Commands that copy, rescue, move or remove whole index files, as the File menu does.
class MaintenanceCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Backup(CommandContext &context);
    static void Restore(CommandContext &context);
    static void Merge(CommandContext &context);
    static void Compact(CommandContext &context);
    static void Repair(CommandContext &context);
    static void Snapshot(CommandContext &context);
    static void Revert(CommandContext &context);
    static void SaveAs(CommandContext &context);
    static void Rename(CommandContext &context);
    static void Delete(CommandContext &context);
};

} // namespace tav
