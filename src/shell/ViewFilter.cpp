/*
 * Puts the filter kept in the index style onto the view cursor. Accept and RestoreStoredFilter
 * both write to the style first, and SetViewFilter then reads it back and copies it into the view.
 * ApplyFilter adds the reopening of the grid on its rows. SetViewFilter is the one place where a
 * filter that leaves no records is caught and undone.
 */
#include "shell/ViewFilter.h"

#include "shell/FilterDialog.h"
#include "shell/FilterSettings.h"
#include "shell/IndexSession.h"
#include "shell/UserMessages.h"
#include "shell/ViewRefresh.h"
#include "shell/ViewWindow.h"
#include "storage/IndexData.h"

namespace tav {

ViewFilter::ViewFilter(IndexSession &session, ViewWindow &window)
    : m_session(session)
    , m_window(window)
{
}

bool ViewFilter::Accept(const FilterSettings &settings)
{
    if (const auto problem = FilterDialog::Check(settings)) {
        m_session.Ui().Message(problem->text, problem->title, Interaction::Icon::Warning);
        return false;
    }
    settings.StoreIn(m_session.Style());
    return ApplyFilter();
}

bool ViewFilter::ApplyFilter()
{
    m_session.ViewIndex().SetIndexHasChanged(true);
    // Read before SetViewFilter changes the cursor, so that RefreshView can find the same rows
    // again afterwards.
    const qint32 top = m_window.TopRecord();
    const qint32 current = m_window.CurrentRecord();
    const bool applied = SetViewFilter();
    // The sorted cursor takes the view's filter when it is reopened with the view.
    ViewRefresh(m_session, m_window).RefreshView(top, current, true);
    return applied;
}

bool ViewFilter::RestoreStoredFilter()
{
    IndexStyle &style = m_session.Style();
    if (FilterDialog::Check(FilterSettings::FromStyle(style)))
        FilterSettings().StoreIn(style);
    return SetViewFilter();
}

bool ViewFilter::SetViewFilter()
{
    IndexData &view = m_session.ViewIndex();
    const FilterSettings settings = FilterSettings::FromStyle(m_session.Style());
    settings.CopyInto(view);
    // An inactive filter can hide nothing, so only an active one is tested for an empty view.
    if (!settings.Active() || view.ViewHasRecords())
        return true;
    UserMessages::Notice(m_session.Ui(),
        QStringLiteral("Your filter settings result in an empty recordset. TAV Index has reset "
                       "your index to unfiltered."));
    // Cleared in the style as well as in the view, so that the filter that emptied the view is not
    // stored with the index and brought back later.
    FilterSettings().StoreIn(m_session.Style());
    view.ClearFilter();
    return false;
}

} // namespace tav
