#include "shell/ViewModes.h"

#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/SelectedMarks.h"
#include "shell/TextGroupCriteria.h"
#include "shell/UserMessages.h"
#include "shell/ViewFilter.h"
#include "shell/ViewRefresh.h"
#include "shell/ViewWindow.h"
#include "storage/AppError.h"
#include "storage/EditStep.h"
#include "storage/HeadingMatch.h"
#include "storage/IndexData.h"
#include "storage/SqlError.h"

#include <algorithm>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

QString UnableToGroup()
{
    return u"TAV Index was unable to create the requested group. The most likely cause is low "
           u"memory or a corrupt database. Try using the repair function and re-sort your "
           u"database."_s;
}

bool HeadingsBlank(const QString &entry)
{
    return std::all_of(entry.begin(), entry.end(), [](QChar c) { return c == u'\t'; });
}

} // namespace

ViewModes::ViewModes(IndexSession &session, ViewWindow &window)
    : m_session(session)
    , m_window(window)
{
}

int ViewModes::ViewMode() const
{
    return m_session.Style().SortMode;
}

bool ViewModes::SetViewMode(int mode)
{
    if (mode < AsEntered || mode > Grouped) {
        UserMessages::Error(m_session.Ui(), u"Invalid View Mode selected"_s);
        return false;
    }
    if (mode == ViewMode())
        return true;
    if (mode == Grouped)
        return GroupOnMain(CurrentMain());
    IndexData &view = m_session.ViewIndex();
    view.SetIndexHasChanged(true);
    // Committed first, so that a row just typed is a record the new view can seek.
    m_window.CommitGrid();
    const qint32 seek = m_session.Settings().SeekCurrent ? m_window.CurrentRecord() : 0;
    ViewChangeScope change(m_window);
    OpenPlainView(mode);
    const qint32 current = seek && view.Contains(seek) ? seek : FirstRecord();
    ViewRefresh(m_session, m_window).ShowView(current, current);
    return true;
}

bool ViewModes::GroupByText(const QString &pattern)
{
    if (pattern.isEmpty())
        return false;
    return OpenGroup(TextGroupCriteria::For(pattern));
}

bool ViewModes::GroupOnMain(const QString &main)
{
    // An empty Main would group the records without a Main heading, which is no group the
    // indexer can mean; it counts as a group that cannot be made.
    return OpenGroup(main.isEmpty() ? SqlCriteria() : HeadingMatch::Equals(0, main));
}

bool ViewModes::ShowSelectedGroup()
{
    return OpenGroup(SelectedMarks::GroupCriteria());
}

void ViewModes::RestoreStoredView()
{
    IndexData &view = m_session.ViewIndex();
    ViewFilter(m_session, m_window).RestoreStoredFilter();
    IndexStyle &style = m_session.Style();
    const int stored = style.SortMode;
    style.SortMode = AsEntered;
    if (stored == Sorted || stored == PageOrdered) {
        OpenPlainView(stored);
    } else {
        if (view.Filtered())
            view.OpenDynaset(IndexData::View);
        m_session.ReopenSorted();
    }
    const qint32 first = FirstRecord();
    ViewRefresh(m_session, m_window).ShowView(first, first);
}

void ViewModes::OpenPlainView(int mode)
{
    IndexData &view = m_session.ViewIndex();
    view.SetSortMode(mode);
    view.OpenDynaset(IndexData::View);
    if (mode == Sorted)
        RemoveLeadingBlanks();
    m_session.ReopenSorted();
    m_session.Style().SortMode = mode;
}

bool ViewModes::ShowGroup(const SqlCriteria &criteria)
{
    return OpenGroup(criteria);
}

bool ViewModes::OpenGroup(const SqlCriteria &criteria)
{
    IndexData &view = m_session.ViewIndex();
    view.SetIndexHasChanged(true);
    m_window.CommitGrid();
    ViewChangeScope change(m_window);
    if (criteria.IsEmpty())
        return GroupFailed(UnableToGroup());
    try {
        view.SetSortMode(view.SortMode(), criteria);
        view.OpenDynaset(IndexData::View);
        if (view.RecordCount() == 0)
            return GroupFailed(
                u"The requested group contains no records and will not be displayed."_s);
        m_session.ReopenSorted();
    } catch (const SqlError &) {
        return GroupFailed(UnableToGroup());
    } catch (const AppError &) {
        return GroupFailed(UnableToGroup());
    }
    m_session.Style().SortMode = Grouped;
    const qint32 first = FirstRecord();
    ViewRefresh(m_session, m_window).ShowView(first, first);
    return true;
}

bool ViewModes::GroupFailed(const QString &message)
{
    m_window.Beep();
    UserMessages::Error(m_session.Ui(), message);
    // Opened again even when As Entered is the mode shown: the view cursor holds the group.
    OpenPlainView(AsEntered);
    const qint32 first = FirstRecord();
    ViewRefresh(m_session, m_window).ShowView(first, first);
    return false;
}

void ViewModes::RemoveLeadingBlanks()
{
    // Blank records sort first. They are deleted while the view holds another record; one
    // whose Page holds text is kept, so that no locator the indexer typed is lost. The
    // deletion is a step of the undo history like any other change of records, so that a
    // later Undo of the step that blanked a record still finds the row it restores.
    IndexData &view = m_session.ViewIndex();
    EditStep step(
        *view.DatabaseObject(), m_session.Ui(), QString(), m_session.Settings().UndoSteps);
    int deleted = 0;
    view.MoveFirst();
    while (view.RecordCount() > 1 && !view.EndOfFile() && HeadingsBlank(view.Entry())) {
        if (view.Page().isEmpty()) {
            view.Delete();
            ++deleted;
        } else {
            view.MoveNext();
        }
    }
    step.SetDescription(
        deleted == 1 ? u"Remove 1 blank record"_s : u"Remove %1 blank records"_s.arg(deleted));
    const RecordChanges removed = step.Commit();
    if (!removed.IsEmpty())
        m_session.ApplyRecordChanges(removed);
}

QString ViewModes::CurrentMain()
{
    IndexData &view = m_session.ViewIndex();
    const qint32 current = m_window.CurrentRecord();
    return current && view.FindRecord(current) ? view.Main() : QString();
}

qint32 ViewModes::FirstRecord()
{
    IndexData &view = m_session.ViewIndex();
    view.MoveFirst();
    return view.CursorRecord();
}

} // namespace tav
