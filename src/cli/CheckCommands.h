#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// The checks and reports of an index before it goes to the publisher: the error scan, the
// orphan merge, the statistics and the proofing report.
class CheckCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void OpenSorted(CommandContext &context);
    static void Check(CommandContext &context);
    static void Stats(CommandContext &context);
    static void Proof(CommandContext &context);
    static void MergeOrphans(CommandContext &context);
};

} // namespace tav
