// The Search menu's Find/Replace dialog over the main window: each match becomes the grid's
// current row, Replace All is one undo step, and Group Search Results shows the group.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"
#include "ui/dialogs/FindReplaceDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/FindReplaceCommands.h"
#include "ui/window/GridPane.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

// Every test starts on this four-record index. Searching "cat" matches record 2 through its Sub1
// "cat food" and record 3 through its Main "the cat".
class MainWindowFindReplaceTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        Start({ MakeRecords(u"find.tvx"_s,
            { { u"apple"_s, u"3"_s }, { u"Smith, John"_s, u"7"_s, u"cat food"_s },
                { u"the cat"_s, u"9"_s }, { u"pear"_s, u"12"_s } }) });
        ASSERT_TRUE(window->Session().IsOpen());
        // Messages from start-up are dropped, so each test's expectations see only what its own
        // steps produce.
        responder.messages.clear();
    }

    // `EXPECT_TRUE` rather than `ASSERT_TRUE`, because gtest's `ASSERT` macros return from the
    // function and only work in functions returning void.
    FindReplaceDialog &OpenDialog()
    {
        Action(Command::FindReplace)->trigger();
        FindReplaceDialog &dialog = window->SearchCommands().Dialog();
        EXPECT_TRUE(dialog.isVisible());
        return dialog;
    }

    void Search(FindReplaceDialog &dialog, const QString &findWhat, const QString &with = {})
    {
        dialog.FindWhatBox().setEditText(findWhat);
        dialog.ReplaceWithBox().setEditText(with);
    }

    TAVGrid &Grid() { return window->Grid()->Grid(); }

    // A separate reader on the session's path checks the text as stored, not as the grid buffers
    // it. A record that cannot be found reads "(gone)", so the failure message shows it.
    QString MainOf(qint32 record)
    {
        IndexData reader(sorting);
        reader.SetDatabaseName(window->Session().Path());
        return reader.FindRecord(record) ? reader.Main() : u"(gone)"_s;
    }

    // Kept as a field because each `IndexData` made in `MainOf` is built on it.
    Sorting sorting;
};

TEST_F(MainWindowFindReplaceTest, EachMatchBecomesTheCurrentRowUntilNoneIsLeft)
{
    FindReplaceDialog &dialog = OpenDialog();
    EXPECT_TRUE(Action(Command::FindReplace)->isEnabled());
    Search(dialog, u"cat"_s);
    // Record 1 "apple" holds no "cat", so the first match is record 2, found in its Sub1.
    QTest::mouseClick(&dialog.FindButton(), Qt::LeftButton);
    EXPECT_EQ(Grid().Current(), u"2"_s);
    EXPECT_EQ(dialog.MatchingFieldText(), u"cat food"_s);
    EXPECT_EQ(dialog.FindButton().text(), u"Find &Next"_s);
    EXPECT_TRUE(dialog.ReplaceButton().isEnabled());

    // The menu's Find Next goes on with the dialog's search.
    Action(Command::FindNext)->trigger();
    EXPECT_EQ(Grid().Current(), u"3"_s);
    EXPECT_EQ(dialog.MatchingFieldText(), u"the cat"_s);

    QTest::mouseClick(&dialog.FindButton(), Qt::LeftButton);
    EXPECT_EQ(responder.messages,
        QStringList({ u"Notice: No additional matching entries were found."_s }));
    EXPECT_EQ(dialog.FindButton().text(), u"Find"_s);
    EXPECT_FALSE(dialog.ReplaceButton().isEnabled());

    // A changed option starts a new search.
    QTest::mouseClick(&dialog.FindButton(), Qt::LeftButton);
    ASSERT_EQ(dialog.FindButton().text(), u"Find &Next"_s);
    dialog.PatternsBox().click();
    EXPECT_EQ(dialog.FindButton().text(), u"Find"_s);
    EXPECT_FALSE(dialog.MaintainCaseBox().isEnabled());
}

TEST_F(MainWindowFindReplaceTest, ReplaceAllIsOneUndoStep)
{
    FindReplaceDialog &dialog = OpenDialog();
    Search(dialog, u"cat"_s, u"dog"_s);
    // The two fields replaced are record 2's Sub1 and record 3's Main, which is the count of 2 in
    // the confirmation.
    QTest::mouseClick(&dialog.FindButton(), Qt::LeftButton);
    QTest::mouseClick(&dialog.ReplaceAllButton(), Qt::LeftButton);
    // The changes are shown first.
    EXPECT_EQ(responder.messages,
        QStringList({ u"Please Confirm: Replace All will change 2 fields. Go ahead?"_s,
            u"Notice: 2 entries were replaced."_s }));
    EXPECT_EQ(MainOf(3), u"the dog"_s);

    Action(Command::Undo)->trigger();
    EXPECT_EQ(MainOf(3), u"the cat"_s);
}

TEST_F(MainWindowFindReplaceTest, GroupSearchResultsShowsTheMatchingRecords)
{
    FindReplaceDialog &dialog = OpenDialog();
    // With patterns on, the test expects two of the four records to be grouped. Grouping results
    // disables the replace box and closes the dialog.
    Search(dialog, u"<smi .or. pear"_s);
    dialog.PatternsBox().click();
    dialog.GroupResultsBox().click();
    EXPECT_FALSE(dialog.ReplaceWithBox().isEnabled());
    QTest::mouseClick(&dialog.FindButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    IndexData &view = window->Session().ViewIndex();
    EXPECT_TRUE(view.Grouped());
    EXPECT_EQ(view.RecordCount(), 2);

    Action(Command::AsEntered)->trigger();
    responder.messages.clear();
    // `OpenDialog` returns the same dialog object, so the earlier reference `dialog` is still the
    // one shown.
    OpenDialog();
    Search(dialog, u"zebra"_s);
    QTest::mouseClick(&dialog.FindButton(), Qt::LeftButton);
    EXPECT_EQ(responder.messages, QStringList({ u"Notice: No matching records were found."_s }));
    // A search that finds nothing leaves the view ungrouped, as Sorted As Entered left it.
    EXPECT_FALSE(window->Session().ViewIndex().Grouped());
}

TEST_F(MainWindowFindReplaceTest, AFormatLimitsTheSearchToTextShownInIt)
{
    FindReplaceDialog &dialog = OpenDialog();
    Search(dialog, u"cat"_s);
    // No record holds italic text, so nothing matches until the format is set back to Any.
    dialog.FormatBox().setCurrentText(u"Italic"_s);
    QTest::mouseClick(&dialog.FindButton(), Qt::LeftButton);
    EXPECT_EQ(responder.messages, QStringList({ u"Notice: No matching entries were found."_s }));
    dialog.FormatBox().setCurrentText(u"Any"_s);
    QTest::mouseClick(&dialog.FindButton(), Qt::LeftButton);
    EXPECT_EQ(Grid().Current(), u"2"_s);
}

TEST_F(MainWindowFindReplaceTest, FindNextWithoutASearchSaysSo)
{
    Action(Command::FindNext)->trigger();
    EXPECT_EQ(responder.messages, QStringList({ u"Notice: You have not yet defined a search."_s }));
}

} // namespace

} // namespace tav::test
