#pragma once

#include <functional>

namespace tav {

class Interaction;

// Runs a command chosen in the window. A failure the libraries raise is shown to the user
// as an error message and goes no further, so nothing is thrown into the event loop.
class GuardedCommand
{
public:
    // True when the work ran to its end.
    static bool Run(Interaction &ui, const std::function<void()> &work);
};

} // namespace tav
