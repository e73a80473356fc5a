// The Edit menu's Undo and Redo in the main window: a committed cell edit and an added
// record are steps, the items name the step they would take and are enabled only when there
// is one, and after a step the grid shows the records as they now are.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GridPane.h"

#include <QAction>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

class MainWindowUndoTest : public MainWindowFixture
{
protected:
    static QString Caption(const QAction *action) { return action->text().remove(u'&'); }

    TAVGrid &Grid() { return window->Grid()->Grid(); }

    // Main of a record as stored, read beside the window's own cursors.
    QString MainOf(qint32 record)
    {
        IndexData reader(sorting);
        reader.SetDatabaseName(window->Session().Path());
        return reader.FindRecord(record) ? reader.Main() : u"(gone)"_s;
    }
    int RecordCount()
    {
        IndexData reader(sorting);
        reader.SetDatabaseName(window->Session().Path());
        return reader.RecordCount();
    }

    Sorting sorting;
};

TEST_F(MainWindowUndoTest, CellEditsAndAddedRecordsAreStepsWalkedWithNamedCaptions)
{
    const QString path = MakeIndex(u"undo.tvx"_s, { QString(), u"beta"_s });
    Start({ path });
    responder.messages.clear();
    QAction *undo = Action(Command::Undo);
    QAction *redo = Action(Command::Redo);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(Caption(undo), u"Undo"_s);

    // A committed cell edit.
    TypeInGrid(u"gamma"_s);
    PressInGrid(Qt::Key_Down);
    ASSERT_EQ(MainOf(1), u"gamma"_s);
    ASSERT_TRUE(undo->isEnabled());
    EXPECT_EQ(Caption(undo), u"Undo Edit Main"_s);

    undo->trigger();
    EXPECT_EQ(MainOf(1), QString());
    EXPECT_EQ(Grid().Current(), u"1"_s);
    EXPECT_EQ(Grid().Buffer().BufferedData(IndexData::ColMain + 1), QString());
    EXPECT_FALSE(undo->isEnabled());
    ASSERT_TRUE(redo->isEnabled());
    EXPECT_EQ(Caption(redo), u"Redo Edit Main"_s);

    redo->trigger();
    EXPECT_EQ(MainOf(1), u"gamma"_s);
    EXPECT_EQ(Grid().Buffer().BufferedData(IndexData::ColMain + 1), u"gamma"_s);
    EXPECT_EQ(Caption(undo), u"Undo Edit Main"_s);
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(Caption(redo), u"Redo"_s);

    // A record typed into the new row is stored with its text as the row is left: one step.
    Grid().LastRow();
    PressInGrid(Qt::Key_Down);
    TypeInGrid(u"delta"_s);
    PressInGrid(Qt::Key_Up);
    ASSERT_EQ(RecordCount(), 3);
    EXPECT_EQ(Caption(undo), u"Undo Add record"_s);
    undo->trigger();
    EXPECT_EQ(RecordCount(), 2);
    EXPECT_EQ(Caption(undo), u"Undo Edit Main"_s);
    EXPECT_EQ(Caption(redo), u"Redo Add record"_s);
    redo->trigger();
    EXPECT_EQ(RecordCount(), 3);
    EXPECT_EQ(MainOf(3), u"delta"_s);
    EXPECT_EQ(Grid().Current(), u"3"_s);
    EXPECT_TRUE(responder.messages.isEmpty()) << responder.messages.join(u'\n').toStdString();
}

// Revert replaces every record from the snapshot while the index stays open, as one step.
TEST_F(MainWindowUndoTest, RevertIsOneStepThatBringsTheRecordsBack)
{
    const QString path = MakeIndex(u"revert.tvx"_s, { u"alpha"_s, u"beta"_s });
    Start({ path });
    Action(Command::Snapshot)->trigger();
    TypeInGrid(u"changed"_s);
    PressInGrid(Qt::Key_Down);
    ASSERT_EQ(MainOf(1), u"changed"_s);

    responder.answer = QMessageBox::Yes;
    Action(Command::Revert)->trigger();
    Settle();
    EXPECT_EQ(window->Session().Path(), path);
    EXPECT_EQ(RecordCount(), 2);
    EXPECT_EQ(Caption(Action(Command::Undo)), u"Undo Revert 4 records"_s);
    ASSERT_NE(MainOf(3), u"(gone)"_s);
    EXPECT_EQ(MainOf(3), u"alpha"_s);

    Action(Command::Undo)->trigger();
    EXPECT_EQ(MainOf(1), u"changed"_s);
    EXPECT_EQ(RecordCount(), 2);
    Action(Command::Redo)->trigger();
    EXPECT_EQ(MainOf(3), u"alpha"_s);
}

} // namespace

} // namespace tav::test
