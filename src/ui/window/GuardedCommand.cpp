/*
 * Runs the work and turns any std::exception into a critical Error message built from
 * CaughtError's description, returning false. Other thrown types are not caught here.
 */
#include "ui/window/GuardedCommand.h"

#include "storage/Interaction.h"
#include "ui/common/CaughtError.h"

#include <exception>

namespace tav {

bool GuardedCommand::Run(Interaction &ui, const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const std::exception &) {
        const CaughtError caught = CaughtError::From(std::current_exception());
        ui.Message(caught.Description, QStringLiteral("Error"), Interaction::Icon::Critical);
        return false;
    }
}

} // namespace tav
