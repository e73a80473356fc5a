/*
 * Tests the cross-reference presets, which set a part's wording and a column's placement by
 * number. Wordings 0 to 5 give "see" and "See" in three punctuation forms. Numbers outside the
 * known ranges are refused without changing the part or column.
 */
#include "generation/XrefPresets.h"

#include "generation/XrefStyle.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct WordingCase
{
    int wording;
    const char *text;
    const char *alsoText;
    const char *prefix;
    const char *suffix;
};

// Even wordings use lower case and odd ones capitals. Pairs 0–1, 2–3 and 4–5 add a space, a full
// stop or parentheses around the reference.
TEST(XrefPresets, WordingPresetsSetTheThreeFields)
{
    const WordingCase cases[] = {
        { 0, "see ", "see also ", " ", "" },
        { 1, "See ", "See also ", " ", "" },
        { 2, "see ", "see also ", ". ", "" },
        { 3, "See ", "See also ", ". ", "" },
        { 4, "see ", "see also ", " (", ")" },
        { 5, "See ", "See also ", " (", ")" },
    };
    for (const WordingCase &c : cases) {
        // The part starts with a stale suffix, a top placement and underlining. This shows that
        // the wording overwrites the suffix but keeps placement and format, and stores its own
        // number in Style.
        XrefPart see;
        see.Suffix = U("stale");
        see.Placement = XrefTop;
        see.Format = XrefUnderline;
        ASSERT_TRUE(XrefPresets::ApplyWording(see, c.wording, false));
        EXPECT_EQ(see.Text, U(c.text)) << c.wording;
        EXPECT_EQ(see.Prefix, U(c.prefix)) << c.wording;
        EXPECT_EQ(see.Suffix, U(c.suffix)) << c.wording;
        EXPECT_EQ(see.Style, c.wording);
        EXPECT_EQ(see.Placement, XrefTop); // placement and emphasis are not the wording's
        EXPECT_EQ(see.Format, XrefUnderline);

        XrefPart seeAlso;
        ASSERT_TRUE(XrefPresets::ApplyWording(seeAlso, c.wording, true));
        EXPECT_EQ(seeAlso.Text, U(c.alsoText)) << c.wording;
        EXPECT_EQ(seeAlso.Prefix, U(c.prefix)) << c.wording;
        EXPECT_EQ(seeAlso.Suffix, U(c.suffix)) << c.wording;
    }
}

// Each list text is the prefix, the wording, the word "Reference" and the suffix, in wording
// order.
TEST(XrefPresets, ListTextsShowEachWording)
{
    EXPECT_EQ(XrefPresets::WordingNames(false),
        QStringList({ U(" see Reference"), U(" See Reference"), U(". see Reference"),
            U(". See Reference"), U(" (see Reference)"), U(" (See Reference)") }));
    EXPECT_EQ(XrefPresets::WordingNames(true),
        QStringList({ U(" see also Reference"), U(" See also Reference"), U(". see also Reference"),
            U(". See also Reference"), U(" (see also Reference)"), U(" (See also Reference)") }));
}

// Apply gives both See and See also the same placement and wording (5, the capitalised
// parenthesised form) but leaves the orphan placement alone.
TEST(XrefPresets, ColumnGetsOnePlacementAndWordingForBothParts)
{
    XrefStyle xref;
    xref.OrphanPlacement = OrphanLast;
    ASSERT_TRUE(XrefPresets::Apply(xref, XrefBottom, 5));
    EXPECT_EQ(xref.See.Placement, XrefBottom);
    EXPECT_EQ(xref.SeeAlso.Placement, XrefBottom);
    EXPECT_EQ(xref.See.Text, U("See "));
    EXPECT_EQ(xref.SeeAlso.Text, U("See also "));
    EXPECT_EQ(xref.SeeAlso.Suffix, U(")"));
    EXPECT_EQ(xref.OrphanPlacement, OrphanLast);
}

TEST(XrefPresets, UnknownNumbersChangeNothing)
{
    // Wording 6 and -1 are out of range, as are placement 4 and -1. Each must leave the column
    // equal to a default XrefStyle.
    const std::pair<int, int> choices[]
        = { { XrefFirst, 6 }, { XrefFirst, -1 }, { 4, 0 }, { -1, 2 } };
    for (const auto &[placement, wording] : choices) {
        XrefStyle xref;
        EXPECT_FALSE(XrefPresets::Apply(xref, placement, wording)) << placement << "/" << wording;
        EXPECT_EQ(xref, XrefStyle());
    }
    XrefPart part;
    EXPECT_FALSE(XrefPresets::ApplyWording(part, 6, true));
    EXPECT_EQ(part, XrefPart());
}

} // namespace
