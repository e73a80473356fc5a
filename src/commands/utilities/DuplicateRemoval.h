#pragma once

#include "commands/utilities/UtilityResult.h"

#include <QString>

namespace tav {

class IndexSession;
class Interaction;
class ViewWindow;

// Remove Duplicate Records: in the Sorted view, deletes every record whose four headings
// and page equal, exactly, those of the record before it; one step of the undo history. The
// view is switched to Sorted first (with a notice) and shown again afterwards.
class DuplicateRemoval
{
public:
    static QString Verb(); // "Remove Duplicate Records"
    // "3 duplicates were found and removed."
    static QString ResultText(qint64 removed);

    DuplicateRemoval(IndexSession &session, Interaction &ui, ViewWindow &view);

    // Tells the session what changed; the count removed is the result's count.
    UtilityResult Run();

private:
    IndexSession &m_session;
    Interaction &m_ui;
    ViewWindow &m_view;
};

} // namespace tav
