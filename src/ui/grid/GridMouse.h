#pragma once

#include "ui/grid/GridAutoScroll.h"
#include "ui/grid/PointerGrid.h"

#include <QPoint>
#include <QString>

#include <optional>

class QMouseEvent;

namespace tav {

class GridOwner;
class GridRowMarker;
class GridSelection;
struct GridHit;

// The mouse on a grid's surface: clicks on the row headings and the corner select records,
// presses on cells choose them (or, with records selected, wait for the release so that a
// drag of the selection can start), and a press moved far enough drags a cell's contents or
// the selected records. Resizing columns and rows is not its work.
class GridMouse
{
public:
    enum DragTypes {
        NoDrag = 0,
        CellDrag = 1,
        ColumnResize = 2,
        RowResize = 3,
        RowMarking = 4,
        RecordsDrag = 5
    };
    enum DragModes { NoDragMode = 0, CopyDrop = 1, SwapDrop = 2, NoDrop = 3 };
    // How far, in pixels along x or y, a pressed pointer moves before it drags.
    static constexpr int DragThreshold = 3;

    GridMouse(
        PointerGrid &grid, GridOwner &owner, const GridSelection &selection, GridRowMarker &marker);

    void Press(const QMouseEvent &event);
    void Move(const QMouseEvent &event);
    void Release(const QMouseEvent &event);
    void AutoScrollTick() { m_autoScroll.Tick(); }

    int DragType() const { return m_dragType; }
    int DragMode() const { return m_dragMode; }

private:
    struct Cell
    {
        int row = 0;
        int position = 0;
    };

    GridHit HitAt(const QPoint &point) const;
    void PressRowHeading(int row, const QMouseEvent &event);
    void PressCell(const GridHit &hit, const QMouseEvent &event);
    // Marking by dragging over the row headings; beyond the rows the grid scrolls.
    void MarkAlong(const QPoint &point);
    bool ScrollTick(GridAutoScroll::Step step);
    void StartDrag(const QPoint &point, Qt::KeyboardModifiers modifiers);
    // The kind of drop under the pointer, and the cursor that shows it.
    void FollowDrag(const QPoint &point, Qt::KeyboardModifiers modifiers);
    void Drop(const QPoint &point);
    // Whatever ran ends: normal cursor, no drag, no scrolling.
    void Finish();

    PointerGrid &m_grid;
    GridOwner &m_owner;
    const GridSelection &m_selection;
    GridRowMarker &m_marker;
    GridAutoScroll m_autoScroll;

    int m_dragType = NoDrag;
    int m_dragMode = NoDragMode;
    // A left press on a record's cell, which a move beyond the threshold turns into a drag.
    std::optional<QPoint> m_dragFrom;
    QString m_pressBookmark;
    int m_pressCol = 0;
    // A cell pressed while records were selected: chosen on release unless a drag started.
    std::optional<Cell> m_remembered;
};

} // namespace tav
