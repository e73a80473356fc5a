#pragma once

#include <QObject>

namespace tav {

class ViewCommandWindow;
class ViewWindow;

// The Groups menu: Define edits the nine named groups of the open index in the "Named
// Groups" dialog, and the nine items below it, named after the groups, show a group each.
// The items follow the groups whenever they change: after Define, when an index opens or
// closes and when its style is replaced.
class NamedGroupCommands : public QObject
{
    Q_OBJECT

public:
    NamedGroupCommands(ViewCommandWindow &window, ViewWindow &view);

    // Captions and enabled state of the nine items from the open index's groups; all
    // disabled while no index is open.
    void Refresh();

private:
    void Define();
    void ShowGroup(int slot);

    ViewCommandWindow &m_window;
    ViewWindow &m_view;
};

} // namespace tav
