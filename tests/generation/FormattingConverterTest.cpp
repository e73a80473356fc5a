/*
 * Checks FormattingConverter, which turns slash codes such as /b1 and /b0 into RTF control words
 * or into user-supplied output codes, or leaves them as they are for preview. Also checks
 * RtfFragment::WellFormed, which repairs raw RTF brought in by translations. Tables of input and
 * expected output run through one converter each. The RTF cases show open and close codes being
 * paired, unpaired codes being dropped, escaping, and the removal of sort codes.
 */
#include "generation/FormattingConverter.h"

#include "generation/RtfFragment.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

struct ConversionCase
{
    const char *name;
    const char *text; // UTF-8
    const char *expected;
};

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Uses default OutputCodes and, unless asked otherwise, no pass-through of translated RTF.
FormattingConverter RtfConverter(bool translateForRtf = false)
{
    return FormattingConverter(FormattingConverter::Target::Rtf, OutputCodes(), translateForRtf);
}

// Expected strings are raw literals, so a single backslash in them is one backslash of output. An
// opening with no later closing is dropped, and so is a closing with no opening; two openings
// before one closing give a single bold group. Alternative fonts become braced groups carrying
// this document's font numbers, and an unknown font code stays as text.
const ConversionCase RtfCases[] = {
    { "braces and backslashes escaped", R"(a{b}c\d)", R"(a\{b\}c\\d)" },
    { "hostile heading", R"(}{\)", R"(\}\{\\)" },
    { "paired bold, later unclosed bold dropped", "/b1bold/b0 and /b1more",
        R"(\b1 bold\b0  and more)" },
    { "unclosed italic dropped", "/i1never closed", "never closed" },
    { "stray closing code dropped", "x/u0y", "xy" },
    { "two openings before one closing", "/b1a/b1b/b0c", R"(\b1 ab\b0 c)" },
    { "superscript, subscript", "/p1sup/p0/s1sub/s0",
        R"(\super sup\nosupersub \sub sub\nosupersub )" },
    { "small capitals, underline", "/c1Sc/c0/u1u/u0", R"(\scaps1 Sc\scaps0 \ul1 u\ul0 )" },
    { "alternative fonts", "/f1alt/f0 /f2sym/f0", R"({\f8 alt} {\f9 sym})" },
    { "nested fonts", "/f1a/f2b/f0c/f0", R"({\f8 a{\f9 b}c})" },
    { "unbalanced font codes dropped", "/f0a/f1b", "ab" },
    { "no font of this document", "/f5x", "/f5x" },
    { "en dash and tab words survive", R"(1\endash 2\tab x)", R"(1\endash 2\tab x)" },
    { "escaped backslash before a kept word", R"(\\tab)", R"(\\\tab)" },
    { "sort codes removed", "a/z1hidden/z0b/y1shown/y0", "abshown" },
    // Hidden text goes before the font codes are paired, so it cannot cut a group in half.
    { "hidden span across a font group", "/f1a/z1b/f0c/z0d", "ad" },
    { "control characters",
        "a\tb\r\nc\nd\x01"
        "e",
        R"(a\tab b\line c\line de)" },
    { "non-ASCII left for the file encoding", "Ελλάδα – łódź", "Ελλάδα – łódź" },
};

TEST(FormattingConverter, RtfConversion)
{
    const FormattingConverter converter = RtfConverter();
    for (const ConversionCase &c : RtfCases)
        EXPECT_EQ(converter.Convert(Utf8(c.text)), Utf8(c.expected)) << c.name;
}

TEST(FormattingConverter, UserCodes)
{
    OutputCodes codes;
    // UnderOn is set without UnderOff, so underline opens with '/i1' and closes with nothing; the
    // 'one pass' case shows that '/i1' is not converted again into italics.
    codes.BoldOn = QStringLiteral("<b>");
    codes.BoldOff = QStringLiteral("</b>");
    codes.SuperOn = QStringLiteral("<sup>");
    codes.SuperOff = QStringLiteral("</sup>");
    codes.UnderOn = QStringLiteral("/i1"); // looks like a code itself; written as given
    const FormattingConverter converter(FormattingConverter::Target::UserCodes, codes, false);
    // Italic and subscript have no user codes, so both of their ends vanish and only the words
    // remain.
    const ConversionCase cases[] = {
        { "attribute codes", "/b1x/b0 y/p1 2/p0", "<b>x</b> y<sup> 2</sup>" },
        { "empty user codes remove the code", "/i1it/i0 /s1s/s0", "it s" },
        { "one pass", "/u1u/u0", "/i1u" },
        { "other codes stay", "/c1c/c0/f1f/f0/b2", "/c1c/c0/f1f/f0/b2" },
        { "sort codes removed", "a/z1h/z0b/y1i/y0", "abi" },
        { "no RTF escaping", R"({\x})", R"({\x})" },
    };
    for (const ConversionCase &c : cases)
        EXPECT_EQ(converter.Convert(Utf8(c.text)), Utf8(c.expected)) << c.name;
}

TEST(FormattingConverter, PreviewKeepsFormattedText)
{
    const FormattingConverter converter(FormattingConverter::Target::Preview, OutputCodes(), true);
    // Preview returns the input unchanged, with codes, sort codes and braces included, even when
    // translateForRtf is set.
    const QString text = QStringLiteral("/b1a/b0{/z1h/z0}\\");
    EXPECT_EQ(converter.Convert(text), text);
}

TEST(FormattingConverter, TargetOfEachMode)
{
    // A true second argument selects Preview; otherwise both RTF presets map to Rtf and the
    // Chicago preset maps to user codes.
    EXPECT_EQ(FormattingConverter::TargetFor(PresetRtf, false), FormattingConverter::Target::Rtf);
    EXPECT_EQ(
        FormattingConverter::TargetFor(PresetRtfTabs, false), FormattingConverter::Target::Rtf);
    EXPECT_EQ(FormattingConverter::TargetFor(PresetChicago, false),
        FormattingConverter::Target::UserCodes);
    EXPECT_EQ(
        FormattingConverter::TargetFor(PresetRtf, true), FormattingConverter::Target::Preview);
}

TEST(FormattingConverter, TranslationRtfPassesThroughWhenAllowed)
{
    // ProtectForRtf marks translated text, so a converter built with translateForRtf true copies
    // its braces, control words and hex escapes unescaped, while the /b codes around it are still
    // converted.
    const QString heading = QStringLiteral("/b1x/b0 ")
        + FormattingConverter::ProtectForRtf(QStringLiteral("{\\i Latin} \\'e9"));
    EXPECT_EQ(RtfConverter(true).Convert(heading), QStringLiteral("\\b1 x\\b0  {\\i Latin} \\'e9"));
    // Without the setting the markers are ordinary text.
    EXPECT_EQ(RtfConverter(false).Convert(FormattingConverter::ProtectForRtf(QStringLiteral("\\"))),
        QStringLiteral("<backslash>"));
}

TEST(FormattingConverter, TranslationRtfCannotBreakTheDocument)
{
    const ConversionCase cases[] = {
        { "unbalanced groups", R"(}{\)", R"(\}{\\})" },
        { "open group closed", R"({\b bold)", R"({\b bold})" },
        { "trailing control word delimited", R"(\b)", R"(\b )" },
        { "invalid hex escape", R"(\'zz)", R"(\\'zz)" },
        { "binary data", R"(\bin5 {{{{{)", R"(\\bin5 {{{{{}}}}})" },
        { "fallback count", R"(\uc0 x)", R"(\\uc0 x)" },
        { "Unicode word without a number", R"(\u)", R"(\\u)" },
        { "Unicode word at the end", R"(\u945)", R"(\u945?)" },
    };
    const FormattingConverter converter = RtfConverter(true);
    for (const ConversionCase &c : cases) {
        EXPECT_EQ(
            converter.Convert(FormattingConverter::ProtectForRtf(Utf8(c.text))), Utf8(c.expected))
            << c.name;
    }
}

TEST(RtfFragment, WellFormedKeepsValidRtf)
{
    // Fragments that are already valid come back unchanged, including escapes, a \* destination
    // and the empty string.
    for (const char *rtf : { R"({\b x}\par )", R"(\{\}\\\~\'e9\u945?)", R"({\*\dest a})", "" })
        EXPECT_EQ(RtfFragment::WellFormed(Utf8(rtf)), Utf8(rtf)) << rtf;
}

} // namespace
