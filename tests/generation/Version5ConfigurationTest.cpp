/*
 * Tests loading configuration text in the old version 5 layout into an IndexStyle. Each key is
 * read from one old section and in its old form, and old values such as separator numbers, file
 * names and macro lists are turned into current settings. Loaded stores the given lines in a
 * scratch database, loads them, and expects no message to the user. The last test saves a
 * converted style with the current keys and loads it again.
 */
#include "generation/IndexConfiguration.h"

#include "generation/IndexStyle.h"
#include "generation/StylePrinter.h"
#include "generation/StyleTestDatabase.h"
#include "storage/Configuration.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

using namespace tav;
using namespace tav::test;

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class Version5ConfigurationTest : public ::testing::Test
{
protected:
    // The same database is reused, so each call replaces the previous text.
    IndexStyle Loaded(const QStringList &lines)
    {
        m_db.SetText(lines);
        IndexStyle style;
        EXPECT_TRUE(m_config.LoadVersion5(m_db.Db(), style, m_ui));
        EXPECT_TRUE(m_ui.messages.isEmpty());
        return style;
    }

    Configuration m_store;
    IndexConfiguration m_config { m_store };
    StyleTestDatabase m_db;
    test::RecordingInteraction m_ui;
};

// An almost empty configuration does not give IndexStyle() but the old defaults listed here. These
// include sort method 2, no subheading levels, a 16-point Arial separator, cross-references at the
// top, and indents of 0.2 inch per level with a turnover 0.1 inch deeper.
TEST_F(Version5ConfigurationTest, EmptyConfigurationGivesTheOldDefaults)
{
    const IndexStyle style = Loaded({ U("[General]") });
    IndexStyle expected;
    expected.SortMethod = 2;
    expected.IndexHasChanged = false;
    expected.SubheadingLevels = 0;
    expected.ChapterSeparator = U(".");
    expected.ChapterSeparatorOut = U("-");
    expected.Header.Border = BorderThick;
    expected.Footer.Border = BorderThin;
    expected.PageOrientation = 1;
    expected.Codes.UserFileName = U("txt");
    for (XrefStyle &xref : expected.Xrefs) {
        xref.See.Placement = xref.SeeAlso.Placement = XrefTop;
        xref.SeeAlso.Style = 0;
        xref.SeeAlso.Prefix.clear();
    }
    LevelStyle &separator = expected.Levels[0];
    separator.Font = U("Arial");
    separator.FontSize = 16;
    separator.SpaceBefore = 0.1f;
    separator.SpaceAfter = 0.05f;
    const float indents[] = { 0.0f, 0.2f, 0.4f, 0.6f };
    for (int level = 1; level < IndexStyle::LevelCount; ++level) {
        LevelStyle &l = expected.Levels[size_t(level)];
        l.FontSize = 12;
        l.Indent = indents[level - 1];
        l.Turnover = l.Indent + 0.1f;
    }
    EXPECT_EQ(style, expected);
}

// Many keys appear in more than one section to show which one counts. Sort Method comes from
// [Style/Sorting] (3, not 0), Bold Priority from [Locators] (2, not 3), and Page Reference Leader
// from [Style/Sorting] with its spaces kept. AutoComplete level 2 comes from [Auto Entry], while
// the Sub3 in [AutoComplete] is ignored.
TEST_F(Version5ConfigurationTest, KeysAreReadFromTheirOldSectionsAndForms)
{
    const IndexStyle style = Loaded({
        U("[General]"),
        U("SP2=True"),
        U("Hours=7"),
        U("Entries Per Page= 31.5"),
        U("[Style/Sorting]"),
        U("Sort Method=3"),
        U("Name Index=True"),
        U("Index Has Changed=True"),
        U("Subheading Levels=2"),
        U("Page Reference Leader=  "),
        U("Run Separator=2"),
        U("Combine Pages=True"),
        U("Bold Priority=3"),
        U("[Number Sorting]"),
        U("Arabic=True"),
        U("[Sorting]"),
        U("Sort Method=0"),
        U("Ignored Chars=x"),
        U("Sort By Page=True"),
        U("[Locators]"),
        U("Bold Priority=2"),
        U("Page Reference Leader=ignored"),
        U("[Grid]"),
        U("RowHeight=5"),
        U("[Auto Entry]"),
        U("Sub2=False"),
        U("Ignore Case=True"),
        U("[AutoComplete]"),
        U("Sub3=False"),
        U("Save Auto Complete=False"),
        U("[User Defined Codes]"),
        U("UserFileName=Index.htm"),
        U("[Ignore Words]"),
        U("List="),
    });
    EXPECT_FALSE(style.SP2);
    EXPECT_EQ(style.Hours, 7);
    EXPECT_EQ(style.EntriesPerPage, 31.5f);
    EXPECT_EQ(style.SortMethod, 3);
    EXPECT_TRUE(style.NameIndex);
    EXPECT_TRUE(style.IndexHasChanged);
    EXPECT_EQ(style.SubheadingLevels, 2);
    EXPECT_EQ(style.PageReferenceLeader, U("  "));
    EXPECT_EQ(style.RunSeparator, U(" to "));
    EXPECT_TRUE(style.CombinePages);
    EXPECT_EQ(style.BoldPriority, 2);
    EXPECT_TRUE(style.Arabic);
    EXPECT_EQ(style.IgnoredChars, IndexStyle().IgnoredChars);
    EXPECT_TRUE(style.SortByPage);
    EXPECT_EQ(style.RowHeight, 1);
    EXPECT_FALSE(style.AutoComplete[2]);
    EXPECT_TRUE(style.AutoComplete[3]);
    EXPECT_TRUE(style.IgnoreCase);
    EXPECT_FALSE(style.SaveAutoComplete);
    // Only the extension of the old file name is kept, and an empty word list gives the built-in
    // list of ignored words.
    EXPECT_EQ(style.Codes.UserFileName, U("htm"));
    EXPECT_EQ(style.IgnoreWords.join(u','),
        U("a,against,and,an,as,at,before,between,by,during,for,from,in,into,of,on,the,to,under,"
          "versus,vs.,with,within"));
}

struct RunSeparatorCase
{
    const char *stored;
    const char *setting;
};

// Stored 1 gives "En dash", 2 gives " to ", and 0 or 3 give "-". Text that is not a number falls
// back to "En dash".
TEST_F(Version5ConfigurationTest, RunSeparatorNumberGivesTheDash)
{
    const RunSeparatorCase cases[]
        = { { "1", "En dash" }, { "2", " to " }, { "0", "-" }, { "3", "-" }, { "abc", "En dash" } };
    for (const RunSeparatorCase &c : cases) {
        const IndexStyle style
            = Loaded({ U("[Style/Sorting]"), U("Run Separator=") + U(c.stored) });
        EXPECT_EQ(style.RunSeparator, U(c.setting)) << c.stored;
    }
}

// Old font keys are matched without regard to case or spacing. "separator" maps to level 0,
// "topic" or "Main" to level 1, and subN to level N+1. MainFont is not read, so level 1 keeps
// Times New Roman.
TEST_F(Version5ConfigurationTest, FontsIndentsAndCrossReferencesFromTheOldKeys)
{
    const IndexStyle style = Loaded({
        U("[Fonts]"),
        U("separator font=Helvetica"),
        U("separator caps=False"),
        U("SeparatorInitCaps=False"),
        U("separator indent= 0.1"),
        U("topic font size= 11"),
        U("topic bold=True"),
        U("MainBold=False"),
        U("MainItalic=True"),
        U("sub1 indent= 0.25"),
        U("Sub2 space before= 0.02"),
        U("Sub3Bold=True"),
        U("Sub3Indent= 9"),
        U("MainFont=ignored"),
        U("[xRefs]"),
        U("Placement=1"),
        U("Format=2"),
        U("Format2=1"),
        U("See Placement=0"),
        U("See Text=cf. "),
        U("See Also Style=3"),
    });
    EXPECT_EQ(style.Levels[0].Font, U("Helvetica"));
    EXPECT_FALSE(style.Levels[0].AllCaps);
    EXPECT_FALSE(style.Levels[0].InitCaps);
    EXPECT_EQ(style.Levels[0].Indent, 0.1f);
    EXPECT_EQ(style.Levels[1].FontSize, 11.0f);
    EXPECT_TRUE(style.Levels[1].Bold);
    EXPECT_TRUE(style.Levels[1].Italic);
    EXPECT_EQ(style.Levels[1].Font, U("Times New Roman"));
    EXPECT_EQ(style.Levels[3].SpaceBefore, 0.02f);
    EXPECT_TRUE(style.Levels[4].Bold);
    // The sub1 indent of 0.25 sets the step for every level, so level N sits at (N-1) × 0.25 with
    // a turnover 0.125 deeper. The Sub3Indent of 9 has no effect.
    const float indents[] = { 0.0f, 0.25f, 0.5f, 0.75f };
    for (int level = 1; level < IndexStyle::LevelCount; ++level) {
        EXPECT_FLOAT_EQ(style.Levels[size_t(level)].Indent, indents[level - 1]) << level;
        EXPECT_FLOAT_EQ(style.Levels[size_t(level)].Turnover, indents[level - 1] + 0.125f) << level;
    }
    // Placement=1 puts both parts of every column at the bottom, even with See Placement=0. Format
    // and Format2 set the first and second columns, and See Text and See Also Style reach only the
    // first.
    for (const XrefStyle &xref : style.Xrefs) {
        EXPECT_EQ(xref.See.Placement, XrefBottom);
        EXPECT_EQ(xref.SeeAlso.Placement, XrefBottom);
    }
    EXPECT_EQ(style.Xrefs[0].See.Format, XrefBold);
    EXPECT_EQ(style.Xrefs[0].SeeAlso.Format, XrefBold);
    EXPECT_EQ(style.Xrefs[1].See.Format, XrefUnderline);
    EXPECT_EQ(style.Xrefs[0].See.Text, U("cf. "));
    EXPECT_EQ(style.Xrefs[0].SeeAlso.Style, 3);
    EXPECT_EQ(style.Xrefs[1].SeeAlso.Style, 0);
}

TEST_F(Version5ConfigurationTest, MacrosInBothOldForms)
{
    // The old single-key form separates slots with ":~:", keeps empty slots, and pads the list to
    // MacroSlots.
    IndexStyle style = Loaded({ U("[Macros]"), U("Macros=a:~:b:~::~:d"), U("Hints=ha:~:hb") });
    ASSERT_EQ(style.Macros.size(), IndexStyle::MacroSlots);
    EXPECT_EQ(
        style.Macros.mid(0, 5), QStringList({ U("a"), U("b"), QString(), U("d"), QString() }));
    EXPECT_EQ(style.Hints.mid(0, 3), QStringList({ U("ha"), U("hb"), QString() }));

    // When f-keys are present they win over the Macros and Hints lists: f3 fills slot 0, f12 fills
    // slot 9, and h3 fills hint 0.
    style = Loaded({ U("[Macros]"), U("Macros=old"), U("f3=first"), U("f12=last"), U("h3=hint"),
        U("Hints=ignored") });
    ASSERT_EQ(style.Macros.size(), IndexStyle::MacroSlots);
    EXPECT_EQ(style.Macros[0], U("first"));
    EXPECT_EQ(style.Macros[9], U("last"));
    EXPECT_EQ(style.Macros[10], QString());
    EXPECT_EQ(style.Hints[0], U("hint"));
    EXPECT_EQ(style.Hints[1], QString());
}

// Index Style=0 keeps the [Style] table. Index Style=1 replaces it with the run-on table, which
// overrides the stored Sub1Prefix2.
TEST_F(Version5ConfigurationTest, RunOnIndexGetsTheRunOnTable)
{
    const IndexStyle indented
        = Loaded({ U("[Style/Sorting]"), U("Index Style=0"), U("[Style]"), U("Sub1Prefix2=kept") });
    EXPECT_EQ(indented.Levels[2].Prefix[1], U("kept"));

    const IndexStyle runOn = Loaded(
        { U("[Style/Sorting]"), U("Index Style=1"), U("[Style]"), U("Sub1Prefix2=replaced") });
    EXPECT_EQ(runOn.StyleChoice, StyleRunOnFirstSubheading);
    EXPECT_EQ(runOn.Levels[1].Prefix[0], U("\\nl"));
    EXPECT_EQ(runOn.Levels[2].Prefix[0], U(": "));
    EXPECT_EQ(runOn.Levels[2].PrefixLocator[0], LocatorNo);
    EXPECT_EQ(runOn.Levels[2].Prefix[1], U("; "));
    EXPECT_EQ(runOn.Levels[3].Prefix[0], QString());
}

// Saving writes the current key names, such as "sort method" under [Sorting] and the converted "
// to " under [Locators]. Reloading gives the same style except that SP2 comes back true.
TEST_F(Version5ConfigurationTest, ConvertedStyleIsSavedWithTheCurrentKeys)
{
    IndexStyle style = Loaded({ U("[Style/Sorting]"), U("Sort Method=1"), U("Run Separator=2") });
    StyleTestDatabase converted;
    ASSERT_TRUE(m_config.Save(converted.Db(), style));
    IndexStyle reloaded;
    ASSERT_TRUE(m_config.Load(converted.Db(), reloaded, m_ui));
    style.SP2 = true;
    EXPECT_EQ(reloaded, style);
    const auto entries = converted.Entries();
    EXPECT_EQ(entries.value(U("sorting")).value(U("sort method")), U("1"));
    EXPECT_EQ(entries.value(U("locators")).value(U("run separator")), U(" to "));
}

} // namespace
