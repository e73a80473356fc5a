#pragma once

#include "commands/utilities/UtilityResult.h"

#include <QString>

namespace tav {

class IndexSession;
class Interaction;

// Convert v5 Formatting to v6: rewrites the old brace formatting of every record of the
// view in the current codes and moves cross-reference subheadings into the page, as one
// step of the undo history.
class Version5Formatting
{
public:
    static QString Verb(); // "Convert v5 Formatting to v6"

    Version5Formatting(IndexSession &session, Interaction &ui);

    UtilityResult Run();

private:
    IndexSession &m_session;
    Interaction &m_ui;
};

} // namespace tav
