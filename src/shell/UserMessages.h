#pragma once

#include "storage/Interaction.h"

#include <QString>

namespace tav {

// The three kinds of message box the file commands show.
class UserMessages
{
public:
    static void Notice(Interaction &ui, const QString &text)
    {
        ui.Message(text, QStringLiteral("Notice"), Interaction::Icon::Information);
    }
    static void Error(Interaction &ui, const QString &text)
    {
        ui.Message(text, QStringLiteral("Error"), Interaction::Icon::Critical);
    }
    // A Yes/No question; true for Yes.
    static bool Confirm(Interaction &ui, const QString &text, const QString &title)
    {
        return ui.Message(text, title, Interaction::Icon::Question, Interaction::Buttons::YesNo)
            == Interaction::Answer::Yes;
    }
};

} // namespace tav
