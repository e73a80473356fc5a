// The view commands in the main window: the view modes from the menus and the status bar's
// list, groups and the filter through their dialogs, Goto Record, Resort, the grid cell's
// pop-up menu, and what the grid, the menus and the status bar then show.
#include "MainWindowFixture.h"

#include "shell/FilterSettings.h"
#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"
#include "ui/dialogs/FieldsDialog.h"
#include "ui/dialogs/QtFilterDialog.h"
#include "ui/dialogs/QtResortDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"
#include "ui/window/MainStatusBar.h"
#include "ui/window/ViewMenuCommands.h"
#include "ui/window/ViewModeList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;
using Box = MainStatusBar::Box;

// A step that fills the program's dialog in as the user would and presses one of its buttons.
void Press(QDialog &dialog, const QString &caption)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == caption) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
    dialog.reject();
}

// A step that fills a dialog of the given class in and presses OK.
template <typename Dialog>
std::function<void(QDialog &)> Answer(std::function<void(Dialog &)> fillIn)
{
    return [fillIn](QDialog &dialog) {
        auto *expected = qobject_cast<Dialog *>(&dialog);
        ASSERT_NE(expected, nullptr) << dialog.windowTitle().toStdString();
        fillIn(*expected);
        Press(dialog, u"OK"_s);
    };
}

std::function<void(QDialog &)> Fill(const QStringList &texts)
{
    return Answer<FieldsDialog>([texts](FieldsDialog &fields) { fields.SetTexts(texts); });
}

std::function<void(QDialog &)> Filter(const FilterSettings &settings)
{
    return Answer<QtFilterDialog>(
        [settings](QtFilterDialog &filter) { filter.SetSettings(settings); });
}

class MainWindowViewTest : public MainWindowFixture
{
protected:
    // A window with an index of these records, numbered from 1 in this order.
    void Open(const QList<IndexRecord> &records)
    {
        Start({ MakeRecords(u"views%1.tvx"_s.arg(++m_indexes), records) });
        ASSERT_TRUE(window->Session().IsOpen());
        responder.messages.clear();
    }

    TAVGrid &Grid() { return window->Grid()->Grid(); }

    // The Main headings of the records the grid shows, in its order.
    QStringList Mains()
    {
        IndexData &view = window->Session().ViewIndex();
        QStringList mains;
        for (view.MoveFirst(); !view.EndOfFile(); view.MoveNext())
            mains.append(view.Main());
        return mains;
    }
    QString MainOf(const QString &bookmark)
    {
        IndexData &view = window->Session().ViewIndex();
        return view.FindRecord(bookmark.toInt()) ? view.Main() : QString();
    }
    QString StatusBox(Box box) { return window->StatusBarWidget().BoxText(box); }
    void ClickStatusBox(Box box)
    {
        MainStatusBar &bar = window->StatusBarWidget();
        QWidget *target = bar.childAt(bar.BoxGeometry(box).center());
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton);
    }
    // The captions of the checked view commands, which the toolbar buttons share.
    QStringList CheckedViews()
    {
        QStringList checked;
        for (const Command command :
            { Command::AsEntered, Command::Grouped, Command::PageOrdered, Command::Sorted }) {
            if (Action(command)->isChecked())
                checked.append(Action(command)->text());
        }
        return checked;
    }
    void ExpectView(const QStringList &mains, const QString &viewMode, const QString &checked,
        const QString &current)
    {
        EXPECT_EQ(Mains(), mains);
        EXPECT_EQ(StatusBox(Box::ViewMode), viewMode);
        EXPECT_EQ(StatusBox(Box::RecordCount), QString::number(mains.size()));
        EXPECT_EQ(CheckedViews(), QStringList { checked });
        EXPECT_EQ(MainOf(Grid().Current()), current);
    }

private:
    int m_indexes = 0;
};

TEST_F(MainWindowViewTest, ViewCommandsReorderTheGridAndSayWhichViewItIs)
{
    Open({ { u"cherry"_s, u"3"_s }, { u"apple"_s, u"5"_s }, { u"banana"_s, u"1"_s },
        { u"apple"_s, u"2"_s } });
    ExpectView({ u"cherry"_s, u"apple"_s, u"banana"_s, u"apple"_s }, u"As Entered"_s,
        u"&As Entered"_s, u"cherry"_s);
    // The grid stays on its row ("Seek Current" is on by default) wherever the view puts it.
    const struct
    {
        Command command;
        QStringList mains;
        QString viewMode;
        QString checked;
    } steps[] = {
        { Command::Sorted, { u"apple"_s, u"apple"_s, u"banana"_s, u"cherry"_s }, u"Sorted"_s,
            u"So&rted"_s },
        { Command::Refresh, { u"apple"_s, u"apple"_s, u"banana"_s, u"cherry"_s }, u"Sorted"_s,
            u"So&rted"_s },
        // The same view again changes nothing, and its item stays checked.
        { Command::Sorted, { u"apple"_s, u"apple"_s, u"banana"_s, u"cherry"_s }, u"Sorted"_s,
            u"So&rted"_s },
        { Command::PageOrdered, { u"banana"_s, u"apple"_s, u"cherry"_s, u"apple"_s },
            u"Page Ordered"_s, u"&Page Ordered"_s },
        // Without marked rows, the group of the current row's Main, in the order shown.
        { Command::Grouped, { u"cherry"_s }, u"(Page Ordered)"_s, u"&Grouped"_s },
        { Command::AsEntered, { u"cherry"_s, u"apple"_s, u"banana"_s, u"apple"_s }, u"As Entered"_s,
            u"&As Entered"_s },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(Action(step.command)->text().toStdString());
        Action(step.command)->trigger();
        ExpectView(step.mains, step.viewMode, step.checked, u"cherry"_s);
    }
    EXPECT_EQ(responder.messages, QStringList());

    // The index keeps its order; opened again it shows it, and closed no view is checked.
    Action(Command::PageOrdered)->trigger();
    const QString path = window->Session().Path();
    window->Files().CloseIndex();
    EXPECT_EQ(CheckedViews(), QStringList());
    ASSERT_TRUE(window->Files().OpenIndex(path, false));
    EXPECT_EQ(CheckedViews(), QStringList { u"&Page Ordered"_s });
    EXPECT_EQ(StatusBox(Box::ViewMode), u"Page Ordered"_s);
}

TEST_F(MainWindowViewTest, AViewChangeKeepsTheCurrentRecordOnItsRow)
{
    // Twenty records entered in reverse order: sorting turns the view upside down.
    QList<IndexRecord> records;
    for (int i = 20; i >= 1; --i)
        records.append({ u"topic %1"_s.arg(i, 2, 10, QChar(u'0')), QString::number(i) });
    Open(records);
    TAVGrid &grid = Grid();
    ASSERT_GE(grid.GridRows(), 8);
    struct Case
    {
        int row; // the display row the current record is moved to
        int record; // the current record
        int rowAfter; // its display row in the sorted view
    } const cases[] = {
        { 5, 9, 5 }, // "topic 12": eleven records before it once sorted, so room above
        { 5, 5, 5 }, { 6, 18, 3 }, // "topic 03": only two records come before it
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record);
        Action(Command::AsEntered)->trigger();
        grid.DrawGrid(QString::number(c.record - c.row + 1));
        grid.NewCurrentRow(QString::number(c.record), grid.Top(), 1);
        ASSERT_EQ(grid.GridRow(), c.row);
        Action(Command::Sorted)->trigger();
        EXPECT_EQ(grid.Current(), QString::number(c.record));
        EXPECT_EQ(grid.GridRow(), c.rowAfter);
    }
}

TEST_F(MainWindowViewTest, MarkedRowsStayMarkedAcrossAViewChangeAndBecomeTheGroup)
{
    Open({ { u"d"_s }, { u"c"_s }, { u"b"_s }, { u"a"_s } });
    Grid().SelectBookmarks({ u"4"_s, u"2"_s });
    Action(Command::Sorted)->trigger();
    EXPECT_EQ(Grid().Selection().MarkedRecs(), (QStringList { u"4"_s, u"2"_s }));

    Action(Command::Grouped)->trigger();
    ExpectView({ u"a"_s, u"c"_s }, u"(Sorted)"_s, u"&Grouped"_s, u"a"_s);
    EXPECT_TRUE(Grid().Selection().IsEmpty());

    // Rows marked in the group that the whole index shows again stay marked.
    Grid().SelectBookmarks({ u"2"_s });
    Action(Command::PageOrdered)->trigger();
    EXPECT_EQ(Grid().Selection().MarkedRecs(), QStringList { u"2"_s });
    EXPECT_EQ(Mains().size(), 4);
}

TEST_F(MainWindowViewTest, GroupDialogsGroupOrSayWhyNot)
{
    Open({ { u"Smith"_s, u"12"_s, u"letters"_s }, { u"Jones"_s, u"12-14"_s, u"of Smith"_s },
        { u"Brown"_s, u"40"_s }, { u"Green"_s, u"see Brown"_s } });
    const struct
    {
        Command command;
        QStringList texts;
        QStringList mains; // the records shown afterwards
        QString viewMode;
        QStringList messages;
    } cases[] = {
        // A level prefix limits the search to Sub1; letter case does not matter.
        { Command::GroupByText, { u"s:SMITH"_s }, { u"Jones"_s }, u"(As Entered)"_s, {} },
        { Command::GroupByText, { u"smith"_s }, { u"Smith"_s, u"Jones"_s }, u"(As Entered)"_s, {} },
        { Command::GroupByText, { u"nowhere"_s },
            { u"Smith"_s, u"Jones"_s, u"Brown"_s, u"Green"_s }, u"As Entered"_s,
            { u"Error: The requested group contains no records and will not be displayed."_s } },
        { Command::GroupByLocator, { u"12"_s, {}, {}, {} }, { u"Smith"_s, u"Jones"_s },
            u"(As Entered)"_s, {} },
        { Command::GroupByLocator, { u"13"_s, u"39"_s, {}, {} },
            { u"Smith"_s, u"Jones"_s, u"Brown"_s, u"Green"_s }, u"As Entered"_s,
            { u"Notice: No locators match the range specified."_s } },
        { Command::GroupByVolume, { {}, {} }, { u"Smith"_s, u"Jones"_s, u"Brown"_s, u"Green"_s },
            u"As Entered"_s, { u"Notice: You did not specify a chapter or volume to group."_s } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((Action(c.command)->text() + u' ' + c.texts.join(u'|')).toStdString());
        Action(Command::AsEntered)->trigger();
        responder.messages.clear();
        responder.steps.push_back(Fill(c.texts));
        Action(c.command)->trigger();
        EXPECT_EQ(Mains(), c.mains);
        EXPECT_EQ(StatusBox(Box::ViewMode), c.viewMode);
        EXPECT_EQ(responder.messages, c.messages);
        EXPECT_EQ(MainOf(Grid().Current()), c.mains.first());
    }
}

TEST_F(MainWindowViewTest, FilterDialogRefusesWhatCannotBeAppliedAndResetsAnEmptyView)
{
    Open({ { u"a"_s, u"1"_s, {}, true }, { u"b"_s }, { u"c"_s, u"1"_s, {}, true }, { u"d"_s } });
    FilterSettings nothingShown;
    nothingShown.unfiltered = FilterSettings::Hidden;
    FilterSettings badDate;
    badDate.created = true;
    badDate.createdFrom = u"2/30/2024"_s;
    badDate.createdTo = u"3/1/2024"_s;
    FilterSettings hideMarked;
    hideMarked.marked = true;
    QStringList captions;
    responder.steps = {
        [&captions](QDialog &dialog) {
            auto *treatment = dialog.findChild<QComboBox *>();
            for (const int choice : { 1, 0 }) {
                treatment->setCurrentIndex(choice);
                captions.append(dialog.findChildren<QCheckBox *>().value(0)->text());
            }
            Filter(FilterSettings {})(dialog);
        },
    };
    // Nothing checked and unfiltered records shown: the view stays as it was.
    Action(Command::Filtered)->trigger();
    EXPECT_EQ(captions, (QStringList { u"Show &Marked Records"_s, u"Hide &Marked Records"_s }));
    EXPECT_EQ(StatusBox(Box::Filter), QString());

    responder.steps = { Filter(nothingShown), Filter(badDate), Filter(hideMarked) };
    Action(Command::Filtered)->trigger();
    EXPECT_EQ(responder.messages,
        (QStringList { u"Filter Settings Error: The filter settings you've made will result in "
                       u"an empty recordset. Please check a filter check box or change the "
                       u"status of unfiltered records to \"Shown\""_s,
            u"Notice: You have entered an invalid date for 'Date Created From'. Please check "
            u"and correct it."_s }));
    EXPECT_EQ(Mains(), (QStringList { u"b"_s, u"d"_s }));
    EXPECT_EQ(StatusBox(Box::Filter), u" Filtered"_s);
    EXPECT_EQ(StatusBox(Box::RecordCount), u"2"_s);
    EXPECT_EQ(MainOf(Grid().Current()), u"b"_s);

    // Showing only deleted records, of which there are none, would leave nothing to show.
    FilterSettings onlyDeleted;
    onlyDeleted.unfiltered = FilterSettings::Hidden;
    onlyDeleted.deleted = true;
    responder.messages.clear();
    responder.steps = { Filter(onlyDeleted) };
    ClickStatusBox(Box::Filter);
    EXPECT_EQ(responder.messages,
        QStringList { u"Notice: Your filter settings result in an empty recordset. TAV Index has "
                      u"reset your index to unfiltered."_s });
    EXPECT_EQ(Mains().size(), 4);
    EXPECT_EQ(StatusBox(Box::Filter), QString());
    EXPECT_FALSE(FilterSettings::FromStyle(window->Session().Style()).Active());
}

TEST_F(MainWindowViewTest, GotoRecordMovesTheGridOrSaysWhyNot)
{
    Open({ { u"a"_s }, { u"b"_s }, { u"c"_s }, { u"d"_s }, { u"e"_s } });
    responder.steps = { Fill({ u"4x"_s }) };
    Action(Command::GotoRecord)->trigger();
    EXPECT_EQ(responder.messages, QStringList { u"Notice: 4x is not a valid record number."_s });

    // The record-count box opens it too.
    responder.steps = { Fill({ u"4"_s }) };
    ClickStatusBox(Box::RecordCount);
    EXPECT_EQ(Grid().Current(), u"4"_s);
    EXPECT_EQ(Grid().Top(), u"4"_s);

    Action(Command::Grouped)->trigger();
    ASSERT_EQ(Mains(), QStringList { u"d"_s });
    responder.messages.clear();
    responder.steps = { Fill({ u"2"_s }) };
    Action(Command::GotoRecord)->trigger();
    EXPECT_EQ(responder.messages,
        QStringList { u"Notice: The requested record does not exist in the currently displayed "
                      u"recordset. Please choose As Entered, Sorted, or Page Ordered View and "
                      u"then try again."_s });
    EXPECT_EQ(Grid().Current(), u"4"_s);
}

TEST_F(MainWindowViewTest, ViewModeBoxOpensTheListOfViews)
{
    Open({ { u"b"_s }, { u"a"_s }, { u"b"_s } });
    const auto openList = [this]() -> ViewModeList * {
        ClickStatusBox(Box::ViewMode);
        return qobject_cast<ViewModeList *>(QApplication::activePopupWidget());
    };
    ViewModeList *list = openList();
    ASSERT_NE(list, nullptr);
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items.append(list->item(row)->text());
    EXPECT_EQ(items,
        (QStringList {
            u"As Entered"_s, u"Grouped"_s, u"Page Ordered"_s, u"Sorted"_s, u"Cancel"_s }));
    EXPECT_EQ(list->currentRow(), 0);
    const QRect box = window->StatusBarWidget().BoxGeometry(Box::ViewMode);
    EXPECT_GE(list->width(), box.width());
    EXPECT_EQ(list->geometry().bottom() + 1,
        window->StatusBarWidget().mapToGlobal(QPoint(box.left(), 0)).y());

    const struct
    {
        QList<int> keys; // pressed in the open list
        QString viewMode;
    } cases[] = {
        { { Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return }, u"Sorted"_s },
        { { Qt::Key_Escape }, u"Sorted"_s },
        { { Qt::Key_End, Qt::Key_Return }, u"Sorted"_s }, // Cancel
        { { Qt::Key_Down, Qt::Key_Return }, u"(Sorted)"_s },
        { { Qt::Key_Return }, u"As Entered"_s },
    };
    for (const auto &c : cases) {
        list = openList();
        ASSERT_NE(list, nullptr);
        for (const int key : c.keys)
            QTest::keyClick(list, Qt::Key(key));
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(StatusBox(Box::ViewMode), c.viewMode);
    }
    EXPECT_EQ(responder.messages, QStringList());
}

TEST_F(MainWindowViewTest, CellMenuFollowsItsCommandsAndGroups)
{
    Open({ { u"apple"_s }, { u"banana"_s }, { u"apple pie"_s }, { u"cherry"_s } });
    struct Item
    {
        QString caption;
        bool enabled;
        bool visible;
        bool operator==(const Item &) const = default;
    };
    QList<Item> shown;
    QString choose;
    window->ViewCommands().CellPopup().SetRunner([&](QMenu &menu, const QPoint &) {
        shown.clear();
        QAction *chosen = nullptr;
        for (QAction *action : menu.actions()) {
            shown.append({ action->text(), action->isEnabled(), action->isVisible() });
            if (action->text() == choose)
                chosen = action;
        }
        return chosen;
    });
    const auto showMenu = [this] { window->ViewCommands().ShowCellMenu(QPoint(10, 10)); };

    showMenu();
    QList<Item> expected;
    for (const QString &caption : { u"Cu&t"_s, u"&Copy"_s, u"&Paste"_s, u"&Delete"_s,
             u"D&uplicate"_s, u"Duplicate and &Swap"_s, u"Duplicate Main &Heading and Group"_s,
             u"Duplicate Heading and &Group"_s, u"Swap &Main, Sub1"_s, u"Pr&omote"_s, u"D&emote"_s,
             u"Shift &Left"_s, u"Shift &Right"_s, u"Grou&p"_s })
        expected.append({ caption, true, true });
    EXPECT_EQ(shown, expected);

    // Text selected in the cell being edited groups by that text.
    Grid().NextRow(2);
    Grid().OpenEditBox();
    ASSERT_TRUE(Grid().Editing());
    auto *box = Grid().findChild<TAVTextBox *>();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    choose = u"Group by 'apple'"_s;
    showMenu();
    EXPECT_EQ(shown.last().caption, choose);
    EXPECT_EQ(Mains(), (QStringList { u"apple"_s, u"apple pie"_s }));
    EXPECT_EQ(StatusBox(Box::ViewMode), u"(As Entered)"_s);

    // Grouped, the item shows only while rows are marked, and groups those.
    choose = u"Grou&p"_s;
    showMenu();
    EXPECT_FALSE(shown.last().visible);
    EXPECT_EQ(Mains().size(), 2);
    Action(Command::AsEntered)->trigger();
    Grid().SelectBookmarks({ u"4"_s, u"2"_s });
    Action(Command::Grouped)->trigger();
    Grid().SelectBookmarks({ u"2"_s });
    showMenu();
    EXPECT_TRUE(shown.last().visible);
    EXPECT_EQ(Mains(), QStringList { u"banana"_s });
}

TEST_F(MainWindowViewTest, ResortChangesTheMethodAndKeepsTheView)
{
    Open({ { u"b-c"_s }, { u"bc"_s }, { u"b d"_s } });
    Action(Command::Sorted)->trigger();
    const QStringList wordByWord = Mains();
    responder.steps = { Answer<QtResortDialog>([](QtResortDialog &resort) {
        EXPECT_EQ(resort.windowTitle(), u"Resort Index"_s);
        EXPECT_EQ(resort.Method(), 4) << "the index's method is chosen when it opens";
        resort.SetMethod(3);
    }) };
    // The sort-method box opens the Resort dialog.
    ClickStatusBox(Box::SortMethod);
    EXPECT_EQ(StatusBox(Box::SortMethod), u"Letter by Letter (CMS)"_s);
    EXPECT_EQ(StatusBox(Box::ViewMode), u"Sorted"_s);
    // Letter by letter ignores the space and the hyphen that word by word sorts on.
    EXPECT_NE(Mains(), wordByWord);
    EXPECT_EQ(Mains().size(), 3);
    EXPECT_EQ(responder.messages, QStringList());
}

TEST_F(MainWindowViewTest, BlankRecordsAndVanishedRowsLeaveTheGridOnARow)
{
    // An index opened without records gets one blank record to type into.
    Open({});
    for (const Command command : { Command::Sorted, Command::PageOrdered, Command::AsEntered })
        Action(command)->trigger();
    EXPECT_EQ(responder.messages, QStringList());
    EXPECT_EQ(StatusBox(Box::RecordCount), u"1"_s) << "the last record stays, blank or not";
    // A group on an empty Main heading is no group.
    Action(Command::Grouped)->trigger();
    EXPECT_EQ(responder.messages,
        QStringList { u"Error: TAV Index was unable to create the requested group. The most "
                      u"likely cause is low memory or a corrupt database. Try using the "
                      u"repair function and re-sort your database."_s });
    EXPECT_EQ(StatusBox(Box::ViewMode), u"As Entered"_s);
    EXPECT_EQ(CheckedViews(), QStringList { u"&As Entered"_s });
    EXPECT_FALSE(Grid().Current().isEmpty());
    window->Files().CloseIndex();

    // The blank record the grid stands on is deleted as Sorted puts it first.
    Open({ { {}, {} }, { u"b"_s }, { u"a"_s } });
    ASSERT_EQ(Grid().Current(), u"1"_s);
    Action(Command::Sorted)->trigger();
    EXPECT_EQ(Mains(), (QStringList { u"a"_s, u"b"_s }));
    EXPECT_EQ(MainOf(Grid().Current()), u"a"_s);
    EXPECT_EQ(StatusBox(Box::RecordCount), u"2"_s);
    window->Files().CloseIndex();

    // The row at the top and current is deleted by another command; Refresh moves on.
    Open({ { u"a"_s }, { u"b"_s }, { u"c"_s }, { u"d"_s } });
    Grid().NewCurrentRow(u"2"_s, u"2"_s, Grid().GridCol());
    {
        Sorting sorting;
        IndexData other(sorting);
        other.SetDatabaseName(window->Session().Path());
        ASSERT_TRUE(other.FindRecord(2));
        other.Delete();
    }
    Action(Command::Refresh)->trigger();
    EXPECT_EQ(Grid().Top(), u"3"_s);
    EXPECT_EQ(Grid().Current(), u"3"_s);
    EXPECT_EQ(StatusBox(Box::RecordCount), u"3"_s);
    EXPECT_EQ(responder.messages, QStringList());
}

TEST_F(MainWindowViewTest, FailureIsShownAndTheGridStaysOnTheView)
{
    Open({ { u"a"_s }, { u"b"_s }, { u"c"_s } });
    // Another program holds the file's write lock, so marking the group's records fails.
    sqlite3 *other = nullptr;
    ASSERT_EQ(
        sqlite3_open(QFile::encodeName(window->Session().Path()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Grid().SelectBookmarks({ u"3"_s, u"2"_s });
    Action(Command::Grouped)->trigger();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(responder.messages.size(), 1);
    EXPECT_TRUE(responder.messages.first().startsWith(u"Error: "_s))
        << responder.messages.first().toStdString();
    EXPECT_EQ(Mains(), (QStringList { u"a"_s, u"b"_s, u"c"_s }));
    EXPECT_EQ(MainOf(Grid().Current()), u"a"_s);
    EXPECT_TRUE(Grid().Selection().IsEmpty());
    EXPECT_EQ(CheckedViews(), QStringList { u"&As Entered"_s });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor is gone";

    Grid().SelectBookmarks({ u"3"_s, u"2"_s });
    Action(Command::Grouped)->trigger();
    EXPECT_EQ(Mains(), (QStringList { u"b"_s, u"c"_s }));
}

} // namespace

} // namespace tav::test
