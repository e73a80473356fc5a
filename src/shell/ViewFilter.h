#pragma once

namespace tav {

class IndexSession;
class ViewWindow;
struct FilterSettings;

// The filter of the open index: the Filter dialog's OK, applying the stored filter to both
// record cursors, and putting the stored filter back when the index opens. A filter that
// would leave the view empty is never applied: every filter setting is cleared instead.
class ViewFilter
{
public:
    ViewFilter(IndexSession &session, ViewWindow &window);

    // Checks the dialog's settings (a refusal is shown and nothing changes), stores them
    // with the index and applies them. True when the filter asked for is in force.
    bool Accept(const FilterSettings &settings);
    // Applies the stored filter and reopens the view on the rows the grid showed. False,
    // after a notice and with the filter cleared, when it would leave the view empty.
    bool ApplyFilter();
    // Gives the view cursor the stored filter without reopening it; a stored filter the
    // dialog would refuse (an edited or damaged file) is dropped quietly.
    bool RestoreStoredFilter();

private:
    bool SetViewFilter();

    IndexSession &m_session;
    ViewWindow &m_window;
};

} // namespace tav
