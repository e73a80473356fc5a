/*
 * Table-driven tests of the Cindex and Macrex line parsers, each turning one text line into an
 * index record. EntryText prints the result as "headings : locators", with headings joined by " /
 * " and pieces by " | ". Cindex lines use tabs, and their last field holds the locators or
 * cross-references. Macrex lines use commas, with ^, \, {} and a period before "see" as markup.
 * The expected strings fix the piece order and the markup codes each parser must produce.
 */
#include "exchange/CindexLineParser.h"
#include "exchange/EntryText.h"
#include "exchange/MacrexLineParser.h"
#include "exchange/TestText.h"

#include <gtest/gtest.h>

using namespace tav;
using tav::test::EntryText;
using tav::test::Q;
using tav::test::TextCase;

TEST(CindexLineParser, SplitsLocatorsAndReferencesIntoRecords)
{
    const TextCase cases[] = {
        { u"cats\tdiet\t12, 15", u"cats / diet : 15 | 12" },
        { u"cats\tsee felines; dogs", u"cats : see dogs | see felines" },
        { u"cats\tsee also felines; dogs", u"cats : see also dogs | see also felines" },
        { u"cats\tSee felines; dogs", u"cats : see dogs | See felines" },
        { u"cats\tsee Smith, John", u"cats : see Smith, John" },
        { u"cats\t", u"cats : Error! No page number" },
        { u"cats\t12,,15", u"cats : 12" },
        { u"cats\t12\u0013hidden note", u"cats : 12" },
        { u"cats\t   ", u"cats : " },
        { u"\\bcats\\B\t{hid} <ign> \\i12\\I", u"/b1cats/b0 : /z1hid/z0 /y1ign/y0 /i112/i0" },
        { u"a\tb\tc\td\te\tf\t9", u"a / b / c / d : 9" },
        { u"12", u" : 12" },
    };
    // Streaming the input names the failing case in the test output.
    for (const TextCase &c : cases)
        EXPECT_EQ(EntryText(CindexLineParser::Parse(Q(c.input))), Q(c.expected))
            << Q(c.input).toStdString();
}

TEST(MacrexLineParser, SplitsHeadingsLocatorsAndReferences)
{
    // Both constructor characters appear in locator cases below: "2:45-47" and "3~10" are read as
    // locators.
    const MacrexLineParser parser(QStringLiteral(":"), QStringLiteral("~"));
    // In Macrex cases {,} keeps a comma inside a heading, and ^see^ or ^see also^ marks a
    // cross-reference. A piece that is not a locator, like "civil", becomes a subheading. A
    // trailing comma or semicolon is ignored. A fifth heading is joined to the fourth with ", ",
    // and a tab becomes a comma.
    const TextCase cases[] = {
        { u"cats, diet, 12, 15", u"cats / diet : 12 | 15" },
        { u"cats,diet,12,15", u"cats / diet : 12 | 15" },
        { u"cats. see also felines", u"cats : see also felines" },
        { u"cats, diet. see felines", u"cats / diet : see felines" },
        { u"cats (see also felines)", u"cats : see also felines)" },
        { u"cats. ^see also^ felines; dogs", u"cats : see also dogs | see also felines" },
        { u"cats, ^see^ felines", u"cats : see felines" },
        { u"cats. ^see^ felines", u"cats : see felines" },
        { u"Smith{,} John, 12", u"Smith, John : 12" },
        { u"cats. see Smith{,} John", u"cats : see Smith, John" },
        { u"^cats^, \\12\\, {n}14", u"/i1cats/i0 : /b112/b0 | /y1n/y014" },
        { u"cats, xiv, 2:45-47", u"cats : xiv | 2:45-47" },
        { u"cats, civil", u"cats / civil : " },
        { u"cats, 12,", u"cats : 12" },
        { u"cats, 12;", u"cats : 12" },
        { u"a, b, c, d, e, 9", u"a / b / c / d, e : 9" },
        { u"tab\there, 9", u"tab,here : 9" },
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(EntryText(parser.Parse(Q(c.input))), Q(c.expected)) << Q(c.input).toStdString();
}

// LooksLikeLocator decides whether one comma-separated piece is a locator or a heading. "mix" and
// the empty piece count as locators; "12a", "2/3" and words such as "civil" do not.
TEST(MacrexLineParser, LocatorPiecesUseLocatorCharactersOnly)
{
    const MacrexLineParser parser(QStringLiteral(":"), QStringLiteral("~"));
    for (const char16_t *piece : { u"12", u"12-15", u"\\12\\", u"^see also^ cats", u"^See^ cats",
             u"{note} 12", u"3~10", u"mix", u"" })
        EXPECT_TRUE(parser.LooksLikeLocator(Q(piece))) << Q(piece).toStdString();
    for (const char16_t *piece : { u"cats", u"civil", u"12a", u"see cats", u"2/3" })
        EXPECT_FALSE(parser.LooksLikeLocator(Q(piece))) << Q(piece).toStdString();
}
