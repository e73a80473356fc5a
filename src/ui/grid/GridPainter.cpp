/*
 * Paints one frame of a record grid onto a QPainter: a heading row of column captions, then each
 * record row with its cells, grid lines and a row-heading sign, then the empty space below the
 * last row. A caller builds a GridRowPicture for each display row on screen and passes it to
 * DrawRow. Column positions come from GridColumns, row positions and sizes from GridMetrics, and
 * colours and fonts from the GridColors and GridFont the painter holds by reference, so these
 * objects must outlive it. Cell text goes through TextSubs on a PainterTextSurface, so its
 * formatting and the marked and deleted styles are applied there.
 */
#include "ui/grid/GridPainter.h"

#include "text/TextSubs.h"
#include "ui/common/PainterTextSurface.h"
#include "ui/grid/GridColumns.h"
#include "ui/grid/GridMetrics.h"

#include <QPainter>
#include <QPalette>
#include <QPolygon>

namespace tav {

namespace {

// A cell's text starts this far right of the column's left edge.
constexpr int TextIndent = 4;

} // namespace

// Reads each role from the palette; GridLines is never assigned here and so keeps its default
// grey.
GridColors GridColors::FromPalette(const QPalette &palette)
{
    GridColors colors;
    colors.WindowFace = palette.color(QPalette::Base);
    colors.WindowText = palette.color(QPalette::Text);
    colors.ButtonFace = palette.color(QPalette::Button);
    colors.ButtonText = palette.color(QPalette::ButtonText);
    colors.ButtonShadow = palette.color(QPalette::Dark);
    colors.Highlight = palette.color(QPalette::Highlight);
    colors.HighlightText = palette.color(QPalette::HighlightedText);
    return colors;
}

GridPainter::GridPainter(QPainter &painter, const GridColumns &columns, const GridMetrics &metrics,
    const GridColors &colors, const GridFont &font)
    : m_painter(painter)
    , m_columns(columns)
    , m_metrics(metrics)
    , m_colors(colors)
    , m_font(font)
{
}

void GridPainter::DrawHeadingRow(int viewWidth)
{
    const int height = m_metrics.HeadHeight();
    // The strip runs across the whole view width, row-heading corner included. Its bottom pixel
    // line and the corner's right edge are drawn in the shadow colour.
    m_painter.fillRect(0, 0, viewWidth, height, m_colors.ButtonFace);
    m_painter.setPen(m_colors.ButtonShadow);
    m_painter.drawLine(0, height - 1, viewWidth, height - 1);
    m_painter.drawLine(m_metrics.HeadWidth() - 1, 0, m_metrics.HeadWidth() - 1, height - 1);
    QFont font(m_font.Name);
    font.setPointSize(m_font.Size);
    m_painter.setFont(font);
    // The font is set once for all captions. For each column, its right border is drawn and then
    // its caption, indented by TextIndent and kept one pixel off the right and bottom borders.
    for (const int col : m_columns.ColumnsOnScreen(viewWidth)) {
        const QRect cell(m_columns.ScreenLeft(col), 0, m_columns.ColWidth(col), height);
        m_painter.setPen(m_colors.ButtonShadow);
        m_painter.drawLine(cell.right(), 0, cell.right(), height - 1);
        m_painter.setPen(m_colors.ButtonText);
        m_painter.drawText(cell.adjusted(TextIndent, 0, -1, -1), Qt::AlignLeft | Qt::AlignVCenter,
            m_columns.ColCaption(col));
    }
}

void GridPainter::DrawRow(const GridRowPicture &row, int viewWidth)
{
    // Fills the row band right of the row-heading column. The cells are drawn over it, then the
    // bottom grid line over the cells, and the heading last, so the heading's fill covers anything
    // that reached into its area.
    const int top = m_metrics.RowTop(row.DisplayRow);
    m_painter.fillRect(
        m_metrics.HeadWidth(), top, viewWidth, m_metrics.RowHeight(), m_colors.WindowFace);
    for (const int col : m_columns.ColumnsOnScreen(viewWidth))
        DrawCell(row, col, viewWidth);
    m_painter.setPen(m_colors.GridLines);
    const int bottom = top + m_metrics.RowHeight() - 1;
    m_painter.drawLine(m_metrics.HeadWidth(), bottom, viewWidth, bottom);
    DrawRowHeading(row);
}

void GridPainter::DrawCell(const GridRowPicture &row, int col, int viewWidth)
{
    // The cell spans the column's screen position and width and the display row's full height.
    const QRect cell(m_columns.ScreenLeft(col), m_metrics.RowTop(row.DisplayRow),
        m_columns.ColWidth(col), m_metrics.RowHeight());
    // A cell takes the highlight colours when either its whole row or its whole column is
    // selected.
    const bool highlighted = row.Selected || m_columns.ColSelected(col);
    // save/restore brackets the clip and pen changes, so nothing set for this cell leaks into the
    // next one.
    m_painter.save();
    // The clip keeps a partly visible last column from drawing past the view's right edge. Its
    // height reaches the cell's bottom, so only the width actually cuts anything.
    m_painter.setClipRect(cell.intersected(QRect(0, 0, viewWidth, cell.bottom() + 1)));
    if (highlighted)
        m_painter.fillRect(cell, m_colors.Highlight);
    {
        // The surface and renderer live only in this block and are destroyed before the painter is
        // used directly again for the grid line and caret.
        PainterTextSurface surface(m_painter);
        TextSubs renderer(surface);
        renderer.SetDefaultFont(m_font.Name);
        renderer.SetDefaultFontSize(m_font.Size);
        renderer.SetAltFont1(m_font.AltFont1);
        renderer.SetAltFont2(m_font.AltFont2);
        // Text wraps only when a row is tall enough for more than one line.
        renderer.SetWordWrap(m_metrics.LinesPerRow() > 1);
        renderer.SetRevealCodes(m_revealCodes);
        // Highlighted cells are in the highlight colours whatever the record's flags.
        renderer.SetMarked(!highlighted && row.Marked);
        renderer.SetDeleted(!highlighted && row.Deleted);
        // The colour is converted to the surface's form and given to both the renderer and the
        // surface, so each of them writes in the same colour.
        const quint32 textColor = PainterTextSurface::SurfaceColor(
            highlighted ? m_colors.HighlightText : m_colors.WindowText);
        renderer.SetForeColor(textColor);
        surface.SetForeColor(textColor);
        // A column with no text in the picture is drawn empty rather than read out of range.
        const QString text = col < row.Texts.size() ? row.Texts[col] : QString();
        renderer.WriteParagraph(text, cell.top(), cell.left() + TextIndent,
            cell.top() + m_metrics.RowHeight(), cell.right(), 0, 0);
    }
    m_painter.setPen(m_colors.GridLines);
    m_painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
    // The caret is a dotted rectangle inset 1 pixel on the left and 2 on the right and bottom, so
    // it sits inside the grid lines just drawn.
    if (row.CaretCol == col) {
        m_painter.setPen(QPen(m_colors.WindowText, 1, Qt::DotLine));
        m_painter.drawRect(cell.adjusted(1, 0, -2, -2));
    }
    m_painter.restore();
}

void GridPainter::DrawRowHeading(const GridRowPicture &row)
{
    const QRect heading(
        0, m_metrics.RowTop(row.DisplayRow), m_metrics.HeadWidth(), m_metrics.RowHeight());
    m_painter.fillRect(heading, m_colors.ButtonFace);
    m_painter.setPen(m_colors.ButtonShadow);
    m_painter.drawLine(heading.right(), heading.top(), heading.right(), heading.bottom());
    m_painter.drawLine(heading.left(), heading.bottom(), heading.right(), heading.bottom());
    // The sign is centred vertically on the first HeadHeight pixels, not on the whole row. For
    // example, with a row height of 48 and a head height of 16 it sits 8 pixels below the row's
    // top, beside the row's first line.
    const QPoint centre(heading.left() + heading.width() / 2,
        heading.top() + std::min(heading.height(), m_metrics.HeadHeight()) / 2);
    m_painter.setPen(m_colors.ButtonText);
    m_painter.setBrush(m_colors.ButtonText);
    switch (row.Sign) {
    case GridRowPicture::Indicator::Current:
        // A filled triangle 4 pixels wide and 8 high, pointing right.
        m_painter.drawPolygon(
            QPolygon({ centre + QPoint(-2, -4), centre + QPoint(2, 0), centre + QPoint(-2, 4) }));
        break;
    case GridRowPicture::Indicator::Editing:
        // A vertical stroke with short bars at both ends.
        m_painter.drawLine(centre + QPoint(0, -4), centre + QPoint(0, 4));
        m_painter.drawLine(centre + QPoint(-2, -4), centre + QPoint(2, -4));
        m_painter.drawLine(centre + QPoint(-2, 4), centre + QPoint(2, 4));
        break;
    case GridRowPicture::Indicator::NewRecord:
        m_painter.drawText(heading, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("*"));
        break;
    case GridRowPicture::Indicator::None:
        break;
    }
    // The brush goes back to none, so shapes drawn afterwards, such as the caret's rectangle, are
    // outlined only.
    m_painter.setBrush(Qt::NoBrush);
}

void GridPainter::ClearBelow(int displayRow, int viewWidth, int viewHeight)
{
    // Starts at the top of the row after displayRow and fills the full view width, row-heading
    // column included. When that row already begins below the view, nothing is filled.
    const int top = m_metrics.RowTop(displayRow + 1);
    if (top < viewHeight)
        m_painter.fillRect(0, top, viewWidth, viewHeight - top, m_colors.WindowFace);
}

} // namespace tav
