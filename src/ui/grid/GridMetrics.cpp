/*
 * Keeps text height, lines per row and the fitted row count, from which row heights and row tops
 * are derived.
 */
#include "ui/grid/GridMetrics.h"

#include <algorithm>
#include <cmath>

namespace tav {

void GridMetrics::SetTextHeight(int pixels)
{
    // Clamping to 1 keeps the division in SetRowHeight away from zero.
    m_textHeight = std::max(pixels, 1);
}

void GridMetrics::SetRowHeight(int pixels)
{
    // Example: text height 13 and 40 pixels give 40/13 ≈ 3.08, so 3 lines.
    const double lines = std::max(pixels, m_textHeight + 1) / double(m_textHeight);
    m_linesPerRow = std::clamp(static_cast<int>(std::nearbyint(lines)), 1, MaxLinesPerRow);
}

int GridMetrics::DraggedRowHeight(int distance) const
{
    const int line = m_textHeight + 1;
    for (int lines = 1; lines <= MaxLinesPerRow; ++lines) {
        // Twice the distance against the text height: half a line without rounding.
        if (2 * std::abs(distance - lines * line) <= m_textHeight)
            return lines * line;
    }
    return std::clamp(distance, line, MaxLinesPerRow * line);
}

void GridMetrics::Fit(int surfaceHeight)
{
    // Example: surface 100 and head 14 give 86 pixels, 6 rows with 2 left over, so 7 rows with the
    // last covered.
    const int rowsHeight = std::max(surfaceHeight - HeadHeight(), 0);
    m_gridRows = rowsHeight / RowHeight();
    m_lastRowCovered = rowsHeight % RowHeight() != 0;
    if (m_lastRowCovered || m_gridRows == 0) {
        ++m_gridRows;
        m_lastRowCovered = true;
    }
}

int GridMetrics::FullRows() const
{
    // Never below 1, even when the only row is covered.
    return std::max(m_lastRowCovered ? m_gridRows - 1 : m_gridRows, 1);
}

} // namespace tav
