/*
 * Holds the current row's texts and per-column modified flags in lists whose index 0 is unused, so
 * valid columns run from 1 to Cols. Every accessor checks the column first and ignores or answers
 * empty for out-of-range columns. The row flag is set by Edit, recomputed by Restore and cleared
 * by Clear and ClearModified.
 */
#include "ui/grid/GridRowBuffer.h"

#include <algorithm>

namespace tav {

void GridRowBuffer::SetCols(int count)
{
    // Allocates count + 1 slots with every text empty and every flag clear. A negative count is
    // treated as 0, giving Cols() == 0, which makes every column invalid.
    m_texts = QList<QString>(std::max(count, 0) + 1);
    m_modified = QList<bool>(std::max(count, 0) + 1, false);
    m_rowModified = false;
}

QString GridRowBuffer::BufferedData(int col) const
{
    return Valid(col) ? m_texts[col] : QString();
}

void GridRowBuffer::SetBufferedData(int col, const QString &text)
{
    if (Valid(col))
        m_texts[col] = text;
}

bool GridRowBuffer::ColModified(int col) const
{
    return Valid(col) && m_modified[col];
}

void GridRowBuffer::SetColModified(int col, bool modified)
{
    if (Valid(col))
        m_modified[col] = modified;
}

void GridRowBuffer::Edit(int col, const QString &text)
{
    if (!Valid(col))
        return;
    m_texts[col] = text;
    m_modified[col] = true;
    // Marking the row does not depend on whether the new text really differs from the old one.
    m_rowModified = true;
}

void GridRowBuffer::Restore(int col, const QString &storedText)
{
    if (!Valid(col))
        return;
    m_texts[col] = storedText;
    m_modified[col] = false;
    // The row stays modified while any other column is still marked. Index 0 is never set true, so
    // including it in the search does not matter.
    m_rowModified = std::find(m_modified.cbegin(), m_modified.cend(), true) != m_modified.cend();
}

void GridRowBuffer::Clear()
{
    // Keeps the column count; only the contents are emptied.
    std::fill(m_texts.begin(), m_texts.end(), QString());
    ClearModified();
}

void GridRowBuffer::ClearModified()
{
    std::fill(m_modified.begin(), m_modified.end(), false);
    m_rowModified = false;
}

} // namespace tav
