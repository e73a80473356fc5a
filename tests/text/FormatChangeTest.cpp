#include "text/FormatChange.h"

#include <gtest/gtest.h>

using namespace tav;
using Kind = FormatChange::Kind;

namespace {

struct FormatCase
{
    Kind kind;
    const char *text;
    const char *expected;
};

void ExpectChanges(std::initializer_list<FormatCase> cases)
{
    for (const FormatCase &c : cases) {
        EXPECT_EQ(
            FormatChange::Apply(c.kind, QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
            << FormatChange::Name(c.kind).toStdString() << " on " << c.text;
    }
}

} // namespace

TEST(FormatChange, AttributesToggleOverTheWholeText)
{
    ExpectChanges({
        { Kind::Bold, "cats", "/b1cats/b0" },
        { Kind::Bold, "/b1cats/b0", "cats" },
        { Kind::Italic, "cats", "/i1cats/i0" },
        { Kind::Underline, "cats", "/u1cats/u0" },
        { Kind::Superscript, "2", "/p12/p0" },
        { Kind::Subscript, "2", "/s12/s0" },
        { Kind::SmallCaps, "bc", "/c1bc/c0" },
        { Kind::IgnoreText, "the", "/y1the/y0" },
        { Kind::HideText, "x", "/z1x/z0" },
        // Leading and trailing codes of other attributes stay where they are.
        { Kind::Bold, "/i1cats/i0", "/b1/i1cats/i0/b0" },
        { Kind::Bold, "/i1/b1cats/b0/i0", "/i1cats/i0" },
        { Kind::Italic, "/b1/i1cats/i0/b0", "/b1cats/b0" },
        // Nested or split spans that cover every character count as the attribute throughout.
        { Kind::Bold, "/b1/b1cats/b0/b0", "cats" },
        { Kind::Bold, "/b1ca/b0/b1ts/b0", "cats" },
        // Partly bold becomes bold throughout, never half undone.
        { Kind::Bold, "/b1big/b0 cats", "/b1big cats/b0" },
        { Kind::Bold, "big /b1cats/b0 here", "/b1big cats here/b0" },
        // The alternate fonts share "/f0": the other font is replaced, the same one removed.
        { Kind::AltFont1, "x", "/f1x/f0" },
        { Kind::AltFont1, "/f1x/f0", "x" },
        { Kind::AltFont1, "/f2x/f0", "/f1x/f0" },
        { Kind::AltFont2, "a/f1b/f0", "/f2ab/f0" },
        // Text of codes alone, or nothing, is left as it is.
        { Kind::Bold, "", "" },
        { Kind::Bold, "/i1/i0", "/i1/i0" },
        // A slash that starts no code is text.
        { Kind::Bold, "and/or", "/b1and/or/b0" },
    });
}

TEST(FormatChange, TogglingTwiceGivesTheTextBack)
{
    for (const Kind kind : { Kind::Bold, Kind::AltFont2, Kind::HideText }) {
        for (const char *text : { "cats", "/i1cats/i0", "a /u1b/u0 c", "/y1the/y0 cat" }) {
            const QString original = QString::fromUtf8(text);
            EXPECT_EQ(FormatChange::Apply(kind, FormatChange::Apply(kind, original)), original)
                << FormatChange::Name(kind).toStdString() << " on " << text;
        }
    }
}

TEST(FormatChange, PlainTakesEveryCodeOffAndCaseChangesKeepThem)
{
    ExpectChanges({
        { Kind::Plain, "/b1/i1a/i0/b0 /f2b/f0 /y1c/y0/z1d/z0 /p1e/p0/s1f/s0/c1g/c0/u1h/u0",
            "a b cd efgh" },
        { Kind::Plain, "and/or /x1", "and/or /x1" },
        { Kind::Lowercase, "/b1STRASSE/b0 ΣΟΦΟΣ", "/b1strasse/b0 σοφο\u03C2" },
        { Kind::Uppercase, "/i1straße/i0", "/i1STRASSE/i0" },
        { Kind::ChangeCase, "aB", "Ab" },
        { Kind::TitleCase, "/b1the/b0 old way", "/b1The/b0 Old Way" },
        { Kind::FirstLetterUpper, "/i1émile/i0 zola", "/i1Émile/i0 zola" },
        { Kind::FirstLetterLower, "The Cat", "the Cat" },
    });
}
