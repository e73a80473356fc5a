/*
 * Checks the text helpers in TextSubs, from the string functions that treat slash codes as
 * zero-width to the drawing functions that lay text out on a FakeTextSurface. The string tests run
 * tables of input and expected output through each function and print the failing input. The
 * drawing tests share one fixture whose TextSubs draws on the fixture's surface, so each check
 * reads back the runs, fonts, colours and cursor positions the surface recorded. Tests that call
 * the fixture more than once clear the surface's runs between calls so each check sees only its
 * own output.
 */
#include "text/TextSubs.h"

#include "support/FakeTextSurface.h"

#include <gtest/gtest.h>

using namespace tav;
using tav::test::FakeTextSurface;

namespace {

QString Q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(TextSubs, CodePredicatesAreCaseSensitive)
{
    struct Case
    {
        const char *code;
        bool tav;
        bool format;
        bool sort;
    };
    // A code is exactly a slash, one of the letters shown and a state digit: "/b2" and "/y2" fail
    // on the state, "/B1" on case, "b1/" on position, and "/b" and "/b10" on length. Span codes /y
    // and /z count as TAV and sort codes but not as format codes, while /b, /c and /f are format
    // codes.
    const Case cases[] = {
        { "/b1", true, true, false },
        { "/c0", true, true, false },
        { "/f2", true, true, false },
        { "/y1", true, false, true },
        { "/z0", true, false, true },
        { "/b2", false, false, false },
        { "/y2", false, false, false },
        { "/B1", false, false, false },
        { "/x1", false, false, false },
        { "b1/", false, false, false },
        { "/b", false, false, false },
        { "/b10", false, false, false },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TextSubs::IsTAVCode(Q(c.code)), c.tav) << c.code;
        EXPECT_EQ(TextSubs::IsFormatCode(Q(c.code)), c.format) << c.code;
        EXPECT_EQ(TextSubs::IsSortCode(Q(c.code)), c.sort) << c.code;
    }
}

TEST(TextSubs, VisibleLengthIgnoresCodesOfAnyCase)
{
    // fmtLen, unlike the predicates, also skips upper-case codes such as "/B1" and "/F0", so
    // "/f2/F0/Z1/y0" has no visible characters; "/x1" and "/b2" are not codes of any kind and
    // count as six characters. In "//b1" the first slash is text and the rest is a code, giving 1.
    const std::pair<const char *, qsizetype> cases[] = {
        { "", 0 },
        { "/b1ab/b0", 2 },
        { "/B1ab", 2 },
        { "a/b", 3 },
        { "//b1", 1 },
        { "/x1/b2", 6 },
        { "/f2/F0/Z1/y0", 0 },
    };
    for (const auto &[text, length] : cases)
        EXPECT_EQ(TextSubs::fmtLen(Q(text)), length) << text;
}

TEST(TextSubs, LeftRightAndMidCountVisibleCharacters)
{
    enum Function { Left, Right, Mid };
    struct Case
    {
        Function function;
        const char *text;
        qsizetype a;
        qsizetype b;
        const char *expected;
    };
    // Left keeps codes before the cut and drops those after it, Right does the reverse, and a
    // count at or past the visible length returns the whole text. Mid takes a 1-based start and a
    // length where 0 means the rest, so Mid(2, 0) on visible "ab" gives "b/b0"; a start of 0 or
    // past the end gives an empty string. In "x/" the trailing slash is a visible character.
    const Case cases[] = {
        { Left, "/b1ab/b0", 1, 0, "/b1a" },
        { Left, "/b1ab/b0", 2, 0, "/b1ab" },
        { Left, "/b1ab/b0", 3, 0, "/b1ab/b0" },
        { Left, "/b1ab/b0", 0, 0, "" },
        { Left, "abc", -1, 0, "" },
        { Right, "/b1ab/b0", 1, 0, "b/b0" },
        { Right, "/b1ab/b0", 2, 0, "ab/b0" },
        { Right, "/b1ab/b0", 3, 0, "/b1ab/b0" },
        { Right, "/b1ab/b0", 0, 0, "" },
        { Right, "x/", 1, 0, "/" },
        { Mid, "/b1ab/b0", 2, 0, "b/b0" },
        { Mid, "/b1ab/b0", 1, 1, "a" },
        { Mid, "/b1ab/i1c/i0", 2, 2, "b/i1c" },
        { Mid, "/b1ab/b0", 1, 5, "ab/b0" },
        { Mid, "/b1ab/b0", 3, 0, "" },
        { Mid, "/b1ab/b0", 0, 1, "" },
    };
    for (const auto &c : cases) {
        const QString text = Q(c.text);
        const QString result = c.function == Left ? TextSubs::fmtLeft(text, c.a)
            : c.function == Right                 ? TextSubs::fmtRight(text, c.a)
                                                  : TextSubs::fmtMid(text, c.a, c.b);
        EXPECT_EQ(result, Q(c.expected)) << c.function << " " << c.text << " " << c.a;
    }
    // A negative length yields a null QString, which is distinct from the empty results in the
    // table.
    EXPECT_TRUE(TextSubs::fmtMid(QStringLiteral("abc"), 1, -1).isNull());
}

TEST(TextSubs, SearchesGiveVisiblePositions)
{
    // The visible text is "a b c", so positions are 1-based counts over it and 0 means not found:
    // "b" is third, the first space second and the last space fourth.
    const QString text = QStringLiteral("/i1a b/i0 c");
    EXPECT_EQ(TextSubs::fmtInStr(text, QStringLiteral("b")), 3);
    EXPECT_EQ(TextSubs::fmtInStr(text, QStringLiteral(" ")), 2);
    EXPECT_EQ(TextSubs::fmtRevInStr(text, QStringLiteral(" ")), 4);
    EXPECT_EQ(TextSubs::fmtInStr(text, QStringLiteral("x")), 0);
    EXPECT_EQ(TextSubs::fmtRevInStr(text, QStringLiteral("x")), 0);
    // The raw text is searched, so a code can be found too.
    EXPECT_EQ(TextSubs::fmtInStr(text, QStringLiteral("/i0")), 4);
}

using CaseChange = QString (*)(const QString &, qsizetype, qsizetype);

// Each case-change function takes the text, a start offset and a selection length, so one table
// can drive all of them through the CaseChange pointer type.
struct CaseChangeCase
{
    CaseChange change;
    const char *text;
    qsizetype start;
    qsizetype selLength;
    const char *expected;
};

TEST(TextSubs, CaseChangesLeaveCodesInPlace)
{
    // Offsets count visible characters from 0 and a selection length of 0 runs to the end, so
    // start 1 with length 2 on "/i1ab/i0cd" changes only "b" and "c". Full Unicode mappings apply:
    // "ß" widens to "SS", ligatures expand, a surrogate pair maps as one letter, and sigma takes
    // its final form only at a word's end, with codes inside a word ignored. "/B1" is not a code,
    // so lowering turns it into "/b1". FirstToUpper and FirstToLower change the word at start plus
    // length, so "big cat" at 2 raises "Big" but at 0 with length 7 raises "Cat".
    const CaseChangeCase cases[] = {
        { TextSubs::Uppercase, "/b1smith/b0 jones", 0, 0, "/b1SMITH/b0 JONES" },
        { TextSubs::Uppercase, "smith jones", 6, 0, "smith JONES" },
        { TextSubs::Uppercase, "/i1ab/i0cd", 1, 2, "/i1aB/i0Cd" },
        { TextSubs::Uppercase, "/i1straße/i0 a", 0, 0, "/i1STRASSE/i0 A" },
        { TextSubs::Uppercase, "aßb", 1, 1, "aSSb" },
        { TextSubs::Uppercase, "ﬁx/b1e/b0", 0, 0, "FIX/b1E/b0" },
        { TextSubs::Uppercase, "мир/b1 и/b0 война", 0, 0, "МИР/b1 И/b0 ВОЙНА" },
        { TextSubs::Uppercase, "𐐨x", 0, 0, "𐐀X" },
        { TextSubs::Uppercase, "abc", 5, 0, "abc" },
        { TextSubs::Lowercase, "ÉCOLE /B1X", 0, 0, "école /b1x" },
        { TextSubs::Lowercase, "ABC", 1, 1, "AbC" },
        { TextSubs::Lowercase, "ΟΔΥΣΣΕΥΣ", 0, 0, "οδυσσευς" },
        { TextSubs::Lowercase, "/b1ΟΔΥΣΣΕΥΣ/b0 ΚΑΙ Σ", 0, 0, "/b1οδυσσευς/b0 και σ" },
        { TextSubs::Lowercase, "ΑΣ/i1Α/i0", 0, 0, "ασ/i1α/i0" },
        { TextSubs::Lowercase, "\u0130STANBUL", 0, 0, "i\u0307stanbul" },
        { TextSubs::ChangeCase, "aBc É/b1d/b0", 0, 0, "AbC é/b1D/b0" },
        { TextSubs::ChangeCase, "Straße Ωμέγα ǅ", 0, 0, "sTRASSE ωΜΈΓΑ ǆ" },
        { TextSubs::TitleCase, "vitamin a", 0, 0, "Vitamin a" },
        { TextSubs::TitleCase, "the (old) /b1way/b0 home", 0, 0, "The (Old) /b1Way/b0 Home" },
        { TextSubs::TitleCase, "élan vital", 0, 0, "Élan Vital" },
        { TextSubs::TitleCase, "x élan vital", 2, 0, "x Élan Vital" },
        { TextSubs::TitleCase, "on the road", 3, 3, "on The road" },
        { TextSubs::TitleCase, "ǆungla «ßa» ʻx", 0, 0, "ǅungla «Ssa» ʻx" },
        { TextSubs::TitleCase, "война\u00A0и мир", 0, 0, "Война\u00A0И Мир" },
        { TextSubs::TitleCase, "x ßa bc", 2, 0, "x Ssa Bc" },
        { TextSubs::TitleCase, "a\uFEFFb cd", 1, 0, "a\uFEFFb Cd" },
        { TextSubs::Uppercase, "\uFEFFab", 0, 0, "\uFEFFAB" },
        { TextSubs::FirstToUpper, "the cat", 0, 0, "The cat" },
        { TextSubs::FirstToUpper, "  cat", 0, 0, "  Cat" },
        { TextSubs::FirstToUpper, "1cat", 0, 0, "1cat" },
        { TextSubs::FirstToUpper, "/b1the/b0 cat", 0, 0, "/b1The/b0 cat" },
        { TextSubs::FirstToUpper, "big cat", 6, 0, "big Cat" },
        { TextSubs::FirstToUpper, "big cat", 2, 0, "Big cat" },
        { TextSubs::FirstToUpper, "big cat dog", 4, 3, "big Cat dog" },
        { TextSubs::FirstToUpper, "big cat dog", 0, 7, "big Cat dog" },
        { TextSubs::FirstToLower, "The Cat", 0, 0, "the Cat" },
        { TextSubs::FirstToLower, "The Cat", 7, 0, "The cat" },
        { TextSubs::FirstToUpper, "ßig/b1 cat/b0", 0, 0, "Ssig/b1 cat/b0" },
        { TextSubs::FirstToUpper, "1 école", 0, 0, "1 École" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.change(Q(c.text), c.start, c.selLength), Q(c.expected))
            << c.text << " " << c.start << " " << c.selLength;
    }
}

TEST(TextSubs, InitialCapRaisesTheFirstLetter)
{
    // InitialCap raises the first letter after leading brackets, quotes, codes or a digit and
    // space. A leading semicolon is removed and the rest left lower-case, text opening an ignored
    // span with "/y1" is returned unchanged, and "é" is not raised.
    const std::pair<const char *, const char *> cases[] = {
        { "", "" },
        { ";van Gogh", "van Gogh" },
        { "smith", "Smith" },
        { "“quoted", "“Quoted" },
        { "'a", "'A" },
        { "/i1bold", "/i1Bold" },
        { "/b1/i1x", "/b1/i1X" },
        { "(smith", "(Smith" },
        { "1 abc", "1 Abc" },
        { "/y1the", "/y1the" },
        { "123", "123" },
        { "x(", "X(" },
        { "é", "é" },
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(TextSubs::InitialCap(Q(text)), Q(expected)) << text;
}

// surface is declared before subs so it is constructed first and already exists when subs is built
// on it; swapping the two members would hand TextSubs a surface that is not yet constructed.
class TextSubsDrawing : public ::testing::Test
{
protected:
    FakeTextSurface surface;
    TextSubs subs { surface };
};

TEST_F(TextSubsDrawing, WidthCountsDrawnCharactersAndRestoresTheDevice)
{
    surface.SetFontBold(true);
    surface.SetCurrentX(7);
    surface.SetCurrentY(3);
    // Widths are in the fake's character units: three visible characters give 3, and hidden text
    // counts while hidden text is shown.
    EXPECT_EQ(subs.fmtTextWidth(QStringLiteral("/b1ab/b0/i1c")), 3);
    EXPECT_EQ(subs.fmtTextWidth(QStringLiteral("a/z1bc/z0d")), 4);
    EXPECT_EQ(subs.fmtTextWidth(QStringLiteral("abcdef"), 3), 4); // maxLength + 1
    subs.SetShowHiddenText(false);
    // Once hidden text is not shown, "bc" inside the hidden span drops out of the measure, leaving
    // 2.
    EXPECT_EQ(subs.fmtTextWidth(QStringLiteral("a/z1bc/z0d")), 2);
    // Measuring leaves the bold, italic and cursor state set before it unchanged and records no
    // drawn runs.
    EXPECT_TRUE(surface.FontBold());
    EXPECT_FALSE(surface.FontItalic());
    EXPECT_EQ(surface.CurrentX(), 7);
    EXPECT_EQ(surface.CurrentY(), 3);
    EXPECT_TRUE(surface.runs.isEmpty());

    // The fake's characters widen with the font size.
    surface.SetFontSize(16);
    // Doubling the font size to 16 doubles the width of "ab" from 2 to 4.
    EXPECT_EQ(subs.fmtTextWidth(QStringLiteral("ab")), 4);
}

TEST_F(TextSubsDrawing, LinesBreakAtSpacesOrInsideLongWords)
{
    struct Case
    {
        const char *text;
        double width;
        double hangingIndent;
        std::vector<const char *> lines;
    };
    // Lines break at the last space that fits, and a word longer than the width is cut: at width
    // 10 "the quick" (9) fits but "the quick brown" (15) does not. A hanging indent of 2 narrows
    // later lines to 8, so "brown fox" (9) splits. A width below one character gives one character
    // per line, and empty text has no lines.
    const Case cases[] = {
        { "the quick brown fox", 10, 0, { "the quick", "brown fox" } },
        { "the quick brown fox", 10, 2, { "the quick", "brown", "fox" } },
        { "abcdefghij", 4, 0, { "abcd", "efgh", "ij" } },
        { "ab cdefghij", 4, 0, { "ab", "cdef", "ghij" } },
        { "/b1bold text/b0", 5, 0, { "/b1bold", "text/b0" } },
        { "abc", 0.5, 0, { "a", "b", "c" } },
        { "short", 40, 0, { "short" } },
        { "", 10, 0, {} },
    };
    for (const auto &c : cases) {
        const QString text = Q(c.text);
        const int count = int(c.lines.size());
        ASSERT_EQ(subs.LineCount(text, c.width, c.hangingIndent), count) << c.text;
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(subs.GetLine(text, c.width, c.hangingIndent, i + 1), Q(c.lines[i])) << c.text;
        // GetLine counts lines from 1 and returns an empty string past the last line.
        EXPECT_EQ(subs.GetLine(text, c.width, c.hangingIndent, count + 1), QString());
    }
}

struct ExpectedRun
{
    const char *text;
    double x;
    double y;
};

// Asserting the run count first keeps the loop from indexing past the recorded runs, and the
// printed text shows what was drawn when the counts differ.
void ExpectRuns(const FakeTextSurface &surface, std::initializer_list<ExpectedRun> expected)
{
    ASSERT_EQ(surface.runs.size(), qsizetype(expected.size()))
        << surface.PrintedText().toStdString();
    qsizetype i = 0;
    for (const ExpectedRun &run : expected) {
        EXPECT_EQ(surface.runs[i].text, QString::fromUtf8(run.text)) << i;
        EXPECT_DOUBLE_EQ(surface.runs[i].x, run.x) << run.text;
        EXPECT_DOUBLE_EQ(surface.runs[i].y, run.y) << run.text;
        ++i;
    }
}

TEST_F(TextSubsDrawing, ParagraphWrapsWithIndentsAndReturnsWhatDidNotFit)
{
    subs.SetWordWrap(true);
    // With the third argument 1 each line starts at x 1, and at width 6 "abc def" (7) does not
    // fit, so each word takes its own line at y 0, 1 and 2.
    EXPECT_EQ(subs.WriteParagraph(QStringLiteral("abc def ghi"), 0, 1, 10, 6, 0, 0), QString());
    ExpectRuns(surface, { { "abc", 1, 0 }, { "def", 1, 1 }, { "ghi", 1, 2 } });
    EXPECT_EQ(subs.LinesPrinted(), 3);

    surface.runs.clear();
    // Here only one line is printed and the part that did not fit, "ghi", is returned instead of
    // drawn; LinesPrinted counts only this call's line.
    EXPECT_EQ(subs.WriteParagraph(QStringLiteral("abc def ghi"), 0, 0, 1.5, 7, 0, 2),
        QStringLiteral("ghi"));
    ExpectRuns(surface, { { "abc def", 0, 0 } });
    EXPECT_EQ(subs.LinesPrinted(), 1);

    surface.runs.clear();
    // The sixth argument 1 moves the first line to x 1 and leaves it three units, so "abcdefgh" is
    // cut after "abc"; later lines start at 0 with the full width of 4.
    EXPECT_EQ(subs.WriteParagraph(QStringLiteral("abcdefgh ij"), 0, 0, 10, 4, 1, 0), QString());
    ExpectRuns(surface, { { "abc", 1, 0 }, { "defg", 0, 1 }, { "h ij", 0, 2 } });

    // Many spaces: each line ends at the last one before which the text still fits.
    surface.runs.clear();
    subs.WriteParagraph(QStringLiteral("a bb c dd e f gg h"), 0, 0, 10, 5, 0, 0);
    ExpectRuns(surface, { { "a bb", 0, 0 }, { "c dd", 0, 1 }, { "e f", 0, 2 }, { "gg h", 0, 3 } });

    // A segment that does not fit after earlier text moves to the next line whole.
    surface.runs.clear();
    subs.WriteParagraph(QStringLiteral("ab/b1cdef/b0"), 0, 0, 10, 4, 0, 0);
    ExpectRuns(surface, { { "ab", 0, 0 }, { "cdef", 0, 1 } });
    // The bold segment keeps its format after moving to the new line.
    EXPECT_TRUE(surface.runs[1].bold);

    // Narrower than one character: one character per line.
    surface.runs.clear();
    subs.WriteParagraph(QStringLiteral("abc"), 0, 0, 10, 0.5, 0, 0);
    ExpectRuns(surface, { { "a", 0, 0 }, { "b", 0, 1 }, { "c", 0, 2 } });

    // Without word wrap nothing breaks.
    subs.SetWordWrap(false);
    surface.runs.clear();
    subs.WriteParagraph(QStringLiteral("abc def"), 0, 0, 10, 3, 0, 0);
    ExpectRuns(surface, { { "abc def", 0, 0 } });
}

TEST_F(TextSubsDrawing, ParagraphAppliesCodes)
{
    subs.SetAltFont1(QStringLiteral("Courier New"));
    surface.SetFontName(QStringLiteral("Arial"));
    surface.SetFontItalic(true);
    // The surface's Arial and italic are ignored, since the paragraph starts plain in its own
    // default font. "/f1" switches to alternate font 1, "f" inside "/p1" moves to y -1/3, "/c1"
    // draws capitals at two thirds of the 8-point size with a matching baseline shift, and both
    // "\r\n" and "/nl" start new lines, giving three lines.
    subs.WriteParagraph(
        QStringLiteral("a/b1b/f1c/b0d/f0e/b0/p1f/p0/c1gh/c0\r\ni/nlj"), 0, 0, 20, 40, 0, 0);
    ExpectRuns(surface,
        { { "a", 0, 0 }, { "b", 1, 0 }, { "c", 2, 0 }, { "d", 3, 0 }, { "e", 4, 0 },
            { "f", 5, -1.0 / 3 }, { "GH", 6, 8.0 * 2 / 3 - 8 }, { "i", 0, 1 }, { "j", 0, 2 } });
    const auto &r = surface.runs;
    EXPECT_FALSE(r[0].bold);
    EXPECT_FALSE(r[0].italic); // the paragraph starts plain
    EXPECT_EQ(r[0].fontName, QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(r[1].bold);
    EXPECT_EQ(r[2].fontName, QStringLiteral("Courier New"));
    EXPECT_FALSE(r[3].bold);
    EXPECT_TRUE(r[4].bold); // "/f0" restores the attributes in force at "/f1"
    EXPECT_EQ(r[4].fontName, QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(r[6].fontSize, 8.0 * 2 / 3);
    EXPECT_DOUBLE_EQ(r[7].fontSize, 8.0);
    EXPECT_EQ(subs.LinesPrinted(), 3);

    surface.runs.clear();
    // With codes revealed, the codes are printed as literal text in the same run as the letters.
    subs.SetRevealCodes(true);
    subs.WriteParagraph(QStringLiteral("/b1a/b0"), 0, 0, 20, 40, 0, 0);
    ExpectRuns(surface, { { "/b1a/b0", 0, 0 } });
}

TEST_F(TextSubsDrawing, ParagraphColours)
{
    constexpr quint32 Surface = 0x123456;
    struct Case
    {
        bool marked;
        bool deleted;
        bool ignoreColors;
        bool showHidden;
        const char *printed;
        QList<quint32> colors;
    };
    const quint32 fore = TextSubs::WindowTextColor;
    const quint32 hidden = subs.HiddenColor();
    const quint32 ignored = subs.IgnoredColor();
    const quint32 marked = subs.MarkedColor();
    const quint32 deleted = subs.DeletedColor();
    // A shown hidden span and an ignored span switch to their own colours and return to
    // WindowTextColor when they close, so "a" before them keeps the surface colour but "b" and "c"
    // do not. A suppressed hidden span changes nothing, so "b" then keeps the surface colour.
    // Ignoring colours draws everything in WindowTextColor, marking overrides the span colours,
    // and deletion overrides marking.
    const Case cases[] = {
        { false, false, false, true, "a|h|b|i|c", { Surface, hidden, fore, ignored, fore } },
        { false, false, false, false, "a|b|i|c", { Surface, Surface, ignored, fore } },
        { false, false, true, false, "a|h|b|i|c", { fore, fore, fore, fore, fore } },
        { true, false, false, true, "a|h|b|i|c", { marked, marked, marked, marked, marked } },
        { true, true, false, true, "a|h|b|i|c", { deleted, deleted, deleted, deleted, deleted } },
    };
    for (const auto &c : cases) {
        surface.runs.clear();
        surface.SetForeColor(Surface);
        subs.SetMarked(c.marked);
        subs.SetDeleted(c.deleted);
        subs.SetIgnoreColors(c.ignoreColors);
        subs.SetShowHiddenText(c.showHidden);
        subs.WriteParagraph(QStringLiteral("a/z1h/z0b/y1i/y0c"), 0, 0, 10, 40, 0, 0);
        EXPECT_EQ(surface.PrintedText(), Q(c.printed));
        QList<quint32> colors;
        for (const auto &run : surface.runs)
            colors.append(run.color);
        EXPECT_EQ(colors, c.colors) << c.printed;
        // Suppressed hidden text takes no room.
        EXPECT_DOUBLE_EQ(surface.runs.last().x, double(surface.runs.size() - 1)) << c.printed;
    }
}
