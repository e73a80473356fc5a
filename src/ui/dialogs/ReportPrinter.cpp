/*
 * Lays out and paints list reports on a paged device. PrintParagraphs opens one painter and resets
 * the page count. It wraps each paragraph with QTextLayout, then draws it line by line, calling
 * StartPage at each page to draw the header and set m_y below the rule. Print and PrintIndented
 * only turn their lists into paragraphs. Lengths are kept in twips and converted to device units
 * by Twips.
 */
#include "ui/dialogs/ReportPrinter.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace tav {

ReportPrinter::ReportPrinter(QPagedPaintDevice &device, QString title)
    : m_device(device)
    , m_title(std::move(title))
{
}

double ReportPrinter::Twips(int twips) const
{
    // There are 1440 twips to the inch. For example, 720 twips at 600 dpi give 300 device units,
    // half an inch.
    return twips * m_device.logicalDpiY() / 1440.0;
}

void ReportPrinter::StartPage(QPainter &painter)
{
    // Numbers the page for the header and for the value PrintParagraphs returns; PrintParagraphs
    // sets the count to 0 before the first page.
    ++m_pageNumber;
    const double left = Twips(Margin);
    const double right = m_device.width() - Twips(Margin);
    QFont header(QStringLiteral("Arial"), 14, QFont::Bold);
    painter.setFont(header);
    const QFontMetricsF metrics(header, &m_device);
    const double top = Twips(Margin);
    const QRectF line(left, top, right - left, metrics.height());
    painter.drawText(
        line, Qt::AlignLeft, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    painter.drawText(line, Qt::AlignHCenter, m_title);
    // The page number is right-aligned but pulled 30 twips in from the right margin.
    painter.drawText(
        line.adjusted(0, 0, -Twips(30), 0), Qt::AlignRight, QString::number(m_pageNumber));
    const double rule = top + metrics.height() + Twips(45);
    painter.save();
    // The pen is at least one device unit wide, so the rule still shows at low resolution;
    // Twips(3) at 96 dpi is only 0.2.
    painter.setPen(QPen(Qt::black, Twips(3) > 1 ? Twips(3) : 1));
    painter.drawLine(QPointF(left, rule), QPointF(right, rule));
    painter.restore();
    // m_y is the top of the next line drawn on this page.
    m_y = rule + Twips(90);
}

int ReportPrinter::Print(const QStringList &items, const QList<bool> &bold)
{
    std::vector<Paragraph> paragraphs;
    for (qsizetype item = 0; item < items.size(); ++item)
        paragraphs.push_back({ items[item], bold.value(item), 0 });
    return PrintParagraphs(paragraphs);
}

int ReportPrinter::PrintIndented(const QStringList &items, const QList<int> &levels)
{
    std::vector<Paragraph> paragraphs;
    for (qsizetype item = 0; item < items.size(); ++item)
        paragraphs.push_back({ items[item], false, levels.value(item) * LevelIndent });
    return PrintParagraphs(paragraphs);
}

int ReportPrinter::PrintParagraphs(const std::vector<Paragraph> &paragraphs)
{
    QPainter painter(&m_device);
    // If the painter cannot begin on the device, nothing is printed and 0 pages are reported.
    if (!painter.isActive())
        return 0;
    m_pageNumber = 0;
    StartPage(painter);
    const double left = Twips(Margin);
    const double width = m_device.width() - 2 * Twips(Margin);
    const double bottom = m_device.height() - Twips(BottomMargin);
    for (const Paragraph &paragraph : paragraphs) {
        QFont font(
            QStringLiteral("Times New Roman"), 12, paragraph.bold ? QFont::Bold : QFont::Normal);
        QTextLayout layout(paragraph.text, font, &m_device);
        const double paragraphIndent = Twips(paragraph.indent);
        layout.beginLayout();
        // y runs within the paragraph only. It lets the drawing loop subtract line.y() and place
        // each line on the page at m_y.
        double y = 0;
        bool firstLine = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            const double indent = paragraphIndent + (firstLine ? 0 : Twips(ContinuationIndent));
            // The width is kept at least 1 so that a deep indent never gives the line a zero or
            // negative width.
            line.setLineWidth(qMax(1.0, width - indent));
            line.setPosition(QPointF(indent, y));
            y += line.height();
            firstLine = false;
        }
        layout.endLayout();
        // Lines are drawn one by one so that a long paragraph can go on over a page break.
        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            if (m_y + line.height() >= bottom) {
                m_device.newPage();
                StartPage(painter);
            }
            // Subtracting line.y() puts the top of the line at m_y, while its x keeps the indent
            // set by setPosition.
            line.draw(&painter, QPointF(left, m_y - line.y()));
            m_y += line.height();
        }
    }
    return m_pageNumber;
}

} // namespace tav
