// The window's commands on the current record's entry or heading: Duplicate Entry,
// Duplicate Heading, Collect and Paste Pages, Convert Cross-reference and the propagation of
// a heading change; each is one undo step.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

class MainWindowHeadingCommandsTest : public MainWindowFixture
{
protected:
    // Sorted: 1 cats/diet 12, 2 cats/diet 14, 3 cats/fleas 15, 4 dogs 3, 5 felines see cats.
    void Open()
    {
        Start({ MakeRecords(u"headings.tvx"_s,
            { { u"cats"_s, u"12"_s, u"diet"_s }, { u"cats"_s, u"14"_s, u"diet"_s },
                { u"cats"_s, u"15"_s, u"fleas"_s }, { u"dogs"_s, u"3"_s },
                { u"felines"_s, u"see cats"_s } }) });
        ASSERT_TRUE(window->Session().IsOpen());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Action(Command::Sorted)->trigger();
        responder.messages.clear();
    }

    TAVGrid &Grid() { return window->Grid()->Grid(); }

    // Puts the caret on a record's row, in the column of a field.
    void GoTo(int record, int field = DataEntryColumns::Main)
    {
        int position = 1;
        while (Grid().Columns().ColOrder(position) != field)
            ++position;
        ASSERT_TRUE(Grid().NewCurrentRow(QString::number(record), Grid().Top(), position));
    }

    // "Main | Sub1 | Page" of every record as stored, in record order.
    QStringList Stored()
    {
        return StoredRecords([](IndexData &reader) {
            return reader.Main() + u" | "_s + reader.Sub1() + u" | "_s + reader.Page();
        });
    }

    void ExpectUndoneBy(const QString &caption, const QStringList &before)
    {
        QAction *undo = Action(Command::Undo);
        EXPECT_EQ(undo->text().remove(u'&'), u"Undo "_s + caption);
        undo->trigger();
        EXPECT_EQ(Stored(), before);
    }
    const QStringList original { u"cats | diet | 12"_s, u"cats | diet | 14"_s,
        u"cats | fleas | 15"_s, u"dogs |  | 3"_s, u"felines |  | see cats"_s };
};

TEST_F(MainWindowHeadingCommandsTest, DuplicateHeadingShowsItsCopiesAsAGroupAllSelected)
{
    Open();
    GoTo(2, DataEntryColumns::Sub1);
    Action(Command::DuplicateHeading)->trigger();
    EXPECT_EQ(Stored(), (original + QStringList { u"cats | diet | 12"_s, u"cats | diet | 14"_s }));
    EXPECT_TRUE(window->Session().ViewIndex().Grouped());
    EXPECT_EQ(Grid().Selection().MarkedRecs(), (QStringList { u"6"_s, u"7"_s }));
    ExpectUndoneBy(u"Duplicate Heading 2 records"_s, original);

    // From the pop-up menu's Main Heading item the whole Main heading is copied.
    Action(Command::Sorted)->trigger();
    GoTo(3, DataEntryColumns::Page);
    Action(Command::DuplicateMainHeading)->trigger();
    EXPECT_EQ(Stored().size(), original.size() + 3);
    EXPECT_EQ(Grid().Selection().MarkedRecsCount(), 3);
    EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(MainWindowHeadingCommandsTest, CollectedPagesArePastedUnderAnotherHeading)
{
    Open();
    GoTo(1);
    Action(Command::CollectPages)->trigger();
    EXPECT_EQ(Grid().Selection().MarkedRecs(), (QStringList { u"1"_s, u"2"_s }));
    Grid().UnselectAllRows();
    GoTo(4);
    Action(Command::PastePages)->trigger();
    EXPECT_EQ(Stored(), (original + QStringList { u"dogs |  | 12"_s, u"dogs |  | 14"_s }));
    ExpectUndoneBy(u"Paste Pages 2 records"_s, original);
}

TEST_F(MainWindowHeadingCommandsTest, ConvertCrossReferenceCopiesTheTargetsRecords)
{
    Open();
    GoTo(5, DataEntryColumns::Page);
    Action(Command::ConvertCrossReference)->trigger();
    const QStringList converted { u"felines | diet | 12"_s, u"felines | diet | 14"_s,
        u"felines | fleas | 15"_s };
    EXPECT_EQ(Stored(), original.mid(0, 4) + converted);
    EXPECT_EQ(Grid().Current(), u"6"_s);
    ExpectUndoneBy(u"Convert Cross-reference"_s, original);

    GoTo(4);
    Action(Command::ConvertCrossReference)->trigger();
    EXPECT_EQ(responder.messages,
        QStringList { u"Notice: This function requires a cross-reference in the Page field. None "
                      "could be found."_s });
}

TEST_F(MainWindowHeadingCommandsTest, CtrlAltEnterCarriesAnEditedHeadingToTheRecordsUnderIt)
{
    Open();
    GoTo(2, DataEntryColumns::Sub1);
    PressInGrid(Qt::Key_F2);
    auto *box = Grid().findChild<TAVTextBox *>();
    ASSERT_TRUE(box && Grid().Editing());
    box->selectAll();
    QTest::keyClicks(box, u"food"_s);
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(
        Stored(), (QStringList { u"cats | food | 12"_s, u"cats | food | 14"_s } + original.mid(2)));
    EXPECT_FALSE(Grid().Editing());
    // The edit of the row and the propagation are a step each.
    QAction *undo = Action(Command::Undo);
    EXPECT_EQ(undo->text().remove(u'&'), u"Undo Propagate Heading Change 1 record"_s);
}

} // namespace
} // namespace tav::test
