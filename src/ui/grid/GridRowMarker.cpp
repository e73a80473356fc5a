/*
 * Turns keyboard moves, row-heading clicks, drags, drag scrolling and select-all into changes to a
 * GridSelection, using MarkingGrid for the grid's state and GridOwner for moving through records.
 * Clicked ranges are rebuilt by a GridRecordWalker path search from the selection's anchor, so
 * they do not depend on what the grid currently shows. Walks move the owner's cursor, so each walk
 * is followed by RestorePosition to put the owner back on the grid's current record. Failures
 * inside the marking code clear the selection and are reported through GridAlerts with a
 * per-routine message, and an overfull selection is cleared with a fixed message.
 */
#include "ui/grid/GridRowMarker.h"

#include "ui/common/WaitCursor.h"
#include "ui/grid/GridAlerts.h"
#include "ui/grid/GridOwner.h"
#include "ui/grid/GridRecordWalker.h"

#include <QWidget>
#include <algorithm>

namespace tav {

namespace {

const QString KeyboardFailed
    = QStringLiteral("The following error occured when trying to mark records in subroutine "
                     "'mMarkWithKeyboard'.");
const QString ToGivenRowFailed
    = QStringLiteral("The following error occured when trying to mark records in subroutine "
                     "'mMarkToGivenRow'.");
const QString ShiftedRowFailed
    = QStringLiteral("The following error occured when trying to mark records in subroutine "
                     "'mMarkShiftedRow'.");

} // namespace

GridRowMarker::GridRowMarker(
    MarkingGrid &grid, GridOwner &owner, GridSelection &selection, GridAlerts &alerts)
    : m_grid(grid)
    , m_owner(owner)
    , m_selection(selection)
    , m_alerts(alerts)
{
}

// ---------------------------------------------------------------- common steps

void GridRowMarker::PrepareToMark()
{
    m_grid.CloseEditBox();
    m_grid.UnselectAllColumns();
}

bool GridRowMarker::MakeRowCurrent(const QString &bookmark)
{
    // Nothing is done when the row is already current, unless the grid is appending. Otherwise the
    // row is made current while keeping the grid's top record and column, and false passes on the
    // grid's refusal.
    if (bookmark == m_grid.Current() && !m_grid.Appending())
        return true;
    return m_grid.NewCurrentRow(bookmark, m_grid.Top(), m_grid.GridCol());
}

void GridRowMarker::RestorePosition()
{
    // With no current record there is nowhere to return the owner to, so it is left where it is.
    if (!m_grid.Current().isEmpty())
        m_owner.GotoBookmark(m_grid.Current());
}

void GridRowMarker::Redraw()
{
    m_grid.Surface().update();
}

void GridRowMarker::Fail(const QString &failureLine)
{
    // The exception is taken before any other call. This only yields a failure when Fail runs
    // inside a catch block, as each caller's does.
    const std::exception_ptr failure = std::current_exception();
    m_selection.ResetMarkedRecs();
    Redraw();
    m_alerts.ReportError(failureLine, failure);
}

void GridRowMarker::ClearAsFull()
{
    m_selection.ResetMarkedRecs();
    Redraw();
    m_alerts.ShowError(QStringLiteral("There are too many records to mark."));
}

// ---------------------------------------------------------------- keyboard

void GridRowMarker::MarkWithKeyboard(
    GridSelection::Direction direction, const QString &bookmark, bool shift)
{
    if (m_grid.Editing())
        m_grid.CloseEditBox();
    m_grid.UnselectAllColumns();
    // Without Shift, a clicked selection is dropped, so the keyboard mark starts a fresh selection
    // rather than adding to the clicked range.
    if (!shift && m_selection.MarkType() == GridSelection::Clicked)
        m_selection.ResetMarkedRecs();
    if (!m_selection.MarkWithKeyboard(direction, bookmark))
        ClearAsFull();
    Redraw();
}

void GridRowMarker::MarkWalkedRows(bool towardsFirst)
{
    const WaitCursor hourglass;
    const auto direction = towardsFirst ? GridSelection::Up : GridSelection::Down;
    try {
        RestorePosition();
        // Each pass records the bookmark it is about to leave and marks it only once the move
        // landed on a record. For example, from C towards first with records A, B before it, C and
        // B are marked, and the move past A hits BOF, so A, where the caret ends, stays unmarked.
        for (;;) {
            const QString passed = m_owner.QueryBookmark();
            if (towardsFirst)
                m_owner.MovePrevious();
            else
                m_owner.MoveNext();
            if (m_owner.QueryBOF() || m_owner.QueryEOF())
                break;
            if (!m_selection.MarkWithKeyboard(direction, passed)) {
                ClearAsFull();
                break;
            }
        }
        RestorePosition();
    } catch (const std::exception &) {
        Fail(KeyboardFailed);
    }
    Redraw();
}

// ---------------------------------------------------------------- row headings

bool GridRowMarker::MarkFirstRow(int displayRow)
{
    const QString bookmark = m_grid.RowBookmark(displayRow);
    // An empty bookmark means the display row holds no record.
    if (bookmark.isEmpty())
        return false;
    // Rows are unselected before the click's row becomes current.
    m_grid.UnselectAllRows();
    if (!MakeRowCurrent(bookmark))
        return false;
    PrepareToMark();
    // The clicked row alone becomes the selection and its anchor.
    m_selection.SetClickedRange({ bookmark }, GridSelection::Down);
    Redraw();
    return true;
}

bool GridRowMarker::MarkRow(int displayRow)
{
    const QString bookmark = m_grid.RowBookmark(displayRow);
    if (bookmark.isEmpty() || !MakeRowCurrent(bookmark))
        return false;
    PrepareToMark();
    // The answer is whether this toggle anchored a new selection, which is the case when the
    // selection was empty before it.
    const bool starts = m_selection.IsEmpty();
    if (!m_selection.Toggle(bookmark)) {
        ClearAsFull();
        return false;
    }
    Redraw();
    return starts;
}

bool GridRowMarker::MarkShiftedRow(int displayRow)
{
    // With nothing selected, a Shift click has no anchor to extend, so it acts as a plain click.
    if (m_selection.IsEmpty())
        return MarkFirstRow(displayRow);
    const QString target = m_grid.RowBookmark(displayRow);
    if (!target.isEmpty()) {
        PrepareToMark();
        MarkFromAnchorTo(target, ShiftedRowFailed);
    }
    // Extending an existing anchor never starts a new selection, so the answer is false.
    return false;
}

bool GridRowMarker::MarkToGivenRow(int displayRow)
{
    const QString target = m_grid.RowBookmark(displayRow);
    // Dragging past the last record gives an empty target, which counts as success so the drag
    // goes on.
    return target.isEmpty() || MarkFromAnchorTo(target, ToGivenRowFailed);
}

bool GridRowMarker::MarkFromAnchorTo(const QString &target, const QString &failureLine)
{
    const QString anchor = m_selection.Anchor();
    if (anchor.isEmpty())
        return false;
    try {
        const GridRecordWalker::Path path
            = GridRecordWalker(m_owner).PathBetween(anchor, target, m_selection.Limit());
        RestorePosition();
        // Back on the anchor the path is the anchor alone, and so is the selection: rows the
        // pointer has left must not stay selected. A target no longer there changes nothing.
        const auto direction = path.forward ? GridSelection::Down : GridSelection::Up;
        const bool fits
            = path.found ? m_selection.SetClickedRange(path.records, direction) : !path.tooLong;
        if (!fits) {
            ClearAsFull();
            return false;
        }
    } catch (const std::exception &) {
        Fail(failureLine);
        return false;
    }
    Redraw();
    return true;
}

bool GridRowMarker::ScrollAndMark(GridAutoScroll::Step step)
{
    const bool forward
        = step == GridAutoScroll::Step::OneForward || step == GridAutoScroll::Step::PageForward;
    const bool page
        = step == GridAutoScroll::Step::PageForward || step == GridAutoScroll::Step::PageBack;
    // A page keeps one row in view, for example 9 records for a 10-row grid, and never less than
    // 1.
    const int records = page ? std::max(1, m_grid.GridRows() - 1) : 1;
    // A bottom row of 0 means no rows are shown, so there is nothing to scroll or mark.
    if (m_grid.BottomRow() == 0)
        return false;
    try {
        GridRecordWalker walker(m_owner);
        QString top = m_grid.Top();
        if (forward) {
            // Only as far as records remain below the bottom row, so the rows stay filled.
            int remaining = 0;
            // First counts how many records lie below the bottom row, up to the number wanted,
            // then moves the top by that many. For example, asking for 9 with 3 left below moves
            // the top 3 records.
            walker.Walk(m_grid.RowBookmark(m_grid.BottomRow()), records, &remaining);
            top = walker.Walk(top, remaining);
        } else {
            top = walker.Walk(top, -records);
        }
        // The grid is redrawn only when the top record changed.
        if (top != m_grid.Top())
            m_grid.DrawGrid(top);
    } catch (const std::exception &) {
        Fail(ToGivenRowFailed);
        return false;
    }
    // After scrolling, the selection reaches to the edge row the pointer is beyond: the bottom row
    // when going forward, row 1 when going back.
    return MarkToGivenRow(forward ? m_grid.BottomRow() : 1);
}

void GridRowMarker::SelectEntryOfRow(int displayRow, bool add)
{
    const QString bookmark = m_grid.RowBookmark(displayRow);
    if (!bookmark.isEmpty() && MakeRowCurrent(bookmark))
        m_owner.SelectEntry(add);
}

// ---------------------------------------------------------------- all records

void GridRowMarker::SelectAll()
{
    const WaitCursor hourglass;
    PrepareToMark();
    m_grid.UnselectAllRows();
    m_selection.ResetMarkedRecs();
    try {
        // Every record from the first to EOF is appended; the loop stops early when the selection
        // is full.
        for (m_owner.MoveFirst(); !m_owner.QueryEOF(); m_owner.MoveNext()) {
            if (!m_selection.Append(m_owner.QueryBookmark())) {
                ClearAsFull();
                break;
            }
        }
        RestorePosition();
    } catch (const std::exception &) {
        // Unlike the other routines, this one clears the selection and redraws but rethrows rather
        // than reporting the failure itself.
        m_selection.ResetMarkedRecs();
        Redraw();
        throw;
    }
    Redraw();
}

} // namespace tav
