#pragma once

#include "commands/utilities/UtilityResult.h"

#include <QString>

namespace tav {

class IndexSession;
class Interaction;

// Renumber Pages: moves the pages, chapters or volumes of the view's locators that lie in a
// range up or down by a step, as one step of the undo history. Roman page ranges and
// cross-references are left as they are.
class PageRenumbering
{
public:
    enum class Part { Page, Chapter, Volume };

    // The dialog's fields, as typed.
    struct Settings
    {
        QString from = QStringLiteral("1");
        QString to = QStringLiteral("9999");
        QString by = QStringLiteral("1");
        Part actUpon = Part::Page;
        bool decrement = false;
    };

    static QString Verb(); // "Renumber Pages"

    PageRenumbering(IndexSession &session, Interaction &ui);

    // Asks first whether the locators hold Arabic numbers only (No: Declined); settings that
    // could make a number below 1 are Refused with a message, and the dialog stays open.
    UtilityResult Run(const Settings &settings);

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
