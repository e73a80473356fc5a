// What a new user meets in the first hour, through the real window: a cancelled new row, the
// keyboard after New and after dialogs, and an index larger than the old scroll-bar limit.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "ui/dialogs/TipTexts.h"
#include "ui/dialogs/TipsDialog.h"
#include "ui/grid/GridScrolling.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"
#include "ui/window/MainStatusBar.h"
#include "ui/window/StartPage.h"
#include "ui/window/WorkingArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QPoint>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

class MainWindowFirstUseTest : public MainWindowFixture
{
protected:
    TAVGrid &Grid() { return window->Grid()->Grid(); }
    // Dereferences the first edit box found under the grid, so it is only called when the grid has
    // one.
    TAVTextBox &Box() { return *Grid().findChild<TAVTextBox *>(); }
    int RecordCount() { return window->Session().ViewIndex().RecordCount(); }

    // Keys go where the application sends them: to the widget with the keyboard.
    static void Type(const QString &keys)
    {
        for (const QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The keyboard is the grid's current cell's: its edit box while one is open.
    bool GridHasTheKeyboard()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == &Grid() || (Grid().Editing() && focus == &Box()));
    }
    // `QApplication::focusWidget` only names a widget in the active window, so the keys sent by
    // `Type` and `Press` need the window active first. `Settle` lets focus settle after
    // activation.
    void StartActive(const QStringList &arguments = {})
    {
        Start(arguments);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Settle();
    }
};

} // namespace

// Each case starts on the append row below the last record. The index grows by the records earlier
// cases add, so `before` is read anew for each case.
TEST_F(MainWindowFirstUseTest, ANewRowIsStoredOnlyWhenLeftHoldingText)
{
    struct Case
    {
        const char *name;
        std::function<void()> keys;
        int added;
    };
    const Case cases[] = {
        { "typed, emptied with Esc, left upwards",
            [] {
                Type(u"Cats"_s);
                Press(Qt::Key_Escape);
                Press(Qt::Key_Up);
            },
            0 },
        { "typed, emptied with Esc, tabbed past the last cell",
            [] {
                Type(u"Cats"_s);
                Press(Qt::Key_Escape);
                for (int cell = 0; cell < 5; ++cell)
                    Press(Qt::Key_Tab);
            },
            0 },
        { "typed and left upwards",
            [] {
                Type(u"Cats"_s);
                Press(Qt::Key_Up);
            },
            1 },
        { "typed and left downwards, which starts the next row",
            [] {
                // Down stores "Dogs" and opens another append row. Up leaves that row empty, so
                // only one record is added.
                Type(u"Dogs"_s);
                Press(Qt::Key_Down);
                Press(Qt::Key_Up);
            },
            1 },
        { "heading and page, the caret sent to the last cell",
            [this] {
                // "Ants" goes in Main and "12" in the last cell. As the final case, this record is
                // the one checked after the loop.
                Type(u"Ants"_s);
                Grid().LastCell();
                Type(u"12"_s);
                Press(Qt::Key_Up);
            },
            1 },
    };
    StartActive({ MakeIndex(u"rows.tvx"_s, { u"Apples"_s, u"Pears"_s, u"Plums"_s }) });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int before = RecordCount();
        Grid().LastRow();
        Press(Qt::Key_Down);
        ASSERT_TRUE(Grid().Appending());
        c.keys();
        window->CommitGrid();
        EXPECT_EQ(RecordCount(), before + c.added);
    }
    IndexData &view = window->Session().ViewIndex();
    view.MoveLast();
    EXPECT_EQ(view.Main(), u"Ants"_s);
    EXPECT_EQ(view.Page(), u"12"_s);
}

TEST_F(MainWindowFirstUseTest, TheGridHasTheKeyboardAfterNewAndAfterDialogs)
{
    StartActive();
    // File > New from the keyboard: Alt+F, N, a name, Enter.
    responder.files.push_back(IndexesFolder() + u"Fruit.tvx"_s);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    QTRY_VERIFY(window->Session().IsOpen());
    QTRY_VERIFY(GridHasTheKeyboard());

    // What is typed next is the first record, each field where it belongs.
    Type(u"Cats"_s);
    // The letters went to the grid and were not taken as menu accelerators.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
    // Four tabs move from Main to the cell where "12" is stored as the page, leaving Sub1 empty.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Type(u"12"_s);
    window->CommitGrid();
    IndexData &view = window->Session().ViewIndex();
    view.MoveLast();
    EXPECT_EQ(view.Main(), u"Cats"_s);
    EXPECT_EQ(view.Sub1(), QString());
    EXPECT_EQ(view.Page(), u"12"_s);

    // A dialog answered and closed hands the keyboard back.
    Grid().FirstRow();
    // Focus is moved away first, so the check proves the dialog hands the keyboard to the grid,
    // not that the grid simply kept it.
    window->menuBar()->setFocus();
    Action(Command::About)->trigger();
    QTRY_VERIFY(GridHasTheKeyboard());
}

TEST_F(MainWindowFirstUseTest, FormattingKeysBeforeTheFirstLetterAndDoubleClicksOpenTheCell)
{
    StartActive({ MakeIndex(u"italics.tvx"_s, { u"Apples"_s, u"Pears"_s }) });
    Grid().LastRow();
    Press(Qt::Key_Down);
    Press(Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(Grid().Editing());
    Type(u"Cats"_s);
    Press(Qt::Key_Up);
    IndexData &view = window->Session().ViewIndex();
    view.MoveLast();
    EXPECT_EQ(view.Main(), u"/i1Cats/i0"_s);

    // A double click on another row's cell opens that cell.
    Grid().FirstRow();
    ASSERT_FALSE(Grid().Editing());
    // A point 5 pixels into column 2 and 2 pixels into grid row 2.
    const QPoint cell(Grid().Columns().ScreenLeft(2) + 5, Grid().Metrics().RowTop(2) + 2);
    QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, cell);
    EXPECT_TRUE(Grid().Editing());
    EXPECT_EQ(Grid().Current(), u"2"_s);
    EXPECT_EQ(Grid().GridRow(), 2);
}

TEST_F(MainWindowFirstUseTest, FortyThousandRecordsOpenWithoutANoticeAndKeepProportionalScrolling)
{
    QList<IndexRecord> records;
    for (int i = 0; i < 40000; ++i)
        records.append({ u"Heading %1"_s.arg(i, 5, 10, QChar(u'0')) });
    const QString path = MakeRecords(u"large.tvx"_s, records);
    Start({ path });
    ASSERT_TRUE(window->Session().IsOpen());
    for (const QString &message : responder.messages)
        EXPECT_FALSE(message.contains(u"32000"_s)) << message.toStdString();
    EXPECT_TRUE(window->Settings().AbsolutePositioning);
    EXPECT_TRUE(Grid().Scrolling().AbsolutePositioning());
    // The scroll range is 0 to count − 1. Value 20000 puts record 20001 on top, since records are
    // numbered from 1.
    EXPECT_EQ(Grid().verticalScrollBar()->maximum(), 39999);

    // The thumb dragged to the middle shows the middle record at the top.
    Grid().verticalScrollBar()->setValue(20000);
    EXPECT_EQ(Grid().Top(), u"20001"_s);
    Close();

    Start({ path });
    EXPECT_TRUE(window->Settings().AbsolutePositioning) << "the setting file was left alone";
}

TEST_F(MainWindowFirstUseTest, TheStartPageOpensTheRecentAndTheSampleIndexes)
{
    const QString recent = MakeIndex(u"recent.tvx"_s, { u"Apples"_s });
    ChangeSettings([&recent](ProgramSettings &settings) {
        settings.RecentFiles[0] = recent;
        // With auto-load off, the window starts on the start page instead of opening the recent
        // index.
        settings.AutoLoadLastIndex = false;
    });
    Start();
    StartPage &start = window->Working().Start();
    EXPECT_TRUE(start.isVisible());
    EXPECT_EQ(window->StatusBarWidget().BoxText(MainStatusBar::Box::SortMethod), QString());
    ASSERT_EQ(start.RecentList().count(), 1);
    EXPECT_TRUE(start.RecentList().item(0)->text().endsWith(u"recent.tvx"_s));
    // Emitting the signal stands in for a double click or Enter on the list item.
    Q_EMIT start.RecentList().itemActivated(start.RecentList().item(0));
    ASSERT_TRUE(window->Session().IsOpen());
    EXPECT_EQ(QFileInfo(window->Session().Path()), QFileInfo(recent));
    EXPECT_FALSE(start.isVisible());

    Action(Command::Close)->trigger();
    EXPECT_TRUE(start.isVisible());
    QTest::mouseClick(&start.SampleButton(), Qt::LeftButton);
    ASSERT_TRUE(window->Session().IsOpen()) << responder.messages.join(u'\n').toStdString();
    EXPECT_EQ(QFileInfo(window->Session().Path()).fileName(), u"Sample Index.tvx"_s);
    EXPECT_GT(RecordCount(), 300);
    Action(Command::Close)->trigger();
    // Made once; opened as it stands after that.
    QTest::mouseClick(&start.SampleButton(), Qt::LeftButton);
    EXPECT_TRUE(window->Session().IsOpen());
}

TEST_F(MainWindowFirstUseTest, TipsShowAtStartUntilTheirBoxIsCleared)
{
    ChangeSettings([](ProgramSettings &settings) {
        settings.ShowTips = true;
        // `LastTip` 0 makes the first tip shown `TipTexts::Text(1)`.
        settings.LastTip = 0;
    });
    Start();
    auto *tips = window->findChild<TipsDialog *>();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->Tip(), TipTexts::Text(1));
    tips->ShowNextTip();
    EXPECT_EQ(tips->Tip(), TipTexts::Text(2));
    tips->ShowAtStartBox().setChecked(false);
    tips->close();
    Close();

    Start({ MakeIndex(u"tips.tvx"_s, { u"Apples"_s }) });
    EXPECT_EQ(window->findChild<TipsDialog *>(), nullptr);
    EXPECT_EQ(window->Settings().LastTip, 2);
    Action(Command::TipOfTheDay)->trigger();
    tips = window->findChild<TipsDialog *>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->Tip(), TipTexts::Text(3)) << "Tools > Tip of the Day goes on from there";
    // After the last tip, `Next` wraps back to the first.
    EXPECT_EQ(TipTexts::Next(int(TipTexts::All().size())), 1);
}

TEST_F(MainWindowFirstUseTest, PrintSetupOpensThePrinterSetUp)
{
    Start();
    QString title;
    // The step records the title and cancels, so no printer settings change. No message shows that
    // no error notice was raised.
    responder.steps.push_back([&title](QDialog &dialog) {
        title = dialog.windowTitle();
        dialog.reject();
    });
    Action(Command::PrintSetup)->trigger();
    EXPECT_FALSE(title.isEmpty());
    EXPECT_TRUE(responder.messages.isEmpty());
}

} // namespace tav::test
