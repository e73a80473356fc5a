#pragma once

namespace tav {

class IndexSession;
class ViewWindow;

// Choosing a named group from the Groups menu: the records of the whole view (a group shown
// is left first) with a field its pattern matches become the group shown. When none match,
// or the search cannot run, the view goes back to what it showed before.
class NamedGroupView
{
public:
    NamedGroupView(IndexSession &session, ViewWindow &window);

    // slot counts from 0. False when no group is shown.
    bool Show(int slot);

private:
    IndexSession &m_session;
    ViewWindow &m_window;
};

} // namespace tav
