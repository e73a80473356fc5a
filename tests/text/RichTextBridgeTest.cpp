#include "text/RichTextBridge.h"

#include "text/TAVFormat.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>

using namespace tav;

namespace {

QString Q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The text part of TAVToRTF's document, between the tables and the closing braces.
QString Body(const QString &text, const RichTextSettings &settings = {})
{
    const QString rtf = RichTextBridge::TAVToRTF(text, settings);
    const QString start = QStringLiteral("\\fs") + QString::number(settings.FontSize * 2) + u' ';
    const qsizetype from = rtf.indexOf(start) + start.size();
    return rtf.mid(from, rtf.size() - from - 2);
}

QString Read(const char *rtf, const RichTextSettings &settings = {})
{
    return RichTextBridge::RTFToTAV(Q(rtf), settings);
}

const char *const Tables = "{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}{\\f2 Symbol;}}"
                           "{\\colortbl\\red0\\green0\\blue0;\\red0\\green192\\blue0;"
                           "\\red0\\green0\\blue255;}";

QString Document(const char *body)
{
    return Q("{\\rtf1 ") + Q(Tables) + Q(body) + u'}';
}

} // namespace

TEST(RichTextBridge, DocumentHasTheTablesAndTheTextInTheMainFont)
{
    EXPECT_EQ(RichTextBridge::TAVToRTF(Q("a/b1b/b0")),
        Q("{\\rtf1 {\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}{\\f2 Symbol\\ftech ;}}"
          "{\\colortbl\\red0\\green0\\blue0;\\red0\\green192\\blue0;\\red0\\green0\\blue255;}"
          "{\\f0\\fs16 a\\b1 b\\b0 }}"));

    RichTextSettings settings;
    settings.FontName = Q("Times {New} Roman");
    settings.FontSize = 11;
    settings.SymbolFonts.clear();
    settings.DefaultColor = 0x123456;
    EXPECT_EQ(RichTextBridge::FontTable(settings),
        Q("{\\fonttbl{\\f0 Times \\{New\\} Roman;}{\\f1 Courier New;}{\\f2 Symbol;}}"));
    EXPECT_TRUE(
        RichTextBridge::ColorTable(settings).startsWith(Q("{\\colortbl\\red86\\green52\\blue18;")));
    EXPECT_TRUE(RichTextBridge::TAVToRTF(Q("x"), settings).endsWith(Q("{\\f0\\fs22 x}}")));
}

TEST(RichTextBridge, CodesBecomeRtfControlWords)
{
    const std::pair<const char *, const char *> cases[] = {
        { "/i1x/i0", "\\i1 x\\i0 " },
        { "/u1x/u0", "\\ulw1 x\\ulw0 " },
        { "/p1x/p0", "\\up4 x\\up0 " },
        { "/s1x/s0", "\\dn4 x\\dn0 " },
        { "/r1x/r0/l1y/l0", "\\up4 x\\up0 \\dn4 y\\dn0 " },
        { "/c1x/c0", "\\strike1 x\\strike0 " },
        { "/f1x/f0/f2y/f0", "\\f1 x\\f0 \\f2 y\\f0 " },
        { "/y1x/y0/z1y/z0", "\\cf1 x\\cf0 \\cf2 y\\cf0 " },
        { "a\\b{c}", "a\\\\b\\{c\\}" },
        { "a\tb", "a\\tab b" },
        { "line\r\nnext", "line\\par next" },
        // Matching is exact: upper-case letters and other slashes are text.
        { "/B1and/or 1/2/b", "/B1and/or 1/2/b" },
        { "/b1/b0/b1", "\\b1 \\b0 \\b1 " },
    };
    for (const auto &[text, rtf] : cases)
        EXPECT_EQ(Body(Q(text)), Q(rtf)) << text;
}

TEST(RichTextBridge, RtfAttributesBecomeCodes)
{
    const std::pair<const char *, const char *> cases[] = {
        { "plain", "plain" },
        { "a\\b b\\b0 c", "a/b1b/b0c" },
        // Bold counts how often it was switched on.
        { "\\b \\b x\\b0 y\\b0 z", "/b1xy/b0z" },
        { "\\i x\\i0", "/i1x/i0" },
        { "\\ul x\\ulnone y", "/u1x/u0y" },
        { "\\ulw x\\ulw0 y", "/u1x/u0y" },
        { "\\strike x\\strike0 y", "/c1x/c0y" },
        { "\\scaps x", "x" },
        { "\\super 2\\nosupersub x", "/p12/p0x" },
        { "\\sub 2\\nosupersub x", "/s12/s0x" },
        { "\\up6 a\\up0 b\\dn4 c\\dn0 d", "/p1a/p0b/s1c/s0d" },
        { "\\b\\i x\\plain y", "/b1/i1x/i0/b0y" },
        // A group gives back the attributes in force where it opened.
        { "\\b a{\\i b}c\\b0 d", "/b1a/i1b/i0c/b0d" },
        { "{\\b a}b", "/b1a/b0b" },
        // Bold switched on at the very end leaves no code.
        { "a\\b ", "a" },
        { "\\f1 code\\f0 text", "/f1code/f0text" },
        { "\\f1 a\\f2 b\\f0 c", "/f1a/f0/f2b/f0c" },
        { "\\cf1 ign\\cf0 x\\cf2 hid\\cf0 y", "/y1ign/y0x/z1hid/z0y" },
        { "\\cf1 a\\cf2 b\\cf1 c\\cf0", "/y1a/y0/z1b/z0/y1c/y0" },
        // A colour index without a table entry is the normal colour.
        { "\\cf2 a\\cf7 b", "/z1a/z0b" },
    };
    for (const auto &[body, expected] : cases)
        EXPECT_EQ(RichTextBridge::RTFToTAV(Document(body)), Q(expected)) << body;
}

TEST(RichTextBridge, RtfCharactersBecomeText)
{
    const std::pair<const char *, const char *> cases[] = {
        { "{\\rtf1 \\endash\\emdash\\ldblquote q\\rdblquote\\lquote\\rquote}", "–—“q”‘’" },
        { "{\\rtf1 a\\enspace b\\emspace c\\~d}", "a b c d" },
        { "{\\rtf1 a\\tab b}", "a\tb" },
        { "{\\rtf1 a\\\\b\\{c\\}\\\"}", "a\\b{c}\"" },
        { "{\\rtf1 caf\\'e9 \\'93q\\'94}", "café “q”" },
        { "{\\rtf1 x\\'zzy\\'4}", "xy" },
        { "{\\rtf1 \\u8212?dash}", "—dash" },
        { "{\\rtf1 \\uc2\\u8212\\'3f\\'3fdash}", "—dash" },
        { "{\\rtf1 \\uc0\\u-3913 x}", "\uF0B7x" },
        { "{\\rtf1 \\u8212{?}x}", "—?x" },
        { "{\\rtf1 a\r\nb\rc\nd}", "abcd" },
        { "{\\rtf1 one\\par two\\line three\\par\r\n}", "one\r\ntwo\r\nthree" },
        { "{\\rtf1 and/or 1/2}", "and/or 1/2" },
    };
    for (const auto &[rtf, expected] : cases)
        EXPECT_EQ(Read(rtf), Q(expected)) << rtf;
}

TEST(RichTextBridge, ReadTextIsInTheFormItKeepsWhenStored)
{
    // Plain RTF text that spells stray closing codes: one clean-up round leaves one behind.
    for (const char *rtf : { "h/s0h/s0", "h/s0h/s0\tab //", "/b0x/b0/b0y" }) {
        const QString text = RichTextBridge::RTFToTAV(QString::fromLatin1(rtf));
        EXPECT_EQ(TAVFormat::Normalize(text), text) << rtf;
    }
    EXPECT_EQ(RichTextBridge::RTFToTAV(QStringLiteral("h/s0h/s0")), QStringLiteral("hh"));
}

TEST(RichTextBridge, FontsAreKnownByNameWhateverTheirNumber)
{
    const std::pair<const char *, const char *> cases[] = {
        { "{\\rtf1{\\fonttbl{\\f5\\fmodern Courier New;}{\\f0\\fswiss\\fcharset0 Arial;}"
          "{\\f3{\\*\\panose 0}Symbol;}}\\f5 x\\f0 y\\f3 z\\f0}",
            "/f1x/f0y/f2z/f0" },
        // A font table without a group per font.
        { "{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Courier New;}\\f1 x\\f0 y}", "/f1x/f0y" },
        // Fonts other than the three, and fonts the table does not hold, change nothing.
        { "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Wingdings;}}\\f1 x\\f9 y\\f0}", "xy" },
    };
    for (const auto &[rtf, expected] : cases)
        EXPECT_EQ(Read(rtf), Q(expected)) << rtf;

    RichTextSettings settings;
    settings.AltFont1 = Q("Wingdings");
    EXPECT_EQ(Read("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Wingdings;}}\\f1 x\\f0}", settings),
        Q("/f1x/f0"));
}

TEST(RichTextBridge, ColoursAreKnownByValueWhateverTheirIndex)
{
    RichTextSettings settings;
    settings.IgnoreColor = 0x0000FF; // red
    settings.HideColor = 0x00FF00; // green
    const char *rtf = "{\\rtf1{\\colortbl;\\red0\\green255\\blue0;\\red255\\green0\\blue0;"
                      "\\red1\\green2\\blue3;}\\cf2 ign\\cf0 a\\cf1 hid\\cf3 still\\cf0}";
    // Index 0 is the automatic colour, 0 like the normal text colour; an unknown colour
    // changes nothing.
    EXPECT_EQ(Read(rtf, settings), Q("/y1ign/y0a/z1hidstill/z0"));
}

TEST(RichTextBridge, DestinationsAndUnknownWordsLeaveNoTrace)
{
    const std::pair<const char *, const char *> cases[] = {
        { "{\\rtf1\\ansi\\deff0{\\*\\generator Riched20 10.0;}\\viewkind4\\pard a\\b b\\b0\\par}",
            "a/b1b/b0" },
        { "{\\rtf1 a{\\stylesheet{\\s0 Normal;}}b{\\info{\\title T}}c}", "abc" },
        // A switch inside a skipped group has no effect, so no stray code is left behind.
        { "{\\rtf1 {\\*\\x \\b}x\\b0 y}", "xy" },
        { "{\\rtf1 a\\foo b\\-c\\:d}", "abcd" },
    };
    for (const auto &[rtf, expected] : cases)
        EXPECT_EQ(Read(rtf), Q(expected)) << rtf;
}

TEST(RichTextBridge, BrokenRtfStillGivesWellFormedText)
{
    const std::pair<const char *, const char *> cases[] = {
        { "{\\rtf1 a}}}b", "ab" },
        { "{{{{\\b a", "/b1a/b0" },
        { "}}\\i x", "/i1x/i0" },
        { "", "" },
        { "\\", "" },
        { "{\\rtf1 \\b\\u", "" },
        { "{\\rtf1 \\b99999999999999999999 x\\up-99999999999 y}", "x/p1y/p0" },
        { "{\\colortbl\\red999\\green-5;}\\cf0 x", "x" },
        { "{\\rtf1 /b1 typed code/b0 and /b1 open}", "/b1 typed code/b0 and /b1 open/b0" },
    };
    for (const auto &[rtf, expected] : cases) {
        const QString text = Read(rtf);
        EXPECT_EQ(text, Q(expected)) << rtf;
        EXPECT_EQ(TAVFormat::Normalize(text), text) << rtf;
    }

    // Deep nesting, long texts and long runs of words stay fast and never overflow a stack.
    const QString deep = QString(200000, u'{') + QStringLiteral("\\b x") + QString(200000, u'}');
    EXPECT_EQ(RichTextBridge::RTFToTAV(deep), Q("/b1x/b0"));
    QString words;
    for (int i = 0; i < 20000; ++i)
        words += QStringLiteral("\\b w\\b0 \\foo\\'e9{\\*\\x y}");
    const QString read = RichTextBridge::RTFToTAV(words);
    EXPECT_EQ(read.count(u'é'), 20000);
    EXPECT_EQ(TAVFormat::Normalize(read), read);
}

TEST(RichTextBridge, EscapedCharactersComeBackAsThemselves)
{
    const char *const texts[] = { "a\\b", "{braces}", "a\tb", "\\b1 is no code", "/c1Caps/c0",
        "Text in /f1alt/f0 and back", "/y1The /y0Times", "café – “q”" };
    for (const char *text : texts)
        EXPECT_EQ(RichTextBridge::RTFToTAV(RichTextBridge::TAVToRTF(Q(text))), Q(text)) << text;
}

// Well-formed formatted text in canonical form comes back unchanged through RTF. Raised and
// lowered text never overlap, nor do ignored and hidden text: RTF has one vertical offset and
// one colour. A text never ends in a line end, which the box adds and the reading drops.
TEST(RichTextBridge, FormattedTextSurvivesTheRoundTrip)
{
    const QStringList pieces = { QStringLiteral("Smith"), QStringLiteral(" "), QStringLiteral(", "),
        QStringLiteral("\\"), QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("\t"),
        QStringLiteral("and/or"), QStringLiteral("/"), Q("é"), Q("—"), Q("“"),
        QStringLiteral("\r\n"), QStringLiteral("1/2"), QStringLiteral("x") };
    // Spans of one group never overlap; the formatting letters each have a group of their own.
    struct Attribute
    {
        char16_t letter;
        char16_t on;
        int group;
    };
    const Attribute attributes[] = { { u'b', u'1', 0 }, { u'i', u'1', 1 }, { u'u', u'1', 2 },
        { u'c', u'1', 3 }, { u'f', u'1', 4 }, { u'f', u'2', 4 }, { u'p', u'1', 5 },
        { u's', u'1', 5 }, { u'y', u'1', 6 }, { u'z', u'1', 6 } };

    RichTextSettings custom;
    custom.FontName = QStringLiteral("DejaVu Sans");
    custom.AltFont1 = QStringLiteral("Symbol");
    custom.AltFont2 = QStringLiteral("Courier New");
    custom.DefaultColor = 0x101010;
    custom.IgnoreColor = 0x808080;
    custom.HideColor = 0x0000FF;

    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        QString raw;
        std::array<const Attribute *, 7> open {}; // the open span of each group
        const int steps = int(random() % 14);
        for (int step = 0; step < steps; ++step) {
            if (random() % 3 != 0) {
                raw += pieces[qsizetype(random() % pieces.size())];
                continue;
            }
            // Only open spans are closed: a stray closing code means nothing and is not
            // written to RTF.
            const Attribute &a = attributes[random() % std::size(attributes)];
            const Attribute *&span = open[std::size_t(a.group)];
            if (span) {
                raw += u'/' + QChar(span->letter) + u'0';
                span = nullptr;
            } else {
                raw += u'/' + QChar(a.letter) + QChar(a.on);
                span = &a;
            }
        }
        while (raw.endsWith(QStringLiteral("\r\n")))
            raw.chop(2);
        const QString text = TAVFormat::Normalize(raw);
        if (text.endsWith(QStringLiteral("\r\n")))
            continue;
        const RichTextSettings &settings = round % 2 ? custom : RichTextSettings {};
        const QString back
            = RichTextBridge::RTFToTAV(RichTextBridge::TAVToRTF(text, settings), settings);
        ASSERT_EQ(back, text) << "written as " << raw.toStdString();
    }
}
