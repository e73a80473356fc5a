/*
 * Checks the style's SortByPage option. When it is on, shows a notice naming the command, points
 * the user to Index Options, and returns true so that the caller stops; otherwise it returns false
 * without a message.
 */
#include "commands/edit/SortByPageRefusal.h"

#include "generation/IndexStyle.h"
#include "shell/IndexSession.h"
#include "shell/UserMessages.h"

namespace tav {

bool SortByPageRefusal::Refused(IndexSession &session, Interaction &ui, const QString &commandName)
{
    if (!session.Style().SortByPage)
        return false;
    UserMessages::Notice(ui,
        QStringLiteral("The ") + commandName
            + QStringLiteral(" command cannot be used when the \"Sort this heading by page\" "
                             "sorting option is in use. If you wish to use the feature, please "
                             "turn off the sorting by page by choosing \"Options|Index "
                             "Options\"."));
    return true;
}

} // namespace tav
