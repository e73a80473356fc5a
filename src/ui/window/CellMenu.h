#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPoint;

namespace tav {

class MainActions;
struct GroupMenuItem;

// The pop-up menu of a grid cell. Its items are the commands of the main window's menus, so
// each can be chosen exactly when its command can, and choosing one runs that command. The
// last item groups the view; it may instead group by the text selected in the cell.
class CellMenu
{
public:
    using Runner = std::function<QAction *(QMenu &menu, const QPoint &globalPosition)>;

    explicit CellMenu(const MainActions &actions);

    // Menus run through this instead of on screen, for instance in tests.
    void SetRunner(Runner runner) { m_runner = std::move(runner); }

    // Shows the menu at globalPosition. group says whether the last item shows and how it
    // reads; when it groups by a text, choosing it calls groupByText with that text.
    void Show(const QPoint &globalPosition, const GroupMenuItem &group,
        const std::function<void(const QString &)> &groupByText);

private:
    const MainActions &m_actions;
    Runner m_runner;
};

} // namespace tav
