/*
 * Runs a command and shows any std::exception it throws as a critical message; other thrown types
 * pass on.
 */
#include "ui/CommandGuard.h"

#include "storage/Interaction.h"
#include "ui/CaughtError.h"

namespace tav {

void CommandGuard::Run(Interaction &ui, const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &) {
        ui.Message(CaughtError::From(std::current_exception()).Description, QStringLiteral("Error"),
            Interaction::Icon::Critical);
    }
}

} // namespace tav
