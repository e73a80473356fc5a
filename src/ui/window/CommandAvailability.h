#pragma once

#include "ui/window/Command.h"

namespace tav {

struct ProgramSettings;

// Which commands can be chosen and which are shown. A command whose work this program does
// not do yet stays in its menu, disabled, so that the menus keep their layout and nothing
// pretends to work; the rest follow the open index.
class CommandAvailability
{
public:
    static bool IsBuilt(Command command);
    static bool IsEnabled(Command command, bool indexOpen);
    static bool IsVisible(Command command, const ProgramSettings &settings);
};

} // namespace tav
