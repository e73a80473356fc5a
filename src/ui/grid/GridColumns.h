#pragma once

#include <QList>
#include <QString>

namespace tav {

// The columns of a grid: their captions, widths, flags and the order in which they are shown.
// Columns are numbered 1 to Cols and display positions 1 to Cols; position n shows the column
// ColOrder(n), 0 marking an empty position. Left edges are in the grid's unscrolled
// coordinates, laid out by Layout.
class GridColumns
{
public:
    static constexpr int MinimumWidth = 6;
    static constexpr int DefaultWidth = 100;

    int Cols() const { return static_cast<int>(m_columns.size()); }
    // Resizes the arrays: every column shown, editable and copied with records, position n
    // showing column n.
    void SetCols(int count);

    QString ColCaption(int col) const { return At(col).caption; }
    void SetColCaption(int col, const QString &caption) { At(col).caption = caption; }
    int ColWidth(int col) const { return At(col).width; }
    void SetColWidth(int col, int width);
    int ColLeft(int col) const { return At(col).left; }
    int ColRight(int col) const { return At(col).left + At(col).width; }
    bool ColVisible(int col) const { return At(col).visible; }
    void SetColVisible(int col, bool visible) { At(col).visible = visible; }
    bool ColAllowEdit(int col) const { return At(col).allowEdit; }
    void SetColAllowEdit(int col, bool allow) { At(col).allowEdit = allow; }
    bool ColSelected(int col) const { return At(col).selected; }
    void SetColSelected(int col, bool selected) { At(col).selected = selected; }
    bool ColClipboard(int col) const { return At(col).clipboard; }
    void SetColClipboard(int col, bool copied) { At(col).clipboard = copied; }
    void UnselectAllColumns();

    // The column at a display position, 0 for an empty or out-of-range position.
    int ColOrder(int position) const;
    void SetColOrder(int position, int col);
    // Display positions that show a column, and the hidden columns.
    int GridCols() const;
    int HiddenCols() const { return Cols() - GridCols(); }
    // The shown columns in display order.
    QList<int> ShownColumns() const;
    // Shows exactly these columns, in this order from position 1; every other column is
    // hidden and the positions after them are emptied.
    void ShowInOrder(const QList<int> &cols);

    // Takes a shown column out of the display order: the later positions move up and the last
    // one is emptied. Hiding Sub1 hides Sub2 and Sub3 with it. True when anything changed.
    bool HideColumn(int col);
    // Shows a hidden column where it belongs: the record number first, Sub2 right after Sub1,
    // Sub3 right after Sub2 when that directly follows Sub1 (else right after Sub1), and any
    // other column after the shown ones. Sub2 and Sub3 are shown only while Sub1 is. True when
    // anything changed. (Columns are numbered as in the data-entry grid, DataEntryColumns.)
    bool ShowColumn(int col);

    // Gives the shown columns their left edges in display order, starting at start.
    void Layout(int start);

    // Horizontal scrolling: LeftCol is the first display position on screen. Screen edges
    // are the laid-out edges shifted so that LeftCol's column starts where the layout starts.
    int LeftCol() const { return m_leftCol; }
    void SetLeftCol(int position);
    int ScreenLeft(int col) const { return ColLeft(col) - ScrollOffset(); }
    int ScreenRight(int col) const { return ColRight(col) - ScrollOffset(); }
    // The display position whose column holds screen x, 0 when none does.
    int PositionAt(int x, int viewWidth) const;
    // The shown columns that reach into a view this wide, in display order from LeftCol.
    QList<int> ColumnsOnScreen(int viewWidth) const;
    // Scrolls as little as needed for the position's column to end inside viewWidth, never
    // past the position itself.
    void BringIntoView(int position, int viewWidth);

    // Display positions whose column the caret may stop on; 0 when there is none.
    int FirstEditablePosition() const;
    int LastEditablePosition() const;
    int NextEditablePosition(int position) const;
    int PreviousEditablePosition(int position) const;
    // position itself when editable, else the next editable one to the right, else to the left.
    int NearestEditablePosition(int position) const;

private:
    struct Column
    {
        QString caption;
        int width = DefaultWidth;
        int left = 0;
        bool visible = true;
        bool allowEdit = true;
        bool selected = false;
        bool clipboard = true;
    };

    bool Editable(int position) const;
    int ScrollOffset() const;
    Column &At(int col) { return m_columns[col - 1]; }
    const Column &At(int col) const { return m_columns[col - 1]; }

    QList<Column> m_columns;
    QList<int> m_order;
    int m_layoutStart = 0;
    int m_leftCol = 1;
};

} // namespace tav
