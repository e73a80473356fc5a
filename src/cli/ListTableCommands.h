#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

// Commands on the translation and acronym tables of an index: list, add, import, export.
class ListTableCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Translations(CommandContext &context);
    static void Acronyms(CommandContext &context);
};

} // namespace tav
