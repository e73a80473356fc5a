// The Format menu and the Character Map in the main window: a format goes on the open edit
// box's selection, on the whole current cell (stored with its row), or on a field of the
// selected records as one step Undo takes back.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "ui/dialogs/CharacterMapDialog.h"
#include "ui/dialogs/FieldPickerDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

// Ends the dialog as Enter would, through its default button. `accept` is used only when no button
// is the default.
void ClickDefault(QDialog &dialog)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->isDefault()) {
            button->click();
            return;
        }
    }
    dialog.accept();
}

class MainWindowFormatTest : public MainWindowFixture
{
protected:
    void Open(const QStringList &mains)
    {
        Start({ MakeIndex(u"format.tvx"_s, mains) });
        responder.messages.clear();
    }

    TAVGrid &Grid() { return window->Grid()->Grid(); }
    TAVTextBox &Box() { return window->Grid()->EditBox(); }

    // The Main heading of every record as stored, in record order.
    QStringList Stored()
    {
        return StoredRecords([](IndexData &reader) { return reader.Main(); });
    }

    // The current row's Main cell as the grid holds it.
    QString MainCell() const { return window->Grid()->Grid().Buffer().BufferedData(2); }
};

TEST_F(MainWindowFormatTest, TheCurrentCellIsToggledWholeAndStoredWithItsRow)
{
    Open({ u"cats"_s, u"dogs"_s });
    ASSERT_TRUE(Action(Command::Bold)->isEnabled());
    Action(Command::Bold)->trigger();
    EXPECT_EQ(MainCell(), u"/b1cats/b0"_s);
    EXPECT_TRUE(Grid().RowModified());
    Action(Command::Uppercase)->trigger();
    EXPECT_EQ(MainCell(), u"/b1CATS/b0"_s);
    Grid().CommitAll(false);
    EXPECT_EQ(Stored(), (QStringList { u"/b1CATS/b0"_s, u"dogs"_s }));

    // Bold on a cell already bold takes the codes off again; Plain then clears any left.
    Action(Command::Bold)->trigger();
    Action(Command::Plain)->trigger();
    EXPECT_EQ(MainCell(), u"CATS"_s);
    EXPECT_TRUE(responder.messages.isEmpty());
}

TEST_F(MainWindowFormatTest, TheOpenEditBoxFormatsItsSelection)
{
    Open({ u"straße"_s });
    Grid().OpenEditBox();
    ASSERT_TRUE(Grid().Editing());
    Box().SetSelStart(0);
    Box().SetSelLength(3);
    Action(Command::Italic)->trigger();
    EXPECT_EQ(Box().TextTAV(), u"/i1str/i0aße"_s);
    Box().selectAll();
    Action(Command::Uppercase)->trigger();
    // "ß" becomes "SS", so the text grows from 6 to 7 characters. The selection grows with it, as
    // `SelLength` 7 shows.
    EXPECT_EQ(Box().TextTAV(), u"/i1STR/i0ASSE"_s);
    EXPECT_EQ(Box().SelLength(), 7);
    Action(Command::Plain)->trigger();
    EXPECT_EQ(Box().TextTAV(), u"STRASSE"_s);
}

TEST_F(MainWindowFormatTest, ASelectionAsksForTheFieldAndIsOneUndoStep)
{
    Open({ u"cats"_s, u"/b1dogs/b0"_s, u"eels"_s });
    Action(Command::SelectAll)->trigger();
    QStringList offered;
    responder.steps.push_back([&offered](QDialog &dialog) {
        auto &picker = static_cast<FieldPickerDialog &>(dialog);
        for (int i = 0; i < picker.FieldBox()->count(); ++i)
            offered.append(picker.FieldBox()->itemText(i));
        ClickDefault(dialog);
    });
    Action(Command::Bold)->trigger();
    EXPECT_EQ(offered, (QStringList { u"Main"_s, u"Sub1"_s, u"Sub2"_s, u"Sub3"_s }));
    // The bold state flips per record: the two plain headings gain the codes, and the bold "dogs"
    // loses them.
    EXPECT_EQ(Stored(), (QStringList { u"/b1cats/b0"_s, u"dogs"_s, u"/b1eels/b0"_s }));
    QAction *undo = Action(Command::Undo);
    EXPECT_EQ(undo->text().remove(u'&'), u"Undo Bold 3 records"_s);
    undo->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"cats"_s, u"/b1dogs/b0"_s, u"eels"_s }));

    // Cancelling the picker changes nothing.
    Action(Command::SelectAll)->trigger();
    Action(Command::TitleCase)->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"cats"_s, u"/b1dogs/b0"_s, u"eels"_s }));
}

TEST_F(MainWindowFormatTest, TheCharacterMapInsertsTheChosenCharacterIntoTheCell)
{
    // The map inserts into the cell's edit box, opening it, so "gro" becomes "groß".
    Open({ u"gro"_s });
    QString described;
    responder.steps.push_back([&described](QDialog &dialog) {
        auto &map = static_cast<CharacterMapDialog &>(dialog);
        map.BlockBox()->setCurrentText(u"Latin 1 Supplement"_s);
        const QList<QListWidgetItem *> sharpS
            = map.Characters()->findItems(u"ß"_s, Qt::MatchExactly);
        ASSERT_EQ(sharpS.size(), 1);
        map.Characters()->setCurrentItem(sharpS.first());
        described = map.Description()->text();
        ClickDefault(dialog);
    });
    Action(Command::CharacterMap)->trigger();
    EXPECT_EQ(described, u"U+00DF LATIN SMALL LETTER SHARP S"_s);
    ASSERT_TRUE(Grid().Editing());
    EXPECT_EQ(Box().TextTAV(), u"groß"_s);

    // Closed without a choice, the map leaves the cell alone.
    responder.steps.push_back([](QDialog &dialog) { dialog.reject(); });
    Action(Command::CharacterMap)->trigger();
    EXPECT_EQ(Box().TextTAV(), u"groß"_s);
}

} // namespace
} // namespace tav::test
