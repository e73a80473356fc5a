/*
 * Tests the style list offered to the user, which puts the built-in layouts first and then the
 * styles saved through UserStyles. SetUp saves three styles and deletes one, so each test starts
 * with two live saved styles and one deleted one. Find, Choose and Names are checked against that
 * list, including a list built with no settings at all.
 */
#include "generation/StyleList.h"

#include "generation/IndexStyle.h"
#include "generation/StylePrinter.h"
#include "generation/UserStyles.h"
#include "storage/Configuration.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tav;

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class StyleListTest : public ::testing::Test
{
protected:
    // "Gone" is saved first and then deleted, so its section stays in the file but must be left
    // out of the list. "Journal" and "Plain" should then be the first and second saved entries.
    void SetUp() override
    {
        IndexStyle journal;
        journal.StyleChoice = StyleRunOnFirstSubheading;
        journal.SubheadingLevels = 3;
        journal.IncludeSeparators = false;
        journal.Levels[3].Suffix[0] = U(".");
        journal.Levels[3].SuffixCond[0] = SuffixAlways;
        ASSERT_TRUE(m_userStyles.Save(U("Gone"), IndexStyle()));
        ASSERT_TRUE(m_userStyles.Save(U("Journal"), journal));
        ASSERT_TRUE(m_userStyles.Save(U("Plain"), IndexStyle()));
        ASSERT_TRUE(m_userStyles.Delete(U("Gone")));
    }

    QTemporaryDir m_dir;
    Configuration m_store;
    // The settings file lives in the fixture's temporary directory, so each test starts from an
    // empty file.
    UserStyles m_userStyles { m_store, m_dir.filePath(U("TAV Index Pro.ini")) };
    StyleList m_list { &m_userStyles };
};

TEST_F(StyleListTest, SavedStylesFollowTheBuiltInOnes)
{
    const QStringList names = m_list.Names();
    // Two saved styles give eight names here, against six when there are no settings at all.
    ASSERT_EQ(names.size(), 8);
    EXPECT_EQ(names[StyleUserDefined], U("<User Defined>"));
    EXPECT_EQ(names.mid(StyleFirstUserStyle), QStringList({ U("Journal"), U("Plain") }));
    // Names are matched without regard to case, and a deleted style gives -1.
    EXPECT_EQ(m_list.Find(U("journal")), StyleFirstUserStyle);
    EXPECT_EQ(m_list.Find(U("PLAIN")), StyleFirstUserStyle + 1);
    EXPECT_EQ(m_list.Find(U("run-on third subheading")), StyleRunOnThirdSubheading);
    EXPECT_EQ(m_list.Find(U("Gone")), -1);
}

TEST_F(StyleListTest, ChoosingASavedStyleLoadsItsTableAsThatEntry)
{
    IndexStyle style;
    style.StyleVariant = 2;
    style.Levels[1].Font = U("Arial");
    // A saved style is chosen as variant 0. It replaces the table fields and resets StyleVariant,
    // but leaves other settings such as Levels[1].Font as they were.
    ASSERT_TRUE(m_list.Choose(style, StyleFirstUserStyle, 0));
    EXPECT_EQ(style.StyleChoice, StyleFirstUserStyle);
    EXPECT_EQ(style.StyleVariant, 0);
    EXPECT_EQ(style.SubheadingLevels, 3);
    EXPECT_FALSE(style.IncludeSeparators);
    EXPECT_EQ(style.Levels[3].Suffix[0], U("."));
    EXPECT_EQ(style.Levels[1].Font, U("Arial"));
}

TEST_F(StyleListTest, BuiltInEntriesGoThroughTheirLayout)
{
    IndexStyle style;
    // A built-in entry keeps the requested variant and applies its own layout: two subheading
    // levels and the See also reference at the bottom.
    ASSERT_TRUE(m_list.Choose(style, StyleRunOnSecondSubheading, 3));
    EXPECT_EQ(style.StyleChoice, StyleRunOnSecondSubheading);
    EXPECT_EQ(style.StyleVariant, 3);
    EXPECT_EQ(style.SubheadingLevels, 2);
    EXPECT_EQ(style.Xrefs[1].SeeAlso.Placement, XrefBottom);
}

TEST_F(StyleListTest, UnknownEntriesAndVariantsOfSavedStylesChangeNothing)
{
    // Each pair is refused: a non-zero variant of a saved style, an index one past the last saved
    // style, a negative index and a far-out index. The style must then stay equal to a default
    // IndexStyle.
    const std::pair<int, int> choices[]
        = { { StyleFirstUserStyle, 1 }, { StyleFirstUserStyle + 2, 0 }, { -1, 0 }, { 1 << 30, 0 } };
    for (const auto &[choice, variant] : choices) {
        IndexStyle style;
        EXPECT_FALSE(m_list.Choose(style, choice, variant)) << choice << "/" << variant;
        EXPECT_EQ(style, IndexStyle());
    }
}

TEST(StyleListWithoutSettings, HoldsOnlyTheBuiltInLayouts)
{
    // With no UserStyles the list holds only the six built-in names, and the first user slot
    // cannot be chosen.
    StyleList list(nullptr);
    EXPECT_EQ(list.Names().size(), 6);
    IndexStyle style;
    EXPECT_FALSE(list.Choose(style, StyleFirstUserStyle, 0));
    EXPECT_TRUE(list.Choose(style, StyleRunOnLowestSubheading, 0));
}

} // namespace
