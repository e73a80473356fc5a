#pragma once

#include "text/TextSurface.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>

class QPainter;

namespace tav {

// The text surface of grid cells, the preview, printed pages and offscreen images: measures
// with the painter's device metrics and draws with the painter. Units are the device's
// pixels; the current position is the top left of the line being written. The painter's
// state is saved on construction and given back on destruction.
class PainterTextSurface : public TextSurface
{
public:
    explicit PainterTextSurface(QPainter &painter);
    ~PainterTextSurface() override;
    PainterTextSurface(const PainterTextSurface &) = delete;
    PainterTextSurface &operator=(const PainterTextSurface &) = delete;

    // A colour as surfaces hold it: red in the low byte, blue in the high byte.
    static quint32 SurfaceColor(const QColor &color);

    QString FontName() const override { return m_font.family(); }
    void SetFontName(const QString &name) override;
    double FontSize() const override { return m_fontSize; }
    void SetFontSize(double points) override;
    bool FontBold() const override { return m_font.bold(); }
    void SetFontBold(bool on) override;
    bool FontItalic() const override { return m_font.italic(); }
    void SetFontItalic(bool on) override;
    bool FontUnderline() const override { return m_font.underline(); }
    void SetFontUnderline(bool on) override;
    quint32 ForeColor() const override { return m_foreColor; }
    void SetForeColor(quint32 color) override { m_foreColor = color; }

    double CurrentX() const override { return m_x; }
    void SetCurrentX(double x) override { m_x = x; }
    double CurrentY() const override { return m_y; }
    void SetCurrentY(double y) override { m_y = y; }

    double TextWidth(const QString &text) const override;
    // The line spacing of the current font: the distance from one line's top to the next.
    double TextHeight() const override;
    void Print(const QString &text) override;

private:
    void FontChanged();

    QPainter &m_painter;
    QFont m_font;
    // Kept apart from the font, which refuses sizes of 0 or less; such a size leaves the
    // font at its last valid size.
    double m_fontSize;
    // Rebuilt at every font change: line breaking measures many prefixes in one font.
    QFontMetricsF m_metrics;
    quint32 m_foreColor = 0;
    double m_x = 0;
    double m_y = 0;
};

} // namespace tav
