#pragma once

#include "ui/grid/EdgeSizingGrid.h"
#include <QPoint>

class QMouseEvent;
class QPainter;

namespace tav {

// Sizing a grid's columns and rows with the mouse. Near a column's right edge in the heading
// row, or near a row boundary in the row-heading column, the pointer shows a resize cursor;
// a press there drags an inverted guide line, and the release gives the column the width up
// to the release point (at least the minimum) or the rows the height the boundary was dragged
// to, snapped to whole lines (GridMetrics::DraggedRowHeight). The row is committed before a
// row is sized.
class GridEdgeSizing
{
public:
    // The drag kinds a grid tells apart; the sizing ones are numbered as the grid's others.
    enum class Drag { None = 0, Column = 2, Row = 3 };
    // How near an edge the pointer must be, in pixels.
    static constexpr int Reach = 4;

    explicit GridEdgeSizing(EdgeSizingGrid &grid);

    bool AllowColSizing() const { return m_allowColSizing; }
    void SetAllowColSizing(bool allow) { m_allowColSizing = allow; }
    bool AllowRowSizing() const { return m_allowRowSizing; }
    void SetAllowRowSizing(bool allow) { m_allowRowSizing = allow; }
    Drag Dragging() const { return m_drag; }

    // Each is true when the event belonged to sizing and the grid must do nothing more with
    // it. Positions are in the viewport's coordinates.
    bool MousePress(const QMouseEvent &event);
    bool MouseMove(const QMouseEvent &event);
    bool MouseRelease(const QMouseEvent &event);
    // Draws the guide line of a drag in progress over the viewport, inverting what it covers.
    void PaintGuide(QPainter &painter) const;

private:
    // The column whose right edge is within reach in the heading row, 0 for none.
    int ColumnEdgeAt(QPoint at) const;
    // The display row whose lower boundary is within reach in the row-heading column.
    int RowBoundaryAt(QPoint at) const;
    void ShowCursorAt(QPoint at) const;

    EdgeSizingGrid &m_grid;
    bool m_allowColSizing = false;
    bool m_allowRowSizing = false;
    Drag m_drag = Drag::None;
    int m_target = 0; // the column or display row being sized
    QPoint m_guide; // where the pointer is
};

} // namespace tav
