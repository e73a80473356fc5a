/*
 * Holds a list of sample lines and paints them from top to bottom, advancing a vertical position
 * by each line's spacing, height and rule. SetLines replaces the list and schedules a repaint.
 */
#include "ui/dialogs/options/SampleView.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tav {

SampleView::SampleView(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(260, 160);
    // The white palette is only painted because auto-fill is on.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void SampleView::SetLines(std::vector<SampleLine> lines)
{
    m_lines = std::move(lines);
    update();
}

void SampleView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Inch values for indent and spacing are converted with the horizontal DPI, including the
    // vertical ones.
    const double dpi = logicalDpiX();
    double y = 4;
    for (const SampleLine &line : m_lines) {
        y += line.spaceBefore * dpi;
        double width = 0;
        double height = 0;
        double ascent = 0;
        // The first pass measures the line so that all runs share one baseline and centring and
        // right alignment know the total width.
        for (const SampleRun &run : line.runs) {
            const QFontMetricsF metrics(run.font, this);
            width += metrics.horizontalAdvance(run.text);
            height = qMax(height, metrics.height());
            ascent = qMax(ascent, metrics.ascent());
        }
        double x = line.indent * dpi;
        // Alignment overrides the indent. Example: a 100-pixel line in a 300-pixel widget is
        // centred at x = 100; right-aligned, it starts at 196, 4 pixels from the edge.
        if (line.alignment & Qt::AlignHCenter)
            x = (this->width() - width) / 2;
        else if (line.alignment & Qt::AlignRight)
            x = this->width() - width - 4;
        for (const SampleRun &run : line.runs) {
            painter.setFont(run.font);
            painter.drawText(QPointF(x, y + ascent), run.text);
            x += QFontMetricsF(run.font, this).horizontalAdvance(run.text);
        }
        y += height;
        // The rule starts 1 pixel below the text, and the next line starts 2 pixels below the
        // rule.
        if (line.rule > 0) {
            painter.fillRect(QRectF(0, y + 1, this->width(), line.rule), Qt::black);
            y += line.rule + 2;
        }
        y += line.spaceAfter * dpi;
    }
}

} // namespace tav
