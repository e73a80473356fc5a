#pragma once

#include "ui/grid/GridPainter.h"
#include "ui/preview/PreviewLook.h"

#include <QImage>
#include <QSize>

#include <array>

class QPainter;

namespace tav {

class IndexGeneration;
class TextSubs;

// The picture the preview pane shows: the lines of a window of the index drawn from the top,
// each as a word-wrapped paragraph of formatted text, as many as fit whole. Laying a window
// out is drawing it, so what is measured is what is seen; the layout of each line goes back
// into the preview generator's lines, where clicks and moves find it.
class PreviewPicture
{
public:
    // Text this far from the right edge is wrapped.
    static constexpr int RightMargin = 50;
    static constexpr int ShortcutCount = 10;

    PreviewPicture();

    void SetLook(const PreviewLook &look);
    const PreviewLook &Look() const { return m_look; }
    void SetColors(const GridColors &colors) { m_colors = colors; }
    // The surface's size in pixels and its resolution; a surface is never smaller than a pixel.
    void Resize(const QSize &size, int dotsPerInch);
    const QImage &Image() const { return m_image; }

    double LineHeight() const { return m_lineHeight; }
    // Screen lines that fit whole: the visible capacity.
    int Capacity() const;
    // Left edges of a level's first and later screen lines (level 0-3), in pixels.
    double FirstLineIndent(int level) const { return m_firstIndent[size_t(IndentLevel(level))]; }
    double TurnoverIndent(int level) const { return m_turnoverIndent[size_t(IndentLevel(level))]; }

    // Draws the generator's lines from the top until one would not fit whole, records where
    // each went, clears the rest of the surface and returns the number of lines shown.
    int DrawWindow(IndexGeneration &lines);
    // Draws line index (shown by the last DrawWindow) again in place.
    void DrawLine(const IndexGeneration &lines, int index, bool highlighted);
    // Screen lines that formatted text takes at level, laid out below the visible area.
    int CountLines(const QString &text, int level);
    void Clear();

private:
    struct Paragraph
    {
        QString Text;
        int Level = 0;
        double Top = 0;
        double Bottom = 0;
        int Shortcut = -1; // the digit drawn at the left margin, -1 for none
    };

    // A cross-reference line below a Sub3 heading is laid out as Sub3.
    static int IndentLevel(int level) { return qBound(0, level, 3); }
    void UpdateMetrics();
    void Configure(TextSubs &renderer) const;
    // Draws the paragraph; the number of screen lines it took, 0 when it did not fit whole.
    int Write(QPainter &painter, const Paragraph &paragraph, bool highlighted) const;
    Paragraph LineParagraph(const IndexGeneration &lines, int index, double top) const;

    PreviewLook m_look;
    GridColors m_colors;
    QImage m_image;
    double m_lineHeight = 1;
    std::array<double, 4> m_firstIndent {};
    std::array<double, 4> m_turnoverIndent {};
};

} // namespace tav
