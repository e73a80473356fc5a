// The Edit menu's record commands in the main window: they work on the grid's selection,
// ask for the field where the command needs one, and are each one step Undo takes back.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "ui/dialogs/FieldPickerDialog.h"
#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

class MainWindowRecordEditTest : public MainWindowFixture
{
protected:
    TAVGrid &Grid() { return window->Grid()->Grid(); }

    // Main | Sub1 and the marked flag of every record as stored, in record order.
    QStringList Stored()
    {
        return StoredRecords([](IndexData &reader) {
            return reader.Main() + u" | "_s + reader.Sub1() + (reader.Marked() ? u" M"_s : u""_s);
        });
    }
};

TEST_F(MainWindowRecordEditTest, MarkActsOnTheSelectionAndUndoTakesItBack)
{
    Start({ MakeIndex(u"mark.tvx"_s, { u"alpha"_s, u"beta"_s }) });
    responder.messages.clear();
    QAction *mark = Action(Command::Mark);
    ASSERT_TRUE(mark->isEnabled());
    mark->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"alpha | "_s, u"beta | "_s })) << "no selection: a beep";

    Action(Command::SelectAll)->trigger();
    mark->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"alpha |  M"_s, u"beta |  M"_s }));
    QAction *undo = Action(Command::Undo);
    EXPECT_EQ(undo->text().remove(u'&'), u"Undo Mark 2 records"_s);
    undo->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"alpha | "_s, u"beta | "_s }));
    EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(MainWindowRecordEditTest, DemoteOfASelectionAsksForTheFieldAndItsSeparator)
{
    Start({ MakeIndex(u"demote.tvx"_s, { u"cats, wild"_s, u"dogs; tame"_s }) });
    responder.messages.clear();
    Action(Command::SelectAll)->trigger();

    // A name not in the list keeps the dialog open with a notice; the second try picks Main.
    QString caption;
    responder.steps.push_back([&caption](QDialog &dialog) {
        auto &picker = static_cast<FieldPickerDialog &>(dialog);
        caption = dialog.windowTitle();
        EXPECT_EQ(picker.FieldBox()->currentText(), u"Main"_s);
        EXPECT_EQ(picker.WithBox()->text(), u", "_s);
        picker.FieldBox()->setEditText(u"Sub9"_s);
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->isDefault())
                button->click();
        }
        picker.FieldBox()->setEditText(u"main"_s);
        picker.WithBox()->setText(u"; "_s);
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->isDefault())
                button->click();
        }
    });
    Action(Command::Demote)->trigger();
    EXPECT_EQ(caption, u"Select Field"_s);
    EXPECT_EQ(
        responder.messages, QStringList { u"Notice: You must choose from the supplied list."_s });
    EXPECT_EQ(Stored(), (QStringList { u" | cats, wild"_s, u"dogs | tame"_s }));

    Action(Command::Undo)->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"cats, wild | "_s, u"dogs; tame | "_s }));

    // Cancelling the picker changes nothing.
    Action(Command::SelectAll)->trigger();
    Action(Command::Demote)->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"cats, wild | "_s, u"dogs; tame | "_s }));
}

TEST_F(MainWindowRecordEditTest, CellTextIsCutAndPastedThroughTheClipboard)
{
    Start({ MakeIndex(u"cells.tvx"_s, { u"alpha"_s, u"beta"_s }) });
    responder.messages.clear();
    ASSERT_EQ(Grid().Current(), u"1"_s);
    ASSERT_EQ(Grid().FieldNo(), DataEntryColumns::Main);

    // Cut empties the cell; the row is stored when it is left, one step of Undo.
    Action(Command::Cut)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"alpha"_s);
    PressInGrid(Qt::Key_Down);
    EXPECT_EQ(Stored(), (QStringList { u" | "_s, u"beta | "_s }));
    Action(Command::Undo)->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"alpha | "_s, u"beta | "_s }));

    // Text from another program replaces the cell as one line.
    ASSERT_TRUE(Grid().NewCurrentRow(u"2"_s, Grid().Top(), Grid().GridCol()));
    QApplication::clipboard()->setText(u"one\ttwo\r\nthree"_s);
    Action(Command::Paste)->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"alpha | "_s, u"one two three | "_s }));

    // In an open edit box Copy takes the selection.
    PressInGrid(Qt::Key_F2);
    ASSERT_TRUE(Grid().Editing());
    auto *box = Grid().findChild<TAVTextBox *>();
    box->selectAll();
    Action(Command::Copy)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), u"one two three"_s);
    EXPECT_TRUE(responder.messages.isEmpty());

    // Append New leaves the row for a new one below the last record.
    Action(Command::AppendNew)->trigger();
    EXPECT_TRUE(Grid().Appending());
    EXPECT_EQ(Stored(), (QStringList { u"alpha | "_s, u"one two three | "_s }));
}

} // namespace
} // namespace tav::test
