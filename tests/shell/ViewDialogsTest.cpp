/*
 * Tests the Resort dialog, the named group menu entries and the Group menu item. Resorting must
 * store the chosen method and its character lists in the index style and rebuild every sort key in
 * the view by the session's new rules. It must also keep the sorted view and the current row. The
 * other two are checked on plain values without an open index.
 */
#include "ViewFixture.h"

#include "shell/GroupMenuItem.h"
#include "shell/NamedGroups.h"
#include "shell/ResortDialog.h"
#include "shell/ViewModes.h"
#include "text/SortSettings.h"

using namespace tav;
using namespace tav::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class ViewDialogsTest : public ViewFixture
{
};

TEST_F(ViewDialogsTest, ResortRebuildsTheKeysByTheChosenMethodAndKeepsTheView)
{
    // The headings b-c, bc and b d differ only by a hyphen or a space, so a change of method
    // family changes their order.
    Open({ Heading(u"b-c"_s), Heading(u"bc"_s), Heading(u"b d"_s), Heading(u"x"_s) });
    ASSERT_TRUE(ViewModes(session, grid).SetViewMode(ViewModes::Sorted));
    EXPECT_EQ(ResortDialog::Title(), u"Resort Index"_s);
    ASSERT_EQ(ResortDialog::MethodNames().size(), 5);
    EXPECT_EQ(
        ResortDialog::MethodNames()[SortSettings::LetterByLetterIso], u"Letter by Letter (ISO)"_s);

    const QList<qint32> wordByWord = ViewRecords();
    ASSERT_TRUE(ResortDialog(session, grid).Accept(SortSettings::LetterByLetterCms));
    const IndexStyle &style = session.Style();
    EXPECT_EQ(style.SortMethod, SortSettings::LetterByLetterCms);
    const SortCharacterLists lists = SortSettings::SetSortAttrs(SortSettings::LetterByLetterCms);
    EXPECT_EQ(style.IgnoredChars, lists.ignored);
    // The style stores the break characters as the list's breaks string split at underscores.
    EXPECT_EQ(style.FullStopChars, lists.breaks.split(u'_'));
    EXPECT_EQ(session.SortingRules().Settings().method, SortSettings::LetterByLetterCms);
    // Letter by letter ignores the space and the hyphen that word by word sorts on.
    EXPECT_NE(ViewRecords(), wordByWord);
    IndexData &view = session.ViewIndex();
    // Every stored key must equal one made afresh from Main and Page, so no row keeps a key from
    // the old method.
    for (view.MoveFirst(); !view.EndOfFile(); view.MoveNext())
        EXPECT_EQ(view.SortKey(),
            session.SortingRules().MakeSortKey(view.Main(), {}, {}, {}, view.Page()));
    EXPECT_EQ(ViewModes(session, grid).ViewMode(), ViewModes::Sorted);
    EXPECT_EQ(grid.CurrentRecord(), ViewRecords().first());
    // Every change begun on the grid must also have been ended.
    EXPECT_EQ(grid.changesBegun, grid.changesEnded);

    // 5 is past the last of the five methods, so Accept refuses it and the style keeps its method.
    EXPECT_FALSE(ResortDialog(session, grid).Accept(5));
    EXPECT_EQ(style.SortMethod, SortSettings::LetterByLetterCms);
}

// A slot whose name is blank or only spaces is listed as Undefined with its number and disabled.
// Defining slot 1 stores its pattern and page flag in the style as well.
TEST(NamedGroupsTest, MenuListsTheNineSlotsAndDisablesUndefinedOnes)
{
    IndexStyle style;
    NamedGroups::Definitions groups = style.NamedGroups;
    groups[1].Name = u"People"_s;
    groups[1].Pattern = u"+Smith"_s;
    groups[1].Page = false;
    groups[0].Name = u"  "_s;
    NamedGroups::Define(style, groups);
    const QList<NamedGroups::MenuItem> items = NamedGroups::MenuItems(style);
    ASSERT_EQ(items.size(), IndexStyle::GroupCount);
    EXPECT_EQ(items[0], (NamedGroups::MenuItem { u"&1 Undefined 1"_s, false }));
    EXPECT_EQ(items[1], (NamedGroups::MenuItem { u"&2 People"_s, true }));
    EXPECT_EQ(items[8], (NamedGroups::MenuItem { u"&9 Undefined 9"_s, false }));
    EXPECT_EQ(style.NamedGroups[1].Pattern, u"+Smith"_s);
    EXPECT_FALSE(style.NamedGroups[1].Page);
}

// The item is visible unless the grid is grouped with nothing marked. Selected text gives a "Group
// by" caption only when no rows are marked.
TEST(GroupMenuItemTest, CaptionAndVisibilityFollowTheGridState)
{
    const struct
    {
        bool grouped;
        int marked;
        QString selectedText;
        GroupMenuItem item;
    } cases[] = {
        { false, 0, QString(), { true, u"&Group"_s, QString() } },
        { false, 0, u"Smith"_s, { true, u"Group by 'Smith'"_s, u"Smith"_s } },
        { false, 2, u"Smith"_s, { true, u"&Group"_s, QString() } },
        { true, 0, QString(), { false, u"&Group"_s, QString() } },
        { true, 0, u"Smith"_s, { false, u"Group by 'Smith'"_s, u"Smith"_s } },
        { true, 3, QString(), { true, u"&Group"_s, QString() } },
    };
    for (const auto &c : cases) {
        // The label packs both inputs into one number, for example 103 for grouped with three rows
        // marked.
        SCOPED_TRACE(c.grouped * 100 + c.marked);
        EXPECT_EQ(GroupMenuItem::ForCell(c.grouped, c.marked, c.selectedText), c.item);
    }
    // In the preview the item is shown only when the view is not grouped.
    EXPECT_EQ(GroupMenuItem::ForPreview(false), (GroupMenuItem { true, u"&Group"_s, QString() }));
    EXPECT_FALSE(GroupMenuItem::ForPreview(true).visible);
}

} // namespace
