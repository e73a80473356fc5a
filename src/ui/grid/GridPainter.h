#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QPainter;
class QPalette;

namespace tav {

class GridColumns;
class GridMetrics;

struct GridColors
{
    QColor WindowFace;
    QColor WindowText;
    QColor ButtonFace;
    QColor ButtonText;
    QColor ButtonShadow;
    QColor Highlight;
    QColor HighlightText;
    QColor GridLines { 0xC0, 0xC0, 0xC0 };

    // The system's colours for each role; grid lines stay light grey.
    static GridColors FromPalette(const QPalette &palette);
};

struct GridFont
{
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8;
    QString AltFont1 = QStringLiteral("MS Sans Serif");
    QString AltFont2 = QStringLiteral("MS Sans Serif");
};

// What one display row shows: its cell texts by column (only the columns on screen need one),
// the record's flags and the sign in its row heading.
struct GridRowPicture
{
    enum class Indicator { None, Current, Editing, NewRecord };

    int DisplayRow = 1;
    QList<QString> Texts;
    bool Marked = false;
    bool Deleted = false;
    bool Selected = false;
    // The column holding the caret, 0 when it is not in this row.
    int CaretCol = 0;
    Indicator Sign = Indicator::None;
};

// Draws a grid's heading row and record rows with a painter: cells hold formatted text written
// by the text renderer, in the marked and deleted colours of their record, or in the
// highlight colours when selected.
class GridPainter
{
public:
    GridPainter(QPainter &painter, const GridColumns &columns, const GridMetrics &metrics,
        const GridColors &colors, const GridFont &font);

    void SetRevealCodes(bool on) { m_revealCodes = on; }

    void DrawHeadingRow(int viewWidth);
    void DrawRow(const GridRowPicture &row, int viewWidth);
    // Clears the surface below the given display row.
    void ClearBelow(int displayRow, int viewWidth, int viewHeight);

private:
    void DrawCell(const GridRowPicture &row, int col, int viewWidth);
    void DrawRowHeading(const GridRowPicture &row);

    QPainter &m_painter;
    const GridColumns &m_columns;
    const GridMetrics &m_metrics;
    const GridColors &m_colors;
    const GridFont &m_font;
    bool m_revealCodes = false;
};

} // namespace tav
