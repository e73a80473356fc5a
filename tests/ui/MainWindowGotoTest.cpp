// The Search menu's go-to commands and the Groups menu over the main window: each puts the
// grid on the record it finds, and the named groups of the index build their menu.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "ui/dialogs/BrowseDialog.h"
#include "ui/dialogs/FieldsDialog.h"
#include "ui/dialogs/GotoLocatorDialog.h"
#include "ui/dialogs/NamedGroupsDialog.h"
#include "ui/dialogs/PagesListDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/preview/PreviewPane.h"
#include "ui/window/GridPane.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

// A step that hands the dialog, as the type expected, to fill.
template <typename Dialog> std::function<void(QDialog &)> With(std::function<void(Dialog &)> fill)
{
    // `qobject_cast` checks the dialog really is a `Dialog`. The `ASSERT` returns from this lambda
    // only, so `fill` is skipped and the failure names the dialog by title.
    return [fill = std::move(fill)](QDialog &dialog) {
        auto *typed = qobject_cast<Dialog *>(&dialog);
        ASSERT_NE(typed, nullptr) << dialog.windowTitle().toStdString();
        fill(*typed);
    };
}

class MainWindowGotoTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        // Records 1 to 6 in order: apple 3, cats 5, cats 12, dogs 7, cats with an empty page, and
        // pear 12.
        Start({ MakeRecords(u"goto.tvx"_s,
            { { u"apple"_s, u"3"_s }, { u"cats"_s, u"5"_s }, { u"cats"_s, u"12"_s },
                { u"dogs"_s, u"7"_s }, { u"cats"_s, u""_s }, { u"pear"_s, u"12"_s } }) });
        ASSERT_TRUE(window->Session().IsOpen());
        responder.messages.clear();
    }

    TAVGrid &Grid() { return window->Grid()->Grid(); }
    IndexData &View() { return window->Session().ViewIndex(); }
};

TEST_F(MainWindowGotoTest, NamedGroupsBuildTheGroupsMenuAndShowTheirRecords)
{
    EXPECT_EQ(Action(Command::NamedGroup1)->text(), u"&1 Undefined 1"_s);
    EXPECT_FALSE(Action(Command::NamedGroup1)->isEnabled());
    responder.steps.push_back(With<NamedGroupsDialog>([](NamedGroupsDialog &groups) {
        groups.NameBox(0).setText(u"Cats"_s);
        groups.PatternBox(0).setText(u"<cat"_s);
        groups.NameBox(1).setText(u"Twelve"_s);
        // Records 3 and 6 hold page 12, which gives the group count of 2 checked below.
        groups.PatternBox(1).setText(u"12"_s);
        // Only the page is searched: no heading holds «12».
        for (int field = 0; field < 4; ++field)
            groups.FieldBox(1, field).setChecked(false);
        groups.NameBox(2).setText(u"Zebras"_s);
        groups.PatternBox(2).setText(u"zebra"_s);
        groups.accept();
    }));
    Action(Command::DefineGroups)->trigger();
    EXPECT_EQ(Action(Command::NamedGroup1)->text(), u"&1 Cats"_s);
    EXPECT_TRUE(Action(Command::NamedGroup1)->isEnabled());
    EXPECT_EQ(Action(Command::NamedGroup4)->text(), u"&4 Undefined 4"_s);
    EXPECT_FALSE(Action(Command::NamedGroup4)->isEnabled());
    // `NamedGroups[1]` is the second slot, "Twelve", whose heading boxes were cleared.
    EXPECT_FALSE(window->Session().Style().NamedGroups[1].Sub1);

    Action(Command::NamedGroup1)->trigger();
    EXPECT_TRUE(View().Grouped());
    // "<cat" gives the three "cats" records, 2, 3 and 5.
    EXPECT_EQ(View().RecordCount(), 3);
    // Chosen while a group shows, a group is looked for among all records.
    Action(Command::NamedGroup2)->trigger();
    EXPECT_EQ(View().RecordCount(), 2);

    // No match: a notice, and the group shown before stays.
    Action(Command::NamedGroup3)->trigger();
    EXPECT_EQ(responder.messages, QStringList({ u"Notice: No matching records were found."_s }));
    EXPECT_TRUE(View().Grouped());
    EXPECT_EQ(View().RecordCount(), 2);

    // A slot emptied of its name is undefined again.
    responder.steps.push_back(With<NamedGroupsDialog>([](NamedGroupsDialog &groups) {
        EXPECT_EQ(groups.PatternBox(2).text(), u"zebra"_s);
        groups.NameBox(2).clear();
        groups.accept();
    }));
    Action(Command::DefineGroups)->trigger();
    EXPECT_EQ(Action(Command::NamedGroup3)->text(), u"&3 Undefined 3"_s);
    EXPECT_FALSE(Action(Command::NamedGroup3)->isEnabled());
}

TEST_F(MainWindowGotoTest, GoToEntryFindsTheHeadingsInSortedOrder)
{
    const auto typeMain = [](const QString &main) {
        return With<FieldsDialog>([main](FieldsDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Goto"_s);
            dialog.SetTexts({ main });
            dialog.accept();
        });
    };
    responder.steps.push_back(typeMain(u"DOGS"_s));
    Action(Command::GotoEntry)->trigger();
    // "DOGS" finds record 4's "dogs" although the case differs.
    EXPECT_EQ(Grid().Current(), u"4"_s);
    responder.steps.push_back(typeMain(u"zebra"_s));
    Action(Command::GotoEntry)->trigger();
    EXPECT_EQ(responder.messages, QStringList({ u"Notice: No Match was found."_s }));
    EXPECT_EQ(Grid().Current(), u"4"_s);
}

TEST_F(MainWindowGotoTest, BrowseFollowsTheEntryAsItIsTyped)
{
    responder.steps.push_back(With<BrowseDialog>([this](BrowseDialog &browse) {
        EXPECT_EQ(browse.windowTitle(), u"Browse Mode"_s);
        QTest::keyClicks(&browse.EntryBox(), u"pe"_s);
        // Nothing is sought while typing goes on.
        EXPECT_EQ(Grid().Current(), u"1"_s);
        // Waits past the browse dialog's seek delay so the pending seek for "pe" has run, reaching
        // "pear", record 6.
        QTest::qWait(BrowseDialog::SeekDelayMs + 150);
        EXPECT_EQ(Grid().Current(), u"6"_s);
        // Enter seeks at once and empties the box for the next entry.
        browse.EntryBox().clear();
        QTest::keyClicks(&browse.EntryBox(), u"do"_s);
        QTest::keyClick(&browse.EntryBox(), Qt::Key_Return);
        EXPECT_EQ(Grid().Current(), u"4"_s);
        EXPECT_TRUE(browse.EntryBox().text().isEmpty());
        EXPECT_TRUE(browse.isVisible());
        QTest::keyClicks(&browse.EntryBox(), u"zebra"_s);
        QTest::qWait(BrowseDialog::SeekDelayMs + 150);
        browse.CloseButton().click();
    }));
    Action(Command::Browse)->trigger();
    // The seek for "zebra" found nothing. Its notice is among the messages once the browse dialog
    // has closed.
    EXPECT_EQ(responder.messages, QStringList({ u"Notice: No Match was found."_s }));
    EXPECT_EQ(Grid().Current(), u"4"_s);
}

TEST_F(MainWindowGotoTest, GoToLocatorChangesTheViewAndRemembersTheChoice)
{
    responder.steps.push_back(With<GotoLocatorDialog>([](GotoLocatorDialog &dialog) {
        EXPECT_TRUE(dialog.ViewButton(GotoLocatorDialog::ViewChoice::Remain).isChecked());
        dialog.PageBox().setText(u"12"_s);
        dialog.ViewButton(GotoLocatorDialog::ViewChoice::PageOrdered).setChecked(true);
        dialog.RememberBox().setChecked(true);
        dialog.accept();
    }));
    Action(Command::GotoLocator)->trigger();
    // The page-ordered view is `SortMode` 2 and As Entered is 0. Of the two records with page 12,
    // the grid lands on record 3.
    EXPECT_EQ(window->Session().Style().SortMode, 2);
    EXPECT_EQ(Grid().Current(), u"3"_s);
    EXPECT_TRUE(window->Settings().SaveGotoLocOptions);
    EXPECT_EQ(window->Settings().GotoLocOption, 2);

    // The remembered choice is preselected; the view switch stands when nothing is found.
    responder.steps.push_back(With<GotoLocatorDialog>([](GotoLocatorDialog &dialog) {
        EXPECT_TRUE(dialog.ViewButton(GotoLocatorDialog::ViewChoice::PageOrdered).isChecked());
        dialog.PageBox().setText(u"99"_s);
        dialog.ViewButton(GotoLocatorDialog::ViewChoice::AsEntered).setChecked(true);
        dialog.accept();
    }));
    Action(Command::GotoLocator)->trigger();
    EXPECT_EQ(
        responder.messages, QStringList({ u"Notice: The specified locator was not found."_s }));
    EXPECT_EQ(window->Session().Style().SortMode, 0);
    EXPECT_EQ(Grid().Current(), u"3"_s);

    // A stored choice out of range preselects staying in the view.
    window->Settings().GotoLocOption = 7;
    responder.steps.push_back(With<GotoLocatorDialog>([](GotoLocatorDialog &dialog) {
        EXPECT_TRUE(dialog.ViewButton(GotoLocatorDialog::ViewChoice::Remain).isChecked());
        dialog.reject();
    }));
    Action(Command::GotoLocator)->trigger();
}

TEST_F(MainWindowGotoTest, FindAllPagesListsTheEntrysLocatorsAndGoesToThePickedOne)
{
    window->GotoRecord(3);
    // Waits one preview refresh after moving to record 3, so the pages list starts from that
    // record.
    QTest::qWait(PreviewPane::RefreshInterval + 100);
    responder.steps.push_back(With<PagesListDialog>([](PagesListDialog &pages) {
        QListWidget &list = pages.List();
        QStringList items;
        for (int row = 0; row < list.count(); ++row)
            items << list.item(row)->text();
        // "<Cancel>" heads the list and is taken off before sorting. The rest are the three pages
        // of "cats": 5, 12 and the empty one.
        EXPECT_EQ(items.value(0), u"<Cancel>"_s);
        items.removeFirst();
        items.sort();
        EXPECT_EQ(items, QStringList({ u"12"_s, u"5"_s, u"<empty>"_s }));
        // The grid's current locator is the one selected.
        EXPECT_EQ(list.currentItem()->text(), u"12"_s);
        list.setCurrentItem(list.findItems(u"<empty>"_s, Qt::MatchExactly).value(0));
        Q_EMIT list.itemActivated(list.currentItem());
    }));
    Action(Command::FindAllPages)->trigger();
    // Picking the empty locator moves the grid to record 5, the "cats" record with no page.
    EXPECT_EQ(Grid().Current(), u"5"_s);
    EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(MainWindowGotoTest, ReturnToLastGoesBackToTheRowCurrentWhenAppendingStarted)
{
    window->GotoRecord(2);
    Action(Command::AppendNew)->trigger();
    ASSERT_TRUE(Grid().Appending());
    TypeInGrid(u"zebra"_s);
    window->CommitGrid();
    // Six records plus "zebra" make seven.
    EXPECT_EQ(View().RecordCount(), 7);
    window->GotoRecord(6);

    Action(Command::ReturnToLast)->trigger();
    // Return To Last goes back to record 2, where the grid was when Append New was chosen, not to
    // record 6.
    EXPECT_EQ(Grid().Current(), u"2"_s);
    // One record shows above it.
    EXPECT_EQ(Grid().Top(), u"1"_s);
}

} // namespace

} // namespace tav::test
