#pragma once

namespace tav {

// Heights of the grid's rows and how many fit on the surface, in pixels. A row holds 1 to 4
// lines of text and one pixel of grid line; the heading row holds one line.
class GridMetrics
{
public:
    static constexpr int MaxLinesPerRow = 4;

    int TextHeight() const { return m_textHeight; }
    // The height of a line in the grid's font; rows keep their number of lines.
    void SetTextHeight(int pixels);
    int LinesPerRow() const { return m_linesPerRow; }
    // At least one line; otherwise the nearest whole number of lines, halves to even, at most
    // MaxLinesPerRow.
    void SetRowHeight(int pixels);
    int RowHeight() const { return m_linesPerRow * m_textHeight + 1; }
    // The row height a row boundary dragged this far below the top of its row asks for: a
    // height within half a line of n lines and their grid lines (n × (text height + 1)) snaps
    // to it, and the result is kept between one and MaxLinesPerRow such lines.
    int DraggedRowHeight(int distance) const;
    int HeadHeight() const { return m_textHeight + 1; }
    // Width of the row-heading column.
    int HeadWidth() const { return m_headWidth; }
    void SetHeadWidth(int pixels) { m_headWidth = pixels; }

    // Counts the rows that fit below the heading row on a surface of this height; a partly
    // visible last row counts and is flagged as covered. At least one row is always counted.
    void Fit(int surfaceHeight);
    int GridRows() const { return m_gridRows; }
    bool LastRowCovered() const { return m_lastRowCovered; }
    // The rows shown whole.
    int FullRows() const;

    int RowTop(int displayRow) const { return HeadHeight() + (displayRow - 1) * RowHeight(); }

private:
    int m_textHeight = 13;
    int m_linesPerRow = 1;
    int m_headWidth = 16;
    int m_gridRows = 1;
    bool m_lastRowCovered = false;
};

} // namespace tav
