// Tools > Spell Check and Tools > Add-ins in the main window: a correction made in the Spell
// Check window is stored as one undo step, and a registered add-in is offered in the menu and
// drives the window through its interface file.

#include "MainWindowFixture.h"

#include "commands/spelling/DictionaryFinder.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/AddinCommands.h"
#include "ui/window/GridPane.h"
#include "ui/window/MainActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

class MainWindowSpellingTest : public MainWindowFixture
{
protected:
    // Reads the record back through a separate IndexData on the session's file, so it shows what
    // was stored, and gives "(gone)" when the record is not found.
    QString MainOf(qint32 record)
    {
        IndexData reader(sorting);
        reader.SetDatabaseName(window->Session().Path());
        return reader.FindRecord(record) ? reader.Main() : u"(gone)"_s;
    }

    void AppendToSettings(const QByteArray &lines)
    {
        // Appends raw lines to the settings file; the add-in test writes them before Start so the
        // window reads them.
        QFile file(folders.SettingsFilePath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(lines);
    }

    // Sort rules that IndexData needs at construction.
    Sorting sorting;
};

TEST_F(MainWindowSpellingTest, ACorrectionIsStoredAsOneUndoStep)
{
    // The test is skipped, not failed, when no en_US dictionary can be found.
    if (DictionaryFinder::Find(u"en_US"_s, DictionaryFinder::Folders(QString())).isEmpty())
        GTEST_SKIP() << "the English dictionary is not installed (apt-get install hunspell-en-us)";
    const QString path
        = MakeRecords(u"spell.tvx"_s, { { u"/i1Recieve/i0"_s, u"12"_s }, { u"roses"_s, u"3"_s } });
    Start({ path });
    ASSERT_TRUE(Action(Command::SpellCheck)->isEnabled());
    QString caption;
    // Handles the Spell Check window: records its caption, types the replacement and presses
    // Change.
    responder.steps.push_back([&caption](QDialog &dialog) {
        caption = dialog.windowTitle();
        dialog.findChild<QLineEdit *>()->setText(u"Receive"_s);
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == u"&Change"_s)
                button->click();
        }
    });
    Action(Command::SpellCheck)->trigger();
    Settle();
    // The caption starts with the page of the record being checked, 12.
    EXPECT_EQ(caption, u"12 - Spell Check"_s);
    EXPECT_TRUE(responder.messages.contains(u"Spell Check: The spelling check is complete."_s))
        << responder.messages.join(u'\n').toStdString();
    // Only the misspelled word changes; the rest of the stored heading is kept.
    EXPECT_EQ(MainOf(1), u"/i1Receive/i0"_s);
    QAction *undo = Action(Command::Undo);
    // The correction is one undo step, and undoing it puts the old spelling back in the file.
    EXPECT_EQ(undo->text().remove(u'&'), u"Undo Spell Check 1 record"_s);
    undo->trigger();
    EXPECT_EQ(MainOf(1), u"/i1Recieve/i0"_s);
}

TEST_F(MainWindowSpellingTest, WithTheSettingOnUnknownWordsAreUnderlinedAsTheyAreTyped)
{
    if (DictionaryFinder::Find(u"en_US"_s, DictionaryFinder::Folders(QString())).isEmpty())
        GTEST_SKIP() << "the English dictionary is not installed (apt-get install hunspell-en-us)";
    // Set before start so the edit box checks words as they are typed.
    ChangeSettings([](ProgramSettings &settings) { settings.SpellAsYouType = true; });
    Start({ MakeIndex(u"typing.tvx"_s, { QString() }) });
    TypeInGrid(u"the teh cat"_s);
    const QTextBlock block = window->Grid()->EditBox().document()->firstBlock();
    ASSERT_EQ(block.text(), u"the teh cat"_s);
    const QList<QTextLayout::FormatRange> underlined = block.layout()->formats();
    ASSERT_EQ(underlined.size(), 1);
    // Only "teh" is marked: it starts at offset 4 of "the teh cat" and is 3 characters long.
    EXPECT_EQ(underlined.first().start, 4);
    EXPECT_EQ(underlined.first().length, 3);
    EXPECT_EQ(underlined.first().format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
}

TEST_F(MainWindowSpellingTest, ARegisteredAddinIsOfferedAndDrivesTheWindow)
{
    const QString script = dir.filePath(u"addin.py"_s);
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script writes two command lines to the file named by its first argument.
    file.write("#!/usr/bin/env python3\nimport sys\n"
               "open(sys.argv[1], 'w').write('CMD:View Sorted\\r\\nCMD:Complete\\r\\n')\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Registers one add-in named Demo with the script as its program and Sort It as its first menu
    // item.
    AppendToSettings("[Add-ins]\r\n1=Demo\r\n[Add-ins\\Demo]\r\nexe path=" + script.toUtf8()
        + "\r\nmenu0=Sort It\r\n");
    const QString path = MakeIndex(u"addin.tvx"_s, { u"beta"_s, u"alpha"_s });
    Start({ path });

    QAction *item = nullptr;
    // Takes the first item of the visible Add-ins menu.
    for (QMenu *menu : window->menuBar()->findChildren<QMenu *>()) {
        if (menu->title() == u"Add-ins"_s && menu->menuAction()->isVisible())
            item = menu->actions().value(0);
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), u"Sort It"_s);
    item->trigger();
    QElapsedTimer clock;
    clock.start();
    // The script runs as its own process, so events are processed every 20 ms until the channel
    // closes or 15 seconds pass.
    while (window->Addins().Channel().Active() && clock.elapsed() < 15000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    EXPECT_FALSE(window->Addins().Channel().Active());
    // The view ends up sorted, as the script's View Sorted line asked.
    EXPECT_EQ(window->Session().ViewIndex().SortMode(), IndexData::Sorted);
}

} // namespace

} // namespace tav::test
