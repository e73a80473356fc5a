/*
 * Paints a scaled picture of the page described by a style it holds by reference, so each repaint
 * reads the style's current values. The page keeps its proportions and is centred in the widget,
 * then its margins are filled as grey bands and its column boundaries drawn as lines.
 */
#include "ui/dialogs/options/PagePreview.h"

#include "generation/IndexStyle.h"

#include <QPainter>

namespace tav {

namespace {

// The page fills this share of the largest size that fits the frame.
constexpr double PageShare = 0.88;

} // namespace

PagePreview::PagePreview(const IndexStyle &style, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
{
    setMinimumSize(180, 200);
}

void PagePreview::paintEvent(QPaintEvent *)
{
    // An orientation of 1 is landscape, which swaps the stored width and height.
    const bool landscape = m_style.PageOrientation == 1;
    const double width = landscape ? m_style.PageHeight : m_style.PageWidth;
    const double height = landscape ? m_style.PageWidth : m_style.PageHeight;
    // A zero or negative size would give a useless scale, so nothing is drawn.
    if (width <= 0 || height <= 0)
        return;
    // Example: a 180x200 widget and an 8.5x11 portrait page give min(21.18, 18.18) * 0.88 = 16
    // pixels per inch, a 136x176 page at (22, 12).
    const double scale = PageShare * qMin(this->width() / width, this->height() / height);
    const QRectF page((this->width() - width * scale) / 2, (this->height() - height * scale) / 2,
        width * scale, height * scale);
    QPainter painter(this);
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(page);
    const QColor band(Qt::lightGray);
    painter.fillRect(
        QRectF(page.left(), page.top(), page.width(), m_style.TopMargin * scale), band);
    painter.fillRect(QRectF(page.left(), page.bottom() - m_style.BottomMargin * scale, page.width(),
                         m_style.BottomMargin * scale),
        band);
    painter.fillRect(
        QRectF(page.left(), page.top(), m_style.LeftMargin * scale, page.height()), band);
    painter.fillRect(QRectF(page.right() - m_style.RightMargin * scale, page.top(),
                         m_style.RightMargin * scale, page.height()),
        band);
    // One column has no boundary to draw.
    if (m_style.Columns < 2)
        return;
    const double left = page.left() + m_style.LeftMargin * scale;
    const double textWidth = page.width() - (m_style.LeftMargin + m_style.RightMargin) * scale;
    painter.setPen(Qt::gray);
    for (int column = 1; column < m_style.Columns; ++column) {
        // The text width between the margins is split evenly, with column spacing ignored: three
        // columns put lines at 1/3 and 2/3 of it.
        const double x = left + textWidth * column / m_style.Columns;
        painter.drawLine(QPointF(x, page.top()), QPointF(x, page.bottom()));
    }
}

} // namespace tav
