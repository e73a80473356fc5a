#pragma once

#include <functional>

namespace tav {

class Interaction;

// Runs a menu command's work at the edge of the event loop: a failure the libraries raise is
// shown as an error message and goes no further.
class CommandGuard
{
public:
    static void Run(Interaction &ui, const std::function<void()> &work);
};

} // namespace tav
