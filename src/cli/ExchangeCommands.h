#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// Commands that move entries and index styles between files: import from and export to
// other programs' files, index templates, and records as a word processor's index fields.
class ExchangeCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Import(CommandContext &context);
    static void Export(CommandContext &context);
    static void Template(CommandContext &context);
    static void IndexFields(CommandContext &context);
};

} // namespace tav
