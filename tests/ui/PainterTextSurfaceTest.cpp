/*
 * Checks how PainterTextSurface measures and draws formatted text with real fonts on a white
 * offscreen image, with TextSubs built on top of it. The fixture begins a QPainter on the image,
 * builds the surface on that painter and the TextSubs on the surface, and gives both DejaVu Sans
 * at 10 points, with DejaVu Sans Mono as the first alternate font. Width and line tests compare
 * TextSubs results with QFontMetricsF figures taken for the same fonts on the same image. Drawing
 * tests first call FinishDrawing and then find where ink and coloured pixels fell.
 */
#include "ui/common/PainterTextSurface.h"

#include "text/TAVFormat.h"
#include "text/TextSubs.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tav;

namespace {

// Both families must be installed, or Qt substitutes other fonts and the widths compare different
// faces.
const QString Sans = QStringLiteral("DejaVu Sans");
const QString Mono = QStringLiteral("DejaVu Sans Mono");
constexpr double FontSize = 10;

// Formatted text measured and drawn with real fonts on a white offscreen image.
class PainterTextSurfaceTest : public testing::Test
{
protected:
    // Order matters: the painter must be active on the image before the surface wraps it, and the
    // surface must exist before the TextSubs built on it.
    PainterTextSurfaceTest()
        : image(400, 200, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        surface.emplace(painter);
        subs.emplace(*surface);
        subs->SetDefaultFont(Sans);
        subs->SetDefaultFontSize(FontSize);
        subs->SetAltFont1(Mono);
        surface->SetFontName(Sans);
        surface->SetFontSize(FontSize);
    }

    // The image is passed as the paint device so the metrics use its resolution, as the surface
    // does when it measures.
    QFontMetricsF Metrics(const QString &family, bool bold = false) const
    {
        QFont font(family);
        font.setPointSizeF(FontSize);
        font.setBold(bold);
        return QFontMetricsF(font, &image);
    }

    // The bounding box of the pixels inside area for which ink(pixel) holds.
    QRect InkBox(const QRect &area, const std::function<bool(QRgb)> &ink) const
    {
        // Starts empty and grows by one-pixel rects, so the result stays empty when no pixel in
        // the area passes the test.
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (ink(image.pixel(x, y)))
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    // Destroys in the reverse order of construction and ends the painter last, so all drawing has
    // reached the image before its pixels are read.
    void FinishDrawing()
    {
        subs.reset();
        surface.reset();
        painter.end();
    }

    // The visible words of formatted text.
    static QStringList Words(const QString &text)
    {
        // Strips the format codes and splits on spaces, so lines can be compared word by word
        // however the codes were split between them.
        return TAVFormat::RemoveAllCodes(text).split(u' ', Qt::SkipEmptyParts);
    }

    // A gray level below 160 counts as ink; the pale antialiased fringe of the glyphs falls
    // outside the measured boxes.
    static bool AnyInk(QRgb pixel) { return qGray(pixel) < 160; }
    // Clearly more of one channel than of the other two, as antialiased edges allow.
    static bool Green(QRgb pixel)
    {
        // The 60-point margin rejects the gray and tinted edges that antialiasing leaves around
        // black text.
        return qGreen(pixel) > qRed(pixel) + 60 && qGreen(pixel) > qBlue(pixel) + 60;
    }
    static bool Blue(QRgb pixel)
    {
        return qBlue(pixel) > qRed(pixel) + 60 && qBlue(pixel) > qGreen(pixel) + 60;
    }

    QImage image;
    QPainter painter;
    std::optional<PainterTextSurface> surface;
    std::optional<TextSubs> subs;
};

} // namespace

TEST_F(PainterTextSurfaceTest, WidthsAreTheFontMetricsOfEachRun)
{
    const QFontMetricsF plain = Metrics(Sans);
    const QFontMetricsF bold = Metrics(Sans, true);
    const QFontMetricsF mono = Metrics(Mono);
    struct Case
    {
        QString text;
        double width;
    };
    // Each expected width adds up the runs in their own fonts: /b1Smith/b0, John is bold "Smith"
    // plus plain ", John". Text inside /z1.../z0 still counts, at the plain width.
    const Case cases[] = {
        { QStringLiteral("Smith, John"), plain.horizontalAdvance(QStringLiteral("Smith, John")) },
        { QStringLiteral("/b1Smith/b0, John"),
            bold.horizontalAdvance(QStringLiteral("Smith"))
                + plain.horizontalAdvance(QStringLiteral(", John")) },
        { QStringLiteral("see /f1printf/f0 calls"),
            plain.horizontalAdvance(QStringLiteral("see "))
                + mono.horizontalAdvance(QStringLiteral("printf"))
                + plain.horizontalAdvance(QStringLiteral(" calls")) },
        { QStringLiteral("a/z1hidden/z0b"),
            plain.horizontalAdvance(QStringLiteral("a"))
                + plain.horizontalAdvance(QStringLiteral("hidden"))
                + plain.horizontalAdvance(QStringLiteral("b")) },
    };
    for (const Case &c : cases)
        EXPECT_NEAR(subs->fmtTextWidth(c.text), c.width, 1e-6) << c.text.toStdString();

    // A line's height is the plain font's line spacing, not its bare ascent plus descent.
    EXPECT_NEAR(surface->TextHeight(), plain.lineSpacing(), 1e-6);
    // Measuring leaves the surface's font as it was.
    EXPECT_EQ(surface->FontName(), Sans);
    EXPECT_FALSE(surface->FontBold());
}

TEST_F(PainterTextSurfaceTest, BoldAndWideLettersMeasureWider)
{
    EXPECT_GT(subs->fmtTextWidth(QStringLiteral("/b1Index/b0")),
        subs->fmtTextWidth(QStringLiteral("Index")));
    // A proportional font: the same number of letters, very different widths.
    EXPECT_GT(
        subs->fmtTextWidth(QStringLiteral("WWWW")), 2 * subs->fmtTextWidth(QStringLiteral("iiii")));
    // Measuring stops as soon as the width passes the limit.
    EXPECT_EQ(subs->fmtTextWidth(QStringLiteral("WWWWWWWW"), 5), 6);
}

TEST_F(PainterTextSurfaceTest, LinesHoldWholeWordsAndAsManyAsFit)
{
    const QString text = QStringLiteral("/b1Wheatley/b0, Henry B., on how to make an index, with "
                                        "many remarks on alphabetical order");
    const QStringList words = Words(text);
    const double lineWidth = 160;
    const double hangingIndent = 12;
    const int count = subs->LineCount(text, lineWidth, hangingIndent);
    ASSERT_GE(count, 3);

    QStringList wordsOnLines;
    // Lines are numbered from 1 through count.
    for (int line = 1; line <= count; ++line) {
        const QString piece = subs->GetLine(text, lineWidth, hangingIndent, line);
        const double width = line == 1 ? lineWidth : lineWidth - hangingIndent;
        EXPECT_LE(subs->fmtTextWidth(piece), width) << line;
        const QStringList pieceWords = Words(piece);
        // The next line's first word would not have fitted on this one.
        if (line < count) {
            const QString next = subs->GetLine(text, lineWidth, hangingIndent, line + 1);
            const QString longer = piece + u' ' + Words(next).first();
            // Adding the next line's first word to this one must overflow, which shows each line
            // took every word that fitted.
            EXPECT_GT(subs->fmtTextWidth(longer), width) << line;
        }
        wordsOnLines += pieceWords;
    }
    // Together the lines hold every word in order, once each, so wrapping neither drops nor
    // repeats a word.
    EXPECT_EQ(wordsOnLines, words);
    // Asking for a line past the last one gives an empty string.
    EXPECT_TRUE(subs->GetLine(text, lineWidth, hangingIndent, count + 1).isEmpty());
}

TEST_F(PainterTextSurfaceTest, DrawingPutsInkInsideTheLineAndInTheSpanColours)
{
    subs->SetWordWrap(true);
    const QString text = QStringLiteral("plain /y1ignored/y0 /z1hidden/z0 words to wrap onto the "
                                        "next line");
    const double top = 20;
    const double left = 30;
    const double right = 250;
    // The returned text is what did not fit; empty means the whole paragraph was drawn.
    const QString undrawn = subs->WriteParagraph(text, top, left, 190, right, 0, 16);
    EXPECT_TRUE(undrawn.isEmpty());
    ASSERT_EQ(subs->LinesPrinted(), 2);
    // Pixels are read only after drawing has ended.
    FinishDrawing();

    const QFontMetricsF metrics = Metrics(Sans);
    // Rounded up so the band for each line covers its whole height in pixels.
    const int lineHeight = qCeil(metrics.lineSpacing());
    const QRect firstLine(0, int(top), image.width(), lineHeight);
    const QRect secondLine(0, int(top) + lineHeight, image.width(), lineHeight);
    const QRect everything = image.rect();

    const QRect ink = InkBox(everything, AnyInk);
    EXPECT_GE(ink.left(), int(left));
    EXPECT_LE(ink.right(), int(right));
    EXPECT_GE(ink.top(), int(top));
    EXPECT_LE(ink.bottom(), int(top) + 2 * lineHeight);
    EXPECT_FALSE(InkBox(firstLine, AnyInk).isEmpty());
    // The second line starts at its indent.
    const QRect secondInk = InkBox(secondLine, AnyInk);
    ASSERT_FALSE(secondInk.isEmpty());
    // With left at 30 and an indent of 16, the second line's ink must start at x = 46 or later.
    EXPECT_GE(secondInk.left(), int(left) + 16);

    // Ignored text is green and hidden text blue, each where its words stand.
    const double ignoredStart = left + metrics.horizontalAdvance(QStringLiteral("plain "));
    // The green span should sit where "ignored" stands after "plain ", with one pixel of slack on
    // each side for antialiasing.
    const double ignoredEnd = ignoredStart + metrics.horizontalAdvance(QStringLiteral("ignored"));
    const QRect green = InkBox(everything, Green);
    ASSERT_FALSE(green.isEmpty());
    EXPECT_GE(green.left(), int(ignoredStart) - 1);
    EXPECT_LE(green.right(), qCeil(ignoredEnd) + 1);
    EXPECT_TRUE(firstLine.contains(green));
    const QRect blue = InkBox(everything, Blue);
    ASSERT_FALSE(blue.isEmpty());
    // The hidden words come after the ignored ones, so all blue lies to the right of the green.
    EXPECT_GT(blue.left(), green.right());
    EXPECT_TRUE(firstLine.contains(blue));
}

TEST_F(PainterTextSurfaceTest, PainterStateComesBackAfterDrawing)
{
    QFont font(Mono);
    font.setPointSizeF(20);
    painter.setFont(font);
    painter.setPen(Qt::red);
    {
        // The surface lives only in this block, so the checks below run after it is destroyed and
        // show that the painter's 20-point Mono font, weight and red pen are back.
        PainterTextSurface inner(painter);
        inner.SetFontName(Sans);
        inner.SetFontBold(true);
        inner.SetForeColor(0xFF0000);
        inner.Print(QStringLiteral("x"));
    }
    EXPECT_EQ(painter.font().family(), Mono);
    EXPECT_FALSE(painter.font().bold());
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
}
