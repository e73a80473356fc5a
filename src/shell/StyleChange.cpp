/*
 * Applies an edited index style to the open session and decides whether to warn about "Bottom"
 * cross-reference placements. Confirm keeps a fixed order: the style is copied in and marked
 * changed, then saved into the index database through IndexConfiguration. Only after that is it
 * applied with the configuration-changed notice, which may start a resort.
 */
#include "shell/StyleChange.h"

#include "generation/IndexConfiguration.h"
#include "generation/IndexStyle.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"

#include <algorithm>
#include <array>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// The four placements: See and See also of main headings and of subheadings.
std::array<int, 4> Placements(const IndexStyle &style)
{
    return { style.Xrefs[0].See.Placement, style.Xrefs[0].SeeAlso.Placement,
        style.Xrefs[1].See.Placement, style.Xrefs[1].SeeAlso.Placement };
}

} // namespace

bool StyleChange::Confirm(IndexSession &session, const IndexStyle &edited)
{
    IndexStyle &style = session.Style();
    style = edited;
    style.IndexHasChanged = true;
    // The view index carries its own changed flag besides the style's.
    session.ViewIndex().SetIndexHasChanged(true);
    IndexConfiguration(session.ConfigurationStore())
        .Save(session.ViewIndex().DatabaseObject(), style);
    return session.ApplyStyle(IndexData::ResortNotice::ConfigurationChanged);
}

bool StyleChange::NeedsBottomNotice(const IndexStyle &before, const IndexStyle &edited)
{
    const std::array<int, 4> after = Placements(edited);
    // Example: before all placements are Top and the edit sets subheading See also to Bottom, so
    // the arrays differ and Bottom is found: true. Keeping an existing Bottom unchanged gives
    // equal arrays: false.
    return Placements(before) != after && std::ranges::find(after, int(XrefBottom)) != after.end();
}

QString StyleChange::BottomNoticeText()
{
    return u"You have configured one or more of your cross-reference positions to \"Bottom\".\r\n"
           "\r\nPlease note that although those cross- references will appear at the bottom of "
           "the list of subentries in the generated index, they will appear at the top of the "
           "list of subentries in the Preview Pane."_s;
}

} // namespace tav
