#pragma once

#include <QString>

namespace tav {

// A 2-D surface that formatted text is measured and drawn on: grid cells, the preview,
// printed pages, or a fake in tests. Coordinates and widths are in the surface's own unit.
// Colours are 24-bit values with red in the low byte and blue in the high byte.
class TextSurface
{
public:
    virtual ~TextSurface() = default;

    virtual QString FontName() const = 0;
    virtual void SetFontName(const QString &name) = 0;
    virtual double FontSize() const = 0;
    virtual void SetFontSize(double points) = 0;
    virtual bool FontBold() const = 0;
    virtual void SetFontBold(bool on) = 0;
    virtual bool FontItalic() const = 0;
    virtual void SetFontItalic(bool on) = 0;
    virtual bool FontUnderline() const = 0;
    virtual void SetFontUnderline(bool on) = 0;
    virtual quint32 ForeColor() const = 0;
    virtual void SetForeColor(quint32 color) = 0;

    virtual double CurrentX() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentY(double y) = 0;

    // Width of text and height of a line in the current font.
    virtual double TextWidth(const QString &text) const = 0;
    virtual double TextHeight() const = 0;
    // Draws text at the current position and advances the current x past it.
    virtual void Print(const QString &text) = 0;
};

} // namespace tav
