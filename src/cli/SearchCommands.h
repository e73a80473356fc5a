#pragma once

#include "cli/CliCommand.h"

#include <QList>

namespace tav {

struct SearchSettings;

// Commands that find records by their text and replace what they find.
class SearchCommands
{
public:
    static QList<CliCommand> Commands();

private:
    static void Find(CommandContext &context);
    static void Replace(CommandContext &context);
    static SearchSettings SettingsOf(CommandContext &context);
};

} // namespace tav
