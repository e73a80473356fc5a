#pragma once

#include "ui/grid/GridAutoScroll.h"
#include "ui/grid/GridSelection.h"
#include "ui/grid/MarkingGrid.h"

#include <QString>

namespace tav {

class GridAlerts;
class GridOwner;

// Builds a grid's record selection the ways the user asks for one: rows passed with Shift held,
// clicks on row headings (plain, with Ctrl, with Shift), dragging over the row headings with
// its scrolling, and select-all. A clicked selection is its anchor followed by the records up to
// the row reached, found by walking the owner's records from the anchor; rebuilding it from the
// anchor every time keeps it right however the grid scrolled since the click.
//
// A failure while marking clears the selection, so that no command works on half of what the
// user meant, and is reported; a selection that would grow past its limit is cleared with
// "There are too many records to mark.".
class GridRowMarker
{
public:
    GridRowMarker(
        MarkingGrid &grid, GridOwner &owner, GridSelection &selection, GridAlerts &alerts);

    // A row left in this direction with Shift held, or the current record marked by a command
    // (without Shift, which first ends a clicked selection).
    void MarkWithKeyboard(GridSelection::Direction direction, const QString &bookmark, bool shift);
    // Shift with a move to the first or last record: every record from the current one up to
    // that one, which the caret arrives on and so stays unmarked.
    void MarkWalkedRows(bool towardsFirst);

    // Clicks on the heading of a display row holding a record. Each answers whether it
    // anchored a new selection, which dragging over the headings may then extend.
    // A plain click: the row becomes current and anchors a new selection.
    bool MarkFirstRow(int displayRow);
    // With Ctrl: the row becomes current and is taken out of the selection or added to it.
    bool MarkRow(int displayRow);
    // With Shift: the anchor followed by every record up to the clicked one.
    bool MarkShiftedRow(int displayRow);
    // Dragging over the headings: the selection is rebuilt from the anchor to this row. False
    // when that failed, ending the drag.
    bool MarkToGivenRow(int displayRow);
    // One tick of the scrolling while the pointer drags beyond the rows: the grid scrolls and
    // the selection reaches to the row now at that edge. False when that failed.
    bool ScrollAndMark(GridAutoScroll::Step step);
    // A right click on a row heading: the row becomes current and the owner selects its entry.
    void SelectEntryOfRow(int displayRow, bool add);

    void SelectAll();

private:
    bool MakeRowCurrent(const QString &bookmark);
    // The edit box closed and the columns unselected, as before any marking.
    void PrepareToMark();
    bool MarkFromAnchorTo(const QString &target, const QString &failureLine);
    void Fail(const QString &failureLine);
    void ClearAsFull();
    // Walks leave the owner elsewhere; the grid's record calls expect its current record.
    void RestorePosition();
    void Redraw();

    MarkingGrid &m_grid;
    GridOwner &m_owner;
    GridSelection &m_selection;
    GridAlerts &m_alerts;
};

} // namespace tav
