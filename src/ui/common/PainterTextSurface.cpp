/*
 * Implements the text surface on a QPainter. The working font, colour and pen position are kept
 * apart from the painter and applied to it only when text is printed. The painter's own state is
 * restored when the surface goes away.
 */
#include "ui/common/PainterTextSurface.h"

#include <QColor>
#include <QPainter>

namespace tav {

namespace {

// Surface colours keep red in the low byte and blue in the high byte.
QColor ColorOf(quint32 color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace

quint32 PainterTextSurface::SurfaceColor(const QColor &color)
{
    // This is the inverse of ColorOf, and alpha is dropped; for example, QColor(255, 128, 0) gives
    // 0x0080FF.
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

PainterTextSurface::PainterTextSurface(QPainter &painter)
    : m_painter(painter)
    , m_font(painter.font())
    , m_fontSize(m_font.pointSizeF())
    , m_metrics(m_font, painter.device())
{
    m_painter.save();
}

PainterTextSurface::~PainterTextSurface()
{
    m_painter.restore();
}

void PainterTextSurface::SetFontName(const QString &name)
{
    m_font.setFamily(name);
    FontChanged();
}

void PainterTextSurface::SetFontSize(double points)
{
    m_fontSize = points;
    // The requested size is recorded even when it is not positive, but the font and metrics keep
    // the last valid size.
    if (points > 0) {
        m_font.setPointSizeF(points);
        FontChanged();
    }
}

void PainterTextSurface::SetFontBold(bool on)
{
    m_font.setBold(on);
    FontChanged();
}

void PainterTextSurface::SetFontItalic(bool on)
{
    m_font.setItalic(on);
    FontChanged();
}

void PainterTextSurface::SetFontUnderline(bool on)
{
    m_font.setUnderline(on);
    FontChanged();
}

double PainterTextSurface::TextWidth(const QString &text) const
{
    return m_metrics.horizontalAdvance(text);
}

double PainterTextSurface::TextHeight() const
{
    return m_metrics.lineSpacing();
}

void PainterTextSurface::Print(const QString &text)
{
    m_painter.setFont(m_font);
    m_painter.setPen(ColorOf(m_foreColor));
    // The position is the line's top, so the baseline lies one ascent lower. The pen then advances
    // by the text's width so that the next Print continues the line.
    m_painter.drawText(QPointF(m_x, m_y + m_metrics.ascent()), text);
    m_x += TextWidth(text);
}

void PainterTextSurface::FontChanged()
{
    m_metrics = QFontMetricsF(m_font, m_painter.device());
}

} // namespace tav
