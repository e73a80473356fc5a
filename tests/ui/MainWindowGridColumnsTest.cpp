// The main window's commands on the data-entry grid's columns: the View menu's column toggles
// and equal widths, the Index menu's subheading levels and the layout kept with the index.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"
#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/EqualColumnWidths.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GridPane.h"

#include <QAction>
#include <QFontMetrics>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;
using C = DataEntryColumns;

// The exact wording the window shows when the number of visible columns changes; the tests compare
// the responder's messages with it, so any change to that wording has to be made here too.
const QString EqualizeQuestion = u"Please respond.: The number of visible columns in the data "
                                 u"entry grid has changed. Would you like TAV Index to equalize "
                                 u"column widths? It is recommended that you respond 'YES'."_s;

// Each test starts the real main window on an index made for it, then works its View or Index
// commands and reads the grid's columns back.
class MainWindowGridColumnsTest : public MainWindowFixture
{
protected:
    // Opens the index and forgets the messages of opening it (a new file is resorted once).
    void Open(const QString &path)
    {
        // Starting on a new file produces messages of its own, so they are cleared and each test
        // counts only the questions its commands raise.
        Start({ path });
        responder.messages.clear();
    }
    TAVGrid &Grid() { return window->Grid()->Grid(); }
    GridColumns &Columns() { return Grid().Columns(); }
    // Widths are measured in the grid's own font because fixed-width columns such as Record and
    // Edited are sized from text in that font.
    int TextWidth(const QString &text)
    {
        return QFontMetrics(Grid().font()).horizontalAdvance(text);
    }
};

} // namespace

TEST_F(MainWindowGridColumnsTest, ViewMenuShowsColumnsAndOffersEqualWidths)
{
    Open(MakeIndex(u"book.tvx"_s, { u"apple"_s, u"pear"_s }));
    EXPECT_EQ(Columns().ShownColumns(), QList<int>({ C::Main, C::Sub1, C::Page }));
    EXPECT_TRUE(EqualColumnWidths::AreEqual(Columns())) << "a new layout shares the width";
    EXPECT_FALSE(Action(Command::RecordNumbers)->isChecked());

    // The toggle's question is answered Yes, so showing Record also shares the width out again.
    responder.answer = QMessageBox::Yes;
    Action(Command::RecordNumbers)->trigger();
    EXPECT_TRUE(Action(Command::RecordNumbers)->isChecked());
    EXPECT_EQ(Columns().ShownColumns(), QList<int>({ C::Record, C::Main, C::Sub1, C::Page }));
    EXPECT_EQ(responder.messages, QStringList { EqualizeQuestion });
    // Record is not part of the shared width; it takes the width of its header text plus two
    // spaces.
    const int record = TextWidth(u"Record  "_s);
    EXPECT_EQ(Columns().ColWidth(C::Record), record);
    const int headWidth = Grid().Metrics().HeadWidth();
    // Whatever Record and two head widths leave is split three ways, less one; for example a 600
    // wide grid with Record 60 and head width 20 gives qRound(500 / 3.0 - 1) = 166, and rounding
    // allows the 1 of tolerance below.
    const int share = qRound((Grid().width() - record - 2 * headWidth) / 3.0 - 1);
    for (const int col : { C::Main, C::Sub1, C::Page })
        EXPECT_NEAR(Columns().ColWidth(col), share, 1) << col;
    EXPECT_TRUE(EqualColumnWidths::AreEqual(Columns()));

    // Declining keeps the widths; the column is shown all the same.
    responder.answer = QMessageBox::No;
    // Kept so the test can show that answering No leaves the shared widths as they were.
    const int main = Columns().ColWidth(C::Main);
    Action(Command::DateEdited)->trigger();
    EXPECT_EQ(
        Columns().ShownColumns(), QList<int>({ C::Record, C::Main, C::Sub1, C::Page, C::Edited }));
    EXPECT_EQ(Columns().ColWidth(C::Main), main);
    // The question is asked on every toggle, whatever the last answer was.
    EXPECT_EQ(responder.messages.size(), 2);

    Action(Command::RecordNumbers)->trigger();
    EXPECT_FALSE(Action(Command::RecordNumbers)->isChecked());
    EXPECT_FALSE(Columns().ColVisible(C::Record));

    // The explicit command equalizes without asking, so the count stays at the three questions
    // from the three toggles.
    Action(Command::EqualColumnWidths)->trigger();
    EXPECT_EQ(responder.messages.size(), 3) << "asked only after a toggle";
    // Like Record, Edited has a fixed width, here the width of a date pattern plus two spaces,
    // outside the shared width.
    EXPECT_EQ(Columns().ColWidth(C::Edited), TextWidth(u"00/00/0000  "_s));
    EXPECT_TRUE(EqualColumnWidths::AreEqual(Columns()));
}

TEST_F(MainWindowGridColumnsTest, SubheadingLevelsShowTheirColumnsAndResortTheIndex)
{
    const QString path = MakeIndex(u"book.tvx"_s, {});
    {
        // The two records differ only in Sub2 and are written straight to the file before the
        // window opens it; the block ends the writer's life first.
        Sorting sorting;
        IndexData index(sorting);
        index.SetDatabaseName(path);
        int status = 0;
        index.AddEntry(u"apple"_s, u"fruit"_s, u"zebra"_s, {}, u"1"_s, status);
        index.AddEntry(u"apple"_s, u"fruit"_s, u"ant"_s, {}, u"2"_s, status);
    }
    Open(path);
    IndexSession &session = window->Session();
    // Gives an empty string for a record the view cannot find.
    const auto sortKey = [&session](qint32 record) {
        IndexData &view = session.ViewIndex();
        return view.FindRecord(record) ? view.SortKey() : QString();
    };
    EXPECT_TRUE(Action(Command::SubheadingLevels1)->isChecked());
    EXPECT_EQ(sortKey(1), sortKey(2)) << "Sub2 is not sorted by at one level";

    responder.answer = QMessageBox::Yes;
    Action(Command::SubheadingLevels2)->trigger();
    // Settle lets the resort that the level change sets off finish before the keys are read.
    Settle();
    EXPECT_EQ(session.Style().SubheadingLevels, 2);
    EXPECT_TRUE(Action(Command::SubheadingLevels2)->isChecked());
    EXPECT_FALSE(Action(Command::SubheadingLevels1)->isChecked());
    EXPECT_EQ(Columns().ShownColumns(), QList<int>({ C::Main, C::Sub1, C::Sub2, C::Page }));
    // The equalize question comes first, then the notice that the configuration change needs a
    // resort.
    ASSERT_EQ(responder.messages.size(), 2);
    EXPECT_EQ(responder.messages[0], EqualizeQuestion);
    EXPECT_TRUE(responder.messages[1].startsWith(
        u"Notice: The changes you have made to your index configuration require"_s));
    EXPECT_LT(sortKey(2), sortKey(1)) << "ant now sorts before zebra";
    EXPECT_EQ(Grid().GridRow(), 1);

    // Level 0 hides both subheading columns and leaves only Main and Page.
    Action(Command::SubheadingLevels0)->trigger();
    Settle();
    EXPECT_EQ(Columns().ShownColumns(), QList<int>({ C::Main, C::Page }));
    EXPECT_TRUE(Action(Command::SubheadingLevels0)->isChecked());
}

TEST_F(MainWindowGridColumnsTest, LayoutIsKeptWithTheIndexAndComesBackInOrder)
{
    const QString path = MakeIndex(u"book.tvx"_s, { u"apple"_s, u"pear"_s });
    Start({ path });
    // A layout out of the usual order, as an older program might have left it.
    Columns().ShowInOrder({ C::Page, C::Main, C::Record, C::Sub1 });
    Columns().SetColWidth(C::Main, 123);
    // A row two text lines high is read back after reopening as two lines per row.
    Grid().SetRowHeight(2 * Grid().Metrics().TextHeight());
    Close();

    Start({ path });
    // The kept layout is shown again in the usual order, Record included, so its menu toggle is
    // checked.
    EXPECT_EQ(Columns().ShownColumns(), QList<int>({ C::Record, C::Main, C::Sub1, C::Page }));
    EXPECT_EQ(Columns().ColWidth(C::Main), 123);
    EXPECT_EQ(Grid().Metrics().LinesPerRow(), 2);
    EXPECT_TRUE(Action(Command::RecordNumbers)->isChecked());
}

TEST_F(MainWindowGridColumnsTest, EqualWidthsFollowTheGridsSizeUntilTheUserChangesOne)
{
    Open(MakeIndex(u"book.tvx"_s, { u"apple"_s }));
    const int main = Columns().ColWidth(C::Main);
    // With three equal columns, 90 more pixels of grid add 30 to each.
    window->resize(window->width() + 90, window->height());
    Settle();
    EXPECT_EQ(Columns().ColWidth(C::Main), main + 30);
    EXPECT_TRUE(EqualColumnWidths::AreEqual(Columns()));

    // Once the user sets one width, the widths stop following the grid's size, so shrinking the
    // window leaves Main where it was.
    Columns().SetColWidth(C::Sub1, main);
    window->resize(window->width() - 90, window->height());
    Settle();
    EXPECT_EQ(Columns().ColWidth(C::Main), main + 30);
}

} // namespace tav::test
