#pragma once

#include <QObject>

#include <functional>

namespace tav {

class IndexSession;
class MainActions;
class TAVGrid;

// The main window's commands that shape the data-entry grid's columns: the View menu's
// toggles for the record number, the dates and the initials, equal column widths, and the
// Index menu's number of subheading levels, which decides the subheading columns and the
// sort keys. The menus' check marks follow the grid.
class GridColumnCommands : public QObject
{
public:
    // grid gives the open index's grid (null while none is open); setUpPreview sets the
    // preview up again from the style.
    GridColumnCommands(MainActions &actions, IndexSession &session, std::function<TAVGrid *()> grid,
        std::function<void()> setUpPreview, QObject *parent = nullptr);

    // The index opened with its stored layout: the shown columns go into the fixed order, a
    // layout made by default shares the width equally, and the check marks follow.
    void IndexOpened();
    // The grid was resized: widths that were equal are made equal again, without asking.
    void GridResized();

    // Shows or hides a column, then offers to equalize the widths.
    void ToggleColumn(int col, bool shown);
    // Gives the columns equal widths (after the user agreed, when asked) and scrolls back to
    // the first column.
    void EqualizeWidths(bool ask);
    // Makes levels the number of subheading levels: the sort keys and the preview use it,
    // the grid shows the subheading columns it needs, and the whole index is resorted.
    void SetSubheadingLevels(int levels);
    // Shows the subheading columns the style's levels use; when that changed any column the
    // user is offered equal widths.
    void ColumnsFollowLevels();

private:
    void Equalize(TAVGrid &grid, bool scrollToFirst);
    void UpdateCheckMarks();

    MainActions &m_actions;
    IndexSession &m_session;
    std::function<TAVGrid *()> m_grid;
    std::function<void()> m_setUpPreview;
};

} // namespace tav
