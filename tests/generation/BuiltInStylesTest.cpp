/*
 * Checks the built-in index layouts: the per-level prefix tables ApplyTable writes, the name list
 * and its case-insensitive lookup, and how Apply and ApplyVariant set the layout choice, variant,
 * subheading levels and cross-reference placement. Each test starts from a default IndexStyle,
 * applies a choice and compares fields. The refusing cases compare the whole style against a copy
 * taken before, so a refused layout or variant must leave every field untouched. Tables are
 * compared as strings built by PrefixTable, so one mismatch shows the whole level at once.
 */
#include "generation/BuiltInStyles.h"

#include "generation/IndexStyle.h"
#include "generation/StylePrinter.h"
#include "generation/StyleVariants.h"

#include <gtest/gtest.h>

using namespace tav;

namespace {

// One level's prefix table as "text/condition/test" per slot, joined with "|"; suffixes must
// all be empty.
QString PrefixTable(const LevelStyle &level)
{
    // Slots are read in order from 0 up to PrefixSlots, so the string's order is the slot order;
    // each expected constant below has four parts, one per slot.
    QStringList slots;
    for (int slot = 0; slot < LevelStyle::PrefixSlots; ++slot) {
        slots << QStringLiteral("%1/%2/%3")
                     .arg(level.Prefix[size_t(slot)])
                     .arg(level.PrefixCond[size_t(slot)])
                     .arg(level.PrefixLocator[size_t(slot)]);
    }
    return slots.join(u'|');
}

// NewLine fills only the first slot, with the \nl text. RunOn uses three slots, with ': ' and '; '
// texts. Nothing is an all-empty table. RunOnAfterXrefs puts RunOn's three slots one place to the
// right, behind an extra slot with empty text.
const char *const NewLine = "\\nl/1/0|/0/0|/0/0|/0/0";
const char *const RunOn = ": /2/2|; /2/1|; /8/0|/0/0";
const char *const Nothing = "/0/0|/0/0|/0/0|/0/0";
const char *const RunOnAfterXrefs = "/16/0|: /2/2|; /2/1|; /8/0";

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// One layout and the expected tables of levels 1 to 4, main heading first; the loop maps level n
// to the (n-1)th string.
struct TableCase
{
    int style;
    const char *main;
    const char *sub1;
    const char *sub2;
    const char *sub3;
};

TEST(BuiltInStyles, TablesOfTheBuiltInLayouts)
{
    // The lowest-subheading table starts with a newline slot and then carries the RunOn slots, and
    // it is expected on every subheading level, not on just one.
    const char *const lowest = "\\nl/14/0|: /2/2|; /2/1|; /8/0";
    const TableCase cases[] = {
        { StyleIndented, NewLine, NewLine, NewLine, NewLine },
        { StyleRunOnFirstSubheading, NewLine, RunOn, Nothing, Nothing },
        { StyleRunOnSecondSubheading, NewLine, NewLine, RunOn, Nothing },
        { StyleRunOnThirdSubheading, NewLine, NewLine, NewLine, RunOn },
        { StyleRunOnLowestSubheading, NewLine, lowest, lowest, lowest },
    };
    for (const TableCase &c : cases) {
        IndexStyle style;
        for (int level = 1; level < IndexStyle::LevelCount; ++level) {
            // Suffixes are dirtied first, so the check below proves ApplyTable clears them instead
            // of relying on the default being empty.
            style.Levels[size_t(level)].Suffix[0] = QStringLiteral("stale");
            style.Levels[size_t(level)].SuffixCond[1] = SuffixAlways;
        }
        ASSERT_TRUE(BuiltInStyles::ApplyTable(c.style, style));
        const char *expected[] = { c.main, c.sub1, c.sub2, c.sub3 };
        for (int level = 1; level < IndexStyle::LevelCount; ++level) {
            const LevelStyle &l = style.Levels[size_t(level)];
            // expected[level - 1] maps level 1 to main, level 2 to sub1 and so on; Levels[0] is
            // never checked here.
            EXPECT_EQ(PrefixTable(l), QString::fromUtf8(expected[level - 1]))
                << "style " << c.style << " level " << level;
            EXPECT_EQ(l.Suffix, (std::array<QString, 2> {})) << c.style;
            EXPECT_EQ(l.SuffixCond, (std::array<int, 2> {})) << c.style;
        }
    }
}

TEST(BuiltInStyles, IndentedTableIsTheDefault)
{
    IndexStyle style;
    style.Levels[2].Prefix[1] = QStringLiteral("; ");
    // After the level-2 prefix is edited, applying Indented must give a style equal to a default
    // one, so the default table is the indented one.
    ASSERT_TRUE(BuiltInStyles::ApplyTable(StyleIndented, style));
    EXPECT_EQ(style, IndexStyle());
}

TEST(BuiltInStyles, UserDefinedAndSavedStylesKeepTheTable)
{
    // User Defined, the first saved style and the out-of-range numbers 42 and -1 all return false,
    // and the edited prefix must survive, compared against the copy taken before.
    for (int choice : { int(StyleUserDefined), int(StyleFirstUserStyle), 42, -1 }) {
        IndexStyle style;
        style.Levels[2].Prefix[1] = QStringLiteral("; ");
        const IndexStyle before = style;
        EXPECT_FALSE(BuiltInStyles::ApplyTable(choice, style)) << choice;
        EXPECT_EQ(style, before);
    }
}

TEST(BuiltInStyles, NamesAndLookUpIgnoringCase)
{
    EXPECT_EQ(BuiltInStyles::Names(),
        QStringList({ U("Indented"), U("Run-on first subheading"), U("Run-on second subheading"),
            U("Run-on third subheading"), U("Run-on lowest subheading"), U("<User Defined>") }));
    // Lookup ignores case but needs the whole name: a prefix, a leading space, an empty string and
    // the variant name '<Default>' all give -1.
    EXPECT_EQ(BuiltInStyles::Find(U("run-on FIRST subheading")), StyleRunOnFirstSubheading);
    EXPECT_EQ(BuiltInStyles::Find(U("<user defined>")), StyleUserDefined);
    for (const QString &name : { U("Run-on first"), U(" Indented"), QString(), U("<Default>") })
        EXPECT_EQ(BuiltInStyles::Find(name), -1) << name.toStdString();
}

struct LayoutCase
{
    int style;
    int levelsBefore;
    int levelsAfter;
    bool locked;
};

TEST(BuiltInStyles, ChoosingALayoutSetsTheSubheadingLevels)
{
    // Indented and User Defined keep 2 levels. The three numbered run-on layouts force 1, 2 and 3
    // whatever came before and report the levels locked. Lowest moves 1 to 3 without locking.
    const LayoutCase cases[] = {
        { StyleIndented, 2, 2, false },
        { StyleRunOnFirstSubheading, 3, 1, true },
        { StyleRunOnSecondSubheading, 0, 2, true },
        { StyleRunOnThirdSubheading, 1, 3, true },
        { StyleRunOnLowestSubheading, 1, 3, false },
        { StyleUserDefined, 2, 2, false },
    };
    for (const LayoutCase &c : cases) {
        IndexStyle style;
        style.SubheadingLevels = c.levelsBefore;
        // Set to a nonzero variant, so the check that Apply with variant 0 writes 0 can fail.
        style.StyleVariant = 3;
        ASSERT_TRUE(BuiltInStyles::Apply(style, c.style, 0)) << c.style;
        EXPECT_EQ(style.SubheadingLevels, c.levelsAfter) << c.style;
        EXPECT_EQ(style.StyleChoice, c.style);
        EXPECT_EQ(style.StyleVariant, 0) << c.style;
        EXPECT_EQ(BuiltInStyles::LocksSubheadingLevels(c.style), c.locked) << c.style;
        // "<Default>" leaves the cross-references as they were.
        EXPECT_EQ(style.Xrefs, IndexStyle().Xrefs) << c.style;
    }
}

TEST(BuiltInStyles, UserDefinedKeepsAnEditedTable)
{
    IndexStyle style;
    // Apply with RunOnSecond writes a table, which is then edited; switching to User Defined must
    // keep the edited Levels exactly.
    ASSERT_TRUE(BuiltInStyles::Apply(style, StyleRunOnSecondSubheading, 0));
    style.Levels[4].Suffix[0] = U(".");
    const auto levels = style.Levels;
    ASSERT_TRUE(BuiltInStyles::Apply(style, StyleUserDefined, 0));
    EXPECT_EQ(style.Levels, levels);
    EXPECT_EQ(style.StyleChoice, StyleUserDefined);
}

struct VariantCase
{
    int style;
    int variant;
    const char *name;
    int mainPlacement;
    int subPlacement;
    int wording;
    // Prefix table of the run-on level after the choice; null for Indented.
    const char *runOnLevel;
};

TEST(BuiltInStyles, CrossReferenceVariants)
{
    // Each row gives a layout, a variant, its expected name, the placement for main (column 0) and
    // subheading (column 1) cross-references, a wording number and the run-on table. Variants 3
    // and 4 of run-on layouts use RunOnAfterXrefs, and for RunOnSecond variant 3 the main and sub
    // placements differ.
    const VariantCase cases[] = {
        { StyleIndented, 1, "Cross-references before locators", XrefFirst, XrefFirst, 2, nullptr },
        { StyleIndented, 2, "Cross-references after locators", XrefLast, XrefLast, 2, nullptr },
        { StyleIndented, 3, "Cross-references as first subhheading", XrefTop, XrefTop, 0, nullptr },
        { StyleIndented, 4, "Cross-references as last subheading", XrefBottom, XrefBottom, 0,
            nullptr },
        { StyleRunOnFirstSubheading, 1, "XRefs before subheadings/before locators", XrefFirst,
            XrefFirst, 2, RunOn },
        { StyleRunOnFirstSubheading, 2, "XRefs before subheadings/after locators", XrefLast,
            XrefLast, 2, RunOn },
        { StyleRunOnFirstSubheading, 3, "XRefs after subheads . see also reference", XrefBottom,
            XrefBottom, 2, RunOnAfterXrefs },
        { StyleRunOnFirstSubheading, 4, "XRefs after subheads  (see also reference)", XrefBottom,
            XrefBottom, 4, RunOnAfterXrefs },
        { StyleRunOnSecondSubheading, 1, "Cross-refs before subheadings/before locators", XrefFirst,
            XrefFirst, 2, RunOn },
        { StyleRunOnSecondSubheading, 2, "Cross-refs before subheadings/after locators", XrefLast,
            XrefLast, 2, RunOn },
        { StyleRunOnSecondSubheading, 3, "XRefs after subheads . see also reference", XrefLast,
            XrefBottom, 2, RunOnAfterXrefs },
        { StyleRunOnThirdSubheading, 4, "XRefs after subheads  (see also reference)", XrefLast,
            XrefBottom, 4, RunOnAfterXrefs },
        { StyleRunOnThirdSubheading, 1, "Cross-refs before subheadings/before locators", XrefFirst,
            XrefFirst, 2, RunOn },
    };
    for (const VariantCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " variant " << c.variant);
        // value() gives an empty string past the end of the list, so a variant number outside the
        // list fails here instead of crashing.
        EXPECT_EQ(StyleVariants::Names(c.style).value(c.variant), U(c.name));
        IndexStyle style;
        // A bold see-format is set before Apply and checked afterwards, which shows that variants
        // change only placement and wording.
        style.Xrefs[1].See.Format = XrefBold;
        ASSERT_TRUE(BuiltInStyles::Apply(style, c.style, c.variant));
        EXPECT_EQ(style.StyleVariant, c.variant);
        const int placements[] = { c.mainPlacement, c.subPlacement };
        for (int column = 0; column < 2; ++column) {
            for (const XrefPart *part :
                { &style.Xrefs[column].See, &style.Xrefs[column].SeeAlso }) {
                EXPECT_EQ(part->Placement, placements[column]) << "column " << column;
                EXPECT_EQ(part->Style, c.wording) << "column " << column;
            }
        }
        // The wording reaches the texts, not only the remembered preset number.
        const char *const prefixOfWording[] = { " ", " ", ". ", ". ", " (", " (" };
        EXPECT_EQ(style.Xrefs[0].SeeAlso.Prefix, U(prefixOfWording[c.wording]));
        EXPECT_EQ(style.Xrefs[1].See.Format, XrefBold); // the emphasis is not the variant's
        if (c.runOnLevel) {
            // The run-on level is the layout number plus one; for RunOnSecond this is level 3, the
            // level the later rebuild check reads.
            const int runOn = c.style + 1;
            EXPECT_EQ(PrefixTable(style.Levels[size_t(runOn)]), U(c.runOnLevel));
            // The levels above still start lines of their own.
            EXPECT_EQ(PrefixTable(style.Levels[size_t(runOn - 1)]), U(NewLine));
        }
    }
}

TEST(BuiltInStyles, VariantListsOfEveryEntry)
{
    // Indented offers five names, variants 1 to 4 plus index 0. The third-subheading layout shares
    // the second's list, and layouts without variants list only '<Default>'.
    EXPECT_EQ(StyleVariants::Names(StyleIndented).size(), 5);
    EXPECT_EQ(StyleVariants::Names(StyleRunOnThirdSubheading),
        StyleVariants::Names(StyleRunOnSecondSubheading));
    for (int style :
        { int(StyleRunOnLowestSubheading), int(StyleUserDefined), int(StyleFirstUserStyle), -1 }) {
        EXPECT_EQ(StyleVariants::Names(style), QStringList({ U("<Default>") })) << style;
    }
}

TEST(BuiltInStyles, ChangingTheVariantRebuildsTheRunOnTable)
{
    IndexStyle style;
    // Variant 4 gives RunOnAfterXrefs at level 3. ApplyVariant 2 must then rebuild that table as
    // RunOn, move see-references to XrefLast and keep the layout choice.
    ASSERT_TRUE(BuiltInStyles::Apply(style, StyleRunOnSecondSubheading, 4));
    ASSERT_EQ(PrefixTable(style.Levels[3]), U(RunOnAfterXrefs));
    ASSERT_TRUE(BuiltInStyles::ApplyVariant(style, 2));
    EXPECT_EQ(PrefixTable(style.Levels[3]), U(RunOn));
    EXPECT_EQ(style.Xrefs[1].See.Placement, XrefLast);
    EXPECT_EQ(style.StyleVariant, 2);
    EXPECT_EQ(style.StyleChoice, StyleRunOnSecondSubheading);

    // Under Indented a variant moves only the cross-references.
    ASSERT_TRUE(BuiltInStyles::Apply(style, StyleIndented, 0));
    // This suffix edit must survive: under Indented, ApplyVariant changes only cross-reference
    // placement, here to XrefBottom for variant 4.
    style.Levels[1].Suffix[0] = U(".");
    ASSERT_TRUE(BuiltInStyles::ApplyVariant(style, 4));
    EXPECT_EQ(style.Levels[1].Suffix[0], U("."));
    EXPECT_EQ(style.Xrefs[0].See.Placement, XrefBottom);
}

TEST(BuiltInStyles, UnofferedLayoutsAndVariantsChangeNothing)
{
    // Indented has no variant 5 or -1, Lowest and User Defined have no variant 1, the first saved
    // style is refused even with variant 0, and -1 and 1000 are not layouts. Each Apply must
    // return false with the style unchanged.
    const std::pair<int, int> choices[]
        = { { StyleIndented, 5 }, { StyleIndented, -1 }, { StyleRunOnLowestSubheading, 1 },
              { StyleUserDefined, 1 }, { StyleFirstUserStyle, 0 }, { -1, 0 }, { 1000, 0 } };
    for (const auto &[layout, variant] : choices) {
        IndexStyle style;
        style.Levels[2].Prefix[1] = U("; ");
        const IndexStyle before = style;
        EXPECT_FALSE(BuiltInStyles::Apply(style, layout, variant)) << layout << "/" << variant;
        EXPECT_EQ(style, before);
    }
    IndexStyle style;
    // ApplyVariant reads the layout from StyleChoice; Lowest offers no variant 1, so the call is
    // refused and nothing changes.
    style.StyleChoice = StyleRunOnLowestSubheading;
    const IndexStyle before = style;
    EXPECT_FALSE(BuiltInStyles::ApplyVariant(style, 1));
    EXPECT_EQ(style, before);
}

} // namespace
