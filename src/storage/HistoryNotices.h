/*
 * Builds the three messages about the undo history and shows each one through the given
 * Interaction as a box titled "Notice". The window and the tool therefore use the same wording and
 * icons.
 */
#pragma once

#include "storage/Interaction.h"

#include <QString>

namespace tav {

// What the user is told about the undo history, in one place for the window and the tool.
class HistoryNotices
{
public:
    static void Damaged(Interaction &ui)
    {
        ui.Message(QStringLiteral("The undo history of this index could not be read and has been "
                                  "cleared. The records are unchanged."),
            QStringLiteral("Notice"), Interaction::Icon::Information);
    }
    // Example: action "Undo" with description "Delete 240 records" reads "\"Undo Delete 240
    // records\" is not possible…". It uses a warning icon because the request was refused.
    static void Conflict(Interaction &ui, const QString &action, const QString &description)
    {
        ui.Message(QStringLiteral("\"%1 %2\" is not possible: its records have been changed "
                                  "since in a way the history does not hold. Nothing was "
                                  "changed.")
                       .arg(action, description),
            QStringLiteral("Notice"), Interaction::Icon::Warning);
    }
    // The action is lowered inside the sentence: "Redo" gives "There is nothing to redo."
    static void Nothing(Interaction &ui, const QString &action)
    {
        ui.Message(QStringLiteral("There is nothing to %1.").arg(action.toLower()),
            QStringLiteral("Notice"), Interaction::Icon::Information);
    }
};

} // namespace tav
