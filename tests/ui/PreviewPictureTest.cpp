/*
 * Checks how the preview picture lays out and draws lines from a scratch index. SetUp widens the
 * indents of one heading level, adds three fruit records and twenty topics, and opens the index.
 * Draw sizes the picture to hold exactly Capacity screen lines and generates past that, so the
 * window has to stop early. InkColumns then reads the drawn image to find where text really
 * landed. The last test checks how PreviewLinkText turns anchor tags into underline codes.
 */
#include "ui/preview/PreviewPicture.h"

#include "PreviewTestIndex.h"
#include "shell/ProgramSettings.h"
#include "ui/preview/PreviewLinkText.h"

#include <gtest/gtest.h>

using namespace tav;
using tav::test::PreviewTestIndex;

namespace {

// At 320 pixels wide, the first test asserts that the LongSubheading line wraps onto more than one
// screen line.
constexpr int Width = 320;
// Draw sizes the picture's height for exactly this many screen lines and asserts that the picture
// agrees.
constexpr int Capacity = 10;
const char *const LongSubheading = "a subheading long enough to take more than one screen line of "
                                   "a narrow preview pane, and then some more words";

// Sub1 lines start a quarter inch right of main headings and wrap half an inch further in.
class PreviewPictureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The first test shows this entry drives FirstLineIndent(1) and TurnoverIndent(1): 0.25
        // and 0.5 inch become 24 and 48 pixels at 96 dots per inch.
        index.style.Levels[2].Indent = 0.25f;
        index.style.Levels[2].Turnover = 0.5f;
        index.Add({ { "apple", "", "", "1" }, { "apple", LongSubheading, "", "2" },
            { "banana", "", "", "3" } });
        // Twenty more topics give far more lines than Capacity, so the window always fills up.
        index.AddTopics(20);
        // Called after the style edits and all additions, so the generator sees every record in
        // sort order.
        index.Open();
    }

    void Draw(bool shortcuts = false)
    {
        // A fresh ProgramSettings with only the shortcut flag set, so the look differs between
        // calls only in the shortcut digits.
        ProgramSettings settings;
        settings.PreviewShortcuts = shortcuts;
        picture.SetLook(PreviewLook::From(settings, index.style));
        // The extra pixel guards against truncation: with a line height of 15.6, int(156.0) plus 1
        // gives 157, which still holds 10 whole lines even if the product rounds down a hair. The
        // 96 is the dots per inch that the indent checks rely on.
        picture.Resize(QSize(Width, int(picture.LineHeight() * Capacity) + 1), 96);
        ASSERT_EQ(picture.Capacity(), Capacity);
        index.records.MoveFirst();
        // Generating from the first record with Capacity + 1 lets the first test read
        // PrvText(shown + 1), the line just past the window.
        index.generator.GenerateForPreview(index.records.Record(), 0, Capacity + 1);
        shown = picture.DrawWindow(index.generator);
    }

    // The leftmost and rightmost columns with ink between top and bottom, -1 when none. A few
    // rows at either edge are left out: descenders of the line above may reach into them.
    std::pair<int, int> InkColumns(double top, double bottom) const
    {
        const QImage &image = picture.Image();
        // The background colour is taken from the rightmost pixel of the band's top row, where the
        // right margin keeps text from reaching.
        const QRgb background = image.pixel(image.width() - 1, int(top));
        int left = -1;
        int right = -1;
        // With the three rows trimmed at each edge, a band six pixels high or less scans nothing
        // and gives -1, -1.
        for (int y = int(top) + 3; y < int(bottom) - 3; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == background)
                    continue;
                // The first ink pixel found sets left, and later ones can only move it further
                // left.
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
        }
        return { left, right };
    }

    PreviewTestIndex index;
    PreviewPicture picture;
    int shown = 0;
};

} // namespace

TEST_F(PreviewPictureTest, LaysLinesOutInWholeScreenLinesBetweenTheirIndentsAndTheRightEdge)
{
    Draw();
    const IndexGeneration &lines = index.generator;
    const double height = picture.LineHeight();
    ASSERT_GT(shown, 3);
    ASSERT_LT(shown, lines.PrvUbound());
    int screenLine = 1;
    for (int i = 1; i <= shown; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines.PrvLine(i), screenLine);
        EXPECT_DOUBLE_EQ(lines.PrvTopY(i), (screenLine - 1) * height);
        EXPECT_DOUBLE_EQ(lines.PrvBotY(i), lines.PrvTopY(i) + lines.PrvLines(i) * height);
        screenLine += lines.PrvLines(i);
    }
    // The window ends before the first line that would not fit whole.
    EXPECT_LE(screenLine - 1, Capacity);
    // Adding the next line's own screen lines, counted at level 0, would go past Capacity. That is
    // why it was left out.
    EXPECT_GT(screenLine - 1 + picture.CountLines(lines.PrvText(shown + 1), 0), Capacity);
    // No ink from the bottom of the last drawn line down to the end of the window.
    EXPECT_EQ(InkColumns(lines.PrvBotY(shown), Capacity * height).first, -1);

    // Indents in pixels: a quarter and half an inch at 96 dots per inch.
    EXPECT_EQ(picture.FirstLineIndent(1) - picture.FirstLineIndent(0), 24);
    EXPECT_EQ(picture.TurnoverIndent(1) - picture.FirstLineIndent(0), 48);
    ASSERT_EQ(lines.PrvLevel(2), 1);
    ASSERT_GT(lines.PrvLines(2), 1);
    // The picture's own line count agrees with the count the generator stored.
    EXPECT_EQ(picture.CountLines(lines.PrvText(2), 1), lines.PrvLines(2));
    const double top = lines.PrvTopY(2);
    // The first screen line of the wrapped line and the rest of it are measured separately, so the
    // two indents can be told apart.
    const auto [firstLeft, firstRight] = InkColumns(top, top + height);
    const auto [nextLeft, nextRight] = InkColumns(top + height, lines.PrvBotY(2));
    EXPECT_GE(firstLeft, picture.FirstLineIndent(1));
    EXPECT_LT(firstLeft, picture.TurnoverIndent(1));
    EXPECT_GE(nextLeft, picture.TurnoverIndent(1));
    EXPECT_LT(std::max(firstRight, nextRight), Width - PreviewPicture::RightMargin);
    // The first line, a main heading, starts no further left than the level-0 indent.
    EXPECT_GE(InkColumns(0, height).first, picture.FirstLineIndent(0));
}

TEST_F(PreviewPictureTest, ShortcutDigitsStandInAWiderLeftMargin)
{
    // Without shortcuts, ink may start at most a pixel short of the plain indent, which allows for
    // antialiased edges.
    Draw();
    const double plainIndent = picture.FirstLineIndent(0);
    EXPECT_GT(InkColumns(0, picture.LineHeight()).first, plainIndent - 1);
    // The same picture is drawn again, now with the shortcut look.
    Draw(true);
    EXPECT_GT(picture.FirstLineIndent(0), plainIndent);
    // The digit 0 of line 1 stands left of where the text used to start.
    EXPECT_LT(InkColumns(0, picture.LineHeight()).first, plainIndent);
}

TEST(PreviewLinkText, LinksShowAsUnderlinedLinkText)
{
    struct Case
    {
        const char *text;
        bool moveCommas;
        const char *drawn;
    };
    // The cases show the rules in turn. Existing /i codes pass through. Tags match in either case.
    // An unclosed anchor stays as typed. A comma after a closing quote moves inside it only when
    // moveCommas is set.
    const Case cases[] = {
        { "pie. /i1see/i0 <a href=\"#fruit\">fruit</a>", false,
            "pie. /i1see/i0 /y1/u1fruit/u0/y0" },
        { "<A HREF=\"#a\">a</A>; <a href=\"#b\">b</a>", false, "/y1/u1a/u0/y0; /y1/u1b/u0/y0" },
        { "<a href=\"#a\">unclosed", false, "<a href=\"#a\">unclosed" },
        { "\"quoted\", <a href=\"#x\">x</a>", true, "\"quoted,\" /y1/u1x/u0/y0" },
        { "\"quoted\", 3", false, "\"quoted\", 3" },
    };
    for (const Case &c : cases) {
        // The case's text is printed with any failure so the failing case can be found.
        EXPECT_EQ(PreviewLinkText::Drawn(QString::fromUtf8(c.text), c.moveCommas),
            QString::fromUtf8(c.drawn))
            << c.text;
    }
}
