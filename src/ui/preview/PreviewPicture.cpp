/*
 * Draws a window of preview lines into an off-screen image and measures text with the same drawing
 * code, so a count always matches what is shown. UpdateMetrics derives the line height and the
 * per-level indents from the look's font and the image's resolution, which is why both SetLook and
 * Resize call it. DrawWindow writes lines with Write until one fails to fit whole, storing each
 * line's screen line, line count and vertical extent back in the generator. DrawLine repaints one
 * of those lines in place from the stored extent, and CountLines lays text out below the image so
 * nothing visible changes.
 */
#include "ui/preview/PreviewPicture.h"

#include "generation/IndexGeneration.h"
#include "text/TextSubs.h"
#include "ui/common/PainterTextSurface.h"
#include "ui/preview/PreviewLinkText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <limits>

namespace tav {

namespace {

constexpr double MetresPerInch = 0.0254;

} // namespace

PreviewPicture::PreviewPicture()
    : m_colors(GridColors::FromPalette(QPalette()))
    , m_image(1, 1, QImage::Format_RGB32)
{
    UpdateMetrics();
}

void PreviewPicture::SetLook(const PreviewLook &look)
{
    m_look = look;
    UpdateMetrics();
}

void PreviewPicture::Resize(const QSize &size, int dotsPerInch)
{
    // A null image has no paint engine to measure text with.
    m_image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // For example, 96 dpi gives qRound(96 / 0.0254) = 3780 dots per metre, which the indent code
    // turns back into about 96.01 pixels per inch.
    const int dotsPerMetre = qRound(dotsPerInch / MetresPerInch);
    m_image.setDotsPerMeterX(dotsPerMetre);
    m_image.setDotsPerMeterY(dotsPerMetre);
    UpdateMetrics();
    Clear();
}

void PreviewPicture::UpdateMetrics()
{
    QFont font(m_look.FontName);
    // A size of zero or less is measured as 10 points.
    font.setPointSizeF(m_look.FontSize > 0 ? m_look.FontSize : 10);
    const QFontMetricsF metrics(font, &m_image);
    // Kept at one pixel or more, so Capacity never divides by zero.
    m_lineHeight = qMax(metrics.lineSpacing(), 1.0);
    // The left margin holds a digit, or a shortcut digit and a blank.
    const double margin = metrics.horizontalAdvance(
        m_look.ShowShortcuts ? QStringLiteral("00 ") : QStringLiteral("0"));
    const double pixelsPerInch = m_image.dotsPerMeterX() * MetresPerInch;
    for (size_t level = 0; level < m_firstIndent.size(); ++level) {
        // Indents are given in inches and start after the margin: with a 14 px margin and a 0.25
        // in indent at 96 ppi, the edge is qRound(14 + 24) = 38.
        m_firstIndent[level] = qRound(margin + pixelsPerInch * m_look.Indent[level]);
        m_turnoverIndent[level] = qRound(margin + pixelsPerInch * m_look.Turnover[level]);
    }
}

int PreviewPicture::Capacity() const
{
    // Truncates to whole lines: a 400 px image with a 15 px line height holds 26 lines, not 26.67.
    return int(m_image.height() / m_lineHeight);
}

void PreviewPicture::Clear()
{
    m_image.fill(m_colors.WindowFace);
}

void PreviewPicture::Configure(TextSubs &renderer) const
{
    renderer.SetDefaultFont(m_look.FontName);
    renderer.SetDefaultFontSize(m_look.FontSize);
    renderer.SetAltFont1(m_look.AltFont1);
    renderer.SetAltFont2(m_look.AltFont2);
    renderer.SetHiddenColor(m_look.HiddenColor);
    renderer.SetIgnoredColor(m_look.IgnoredColor);
    // The same settings serve drawing and counting, so CountLines agrees with DrawWindow.
    renderer.SetShowHiddenText(false);
    renderer.SetWordWrap(true);
}

int PreviewPicture::Write(QPainter &painter, const Paragraph &paragraph, bool highlighted) const
{
    // A paragraph whose first screen line would cross Bottom is not drawn at all.
    if (paragraph.Top + m_lineHeight > paragraph.Bottom)
        return 0;
    PainterTextSurface surface(painter);
    const quint32 color = PainterTextSurface::SurfaceColor(
        highlighted ? m_colors.HighlightText : m_colors.WindowText);
    surface.SetForeColor(color);
    // The digit goes at x 0, in the margin that UpdateMetrics reserves before the indents.
    if (paragraph.Shortcut >= 0) {
        surface.SetFontName(m_look.FontName);
        surface.SetFontSize(m_look.FontSize);
        surface.SetCurrentX(0);
        surface.SetCurrentY(paragraph.Top);
        surface.Print(QString::number(paragraph.Shortcut));
    }
    TextSubs renderer(surface);
    Configure(renderer);
    renderer.SetForeColor(color);
    const int level = IndentLevel(paragraph.Level);
    const QString undrawn = renderer.WriteParagraph(paragraph.Text, paragraph.Top, 0,
        paragraph.Bottom, m_image.width() - RightMargin, m_firstIndent[size_t(level)],
        m_turnoverIndent[size_t(level)]);
    // WriteParagraph hands back the text it could not draw; any leftover means the paragraph did
    // not fit whole, so 0 is returned and DrawWindow stops there.
    return undrawn.isEmpty() ? renderer.LinesPrinted() : 0;
}

PreviewPicture::Paragraph PreviewPicture::LineParagraph(
    const IndexGeneration &lines, int index, double top) const
{
    Paragraph paragraph;
    paragraph.Text = m_look.HtmlLinks
        ? PreviewLinkText::Drawn(lines.PrvText(index), m_look.MoveCommasInsideQuotes)
        : lines.PrvText(index);
    paragraph.Level = lines.PrvLevel(index);
    paragraph.Top = top;
    // Bottom is the lower edge of the last whole screen line, not the image height, so a paragraph
    // reaching the partial strip at the bottom does not fit.
    paragraph.Bottom = Capacity() * m_lineHeight;
    if (m_look.ShowShortcuts && index <= ShortcutCount)
        paragraph.Shortcut = index - 1;
    return paragraph;
}

int PreviewPicture::DrawWindow(IndexGeneration &lines)
{
    Clear();
    QPainter painter(&m_image);
    double top = 0;
    int screenLine = 1;
    int shown = 0;
    for (int index = 1; index <= lines.PrvUbound(); ++index) {
        const int used = Write(painter, LineParagraph(lines, index, top), false);
        if (used == 0)
            break;
        // The layout goes back into the generator; LineAt, DrawLine and the moves read it from
        // there.
        lines.SetPrvLine(index, screenLine);
        lines.SetPrvLines(index, used);
        lines.SetPrvTopY(index, top);
        lines.SetPrvBotY(index, top + used * m_lineHeight);
        top += used * m_lineHeight;
        screenLine += used;
        shown = index;
    }
    // The part of a line that did not fit whole goes with the rest of the unused area.
    painter.fillRect(QRectF(0, top, m_image.width(), m_image.height() - top), m_colors.WindowFace);
    return shown;
}

void PreviewPicture::DrawLine(const IndexGeneration &lines, int index, bool highlighted)
{
    QPainter painter(&m_image);
    const double top = lines.PrvTopY(index);
    // The stored extent is filled first, so the old highlight or text is wiped before the line is
    // drawn again.
    painter.fillRect(QRectF(0, top, m_image.width(), lines.PrvBotY(index) - top),
        highlighted ? m_colors.Highlight : m_colors.WindowFace);
    Write(painter, LineParagraph(lines, index, top), highlighted);
}

int PreviewPicture::CountLines(const QString &text, int level)
{
    QPainter painter(&m_image);
    Paragraph paragraph;
    paragraph.Text = text;
    paragraph.Level = level;
    // Drawn from the image's height down with no lower limit, so only the returned count matters.
    paragraph.Top = m_image.height();
    paragraph.Bottom = std::numeric_limits<double>::max();
    return Write(painter, paragraph, false);
}

} // namespace tav
