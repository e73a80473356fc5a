/*
 * Keeps one record per column in m_columns (column n at index n-1) and the display order in
 * m_order (position n at index n-1, 0 for empty). Hiding and showing rebuild the order through
 * ShowInOrder, which sets the visible flags from the same list it fills the positions with. Screen
 * edges, hit tests and scrolling read the left edges that Layout stores, so Layout is run again
 * after widths or order change. The editable-position searches walk positions, skipping empty ones
 * and hidden or read-only columns.
 */
#include "ui/grid/GridColumns.h"

#include "ui/grid/DataEntryColumns.h"

#include <algorithm>

namespace tav {

void GridColumns::SetCols(int count)
{
    count = std::max(count, 0);
    // Replaces every column with a default Column, so captions, widths and flags set before are
    // lost.
    m_columns = QList<Column>(count);
    m_order.resize(count);
    m_leftCol = 1;
    for (int position = 1; position <= count; ++position)
        m_order[position - 1] = position;
}

void GridColumns::SetColWidth(int col, int width)
{
    At(col).width = std::max(width, MinimumWidth);
}

void GridColumns::UnselectAllColumns()
{
    for (Column &column : m_columns)
        column.selected = false;
}

int GridColumns::ColOrder(int position) const
{
    return position >= 1 && position <= m_order.size() ? m_order[position - 1] : 0;
}

void GridColumns::SetColOrder(int position, int col)
{
    // A column number out of range is stored as 0, an empty position. An out-of-range position is
    // ignored.
    if (position >= 1 && position <= m_order.size())
        m_order[position - 1] = col >= 1 && col <= Cols() ? col : 0;
}

int GridColumns::GridCols() const
{
    // Counts positions, not columns: a hidden column still sitting in the order is not counted.
    return static_cast<int>(std::count_if(
        m_order.cbegin(), m_order.cend(), [this](int col) { return col != 0 && At(col).visible; }));
}

QList<int> GridColumns::ShownColumns() const
{
    QList<int> shown;
    for (const int col : m_order) {
        if (col != 0 && At(col).visible)
            shown.append(col);
    }
    return shown;
}

void GridColumns::ShowInOrder(const QList<int> &cols)
{
    for (Column &column : m_columns)
        column.visible = false;
    m_order.fill(0);
    int position = 0;
    for (const int col : cols) {
        // Out-of-range columns and repeats are skipped; a column placed earlier is already
        // visible. So each column takes one position at most.
        if (col < 1 || col > Cols() || At(col).visible || position >= m_order.size())
            continue;
        At(col).visible = true;
        m_order[position++] = col;
    }
    // Clamps LeftCol, which may now point past the last shown position.
    SetLeftCol(m_leftCol);
}

bool GridColumns::HideColumn(int col)
{
    if (col < 1 || col > Cols() || !At(col).visible)
        return false;
    QList<int> shown = ShownColumns();
    shown.removeOne(col);
    // The lower subheadings are shown only below Sub1.
    if (col == DataEntryColumns::Sub1) {
        shown.removeOne(DataEntryColumns::Sub2);
        shown.removeOne(DataEntryColumns::Sub3);
    }
    ShowInOrder(shown);
    return true;
}

bool GridColumns::ShowColumn(int col)
{
    if (col < 1 || col > Cols() || At(col).visible)
        return false;
    QList<int> shown = ShownColumns();
    const qsizetype sub1 = shown.indexOf(DataEntryColumns::Sub1);
    const bool subheading = col == DataEntryColumns::Sub2 || col == DataEntryColumns::Sub3;
    // Sub2 or Sub3 cannot be shown without Sub1; nothing changes and false is returned.
    if (subheading && sub1 < 0)
        return false;
    qsizetype at = shown.size();
    if (col == DataEntryColumns::Record) {
        at = 0;
    } else if (col == DataEntryColumns::Sub2) {
        at = sub1 + 1;
    } else if (col == DataEntryColumns::Sub3) {
        // With Main, Sub1, Sub2 and Page shown, sub1 is 1 and Sub2 sits at 2, so Sub3 goes to 3.
        // With Main, Sub1 and Page shown, it goes to 2, right after Sub1.
        const bool sub2FollowsSub1 = shown.indexOf(DataEntryColumns::Sub2) == sub1 + 1;
        at = sub2FollowsSub1 ? sub1 + 2 : sub1 + 1;
    }
    shown.insert(at, col);
    ShowInOrder(shown);
    return true;
}

void GridColumns::Layout(int start)
{
    m_layoutStart = start;
    int left = start;
    for (const int col : m_order) {
        if (col == 0 || !At(col).visible)
            continue;
        At(col).left = left;
        left += At(col).width;
    }
}

void GridColumns::SetLeftCol(int position)
{
    // Clamped to 1..GridCols; with no shown columns LeftCol stays 1.
    m_leftCol = std::clamp(position, 1, std::max(GridCols(), 1));
}

int GridColumns::ScrollOffset() const
{
    const int col = ColOrder(m_leftCol);
    // The laid-out distance from the layout start to LeftCol's column; an empty LeftCol position
    // scrolls nothing.
    return col ? ColLeft(col) - m_layoutStart : 0;
}

int GridColumns::PositionAt(int x, int viewWidth) const
{
    for (const int col : ColumnsOnScreen(viewWidth)) {
        if (x >= ScreenLeft(col) && x < ScreenRight(col))
            return static_cast<int>(m_order.indexOf(col)) + 1;
    }
    return 0;
}

QList<int> GridColumns::ColumnsOnScreen(int viewWidth) const
{
    QList<int> shown;
    for (int position = m_leftCol; position <= Cols(); ++position) {
        const int col = ColOrder(position);
        if (col == 0 || !At(col).visible)
            continue;
        // Later positions start further right once laid out, so the first column starting beyond
        // the view ends the scan.
        if (ScreenLeft(col) >= viewWidth)
            break;
        shown.append(col);
    }
    return shown;
}

void GridColumns::BringIntoView(int position, int viewWidth)
{
    const int col = ColOrder(position);
    if (!col)
        return;
    if (position < m_leftCol)
        SetLeftCol(position);
    // Moves LeftCol right one position at a time until the column's right edge fits. It stops at
    // the position itself, so a column wider than the view shows from its left edge.
    while (m_leftCol < position && ScreenRight(col) > viewWidth)
        SetLeftCol(m_leftCol + 1);
}

bool GridColumns::Editable(int position) const
{
    const int col = ColOrder(position);
    return col != 0 && At(col).visible && At(col).allowEdit;
}

int GridColumns::FirstEditablePosition() const
{
    return NextEditablePosition(0);
}

int GridColumns::LastEditablePosition() const
{
    // Starting one past the last position makes the backward search begin at Cols.
    return PreviousEditablePosition(Cols() + 1);
}

int GridColumns::NextEditablePosition(int position) const
{
    for (int next = position + 1; next <= Cols(); ++next) {
        if (Editable(next))
            return next;
    }
    return 0;
}

int GridColumns::PreviousEditablePosition(int position) const
{
    // Clamped so that a start past the end still searches down from Cols.
    for (int previous = std::min(position, Cols() + 1) - 1; previous >= 1; --previous) {
        if (Editable(previous))
            return previous;
    }
    return 0;
}

int GridColumns::NearestEditablePosition(int position) const
{
    if (Editable(position))
        return position;
    if (const int next = NextEditablePosition(position))
        return next;
    // 0 when no position is editable.
    return PreviousEditablePosition(position);
}

} // namespace tav
