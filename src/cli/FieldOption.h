#pragma once

#include <QString>

namespace tav {

class CommandContext;

// A record field named by its level: main, sub1, sub2, sub3 or page (any letter case).
class FieldOption
{
public:
    // The field's number, 1 Main to 5 Page; throws CliError naming the option for any other
    // name.
    static int Parse(const CommandContext &context, const QString &option);
};

} // namespace tav
