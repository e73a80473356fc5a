#pragma once

#include "commands/utilities/UtilityResult.h"

#include <QString>

namespace tav {

class IndexSession;
class Interaction;
class ViewWindow;

// Remove Deleted Records: takes every record of the view flagged as deleted out of the
// index, as one step of the undo history. An emptied group gives way to the Sorted view;
// any other emptied view gets one blank record, so that the index is never left without.
class DeletedRecordRemoval
{
public:
    static QString Verb(); // "Remove Deleted Records"
    static QString Question();

    DeletedRecordRemoval(IndexSession &session, Interaction &ui, ViewWindow &view);

    // Asks first (anything but Yes: Declined); tells the session what changed.
    UtilityResult Run();

private:
    IndexSession &m_session;
    Interaction &m_ui;
    ViewWindow &m_view;
};

} // namespace tav
