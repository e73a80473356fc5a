/*
 * Removes the view's deleted records inside one EditStep after the user confirms. Before anything
 * changes it records whether the removal empties the view, whether the view is grouped, and the
 * top and current rows; after the step is committed the changes go to the session, and the view is
 * either switched to Sorted or shown again from those saved rows.
 */
#include "commands/utilities/DeletedRecordRemoval.h"

#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/ViewModes.h"
#include "shell/ViewRefresh.h"
#include "shell/ViewWindow.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/ViewRecordIds.h"

namespace tav {

DeletedRecordRemoval::DeletedRecordRemoval(IndexSession &session, Interaction &ui, ViewWindow &view)
    : m_session(session)
    , m_ui(ui)
    , m_view(view)
{
}

QString DeletedRecordRemoval::Verb()
{
    return QStringLiteral("Remove Deleted Records");
}

QString DeletedRecordRemoval::Question()
{
    return QStringLiteral("Are you sure you want to remove all records marked as deleted from "
                          "the index? You can bring them back with Undo.");
}

UtilityResult DeletedRecordRemoval::Run()
{
    m_view.CommitGrid();
    if (m_ui.Message(Question(), QStringLiteral("Please Confirm"), Interaction::Icon::Warning,
            Interaction::Buttons::YesNo)
        != Interaction::Answer::Yes)
        return UtilityResult::Of(UtilityResult::Outcome::Declined);
    IndexData &view = m_session.ViewIndex();
    const std::vector<RecordId> deleted = ViewRecordIds::Deleted(view);
    // True only when there was at least one deleted record and all the view's records are deleted,
    // such as 3 of 3.
    const bool emptiesView = !deleted.empty() && qsizetype(deleted.size()) == view.RecordCount();
    const bool grouped = ViewModes(m_session, m_view).ViewMode() == ViewModes::Grouped;
    const qint32 top = m_view.TopRecord();
    const qint32 current = m_view.CurrentRecord();

    UtilityResult result { UtilityResult::Outcome::Done, {}, {}, qint64(deleted.size()) };
    // With nothing deleted the result is Done with a count of 0 and no step is made.
    if (deleted.empty())
        return result;
    {
        BusyScope busy(m_ui, QStringLiteral("Removing deleted records..."), 0);
        EditStep step(*view.DatabaseObject(), m_ui, QString(), m_session.Settings().UndoSteps);
        step.DescribeByCount(Verb());
        RecordStore store = m_session.Records();
        store.Remove(deleted);
        // The blank record is added inside the same step as the removal, and its id is returned in
        // added.
        if (emptiesView && !grouped)
            result.added.push_back(store.Add(IndexRecord()));
        result.changes = step.Commit();
    }
    m_session.ApplyRecordChanges(result.changes);
    // A grouped view that was emptied gets no blank record; it is switched to Sorted instead of
    // shown again.
    if (emptiesView && grouped) {
        m_ui.Message(QStringLiteral("The current group is now empty. TAV Index will put your "
                                    "index in Sorted View."),
            QStringLiteral("Notice"), Interaction::Icon::Information);
        ViewModes(m_session, m_view).SetViewMode(ViewModes::Sorted);
        return result;
    }
    // A top or current row that was removed gives way to the next one in the view.
    ViewRefresh(m_session, m_view).ShowView(top, current);
    return result;
}

} // namespace tav
