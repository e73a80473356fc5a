// The Tools menu's record utilities in the main window: their dialogs, the selection they
// need, and one Undo step for each.

#include "MainWindowFixture.h"

#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "ui/dialogs/utilities/AffixDialog.h"
#include "ui/dialogs/utilities/LocatorLabelsDialog.h"
#include "ui/dialogs/utilities/RenumberPagesDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

// Adds a reader that joins each record's Main and Page with " | ", so a whole record compares as
// one string.
class MainWindowUtilitiesTest : public MainWindowFixture
{
protected:
    // Main and Page of every record as stored, in record order.
    QStringList Stored()
    {
        return StoredRecords(
            [](IndexData &reader) { return reader.Main() + u" | "_s + reader.Page(); });
    }
};

TEST_F(MainWindowUtilitiesTest, AddSuffixNeedsASelectionAndIsOneUndoStep)
{
    Start({ MakeIndex(u"suffix.tvx"_s, { u"alpha"_s, u"beta"_s }) });
    // Clears what opening the index reported, so only this command's notice is compared.
    responder.messages.clear();
    QAction *suffix = Action(Command::AddSuffix);
    // The command stays enabled without a selection; it checks for marked records when run and
    // reports a notice instead.
    ASSERT_TRUE(suffix->isEnabled());
    suffix->trigger();
    EXPECT_EQ(responder.messages,
        QStringList { u"Notice: You must select one or more records to use this function."_s });

    Action(Command::SelectAll)->trigger();
    QString caption;
    // The step runs when the utility's dialog opens; the caption stays empty if no dialog appears.
    responder.steps.push_back([&caption](QDialog &dialog) {
        auto &affix = static_cast<AffixDialog &>(dialog);
        caption = dialog.windowTitle();
        EXPECT_EQ(affix.FieldBox()->currentText(), u"Main"_s);
        affix.TextBox()->setText(u", the"_s);
        affix.OkButton()->click();
    });
    suffix->trigger();
    EXPECT_EQ(caption, u"Add Suffix"_s);
    // Select All marked both records, so each Main gets the suffix and Page stays 1.
    EXPECT_EQ(Stored(), (QStringList { u"alpha, the | 1"_s, u"beta, the | 1"_s }));
    QAction *undo = Action(Command::Undo);
    // One Undo step names the utility and the number of records it changed.
    EXPECT_EQ(undo->text().remove(u'&'), u"Undo Add Suffix 2 records"_s);
    undo->trigger();
    EXPECT_EQ(Stored(), (QStringList { u"alpha | 1"_s, u"beta | 1"_s }));
}

TEST_F(MainWindowUtilitiesTest, RenumberPagesStaysOpenForSettingsBelowPageOne)
{
    Start({ MakeIndex(u"renumber.tvx"_s, { u"alpha"_s }) });
    responder.messages.clear();
    responder.answer = QMessageBox::Yes;
    // Records whether the dialog is still visible after OK is pressed with settings that could
    // give pages below 1.
    bool reopened = false;
    responder.steps.push_back([&reopened](QDialog &dialog) {
        auto &renumber = static_cast<RenumberPagesDialog &>(dialog);
        renumber.DecrementButton()->setChecked(true);
        EXPECT_EQ(renumber.ByLabel()->text(), u"Decrement by:"_s);
        renumber.OkButton()->click();
        reopened = dialog.isVisible();
        // Closes the dialog that stayed open, so the trigger can return.
        dialog.reject();
    });
    Action(Command::RenumberPages)->trigger();
    EXPECT_TRUE(reopened);
    // Only the second message is checked; the first is whatever the command reported before it.
    ASSERT_EQ(responder.messages.size(), 2);
    EXPECT_EQ(responder.messages[1],
        u"Notice: Your settings will result in the possibility of page numbers less than 1. You "
        "must change your settings."_s);
}

TEST_F(MainWindowUtilitiesTest, LabelsCanBeTypedOnlyWhileAdding)
{
    Start({ MakeIndex(u"labels.tvx"_s, { u"alpha"_s }) });
    // Starts true, so the test also fails if the dialog never opens and the step never runs.
    bool enabledForRemove = true;
    responder.steps.push_back([&enabledForRemove](QDialog &dialog) {
        auto &labels = static_cast<LocatorLabelsDialog &>(dialog);
        EXPECT_TRUE(labels.LabelBox()->isEnabled());
        labels.RemoveButton()->setChecked(true);
        enabledForRemove = labels.LabelBox()->isEnabled();
        dialog.reject();
    });
    Action(Command::VolumeChapterLabels)->trigger();
    EXPECT_FALSE(enabledForRemove);
}

TEST_F(MainWindowUtilitiesTest, TheOldFormattingConversionIsPresentButHidden)
{
    Start();
    EXPECT_FALSE(Action(Command::ConvertVersion5Formatting)->isVisible());
}

} // namespace
} // namespace tav::test
