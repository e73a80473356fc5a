#pragma once

#include "cli/CliCommand.h"

namespace tav {

class CommandContext;

// The spelling check without questions: every unknown word of the headings, one line each.
class SpellCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Spell(CommandContext &context);
};

} // namespace tav
