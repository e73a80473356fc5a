#pragma once

#include "commands/utilities/UtilityResult.h"

#include <QString>

namespace tav {

class IndexSession;
class Interaction;

// Repaginate: turns chapter-relative locators («3~12») into continuous page numbers, walking
// the view's records in page order, as one step of the undo history.
class Repagination
{
public:
    // The dialog's fields, as typed.
    struct Settings
    {
        QString startingPage = QStringLiteral("1");
        bool wholeIndex = false; // otherwise only the chapter named by section
        QString section = QStringLiteral("1");
        bool oneSided = false;
    };

    static QString Verb(); // "Repaginate"

    Repagination(IndexSession &session, Interaction &ui);

    UtilityResult Run(const Settings &settings);

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
