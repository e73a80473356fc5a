/*
 * Runs a named group's search over the whole view and shows the matching records as the group. A
 * group already on show is left by switching to the view's sort mode; the records are then found
 * with FindReplace, selected in the window and grouped. Each step that fails before the selection
 * shows the previous group again.
 */
#include "commands/search/NamedGroupView.h"

#include "commands/search/FindReplace.h"
#include "commands/search/NamedGroupSearch.h"
#include "shell/IndexSession.h"
#include "shell/SelectionGroups.h"
#include "shell/UserMessages.h"
#include "shell/ViewModes.h"
#include "shell/ViewWindow.h"
#include "storage/IndexData.h"

namespace tav {

NamedGroupView::NamedGroupView(IndexSession &session, ViewWindow &window)
    : m_session(session)
    , m_window(window)
{
}

bool NamedGroupView::Show(int slot)
{
    const NamedGroupStyle group = m_session.Style().NamedGroups.at(size_t(slot));
    IndexData &view = m_session.ViewIndex();
    // The group on show is kept so that restore can show it again.
    const SqlCriteria previous = view.GroupSQL();
    ViewModes modes(m_session, m_window);
    // The group is looked for among all records, in the order the group came from.
    if (!previous.IsEmpty() && !modes.SetViewMode(view.SortMode()))
        return false;
    const auto restore = [&modes, &previous] {
        if (!previous.IsEmpty())
            modes.ShowGroup(previous);
        // restore's false becomes Show's result on every early return.
        return false;
    };
    Interaction &ui = m_session.Ui();
    FindReplace finder(view, ui);
    finder.SetSettings(NamedGroupSearch::Settings(group));
    if (const QString error = finder.SearchTextError(); !error.isEmpty()) {
        UserMessages::Notice(ui, error);
        return restore();
    }
    // An earlier cancel request is cleared so that it does not end this walk at once.
    ui.ClearCancel();
    const std::optional<QList<qint32>> matching = finder.MatchingRecords();
    if (!matching)
        return restore();
    if (matching->isEmpty()) {
        UserMessages::Notice(ui, QStringLiteral("No matching records were found."));
        return restore();
    }
    m_window.SelectRecords(*matching);
    // The result is whatever grouping the selection gives.
    return SelectionGroups(m_session, m_window).GroupSelected();
}

} // namespace tav
