#pragma once

#include <QList>
#include <QString>

namespace tav {

// The texts of the grid's current row, the only row a grid holds, with a flag per column
// saying that its text differs from the stored record. Columns are numbered 1 to Cols.
class GridRowBuffer
{
public:
    void SetCols(int count);
    int Cols() const { return static_cast<int>(m_texts.size()) - 1; }

    // Out-of-range columns read as empty and are not written.
    QString BufferedData(int col) const;
    void SetBufferedData(int col, const QString &text);

    bool ColModified(int col) const;
    void SetColModified(int col, bool modified);
    // Some column of the row was changed.
    bool RowModified() const { return m_rowModified; }
    void SetRowModified(bool modified) { m_rowModified = modified; }

    // Typing into a column: its text is taken and both the column and the row are marked.
    void Edit(int col, const QString &text);
    // The column's stored text put back: storing it would write nothing new, so the column is
    // no longer marked, and the row only while another column is.
    void Restore(int col, const QString &storedText);
    // Empties every text and clears every flag.
    void Clear();
    void ClearModified();

private:
    bool Valid(int col) const { return col >= 1 && col < m_texts.size(); }

    // Index 0 is unused, so that columns index directly.
    QList<QString> m_texts { QString() };
    QList<bool> m_modified { false };
    bool m_rowModified = false;
};

} // namespace tav
