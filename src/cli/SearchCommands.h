#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

struct SearchSettings;

// The Search menu's commands: find records by their text, replace what is found, and go
// to an entry or a page, and the named groups kept with the index.
class SearchCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Find(CommandContext &context);
    static void Replace(CommandContext &context);
    static void Goto(CommandContext &context);
    static void Groups(CommandContext &context);
    static SearchSettings SettingsOf(CommandContext &context);
};

} // namespace tav
