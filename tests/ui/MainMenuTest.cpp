// The menu bar as the user sees it: every menu with its captions in order, and the shortcut
// of every command that has one, including those that depend on the program options.

#include "MainWindowFixture.h"

#include "ui/window/CommandTable.h"
#include "ui/window/MainActions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tav::test {

namespace {

using namespace Qt::Literals::StringLiterals;

// The captions of a menu's visible entries, separators left out; a submenu is its caption
// followed by its entries in brackets.
QStringList Captions(const QMenu &menu)
{
    // Captions keep their mnemonic ampersands. Hidden entries are skipped, so an option-dependent
    // command is absent until its option shows it. The recursion renders a submenu as, for
    // example, "Subheading &Levels [&0 | &1 | &2 | &3]".
    QStringList captions;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        if (QMenu *submenu = action->menu())
            captions.append(action->text() + u" ["_s + Captions(*submenu).join(u" | "_s) + u']');
        else
            captions.append(action->text());
    }
    return captions;
}

QMenu *TopMenu(MainWindow &window, const QString &caption)
{
    // Returns the menu of the first menu-bar entry whose caption matches exactly. The result is
    // nullptr when no entry matches, or when the matching action has no menu.
    for (QAction *action : window.menuBar()->actions()) {
        if (action->text() == caption)
            return action->menu();
    }
    return nullptr;
}

class MainMenuTest : public MainWindowFixture
{
};

TEST_F(MainMenuTest, MenuBarHoldsEveryMenuWithItsCaptionsInOrder)
{
    Start();
    // Each pair holds a menu-bar caption and that menu's visible entries, both in the order
    // expected.
    const QList<QPair<QString, QStringList>> menus {
        { u"&File"_s,
            { u"&New..."_s, u"&Open..."_s, u"&Close"_s, u"Sa&ve"_s, u"Save &As..."_s,
                u"&Backup..."_s, u"&Compact"_s, u"&Import..."_s, u"&Export..."_s, u"&Print draft"_s,
                u"Print Set&up"_s, u"&Snapshot"_s, u"Re&vert"_s,
                u"&File Management [&Delete... | &Merge... | &Rename... | R&epair... | "
                u"Res&tore...]"_s,
                u"E&xit"_s } },
        { u"&Edit"_s,
            { u"&Undo"_s, u"&Redo"_s, u"Cu&t"_s, u"&Copy"_s, u"Co&llect Pages"_s, u"&Paste"_s,
                u"Paste as &Records"_s, u"Paste Pa&ges"_s, u"&Delete"_s, u"Undelete"_s,
                u"Select Entr&y"_s, u"Select &Heading"_s, u"&Select Record"_s, u"Select &All"_s,
                u"Mark"_s, u"Unmark"_s, u"Append &New"_s, u"D&uplicate"_s, u"Duplicate Entr&y"_s,
                u"Duplicate && Swa&p"_s, u"Duplicate, S&wap and Combine"_s, u"Duplicate Heading"_s,
                u"Swap &Main, Sub1"_s, u"Com&bine"_s, u"Pr&omote"_s, u"D&emote"_s, u"Shift &Left"_s,
                u"Shift &Right"_s, u"Sh&ift Left to Main"_s } },
        { u"&Search"_s,
            { u"&Find/Replace..."_s, u"Find Ne&xt"_s, u"Find &All Pages For Entry"_s,
                u"&Go to Entry..."_s, u"Go to &Locator..."_s, u"Goto &Record"_s, u"&Browse"_s,
                u"&Return To Last"_s, u"Group &by Locator"_s, u"Group by &Text"_s,
                u"Group by &Volume/Chapter"_s } },
        { u"Fo&rmat"_s,
            { u"&Bold"_s, u"&Italic"_s, u"&Underline"_s, u"&Superscript"_s, u"S&ubscript"_s,
                u"Small &Caps"_s, u"Alternative font &1"_s, u"Alternative font &2"_s, u"&Plain"_s,
                u"I&gnore text"_s, u"&Hide text"_s, u"&Lowercase"_s, u"&Uppercase"_s,
                u"Cha&nge case"_s, u"&Title case"_s, u"&First letter to lower"_s,
                u"Fi&rst letter to upper"_s } },
        { u"&Index"_s,
            { u"&Resort..."_s, u"Subheading &Levels [&0 | &1 | &2 | &3]"_s, u"&Generate"_s,
                u"Edit/&Print"_s } },
        { u"&Options"_s,
            { u"&Data Entry Options..."_s, u"&Index Options..."_s, u"&Program Options..."_s,
                u"Im&port Index Options..."_s, u"&Export Index Options..."_s,
                u"Page &Setup..."_s } },
        // Process Maiden Name Entries shows only with its option, the v5 conversion never,
        // the add-ins only once registered.
        { u"&Tools"_s,
            { u"&Add Prefix..."_s, u"Add &Suffix..."_s, u"C&haracter Map"_s,
                u"Convert Cross-re&ference"_s, u"&Error Scan..."_s,
                u"&Merge Orphan Subheadings..."_s, u"&Proofing Report..."_s,
                u"Remove &Deleted Records"_s, u"Remove D&uplicate Records"_s, u"&Spell Check"_s,
                u"S&tatistics..."_s, u"Add/Remove &Volume/Chapter Labels..."_s,
                u"&Change Page Number..."_s, u"Re&number Pages..."_s, u"&Repaginate..."_s,
                u"&Tip of the Day"_s } },
        { u"&View"_s,
            { u"A&cronyms"_s, u"&Macros"_s, u"Sortbar"_s, u"&Toolbar"_s, u"&Equal Column Widths"_s,
                u"Record Numbers"_s, u"Creator"_s, u"Editor"_s, u"Date Created"_s, u"Date Edited"_s,
                u"&As Entered"_s, u"&Grouped"_s, u"&Page Ordered"_s, u"So&rted"_s, u"&Filtered"_s,
                u"Re&fresh"_s } },
        { u"Gro&ups"_s,
            { u"&Define..."_s, u"&1 Undefined 1"_s, u"&2 Undefined 2"_s, u"&3 Undefined 3"_s,
                u"&4 Undefined 4"_s, u"&5 Undefined 5"_s, u"&6 Undefined 6"_s, u"&7 Undefined 7"_s,
                u"&8 Undefined 8"_s, u"&9 Undefined 9"_s } },
        { u"&Help"_s,
            { u"&Contents"_s, u"Search For Help On"_s, u"&Keyboard Shortcuts"_s, u"&About"_s } },
    };
    // The bar's captions are compared first, so a missing, extra or misordered menu fails as a
    // whole before any single menu is checked.
    QStringList bar;
    for (QAction *action : window->menuBar()->actions())
        bar.append(action->text());
    QStringList expectedBar;
    for (const auto &menu : menus)
        expectedBar.append(menu.first);
    EXPECT_EQ(bar, expectedBar);
    for (const auto &[caption, entries] : menus) {
        const QMenu *menu = TopMenu(*window, caption);
        // ASSERT ends the test at the first missing menu, since Captions takes the menu by
        // reference.
        ASSERT_NE(menu, nullptr) << caption.toStdString();
        EXPECT_EQ(Captions(*menu), entries) << caption.toStdString();
    }
}

TEST_F(MainMenuTest, MaidenNameCommandShowsWithItsOption)
{
    // The setting is changed before Start so the window is built with the option on, and the
    // command is then visible.
    ChangeSettings([](ProgramSettings &settings) { settings.MaidenNames = true; });
    Start();
    EXPECT_TRUE(
        Captions(*TopMenu(*window, u"&Tools"_s)).contains(u"Process Ma&iden Name Entries"_s));
}

TEST_F(MainMenuTest, EveryShortcutIsTheOneGiven)
{
    Start();
    // Each key string is read as portable text, so the comparison does not depend on the
    // platform's native key names.
    const QList<QPair<Command, QString>> shortcuts { { Command::Open, u"Ctrl+O"_s },
        { Command::Close, u"Ctrl+F4"_s }, { Command::Snapshot, u"Ctrl+Y"_s },
        { Command::Exit, u"Alt+F4"_s }, { Command::Undo, u"Ctrl+Z"_s },
        { Command::Redo, u"Ctrl+Shift+Z"_s }, { Command::Cut, u"Ctrl+X"_s },
        { Command::Copy, u"Ctrl+C"_s }, { Command::Paste, u"Ctrl+V"_s },
        { Command::PasteAsRecords, u"Ctrl+Shift+V"_s }, { Command::Delete, u"Del"_s },
        { Command::Undelete, u"Alt+Del"_s }, { Command::SelectEntry, u"Ctrl+Space"_s },
        { Command::SelectHeading, u"Ctrl+H"_s }, { Command::SelectRecord, u"Ctrl+S"_s },
        // Not the industry-standard Select All, the default: the two keys trade places.
        { Command::SelectAll, u"Ctrl+Ins"_s }, { Command::AppendNew, u"Ctrl+A"_s },
        { Command::Mark, u"Ctrl+M"_s }, { Command::Unmark, u"Ctrl+Alt+M"_s },
        { Command::Duplicate, u"Ctrl+D"_s }, { Command::DuplicateSwap, u"Ctrl+P"_s },
        { Command::DuplicateHeading, u"Ctrl+F8"_s }, { Command::SwapMainSub1, u"Ctrl+F1"_s },
        { Command::Promote, u"Ctrl+F5"_s }, { Command::Demote, u"Ctrl+F6"_s },
        { Command::ShiftLeft, u"Ctrl+Alt+F5"_s }, { Command::ShiftRight, u"Ctrl+Alt+F6"_s },
        { Command::DuplicateSwapCombine, u"Ctrl+F9"_s }, { Command::Combine, u"Ctrl+F7"_s },
        { Command::ShiftLeftToMain, u"Ctrl+Alt+S"_s }, { Command::CollectPages, u"Ctrl+Alt+C"_s },
        { Command::PastePages, u"Ctrl+Alt+V"_s }, { Command::DuplicateEntry, u"Ctrl+Q"_s },
        { Command::FindReplace, u"Ctrl+F"_s }, { Command::FindNext, u"Ctrl+N"_s },
        { Command::GotoEntry, u"Ctrl+G"_s }, { Command::GotoRecord, u"Ctrl+Alt+R"_s },
        { Command::GotoLocator, u"Ctrl+Alt+L"_s }, { Command::FindAllPages, u"Ctrl+Alt+A"_s },
        { Command::Browse, u"Ctrl+Alt+B"_s }, { Command::ReturnToLast, u"Shift+F4"_s },
        { Command::GroupByVolume, u"Ctrl+Alt+H"_s }, { Command::GroupByLocator, u"Ctrl+Alt+O"_s },
        { Command::GroupByText, u"Ctrl+Alt+G"_s }, { Command::Bold, u"Ctrl+B"_s },
        { Command::Italic, u"Ctrl+I"_s }, { Command::Underline, u"Ctrl+U"_s },
        { Command::AltFont1, u"Alt+F1"_s }, { Command::AltFont2, u"Alt+F2"_s },
        { Command::Plain, u"Alt+F10"_s }, { Command::IgnoreText, u"Ctrl+K"_s },
        { Command::HideText, u"Ctrl+T"_s }, { Command::Lowercase, u"Ctrl+L"_s },
        { Command::Uppercase, u"Ctrl+E"_s }, { Command::FirstLetterLower, u"Ctrl+W"_s },
        { Command::FirstLetterUpper, u"Ctrl+R"_s }, { Command::Superscript, u"Ctrl++"_s },
        { Command::Subscript, u"Ctrl+="_s }, { Command::Generate, u"Shift+F11"_s },
        { Command::EditPrint, u"Shift+F12"_s }, { Command::ConvertCrossReference, u"Ctrl+Alt+X"_s },
        { Command::AsEntered, u"Shift+F5"_s }, { Command::Grouped, u"Shift+F6"_s },
        { Command::PageOrdered, u"Shift+F7"_s }, { Command::Sorted, u"Shift+F8"_s },
        { Command::Filtered, u"Shift+F9"_s }, { Command::Refresh, u"Alt+F11"_s },
        { Command::ContextHelp, u"F1"_s } };
    for (const auto &[command, keys] : shortcuts)
        EXPECT_EQ(Action(command)->shortcut(), QKeySequence(keys, QKeySequence::PortableText))
            << CommandTable::Info(command).caption.toStdString();
    // No key is claimed twice, which would leave both commands deaf to it.
    QHash<QKeySequence, QString> owners;
    // Every action is checked, including hidden ones. Actions without a shortcut are skipped. The
    // first owner of a key is kept, so the message names both that owner and the later claimant.
    for (QAction *action : window->Actions().All()) {
        if (action->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(owners.contains(action->shortcut()))
            << action->text().toStdString() << " and "
            << owners.value(action->shortcut()).toStdString();
        owners.insert(action->shortcut(), action->text());
    }
}

TEST_F(MainMenuTest, ShortcutsFollowTheirOptions)
{
    // Both settings are changed before Start. StdSelectAll makes Select All and Append New trade
    // keys, and turning off the superscript shortcuts leaves both Superscript and Subscript with
    // no key.
    ChangeSettings([](ProgramSettings &settings) {
        settings.StdSelectAll = true;
        settings.UseSuperscriptShortcuts = false;
    });
    Start();
    EXPECT_EQ(Action(Command::SelectAll)->shortcut(), QKeySequence(u"Ctrl+A"_s));
    EXPECT_EQ(Action(Command::AppendNew)->shortcut(), QKeySequence(u"Ctrl+Ins"_s));
    EXPECT_TRUE(Action(Command::Superscript)->shortcut().isEmpty());
    EXPECT_TRUE(Action(Command::Subscript)->shortcut().isEmpty());
}

} // namespace

} // namespace tav::test
