/*
 * Exercises TAVTextBox with GoogleTest cases that compare what the box reads back in its
 * slash-code form (TextTAV, SelTextTAV, SelStartTAV, Text) with expected strings. Most tests load
 * text with SetTextTAV and place a selection in box positions, where codes take no room. They then
 * apply an attribute setter, a case change, a key, a paste or a mouse event, and compare the
 * result. The anonymous-namespace helpers turn UTF-8 literals into QStrings, read one character's
 * format from the underlying QTextDocument, and set a selection. Several tests share the
 * application clipboard, and many tables reuse one box, so each case begins by replacing the whole
 * text.
 */
#include "ui/textbox/TAVTextBox.h"

#include "support/TextSamples.h"
#include "text/RichTextBridge.h"
#include "text/TAVFormat.h"
#include "ui/KeyInput.h"
#include "ui/textbox/RichEditKeys.h"
#include "ui/textbox/TextEditorDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace tav;
using tav::test::Emoji;
using tav::test::EmojiFamily;

namespace {

// Decodes the bytes as UTF-8, so literals with non-ASCII characters and the byte-escaped strings
// of the emoji tests arrive as the characters they encode.
QString Q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The format of the character at position (from 0) of the box.
QTextCharFormat FormatAt(const TAVTextBox &box, int position)
{
    QTextCursor cursor(box.document());
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // goes one past the wanted character: FormatAt(box, 0) reads from position 1.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

void Select(TAVTextBox &box, int start, int length)
{
    // The start goes first and the length is then counted from it, which is how every start/length
    // pair in the tables is meant.
    box.SetSelStart(start);
    box.SetSelLength(length);
}

using Action = std::function<void(TAVTextBox &)>;

} // namespace

TEST(TAVTextBox, NormalisedTextReadsBackUnchanged)
{
    // Every entry must already be in normal form, and the ASSERT stops on one that is not; only
    // then does an unchanged read-back show that the box keeps each code. The table covers empty
    // text, nested and overlapping spans, slashes and braces that are not codes, and CRLF breaks
    // inside a span.
    const char *texts[] = {
        "",
        "plain text",
        "/b1Smith/b0",
        "a/b1b/b0c",
        "/b1/i1both/i0/b0",
        "/i1a/b1b/i0/b0",
        "/b1a/i1b/b0c/i0",
        "/u1under/u0 /c1caps/c0",
        "x/p12/p0 y/s13/s0",
        "/f1mono/f0 /f2symbol/f0",
        "/f1a/f0/f2b/f0",
        "/y1ignored/y0 /z1hidden/z0",
        "/y1a/y0/z1b/z0",
        "/b1/f1/u1/y1all/y0/u0/f0/b0",
        "tab\there, back\\slash and {braces}",
        "and/or 1/2 /x1 ends in /b",
        "“curly” ‘quotes’ – en — em",
        "/b1first line\r\nsecond/b0 line\r\n\r\nafter an empty one",
    };
    TAVTextBox box;
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const QString formatted = Q(text);
        ASSERT_EQ(TAVFormat::Normalize(formatted), formatted)
            << "a case of the table is not normal";
        box.SetTextTAV(formatted);
        EXPECT_EQ(box.TextTAV(), formatted);
    }
}

TEST(TAVTextBox, UntidyTextReadsBackTidy)
{
    struct Case
    {
        const char *text;
        const char *expected;
    };
    // Untidy input comes back tidied: an unclosed span is closed at the end, codes around no text
    // vanish, /r and /l read as /p and /s, /s opened inside /p ends the /p, /f2 ends /f1, adjacent
    // equal spans merge, and lone CR or LF become CRLF.
    const Case cases[] = {
        { "/b1Smith", "/b1Smith/b0" },
        { "Smith/b1", "Smith" },
        { "/b0Smith", "Smith" },
        { "/b1/b0Smith", "Smith" },
        { "/i1/b1x/i0/b0", "/b1/i1x/i0/b0" },
        { "/b1a/i1b/i0/b0/i1/b1c/b0/i0", "/b1a/i1bc/i0/b0" },
        { "/r1up/r0 /l1down/l0", "/p1up/p0 /s1down/s0" },
        { "/p1a/s1b/s0c/p0", "/p1a/p0/s1b/s0c" },
        { "/f1a/f2b/f0", "/f1a/f0/f2b/f0" },
        { "a\rb\nc", "a\r\nb\r\nc" },
    };
    TAVTextBox box;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        box.SetTextTAV(Q(c.text));
        EXPECT_EQ(box.TextTAV(), Q(c.expected));
    }
}

TEST(TAVTextBox, ShowsEachAttributeAsSpecified)
{
    struct Case
    {
        const char *text;
        std::function<bool(const QTextCharFormat &)> shown;
    };
    // Only AltFont1 and FontSize are set. The ignore and hide colours, the second font and the
    // main font keep their defaults, and the green, blue, Symbol and Arial expectations rely on
    // those defaults.
    RichTextSettings settings;
    settings.AltFont1 = QStringLiteral("DejaVu Sans Mono");
    settings.FontSize = 10;
    const QColor green(0, 0xC0, 0);
    const QColor blue(0, 0, 0xFF);
    const Case cases[] = {
        { "/b1x/b0", [](const QTextCharFormat &f) { return f.fontWeight() == QFont::Bold; } },
        { "/i1x/i0", [](const QTextCharFormat &f) { return f.fontItalic(); } },
        { "/u1x/u0", [](const QTextCharFormat &f) { return f.fontUnderline(); } },
        { "/c1x/c0", [](const QTextCharFormat &f) { return f.fontStrikeOut(); } },
        // Raised and lowered by 2 points of 10, the size kept.
        { "/p1x/p0",
            [](const QTextCharFormat &f) {
                return f.baselineOffset() == 20 && !f.hasProperty(QTextFormat::FontPointSize);
            } },
        { "/s1x/s0", [](const QTextCharFormat &f) { return f.baselineOffset() == -20; } },
        { "/f1x/f0",
            [&](const QTextCharFormat &f) {
                return f.fontFamilies().toStringList() == QStringList { settings.AltFont1 };
            } },
        { "/f2x/f0",
            [](const QTextCharFormat &f) {
                return f.fontFamilies().toStringList() == QStringList { QStringLiteral("Symbol") };
            } },
        { "/y1x/y0", [&](const QTextCharFormat &f) { return f.foreground().color() == green; } },
        { "/z1x/z0", [&](const QTextCharFormat &f) { return f.foreground().color() == blue; } },
        { "x",
            [](const QTextCharFormat &f) {
                // Uncoded text must carry no explicit colour or font family, so it follows the
                // document's defaults.
                return f.fontWeight() == QFont::Normal
                    && !f.hasProperty(QTextFormat::ForegroundBrush)
                    && !f.hasProperty(QTextFormat::FontFamilies) && f.baselineOffset() == 0;
            } },
    };
    TAVTextBox box;
    box.SetSettings(settings);
    // The main font stays at its default family while the point size follows the settings.
    EXPECT_EQ(box.document()->defaultFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(box.document()->defaultFont().pointSize(), 10);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        box.SetTextTAV(Q(c.text));
        // Position 0 is the x, because the leading code takes no position in the box.
        EXPECT_TRUE(c.shown(FormatAt(box, 0)));
    }
}

TEST(TAVTextBox, SettingsChangeKeepsTheTextAndRaisesNoChange)
{
    TAVTextBox box;
    int changes = 0;
    box.SetChangeHandler([&changes] { ++changes; });
    box.SetTextTAV(QStringLiteral("a/f1b/f0/y1c/y0"));
    // These setters change only how existing spans look. The codes, the text and the change count
    // must stay as they were.
    box.SetAltFont1(QStringLiteral("Liberation Mono"));
    box.SetIgnoreColor(0x0000FF);
    box.SetFontSize(12);
    EXPECT_EQ(box.TextTAV(), QStringLiteral("a/f1b/f0/y1c/y0"));
    EXPECT_EQ(FormatAt(box, 1).fontFamilies().toStringList(),
        QStringList { QStringLiteral("Liberation Mono") });
    // The colour integer has red in its low byte: 0x0000FF shows as QColor(255, 0, 0). BackColor
    // 0xFF8000 later shows as (0, 128, 255) the same way.
    EXPECT_EQ(FormatAt(box, 2).foreground().color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(changes, 1) << "only the text written raises Change";

    // Clear empties the box without raising Change.
    box.Clear();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.TextTAV(), QString());

    // The same settings handed over again leave the typing to undo.
    TypeText(box, QStringLiteral("x"));
    // Handing over identical settings must not disturb the undo history, so undo still removes the
    // typed x and leaves the box empty.
    box.SetSettings(box.Settings());
    box.undo();
    EXPECT_EQ(box.TextTAV(), QString());
}

TEST(TAVTextBox, AttributesSetOnASelectionReadBackAsCodes)
{
    struct Case
    {
        const char *name;
        const char *text;
        int start;
        int length;
        Action act;
        const char *expected;
    };
    // Each case selects in box positions, runs one action and reads the codes back. Turning bold
    // off inside a bold span splits it in two, and spans may overlap rather than nest, as the
    // italic case shows. An empty selection at the end changes no character, so it writes no code.
    const Case cases[] = {
        { "bold on a word", "one two three", 4, 3, [](TAVTextBox &b) { b.SetSelBold(true); },
            "one /b1two/b0 three" },
        { "bold off inside a bold span", "/b1abc/b0", 1, 1,
            [](TAVTextBox &b) { b.SetSelBold(false); }, "/b1a/b0b/b1c/b0" },
        { "italic over part of a bold span", "/b1ab/b0c", 1, 2,
            [](TAVTextBox &b) { b.SetSelItalic(true); }, "/b1a/i1b/b0c/i0" },
        { "underline and small capitals", "ab", 0, 2,
            [](TAVTextBox &b) {
                b.SetSelUnderline(true);
                b.SetSelStrikeThru(true);
            },
            "/c1/u1ab/u0/c0" },
        { "subscript", "H2O", 1, 1, [](TAVTextBox &b) { b.SetSelSubscript(true); }, "H/s12/s0O" },
        { "superscript replaces subscript", "/s1x/s0", 0, 1,
            [](TAVTextBox &b) { b.SetSelSuperscript(true); }, "/p1x/p0" },
        { "superscript off ends subscript too", "/s1x/s0", 0, 1,
            [](TAVTextBox &b) { b.SetSelSuperscript(false); }, "x" },
        { "an offset in twips", "ab", 1, 1, [](TAVTextBox &b) { b.SetSelCharOffset(-45); },
            "a/s1b/s0" },
        { "font 2 inside font 1", "/f1abc/f0", 1, 1, [](TAVTextBox &b) { b.SetSelAltFont2(true); },
            "/f1a/f0/f2b/f0/f1c/f0" },
        { "font 1 off gives the main font", "/f2abc/f0", 0, 3,
            [](TAVTextBox &b) { b.SetSelAltFont1(false); }, "abc" },
        { "ignored text", "abc", 0, 1, [](TAVTextBox &b) { b.SetSelIgnore(true); }, "/y1a/y0bc" },
        { "hidden replaces ignored", "/y1abc/y0", 1, 1, [](TAVTextBox &b) { b.SetSelHide(true); },
            "/y1a/y0/z1b/z0/y1c/y0" },
        { "plain clears everything", "/b1/i1/u1/p1/c1/f1/y1abc/y0/f0/c0/p0/u0/i0/b0", 0, 3,
            [](TAVTextBox &b) { b.SelPlain(); }, "abc" },
        { "a span across a line break", "ab\r\ncd", 1, 3, [](TAVTextBox &b) { b.SetSelBold(true); },
            "a/b1b\r\nc/b0d" },
        { "bold switched on at the end leaves no code", "ab", 2, 0,
            [](TAVTextBox &b) { b.SetSelBold(true); }, "ab" },
    };
    // One box serves every case; SetTextTAV replaces the previous case's text and formats.
    TAVTextBox box;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box.SetTextTAV(Q(c.text));
        Select(box, c.start, c.length);
        c.act(box);
        EXPECT_EQ(box.TextTAV(), Q(c.expected));
    }
}

TEST(TAVTextBox, SelectionAttributesReadFalseWhenMixed)
{
    struct Case
    {
        const char *name;
        const char *text;
        int start;
        int length;
        std::function<bool(const TAVTextBox &)> read;
        bool expected;
    };
    // A selection reads true only when every character in it has the attribute. With an empty
    // selection the character before the caret decides, so caret 2 after bold "ab" reads true and
    // caret 3 after plain "c" reads false. Super- and subscript read back as offsets of plus and
    // minus 45 twips.
    const Case cases[] = {
        { "all bold", "a/b1bc/b0", 1, 2, &TAVTextBox::SelBold, true },
        { "bold and plain", "a/b1bc/b0", 0, 2, &TAVTextBox::SelBold, false },
        { "the caret after bold text", "/b1ab/b0c", 2, 0, &TAVTextBox::SelBold, true },
        { "the caret after plain text", "/b1ab/b0c", 3, 0, &TAVTextBox::SelBold, false },
        { "ignored across a line break", "/y1a\r\nb/y0", 0, 3, &TAVTextBox::SelIgnore, true },
        { "font 2 is not font 1", "/f2a/f0", 0, 1, &TAVTextBox::SelAltFont1, false },
        { "font 2", "/f2a/f0", 0, 1, &TAVTextBox::SelAltFont2, true },
        { "hidden", "/z1a/z0", 0, 1, &TAVTextBox::SelHide, true },
        { "superscript", "/p1a/p0", 0, 1,
            [](const TAVTextBox &b) { return b.SelCharOffset() == 45; }, true },
        { "subscript", "/s1a/s0", 0, 1,
            [](const TAVTextBox &b) { return b.SelCharOffset() == -45; }, true },
        { "small capitals", "/c1a/c0", 0, 1, &TAVTextBox::SelStrikeThru, true },
    };
    TAVTextBox box;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box.SetTextTAV(Q(c.text));
        Select(box, c.start, c.length);
        EXPECT_EQ(c.read(box), c.expected);
    }
}

TEST(TAVTextBox, TypingTakesTheAttributesSetAtTheCaret)
{
    // Attributes set at an empty selection apply to what is typed next, and switching italic off
    // before the e ends the span, giving "cd" alone in italic.
    TAVTextBox box;
    box.SetTextTAV(QStringLiteral("ab"));
    box.SetSelStart(2);
    box.SetSelItalic(true);
    TypeText(box, QStringLiteral("cd"));
    box.SetSelItalic(false);
    TypeText(box, QStringLiteral("e"));
    EXPECT_EQ(box.TextTAV(), QStringLiteral("ab/i1cd/i0e"));
}

TEST(TAVTextBox, SelectionAsFormattedText)
{
    TAVTextBox box;
    // Box position 1 with length 1 is the bold b, so SelTextTAV wraps it in its own codes while
    // SelText gives the bare letter.
    box.SetTextTAV(QStringLiteral("a/b1bc/b0d"));
    Select(box, 1, 1);
    EXPECT_EQ(box.SelTextTAV(), QStringLiteral("/b1b/b0"));
    EXPECT_EQ(box.SelText(), QStringLiteral("b"));

    Select(box, 1, 2);
    // Replacing bold "bc" with "/i1z/i0" drops their bold entirely. The caret then sits after the
    // inserted z, at box position 2.
    box.SetSelTextTAV(QStringLiteral("/i1z/i0"));
    EXPECT_EQ(box.TextTAV(), QStringLiteral("a/i1z/i0d"));
    EXPECT_EQ(box.SelStart(), 2);

    // The selection is empty after the insert, so SetSelText inserts at the caret and leaves the
    // new xy selected: start 2, length 2.
    box.SetSelText(QStringLiteral("xy"));
    EXPECT_EQ(box.Text(), QStringLiteral("azxyd"));
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 2);
}

TEST(TAVTextBox, SelStartTAVCountsTheCodesBeforeTheCaret)
{
    struct Case
    {
        const char *text;
        int caret;
        int expected;
    };
    // SelStartTAV maps a box position to an index into the TextTAV string. For "/b1ab/b0c", caret
    // 1 counts "/b1a" = 4 and caret 3 counts all 9. In "a\r\n/i1b/i0" the break is one box
    // position but two TAV characters, so caret 2 gives 3 (the /i1 after the caret is not counted)
    // and caret 3 gives 7.
    const Case cases[] = {
        { "/b1ab/b0c", 0, 0 },
        { "/b1ab/b0c", 1, 4 },
        // The off-code right after the last character before the caret is not counted.
        { "/b1ab/b0c", 2, 5 },
        { "/b1ab/b0c", 3, 9 },
        { "a\r\n/i1b/i0", 2, 3 },
        { "a\r\n/i1b/i0", 3, 7 },
    };
    TAVTextBox box;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.caret);
        box.SetTextTAV(Q(c.text));
        box.SetSelStart(c.caret);
        EXPECT_EQ(box.SelStartTAV(), c.expected);
    }
}

TEST(TAVTextBox, InsertFormattedTextAtTheCaret)
{
    struct Case
    {
        const char *name;
        const char *text;
        int caret;
        const char *inserted;
        const char *trailing;
        const char *expected;
        int caretAfter;
    };
    // Inserted codes take effect from the caret on. The trailing text takes whatever attribute is
    // left in force after the inserted part. The caret ends after the trailing text: in the first
    // case a, x, y and the space put it at 4.
    const Case cases[] = {
        { "codes set what follows, trailing text after", "ab", 1, "/b1x/b0y", " ", "a/b1x/b0y b",
            4 },
        { "inside a bold span the text is bold", "/b1ab/b0", 1, "x", "", "/b1axb/b0", 2 },
        { "an off-code ends the caret's attribute", "/b1ab/b0", 1, "x/b0y", ".",
            "/b1ax/b0y./b1b/b0", 4 },
        { "small capitals and both fonts", "", 0, "/c1k/c0/f2a/f0", "", "/c1k/c0/f2a/f0", 2 },
    };
    TAVTextBox box;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box.SetTextTAV(Q(c.text));
        box.SetSelStart(c.caret);
        box.InsertFormattedText(Q(c.inserted), Q(c.trailing));
        EXPECT_EQ(box.TextTAV(), Q(c.expected));
        EXPECT_EQ(box.SelStart(), c.caretAfter);
    }
}

TEST(TAVTextBox, AlterCaseKeepsAttributesAndSelection)
{
    using CaseChange = TAVTextBox::CaseChange;
    struct Case
    {
        const char *text;
        int start;
        int length;
        CaseChange method;
        const char *expected;
        bool revealCodes = false;
    };
    // With no selection, Uppercase, Lowercase and TitleCase change the whole text in these cases.
    // FirstToUpper at caret 8 changes only "jones", the word holding the caret.
    const Case cases[] = {
        { "/b1smith/b0 jones", 0, 0, CaseChange::Uppercase, "/b1SMITH/b0 JONES" },
        { "smith /i1jones/i0", 6, 3, CaseChange::Uppercase, "smith /i1JONes/i0" },
        { "Smith /b1JONES/b0", 0, 0, CaseChange::Lowercase, "smith /b1jones/b0" },
        { "aB/u1c/u0", 0, 3, CaseChange::ChangeCase, "Ab/u1C/u0" },
        { "the /b1cat/b0 sat", 0, 0, CaseChange::TitleCase, "The /b1Cat/b0 Sat" },
        { "smith /b1jones/b0", 8, 0, CaseChange::FirstToUpper, "smith /b1Jones/b0" },
        { "Smith Jones", 0, 0, CaseChange::FirstToLower, "smith Jones" },
        { "one\r\ntwo", 4, 3, CaseChange::Uppercase, "one\r\nTWO" },
        // With the codes revealed they are characters of the box but not letters to change.
        { "/b1abc/b0 d", 3, 3, CaseChange::Uppercase, "/b1ABC/b0 d", true },
    };
    TAVTextBox box;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Reveal is set before loading, so in the last case the codes load as plain characters and
        // positions 3..5 are "abc".
        box.SetRevealCodes(c.revealCodes);
        box.SetTextTAV(Q(c.text));
        Select(box, c.start, c.length);
        box.AlterCase(c.method);
        EXPECT_EQ(box.TextTAV(), Q(c.expected));
        // Each case change must leave the selection exactly as it was set.
        EXPECT_EQ(box.SelStart(), c.start);
        EXPECT_EQ(box.SelLength(), c.length);
    }
}

TEST(TAVTextBox, ACaseChangeThatLengthensTextKeepsEachRunsFormatAndTheWholeSelection)
{
    TAVTextBox box;
    box.SetTextTAV(Q("straße /b1groß/b0 x"));
    // Twelve positions cover "straße groß " (6 + 1 + 4 + 1). Uppercasing turns each ß into two
    // letters, so the text grows by 2 and the selection grows to 14, with the bold span still
    // ending after GROSS.
    Select(box, 0, 12);
    box.AlterCase(TAVTextBox::CaseChange::Uppercase);
    EXPECT_EQ(box.TextTAV(), Q("STRASSE /b1GROSS/b0 x"));
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 14);

    box.SetTextTAV(Q("ΣΟΦΟΣ /i1ΚΑΙ/i0"));
    // An empty selection lowercases the whole text here, and the italic span keeps its place
    // around the changed letters.
    Select(box, 0, 0);
    box.AlterCase(TAVTextBox::CaseChange::Lowercase);
    EXPECT_EQ(box.TextTAV(), Q("σοφο\u03C2 /i1και/i0"));
}

TEST(TAVTextBox, RevealedCodesAreText)
{
    TAVTextBox box;
    // With codes revealed, SetTextTAV shows the codes as characters, and Text and TextTAV read the
    // same.
    box.SetRevealCodes(true);
    box.SetTextTAV(QStringLiteral("/b1x/b0"));
    EXPECT_EQ(box.Text(), QStringLiteral("/b1x/b0"));
    EXPECT_EQ(box.TextTAV(), QStringLiteral("/b1x/b0"));

    box.selectAll();
    box.SetSelItalic(true);
    EXPECT_EQ(box.TextTAV(), QStringLiteral("/b1x/b0")) << "no attributes while codes are text";

    box.SetSelStart(3);
    // Typed after "/b1" at position 3, the revealed "/i1" is three ordinary characters, so the
    // caret's TAV index is 6.
    TypeText(box, QStringLiteral("/i1"));
    EXPECT_EQ(box.SelStartTAV(), 6);

    // Hiding the codes parses the revealed text. The unclosed /i1 is closed at the end and ordered
    // inside /b1, and x shows as bold.
    box.SetRevealCodes(false);
    EXPECT_EQ(box.Text(), QStringLiteral("x"));
    EXPECT_EQ(box.TextTAV(), QStringLiteral("/b1/i1x/i0/b0"));
    EXPECT_EQ(FormatAt(box, 0).fontWeight(), QFont::Bold);

    box.SetRevealCodes(true);
    EXPECT_EQ(box.Text(), QStringLiteral("/b1/i1x/i0/b0"));
}

TEST(TAVTextBox, CopyAndPasteKeepFormattedText)
{
    TAVTextBox source;
    source.SetTextTAV(QStringLiteral("a/f1b/f0/y1c/y0d"));
    Select(source, 1, 2);
    source.copy();

    TAVTextBox target;
    // Copying carries codes, not font names, so the target reads /f1 even though its alternate
    // font differs from the source's.
    target.SetAltFont1(QStringLiteral("Other Mono"));
    target.SetTextTAV(QStringLiteral("xy"));
    target.SetSelStart(1);
    target.paste();
    EXPECT_EQ(target.TextTAV(), QStringLiteral("x/f1b/f0/y1c/y0y"));

    // Rich text from elsewhere keeps what formatted text can say.
    auto *html = new QMimeData;
    // Pasted HTML keeps only what the codes can express. Bold becomes /b1, the ignore colour
    // becomes /y1 and sup becomes /p1. The other colour and the image are dropped.
    html->setHtml(QStringLiteral("<b>bold</b> <span style=\"color:#00c000\">ignored</span> "
                                 "<sup>2</sup><span style=\"color:#ff0000\">red</span>"
                                 "<img src=\"none.png\">"));
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QApplication::clipboard()->setMimeData(html);
    target.SetTextTAV(QString());
    target.paste();
    EXPECT_EQ(target.TextTAV(), QStringLiteral("/b1bold/b0 /y1ignored/y0 /p12/p0red"));

    // Plain clipboard text is inserted as characters, so Text() shows the slash code just as it
    // was on the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("/b1 stays text"));
    target.SetTextTAV(QString());
    target.paste();
    EXPECT_EQ(target.Text(), QStringLiteral("/b1 stays text"));
}

TEST(TAVTextBox, KeysOfTheStyleDialogBoxes)
{
    struct Case
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char *expected;
    };
    // Each case selects "bc" in "abc" and presses one key handled by RichEditKeys::KeyDown. Ctrl+E
    // uppercases the selection, Ctrl+R raises the first letter of the word, and Enter is swallowed
    // even in a multiline box.
    const Case cases[] = {
        { "Ctrl+B", Qt::Key_B, Qt::ControlModifier, "a/b1bc/b0" },
        { "Ctrl+I", Qt::Key_I, Qt::ControlModifier, "a/i1bc/i0" },
        { "Ctrl+U", Qt::Key_U, Qt::ControlModifier, "a/u1bc/u0" },
        { "Ctrl+K", Qt::Key_K, Qt::ControlModifier, "a/y1bc/y0" },
        { "Ctrl+T", Qt::Key_T, Qt::ControlModifier, "a/z1bc/z0" },
        { "Ctrl+E", Qt::Key_E, Qt::ControlModifier, "aBC" },
        { "Ctrl+R raises the first letter of the word", Qt::Key_R, Qt::ControlModifier, "Abc" },
        { "Alt+F1", Qt::Key_F1, Qt::AltModifier, "a/f1bc/f0" },
        { "Alt+F2", Qt::Key_F2, Qt::AltModifier, "a/f2bc/f0" },
        { "Enter is swallowed", Qt::Key_Return, Qt::NoModifier, "abc" },
    };
    TAVTextBox box;
    box.SetMultiline(true);
    // The key handler is what makes these keys act; without it, as the next test shows, the box
    // leaves them alone.
    box.SetKeyDownHandler(
        [&box](int &key, Qt::KeyboardModifiers shift) { RichEditKeys::KeyDown(box, key, shift); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box.SetTextTAV(QStringLiteral("abc"));
        Select(box, 1, 2);
        PressKey(box, Qt::Key(c.key), c.modifiers);
        EXPECT_EQ(box.TextTAV(), Q(c.expected));
    }

    box.SetTextTAV(QStringLiteral("/b1/i1abc/i0/b0"));
    Select(box, 0, 3);
    // Alt+F3 removes every attribute from the selection.
    PressKey(box, Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(box.TextTAV(), QStringLiteral("abc"));

    box.SetTextTAV(QStringLiteral("Abc"));
    box.SetSelStart(2);
    // Ctrl+W lowers the first letter of the word at the caret, turning "Abc" into "abc".
    PressKey(box, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(box.TextTAV(), QStringLiteral("abc"));
}

// Desktops whose key scheme binds Ctrl+K and Ctrl+U to deleting (parts of) the line must
// not have the box take those keys from the format commands.
TEST(TAVTextBox, AttributeKeysAreLeftToShortcutsAndOwner)
{
    // No key-down handler is set here, so nothing should give these Ctrl keys a formatting
    // meaning.
    TAVTextBox box;
    box.SetTextTAV(QStringLiteral("abc def"));
    box.SetSelStart(2);
    for (const Qt::Key key : { Qt::Key_B, Qt::Key_K, Qt::Key_U, Qt::Key_E, Qt::Key_W }) {
        // The event starts ignored, so it reads as accepted only if the box itself claims the key
        // as a shortcut override.
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::ControlModifier);
        override.ignore();
        QApplication::sendEvent(&box, &override);
        // Letter key codes equal their upper-case ASCII values, so char(key) prints the letter.
        EXPECT_FALSE(override.isAccepted()) << "the box claims Ctrl+" << char(key);
        PressKey(box, key, Qt::ControlModifier);
    }
    EXPECT_EQ(box.TextTAV(), QStringLiteral("abc def"));

    QKeyEvent copy(QEvent::ShortcutOverride, Qt::Key_C, Qt::ControlModifier);
    copy.ignore();
    QApplication::sendEvent(&box, &copy);
    // Ctrl+C is one of the box's own editing keys, so the box does claim it in ShortcutOverride.
    EXPECT_TRUE(copy.isAccepted()) << "the box's own editing keys stay its own";
}

TEST(TAVTextBox, KeyDownAndKeyPressHandlersComeFirst)
{
    TAVTextBox box;
    // Setting the key to 0 in the key-down handler discards the keystroke, so x is never typed.
    box.SetKeyDownHandler([](int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_X)
            key = 0;
    });
    // The key-press handler can replace a character or drop it by setting a null QChar; here # is
    // dropped and the apostrophe becomes U+2019.
    box.SetKeyPressHandler([](QChar &character) {
        if (character == u'\'')
            character = QChar(0x2019);
        else if (character == u'#')
            character = QChar();
    });
    TypeText(box, QStringLiteral("it's #x1"));
    EXPECT_EQ(box.Text(), Q("it’s 1"));
}

TEST(TAVTextBox, EnterInASingleLineBoxGoesToTheOwner)
{
    QWidget owner;
    // The box gets a parent widget, the owner to which a single-line box leaves Enter.
    TAVTextBox box(&owner);
    box.SetTextTAV(QStringLiteral("ab"));
    box.SetSelStart(1);
    // In a single-line box Enter does not edit the text.
    PressKey(box, Qt::Key_Return);
    EXPECT_EQ(box.TextTAV(), QStringLiteral("ab"));

    box.SetMultiline(true);
    PressKey(box, Qt::Key_Return);
    // Once multiline, Enter splits the line, and TextTAV writes the break as CRLF.
    EXPECT_EQ(box.TextTAV(), QStringLiteral("a\r\nb"));
}

TEST(TAVTextBox, ChangeIsRaisedByEditsNotByClearOrFonts)
{
    TAVTextBox box;
    int changes = 0;
    box.SetChangeHandler([&changes] { ++changes; });
    box.SetTextTAV(QStringLiteral("abc"));
    EXPECT_EQ(changes, 1);
    // The font name, revealing the codes twice and Clear raise no Change. Only editing content
    // does: typing, and bold applied to a selection.
    box.SetFontName(QStringLiteral("Liberation Serif"));
    box.SetRevealCodes(true);
    box.SetRevealCodes(false);
    box.Clear();
    EXPECT_EQ(changes, 1);
    TypeText(box, QStringLiteral("x"));
    EXPECT_EQ(changes, 2);
    box.selectAll();
    box.SetSelBold(true);
    EXPECT_EQ(changes, 3);
}

TEST(TAVTextBox, ShiftF2EditsTheTextInTheTextEditor)
{
    TAVTextBox box;
    box.SetKeyDownHandler(
        [&box](int &key, Qt::KeyboardModifiers shift) { RichEditKeys::KeyDown(box, key, shift); });
    box.SetTextTAV(QStringLiteral("/b1old/b0"));

    // The timer is armed before PressKey because Shift+F2 opens a modal dialog whose exec blocks.
    // The zero-delay timer fires inside the dialog's event loop, finds it as the active modal
    // widget, edits the text and closes it.
    const auto answer = [](bool accept) {
        QTimer::singleShot(0, [accept] {
            auto *dialog = dynamic_cast<TextEditorDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The dialog's editor is itself a TAVTextBox, found through its QTextEdit child.
            auto *editor = dynamic_cast<TAVTextBox *>(dialog->findChild<QTextEdit *>());
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->SelText(), QStringLiteral("old")) << "opens all selected";
            editor->SetTextTAV(QStringLiteral("/i1new/i0"));
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answer(false);
    PressKey(box, Qt::Key_F2, Qt::ShiftModifier);
    // Rejecting the dialog leaves the box's text untouched.
    EXPECT_EQ(box.TextTAV(), QStringLiteral("/b1old/b0"));

    answer(true);
    PressKey(box, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(box.TextTAV(), QStringLiteral("/i1new/i0"));
    // Accepting replaces the text, and the three new characters are left selected.
    EXPECT_EQ(box.SelLength(), 3);
}

TEST(TAVTextBox, TypedOrPastedCharactersReadBackAsTheyStand)
{
    struct Case
    {
        const char *characters;
        bool revealCodes;
        // What the box shows once the text read back is stored and put into it again.
        const char *reopened;
    };
    const Case cases[] = {
        // There is no escape character: characters that spell a code are that code, typed
        // as text or not.
        { "/b1x/b0", false, "x" },
        // Upper-case letters, "/nl" and a slash before no code letter make no code.
        { "a/B1b /nl {x} \\", false, "a/B1b /nl {x} \\" },
        { "and/or /x1", false, "and/or /x1" },
        { "/b1x/b0", true, "/b1x/b0" },
    };
    // Fresh boxes for typing, pasting and reopening keep any state from passing between the three
    // paths.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.characters << (c.revealCodes ? " revealed" : ""));
        TAVTextBox typed;
        typed.SetRevealCodes(c.revealCodes);
        TypeText(typed, Q(c.characters));
        EXPECT_EQ(typed.TextTAV(), Q(c.characters));
        EXPECT_EQ(typed.Text(), Q(c.characters)) << "shown as typed";
        // Typed code characters never turn into formatting at once, so the first character is not
        // bold.
        EXPECT_NE(FormatAt(typed, 0).fontWeight(), QFont::Bold);

        QApplication::clipboard()->setText(Q(c.characters));
        TAVTextBox pasted;
        pasted.SetRevealCodes(c.revealCodes);
        pasted.paste();
        EXPECT_EQ(pasted.TextTAV(), typed.TextTAV()) << "pasting agrees with typing";

        TAVTextBox reopened;
        reopened.SetRevealCodes(c.revealCodes);
        // Normalizing the read-back and loading it again parses the typed codes, which is why an
        // unrevealed "/b1x/b0" reopens showing only "x".
        reopened.SetTextTAV(TAVFormat::Normalize(typed.TextTAV()));
        EXPECT_EQ(reopened.Text(), Q(c.reopened));
        // Revealing and hiding the codes once more must give back the same normalized text.
        reopened.SetRevealCodes(!c.revealCodes);
        reopened.SetRevealCodes(c.revealCodes);
        EXPECT_EQ(reopened.TextTAV(), TAVFormat::Normalize(typed.TextTAV()))
            << "revealing the codes keeps the text";
    }

    TAVTextBox reopened;
    reopened.SetTextTAV(TAVFormat::Normalize(Q("/b1x/b0 and")));
    EXPECT_EQ(FormatAt(reopened, 0).fontWeight(), QFont::Bold)
        << "a typed code shows as its format";
    reopened.SetSelStart(2);
    // Box position 2 follows "x" and the space; in TAV that prefix is "/b1x/b0 ", 8 characters.
    EXPECT_EQ(reopened.SelStartTAV(), 8) << "the code is no character of the box";
}

TEST(TAVTextBox, BorderColoursAndRtfMembers)
{
    TAVTextBox box;
    // A new box starts with appearance 1, a border, and a sunken frame.
    EXPECT_EQ(box.Appearance(), 1);
    EXPECT_TRUE(box.BorderStyle());
    EXPECT_EQ(box.frameShadow(), QFrame::Sunken);
    box.SetAppearance(0);
    // Appearance 0 gives a plain box frame, no border gives no frame, and appearance 1 with a
    // border gives a styled panel.
    EXPECT_EQ(box.frameShape(), QFrame::Box);
    EXPECT_EQ(box.frameShadow(), QFrame::Plain);
    box.SetBorderStyle(false);
    EXPECT_EQ(box.frameShape(), QFrame::NoFrame);
    box.SetBorderStyle(true);
    box.SetAppearance(1);
    EXPECT_EQ(box.frameShape(), QFrame::StyledPanel);

    box.SetBackColor(0xFF8000);
    EXPECT_EQ(box.BackColor(), 0xFF8000u);
    // As with the ignore colour, the low byte is red: 0xFF8000 puts 0x00 in red and 0xFF in blue
    // of the Base colour.
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(0x00, 0x80, 0xFF));

    box.SetDefaultColor(0x000080);
    box.SetTextTAV(QStringLiteral("a/b1{b}/b0"));
    // TextRTF must agree with RichTextBridge applied to the box's TAV and settings. The default
    // colour 0x000080 appears as red 128 in the colour table.
    EXPECT_EQ(box.TextRTF(), RichTextBridge::TAVToRTF(box.TextTAV(), box.Settings()));
    EXPECT_TRUE(box.TextRTF().contains(QStringLiteral("\\red128\\green0\\blue0;")));
    // On RTF input \i1 and \i0 become /i1 and /i0, and the \'e9 hex escape becomes é.
    box.SetTextRTF(QStringLiteral("{\\rtf1 {\\f0\\fs16 x\\i1 y\\i0 \\'e9}}"));
    EXPECT_EQ(box.TextTAV(), Q("x/i1y/i0é"));

    box.SetTextTAV(QStringLiteral("abcdef"));
    Select(box, 1, 2);
    // SelEnd is start plus length, 1 + 2 = 3, and setting it to 5 selects "bcde".
    EXPECT_EQ(box.SelEnd(), 3);
    box.SetSelEnd(5);
    EXPECT_EQ(box.SelText(), QStringLiteral("bcde"));
    box.SetSelEnd(0);
    // Setting the end before the start collapses the selection rather than reversing it.
    EXPECT_EQ(box.SelLength(), 0) << "an end before the start leaves the caret at the start";
    EXPECT_EQ(box.SelStart(), 1);
}

TEST(TAVTextBox, KeyAndMouseEventsCarryTheBoxArguments)
{
    TAVTextBox box;
    box.resize(200, 40);
    // Showing the box gives the viewport real geometry, so mapToGlobal and mapToParent below give
    // meaningful points.
    box.show();
    QStringList log;
    // Zeroing the key in the key-up handler cannot undo the character already inserted on key
    // down, so A still appears.
    box.SetKeyUpHandler([&log](int &key, Qt::KeyboardModifiers shift) {
        log << QStringLiteral("up %1 %2").arg(key).arg(int(shift));
        if (key == Qt::Key_A)
            key = 0;
    });
    const auto mouse = [&log](const char *what) {
        return [&log, what](Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint at) {
            log << QStringLiteral("%1 %2 %3 %4,%5")
                       .arg(QLatin1String(what))
                       .arg(int(buttons))
                       .arg(int(shift))
                       .arg(at.x())
                       .arg(at.y());
        };
    };
    box.SetMouseDownHandler(mouse("down"));
    box.SetMouseMoveHandler(mouse("move"));
    box.SetMouseUpHandler(mouse("up"));
    box.SetClickHandler([&log] { log << QStringLiteral("click"); });
    box.SetDblClickHandler([&log] { log << QStringLiteral("dblclick"); });

    PressKey(box, Qt::Key_A, Qt::ShiftModifier);
    // 65 is Qt::Key_A and 33554432 is Qt::ShiftModifier (0x02000000). Below, 67108864 is
    // Qt::ControlModifier and 1 is the left button.
    EXPECT_EQ(log, QStringList { QStringLiteral("up 65 33554432") });
    EXPECT_EQ(box.Text(), QStringLiteral("A"));

    log.clear();
    // Events as the window system delivers them to the text surface, a double click being
    // press, release, press, double click, release.
    QWidget *surface = box.viewport();
    const QPoint inside(10, 5);
    const auto send = [surface](QEvent::Type type, Qt::MouseButtons held,
                          Qt::KeyboardModifiers shift, QPoint at) {
        // Move events carry no button of their own, only the held buttons.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, surface->mapToGlobal(at), button, held, shift);
        QApplication::sendEvent(surface, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::ControlModifier, inside);
    send(QEvent::MouseMove, Qt::LeftButton, Qt::NoModifier, inside + QPoint(3, 0));
    send(QEvent::MouseButtonRelease, Qt::NoButton, Qt::ControlModifier, inside);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, inside);
    send(QEvent::MouseButtonRelease, Qt::NoButton, Qt::NoModifier, inside);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, inside);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::NoModifier, inside);
    send(QEvent::MouseButtonRelease, Qt::NoButton, Qt::NoModifier, inside);
    // The handlers report points in the box's own coordinates, so the expected text maps the
    // viewport point through mapToParent.
    const QPoint atBox = surface->mapToParent(inside);
    const QString at = QStringLiteral("%1,%2").arg(atBox.x()).arg(atBox.y());
    const QString moved = QStringLiteral("%1,%2").arg(atBox.x() + 3).arg(atBox.y());
    const QStringList expected = {
        QStringLiteral("down 1 67108864 ") + at,
        QStringLiteral("move 1 0 ") + moved,
        QStringLiteral("up 1 67108864 ") + at,
        QStringLiteral("click"),
        QStringLiteral("down 1 0 ") + at,
        QStringLiteral("up 1 0 ") + at,
        QStringLiteral("click"),
        // The press that starts the double click is no click of its own.
        QStringLiteral("down 1 0 ") + at,
        QStringLiteral("dblclick"),
        QStringLiteral("up 1 0 ") + at,
    };
    EXPECT_EQ(log, expected);
}

TEST(TAVTextBox, PositionsNeverSplitACharacter)
{
    // The cases treat the emoji as two UTF-16 units at positions 1 and 2, with b at 3.
    const QString text = QStringLiteral("a") + Emoji + QStringLiteral("b");
    struct Case
    {
        int start;
        int length;
        int expectedStart;
        int expectedLength;
    };
    const Case cases[] = {
        { 2, 0, 1, 0 }, // a caret goes before the emoji
        { 2, 1, 1, 2 }, // a selection takes in all of it
        { 1, 1, 1, 2 },
        { 0, 2, 0, 3 },
        { 3, 0, 3, 0 },
    };
    TAVTextBox box;
    box.SetTextTAV(text);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "+" << c.length);
        Select(box, c.start, c.length);
        EXPECT_EQ(box.SelStart(), c.expectedStart);
        EXPECT_EQ(box.SelLength(), c.expectedLength);
        // Whatever the start and length asked for, no selection may end on the first half of the
        // emoji.
        EXPECT_FALSE(box.SelText().endsWith(Emoji[0]));
    }
}

TEST(TAVTextBox, BackspaceRemovesAWholeEmoji)
{
    const QString heart = Q("\xE2\x9D\xA4\xEF\xB8\x8F");
    const QString flag = Q("\xF0\x9F\x87\xAE\xF0\x9F\x87\xB1");
    struct Case
    {
        const char *name;
        QString before;
        QString after;
    };
    const Case cases[] = {
        { "one pair", QStringLiteral("a") + Emoji, QStringLiteral("a") },
        { "joined people", QStringLiteral("a") + EmojiFamily, QStringLiteral("a") },
        { "with a variation selector", QStringLiteral("a") + heart, QStringLiteral("a") },
        { "a flag", QStringLiteral("a") + flag, QStringLiteral("a") },
        // A letter with its mark loses the mark only, as everywhere.
        { "a letter and a mark", Q("ae\xCC\x81"), QStringLiteral("ae") },
        { "Hebrew", Q("\xD7\xA9\xD7\x9C"), Q("\xD7\xA9") },
    };
    TAVTextBox box;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        box.SetTextTAV(c.before + QStringLiteral("z"));
        // The caret goes just after the sample, before z, measured in UTF-16 units; the z shows
        // that nothing after the caret is touched.
        box.SetSelStart(int(c.before.size()));
        PressKey(box, Qt::Key_Backspace);
        EXPECT_EQ(box.Text(), c.after + QStringLiteral("z"));
    }
}

TEST(TAVTextBox, IncomingTextIsCleanedForTheBox)
{
    struct Case
    {
        const char *name;
        bool cellMode;
        bool multiline;
        std::function<void(TAVTextBox &)> bringIn;
        QString expected;
    };
    // A single KeyPress carries the whole string as its text, with Key_unknown, so the box has to
    // filter everything one key event can bring.
    const auto typed = [](const QString &text) {
        return [text](TAVTextBox &box) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(&box, &press);
        };
    };
    const auto pastedText = [](const QString &text) {
        return [text](TAVTextBox &box) {
            QApplication::clipboard()->setText(text);
            box.paste();
        };
    };
    const auto pastedHtml = [](TAVTextBox &box) {
        auto *html = new QMimeData;
        html->setHtml(QStringLiteral("<b>bold</b>\ttab"));
        html->setText(QStringLiteral("bold\ttab"));
        QApplication::clipboard()->setMimeData(html);
        box.paste();
    };
    // Text committed by an input method takes its own path into the box, and it must be filtered
    // the same way.
    const auto committed = [](const QString &text) {
        return [text](TAVTextBox &box) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(&box, &commit);
        };
    };
    // Letters mixed with control characters, a tab and a CRLF, all of which must be cleaned.
    const QString controls = QStringLiteral("a\x07") + QChar(0) + QStringLiteral("b\x7f\tc\r\nd");
    // Control characters are dropped in every path, and a typed CRLF becomes one space. The tab
    // survives only outside cell mode. A paste into a multiline box that is not a cell keeps the
    // break, which Text reports as \n. Cell mode wins over multiline. A lone half of an emoji is
    // dropped.
    const Case cases[] = {
        { "typed controls", false, true, typed(controls), QStringLiteral("ab\tc d") },
        { "typed controls in a cell", true, false, typed(controls), QStringLiteral("ab c d") },
        { "an input method's controls", true, false, committed(controls),
            QStringLiteral("ab c d") },
        { "pasted into a cell", true, true, pastedText(controls), QStringLiteral("ab c d") },
        { "pasted into a box of lines", false, true, pastedText(controls),
            QStringLiteral("ab\tc\nd") },
        { "half an emoji pasted", true, false, pastedText(Emoji.left(1) + QStringLiteral("x")),
            QStringLiteral("x") },
        { "rich text into a cell", true, false, pastedHtml, QStringLiteral("bold tab") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TAVTextBox box;
        box.SetCellMode(c.cellMode);
        box.SetMultiline(c.multiline);
        // Each case uses a fresh box, so the cell and multiline settings apply from the first
        // character on.
        c.bringIn(box);
        EXPECT_EQ(box.Text(), c.expected);
        // c is const, so expected is copied before its \n is rewritten to the CRLF that TextTAV
        // writes; no codes may appear.
        EXPECT_EQ(box.TextTAV(), QString(c.expected).replace(u'\n', QStringLiteral("\r\n")))
            << "nothing formatted";
    }

    // Formatted text copied from a box of lines keeps its formatting in a cell, on one line.
    TAVTextBox lines;
    lines.SetMultiline(true);
    lines.SetTextTAV(QStringLiteral("/b1a\r\nb/b0\tc"));
    lines.selectAll();
    lines.copy();
    TAVTextBox cell;
    cell.SetCellMode(true);
    cell.paste();
    // In a cell the copied bold survives, while the line break and the tab each become a space.
    EXPECT_EQ(cell.TextTAV(), QStringLiteral("/b1a b/b0 c"));
}
