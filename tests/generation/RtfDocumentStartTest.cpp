/*
 * Checks the RTF prologue that RtfDocumentStart::Build writes ahead of an index: font table, style
 * sheet, page and section setup, and the header and footer bands. Output is compared with expected
 * RTF for the default IndexStyle and for edited copies. Start builds an RTF FormattingConverter
 * and RtfLevelCodes from the same style and mode, then passes both to Build together with the
 * paragraph framing a generated index uses. The last test drives RtfPageBand directly with
 * one-letter placeholders, so each alignment and number place can be read straight off the output.
 */
#include "generation/RtfDocumentStart.h"

#include "generation/FormattingConverter.h"
#include "generation/IndexStyle.h"
#include "generation/RtfLevelCodes.h"
#include "generation/RtfPageBand.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

// Expected RTF here is plain ASCII, so reading each byte as Latin-1 gives the same characters as
// the built QString.
QString Latin1(const char *text)
{
    return QString::fromLatin1(text);
}

// Band paragraphs are framed by these two pieces, which is why each expected header and footer
// paragraph starts with "\pard\plain " and ends with "\par " and CRLF.
const QString ParagraphStart = QStringLiteral("\\pard\\plain ");
const QString ParagraphEnd = QStringLiteral("\\par \r\n");

// The converter and the level codes are built from the same style and mode, so the style sheet
// entries and the codes the bands repeat come from one source.
QString Start(const IndexStyle &style, int mode)
{
    const FormattingConverter converter(FormattingConverter::Target::Rtf, style.Codes, false);
    return RtfDocumentStart::Build(
        style, mode, RtfLevelCodes(style, mode, false), converter, ParagraphStart, ParagraphEnd);
}

// This prefix is shared by every RTF preset with the default style. It holds eleven fonts, \f0 to
// \f10, and a style sheet that is left open after Sub3, because the Header and Footer entries and
// the closing brace differ between presets. Main's \li115\fi-116 comes from a 0.08-inch turnover
// (see RtfLevelCodesTest).
const char *const DefaultHead
    = R"({\rtf1\ansi \deff0\uc1)"
      R"({\fonttbl{\f0\fswiss Times New Roman;}{\f1\froman Times New Roman;})"
      R"({\f2\froman Times New Roman;}{\f3\froman Times New Roman;})"
      R"({\f4\froman Times New Roman;}{\f5\fswiss Arial;})"
      R"({\f6\fswiss Times New Roman;}{\f7\fswiss Times New Roman;})"
      R"({\f8\froman Courier New;}{\f9\froman Symbol;})"
      R"({\f10\froman Times New Roman;}})"
      R"({\stylesheet{\s11\f10\ql\sb0\sa0\li0\fi0\fs20 IndexNote;})"
      R"({\s1\f0\ql\sb0\sa0\li0\fi0\fs28 Separator;})"
      R"({\s2\f1\ql\sb0\sa0\li115\fi-116\fs20 Main;})"
      R"({\s3\f2\ql\sb0\sa0\li345\fi-116\fs20 Sub1;})"
      R"({\s4\f3\ql\sb0\sa0\li576\fi-116\fs20 Sub2;})"
      R"({\s5\f4\ql\sb0\sa0\li806\fi-116\fs20 Sub3;})";

// At 1440 twips per inch, the paper is 12240 by 15840 twips (8.5 by 11 inches), with 1-inch top
// and bottom and 0.75-inch side margins. There are two columns 288 twips (0.2 inch) apart,
// mirrored margins with facing pages, and numbering that restarts at 1. Left and right headers
// centre "Index", and left and right footers centre a page field.
TEST(RtfDocumentStart, DefaultStyleWithHeaderAndFooter)
{
    const QString expected = Latin1(DefaultHead)
        + Latin1(R"({\s6\f5\fs32\brdrb\brdrs Header;}{\s7\f6\fs24  Footer;}})"
                 R"(\paperh15840\paperw12240\margt1440\margb1440\margl1080\margr1080)"
                 R"(\margmirror\facingp\sectd\pgnrestart\pgnstarts1\headery720\footery720)"
                 R"(\cols2\colsx288 )"
                 "{\\headerl\\pard\\plain \\s6\\f5\\fs32\\brdrb\\brdrs \\qc Index\\par \r\n}"
                 "{\\headerr\\pard\\plain \\s6\\f5\\fs32\\brdrb\\brdrs \\qc Index\\par \r\n}"
                 "{\\footerl\\pard\\plain \\s7\\f6\\fs24  \\qc     {\\field{\\*\\fldinst page }}"
                 "\\par \r\n}"
                 "{\\footerr\\pard\\plain \\s7\\f6\\fs24  \\qc     {\\field{\\*\\fldinst page }}"
                 "\\par \r\n}");
    EXPECT_EQ(Start(IndexStyle(), PresetRtf), expected);
}

// Both of these presets keep the same page setup but use one column with no gap and write no band
// groups. Only the no-headers preset still lists the Header and Footer styles.
TEST(RtfDocumentStart, OtherRtfPresetsHaveOneColumnAndNoBands)
{
    const QString section = Latin1(R"(\paperh15840\paperw12240\margt1440\margb1440\margl1080)"
                                   R"(\margr1080\margmirror\facingp\sectd\pgnrestart\pgnstarts1)"
                                   R"(\headery720\footery720\cols1\colsx0 )");
    EXPECT_EQ(Start(IndexStyle(), PresetRtfNoHeaders),
        Latin1(DefaultHead) + Latin1(R"({\s6\f5\fs32\brdrb\brdrs Header;}{\s7\f6\fs24  Footer;}})")
            + section);
    // The spaces and tabs presets have no header and footer styles either.
    const QString plain = Start(IndexStyle(), PresetRtfSpaces);
    // Because the section settings must follow straight after the closing of the style sheet, this
    // check also proves that no band group comes between them.
    EXPECT_TRUE(plain.endsWith(Latin1(R"(\fs20 Sub3;}})") + section)) << plain.toStdString();
    EXPECT_FALSE(plain.contains(QStringLiteral("Header;")));
}

// Landscape swaps the paper height and width, turning mirror margins off drops
// \margmirror\facingp, and starting page 5 gives \pgnstarts5. The \landscape word is the last
// section setting before the first band. NumberStyle 1 adds a roman switch to the page field, and
// its backslash appears doubled because it is escaped inside RTF text.
TEST(RtfDocumentStart, LandscapeNumberingAndSection)
{
    IndexStyle style;
    style.PageOrientation = 1;
    style.MirrorMargins = false;
    style.StartingPage = 5;
    style.NumberStyle = 1;
    style.Columns = 3;
    const QString start = Start(style, PresetRtf);
    EXPECT_TRUE(start.contains(Latin1(R"(\paperh12240\paperw15840\margt1440\margb1440\margl1080)"
                                      R"(\margr1080\sectd\pgnrestart\pgnstarts5\headery720)"
                                      R"(\footery720\cols3\colsx288\landscape {\headerl)")))
        << start.toStdString();
    EXPECT_TRUE(start.contains(Latin1(R"({\field{\*\fldinst page \\*roman}})")))
        << start.toStdString();
}

// The expected strings show the NumberAlignment mapping. 0 puts the page field after the centred
// header caption, and 1 puts it at a centre tab in the header. 2 and 3 do the same in the footer,
// and 4 places no number anywhere.
TEST(RtfDocumentStart, PageNumberPositionChoosesTheBand)
{
    const struct
    {
        int alignment;
        const char *header;
        const char *footer;
    } cases[] = {
        { 0, R"(\qc Index    {\field)", R"(\qc \par)" },
        { 1, R"(\ql\tqc\tx5040 {\field)", R"(\qc \par)" },
        { 2, R"(\qc Index\par)", R"(\qc     {\field)" },
        { 3, R"(\qc Index\par)", R"(\ql\tqc\tx5040 {\field)" },
        { 4, R"(\qc Index\par)", R"(\qc \par)" },
    };
    for (const auto &c : cases) {
        IndexStyle style;
        style.NumberAlignment = c.alignment;
        // With no header border, the header style codes end in two spaces like the footer's, so
        // one prefix matches every case.
        style.Header.Border = BorderNone;
        const QString start = Start(style, PresetRtf);
        // The header is taken as everything before the first footer group, so a header check
        // cannot be satisfied by footer text. The ASSERT stops a case whose footer group is
        // missing, before left() and mid() use the index.
        const qsizetype footer = start.indexOf(QStringLiteral("{\\footerl"));
        ASSERT_GT(footer, 0);
        const QString header = start.left(footer);
        EXPECT_TRUE(
            header.contains(Latin1(R"({\headerl\pard\plain \s6\f5\fs32  )") + Latin1(c.header)))
            << c.alignment << ' ' << header.toStdString();
        EXPECT_TRUE(start.mid(footer).contains(Latin1(c.footer)))
            << c.alignment << ' ' << start.toStdString();
    }
}

// Captions pass through the converter: /i1 and /i0 become \i1 and \i0 with a delimiting space, and
// braces are escaped. In the style sheet, the name's own semicolon is dropped because ';' ends an
// entry, and its braces are escaped. In the font table, the backslash in the font name is doubled.
// BandOutsideEdge sets the left caption \ql and the right caption \qr.
TEST(RtfDocumentStart, CaptionsAndNamesAreConverted)
{
    IndexStyle style;
    style.Header.Alignment = BandOutsideEdge;
    style.Header.LeftCaption = QStringLiteral("/i1Left/i0 {x}");
    style.Header.RightCaption = QStringLiteral("/b1Right");
    style.Levels[1].StyleName = QStringLiteral("Main;{1}");
    style.AltFont1 = QStringLiteral("Odd\\Font");
    const QString start = Start(style, PresetRtf);
    EXPECT_TRUE(start.contains(Latin1(R"(\ql \i1 Left\i0  \{x\}\par)"))) << start.toStdString();
    EXPECT_TRUE(start.contains(Latin1(R"(\qr Right\par)"))) << start.toStdString();
    EXPECT_TRUE(start.contains(Latin1(R"(\fs20 Main\{1\};})"))) << start.toStdString();
    EXPECT_TRUE(start.contains(Latin1(R"({\f8\froman Odd\\Font;})"))) << start.toStdString();
}

// One-letter placeholders keep the expected groups short: C for the style codes, L and R for the
// captions, and P and E for the paragraph framing. An 8.5-inch page with 0.75-inch margins leaves
// 7 inches (10080 twips) of text, so the centre tab falls at 5040.
QString Groups(bool centered, RtfPageBand::NumberPlace number, bool roman = false)
{
    RtfPageBand band;
    band.Destination = QStringLiteral("header");
    band.Centered = centered;
    band.Number = number;
    band.StyleCodes = QStringLiteral("C");
    band.LeftCaption = QStringLiteral("L");
    band.RightCaption = QStringLiteral("R");
    RtfPageBand::Page page;
    page.Width = 8.5f;
    page.LeftMargin = 0.75f;
    page.RightMargin = 0.75f;
    page.RomanNumbers = roman;
    page.ParagraphStart = QStringLiteral("P");
    page.ParagraphEnd = QStringLiteral("E");
    return band.Groups(page);
}

// When Centered is false, captions sit at the outside edges: the left page uses \ql and the right
// page uses \qr. When it is true, both are centred. When the number goes at a tab stop, the
// right-page group is written before the left-page one.
TEST(RtfPageBand, EveryAlignmentAndNumberPlace)
{
    using Place = RtfPageBand::NumberPlace;
    const QString number = Latin1(R"({\field{\*\fldinst page }})");
    const struct
    {
        bool centered;
        Place place;
        const char *expected; // "#" stands for the page-number field
    } cases[] = {
        { false, Place::OutsideEdge, R"({\headerlPC\ql#   LE}{\headerrPC\qr R   #E})" },
        { false, Place::Centered,
            R"({\headerrPC\ql\tqc\tx5040 \tqr\tx10080 \tab #\tab RE})"
            R"({\headerlPC\ql\tqc\tx5040 L\tab #E})" },
        { false, Place::None, R"({\headerlPC\ql LE}{\headerrPC\qr RE})" },
        { true, Place::OutsideEdge,
            R"({\headerrPC\ql\tqc\tx5040 \tqr\tx10080 \tab R\tab #E})"
            R"({\headerlPC\ql\tqc\tx5040 #\tab LE})" },
        { true, Place::Centered, R"({\headerlPC\qc L    #E}{\headerrPC\qc R    #E})" },
        { true, Place::None, R"({\headerlPC\qc LE}{\headerrPC\qc RE})" },
    };
    for (const auto &c : cases) {
        QString expected = Latin1(c.expected);
        // The page field is long, so the table marks it with "#" and swaps it in here.
        expected.replace(u'#', number);
        EXPECT_EQ(Groups(c.centered, c.place), expected) << c.centered << int(c.place);
    }
    // RomanNumbers only changes the field instruction in each group; the layout stays as in the
    // centred case.
    EXPECT_EQ(Groups(true, Place::Centered, true),
        Latin1(R"({\headerlPC\qc L    {\field{\*\fldinst page \\*roman}}E})"
               R"({\headerrPC\qc R    {\field{\*\fldinst page \\*roman}}E})"));
}

} // namespace
