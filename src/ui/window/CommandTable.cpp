/*
 * Holds the program's fixed command data. It covers each command's caption, default shortcut and
 * whether it needs an open index; the layout of the menu-bar menus; the items of the grid cell's
 * pop-up menu; and the shortcut in force under the program settings. Each list is built once, on
 * its first call, into a function-local static and handed out by reference, so the references stay
 * valid for the program's life. Info finds a command's entry through a hash from command to
 * position in All, and Shortcut starts from Info and overrides four commands by setting.
 */
#include "ui/window/CommandTable.h"

#include "shell/ProgramSettings.h"

#include <QHash>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;
using C = Command;

// Commands of the File and Options menus that act on the open index; every command of the
// other menus but Help does too.
CommandInfo Indexed(Command command, QString caption, QString shortcut = {})
{
    // Field order follows CommandInfo: command, caption, shortcut text, then the needs-index flag
    // that CommandAvailability::IsEnabled reads. An empty shortcut means the command has none.
    return { command, std::move(caption), std::move(shortcut), true };
}
CommandInfo Free(Command command, QString caption, QString shortcut = {})
{
    // The same entry with the flag false, so the command stays enabled while no index is open.
    return { command, std::move(caption), std::move(shortcut), false };
}

// Every command of the Edit, Search, Format, Index, Tools, View and Groups menus is Indexed,
// TipOfTheDay included, so IsEnabled disables each of them while no index is open. File and
// Options mix both kinds, and the Help commands and ContextHelp are Free.
QList<CommandInfo> MakeCommands()
{
    // Entries are grouped in menu order. In captions, & marks the next letter as the mnemonic and
    // && shows one ampersand, so "Duplicate && Swa&p" reads Duplicate & Swap with P as its key.
    // The shortcuts are defaults; Shortcut replaces those of SelectAll, AppendNew, Superscript and
    // Subscript according to the settings. The last three entries, ContextHelp,
    // DuplicateMainHeading and GroupSelection, sit in no menu of MakeMenus; the last two appear in
    // the cell menu.
    return {
        Free(C::New, u"&New..."_s),
        Free(C::Open, u"&Open..."_s, u"Ctrl+O"_s),
        Indexed(C::Close, u"&Close"_s, u"Ctrl+F4"_s),
        Indexed(C::Save, u"Sa&ve"_s),
        Indexed(C::SaveAs, u"Save &As..."_s),
        Indexed(C::Backup, u"&Backup..."_s),
        Indexed(C::Compact, u"&Compact"_s),
        Free(C::Import, u"&Import..."_s),
        Indexed(C::Export, u"&Export..."_s),
        Indexed(C::PrintDraft, u"&Print draft"_s),
        Free(C::PrintSetup, u"Print Set&up"_s),
        Indexed(C::Snapshot, u"&Snapshot"_s, u"Ctrl+Y"_s),
        Indexed(C::Revert, u"Re&vert"_s),
        Free(C::DeleteFile, u"&Delete..."_s),
        Free(C::MergeFile, u"&Merge..."_s),
        Free(C::RenameFile, u"&Rename..."_s),
        Free(C::RepairFile, u"R&epair..."_s),
        Free(C::RestoreFile, u"Res&tore..."_s),
        Free(C::Exit, u"E&xit"_s, u"Alt+F4"_s),

        Indexed(C::Undo, u"&Undo"_s, u"Ctrl+Z"_s),
        Indexed(C::Redo, u"&Redo"_s, u"Ctrl+Shift+Z"_s),
        Indexed(C::Cut, u"Cu&t"_s, u"Ctrl+X"_s),
        Indexed(C::Copy, u"&Copy"_s, u"Ctrl+C"_s),
        Indexed(C::CollectPages, u"Co&llect Pages"_s, u"Ctrl+Alt+C"_s),
        Indexed(C::Paste, u"&Paste"_s, u"Ctrl+V"_s),
        Indexed(C::PasteAsRecords, u"Paste as &Records"_s, u"Ctrl+Shift+V"_s),
        Indexed(C::PastePages, u"Paste Pa&ges"_s, u"Ctrl+Alt+V"_s),
        Indexed(C::Delete, u"&Delete"_s, u"Del"_s),
        Indexed(C::Undelete, u"Undelete"_s, u"Alt+Del"_s),
        Indexed(C::SelectEntry, u"Select Entr&y"_s, u"Ctrl+Space"_s),
        Indexed(C::SelectHeading, u"Select &Heading"_s, u"Ctrl+H"_s),
        Indexed(C::SelectRecord, u"&Select Record"_s, u"Ctrl+S"_s),
        Indexed(C::SelectAll, u"Select &All"_s, u"Ctrl+A"_s),
        Indexed(C::Mark, u"Mark"_s, u"Ctrl+M"_s),
        Indexed(C::Unmark, u"Unmark"_s, u"Ctrl+Alt+M"_s),
        Indexed(C::AppendNew, u"Append &New"_s, u"Ctrl+Ins"_s),
        Indexed(C::Duplicate, u"D&uplicate"_s, u"Ctrl+D"_s),
        Indexed(C::DuplicateEntry, u"Duplicate Entr&y"_s, u"Ctrl+Q"_s),
        Indexed(C::DuplicateSwap, u"Duplicate && Swa&p"_s, u"Ctrl+P"_s),
        Indexed(C::DuplicateSwapCombine, u"Duplicate, S&wap and Combine"_s, u"Ctrl+F9"_s),
        Indexed(C::DuplicateHeading, u"Duplicate Heading"_s, u"Ctrl+F8"_s),
        Indexed(C::SwapMainSub1, u"Swap &Main, Sub1"_s, u"Ctrl+F1"_s),
        Indexed(C::Combine, u"Com&bine"_s, u"Ctrl+F7"_s),
        Indexed(C::Promote, u"Pr&omote"_s, u"Ctrl+F5"_s),
        Indexed(C::Demote, u"D&emote"_s, u"Ctrl+F6"_s),
        Indexed(C::ShiftLeft, u"Shift &Left"_s, u"Ctrl+Alt+F5"_s),
        Indexed(C::ShiftRight, u"Shift &Right"_s, u"Ctrl+Alt+F6"_s),
        Indexed(C::ShiftLeftToMain, u"Sh&ift Left to Main"_s, u"Ctrl+Alt+S"_s),

        Indexed(C::FindReplace, u"&Find/Replace..."_s, u"Ctrl+F"_s),
        Indexed(C::FindNext, u"Find Ne&xt"_s, u"Ctrl+N"_s),
        Indexed(C::FindAllPages, u"Find &All Pages For Entry"_s, u"Ctrl+Alt+A"_s),
        Indexed(C::GotoEntry, u"&Go to Entry..."_s, u"Ctrl+G"_s),
        Indexed(C::GotoLocator, u"Go to &Locator..."_s, u"Ctrl+Alt+L"_s),
        Indexed(C::GotoRecord, u"Goto &Record"_s, u"Ctrl+Alt+R"_s),
        Indexed(C::Browse, u"&Browse"_s, u"Ctrl+Alt+B"_s),
        Indexed(C::ReturnToLast, u"&Return To Last"_s, u"Shift+F4"_s),
        Indexed(C::GroupByLocator, u"Group &by Locator"_s, u"Ctrl+Alt+O"_s),
        Indexed(C::GroupByText, u"Group by &Text"_s, u"Ctrl+Alt+G"_s),
        Indexed(C::GroupByVolume, u"Group by &Volume/Chapter"_s, u"Ctrl+Alt+H"_s),

        Indexed(C::Bold, u"&Bold"_s, u"Ctrl+B"_s),
        Indexed(C::Italic, u"&Italic"_s, u"Ctrl+I"_s),
        Indexed(C::Underline, u"&Underline"_s, u"Ctrl+U"_s),
        Indexed(C::Superscript, u"&Superscript"_s, u"Ctrl++"_s),
        Indexed(C::Subscript, u"S&ubscript"_s, u"Ctrl+="_s),
        Indexed(C::SmallCaps, u"Small &Caps"_s),
        Indexed(C::AltFont1, u"Alternative font &1"_s, u"Alt+F1"_s),
        Indexed(C::AltFont2, u"Alternative font &2"_s, u"Alt+F2"_s),
        Indexed(C::Plain, u"&Plain"_s, u"Alt+F10"_s),
        Indexed(C::IgnoreText, u"I&gnore text"_s, u"Ctrl+K"_s),
        Indexed(C::HideText, u"&Hide text"_s, u"Ctrl+T"_s),
        Indexed(C::Lowercase, u"&Lowercase"_s, u"Ctrl+L"_s),
        Indexed(C::Uppercase, u"&Uppercase"_s, u"Ctrl+E"_s),
        Indexed(C::ChangeCase, u"Cha&nge case"_s),
        Indexed(C::TitleCase, u"&Title case"_s),
        Indexed(C::FirstLetterLower, u"&First letter to lower"_s, u"Ctrl+W"_s),
        Indexed(C::FirstLetterUpper, u"Fi&rst letter to upper"_s, u"Ctrl+R"_s),

        Indexed(C::Resort, u"&Resort..."_s),
        Indexed(C::SubheadingLevels0, u"&0"_s),
        Indexed(C::SubheadingLevels1, u"&1"_s),
        Indexed(C::SubheadingLevels2, u"&2"_s),
        Indexed(C::SubheadingLevels3, u"&3"_s),
        Indexed(C::Generate, u"&Generate"_s, u"Shift+F11"_s),
        Indexed(C::EditPrint, u"Edit/&Print"_s, u"Shift+F12"_s),

        Indexed(C::DataEntryOptions, u"&Data Entry Options..."_s),
        Indexed(C::IndexOptions, u"&Index Options..."_s),
        Free(C::ProgramOptions, u"&Program Options..."_s),
        Indexed(C::ImportIndexOptions, u"Im&port Index Options..."_s),
        Indexed(C::ExportIndexOptions, u"&Export Index Options..."_s),
        Indexed(C::PageSetup, u"Page &Setup..."_s),

        Indexed(C::AddPrefix, u"&Add Prefix..."_s),
        Indexed(C::AddSuffix, u"Add &Suffix..."_s),
        Indexed(C::CharacterMap, u"C&haracter Map"_s),
        Indexed(C::ConvertCrossReference, u"Convert Cross-re&ference"_s, u"Ctrl+Alt+X"_s),
        Indexed(C::ErrorScan, u"&Error Scan..."_s),
        Indexed(C::MergeOrphans, u"&Merge Orphan Subheadings..."_s),
        Indexed(C::MaidenNames, u"Process Ma&iden Name Entries"_s),
        Indexed(C::ProofingReport, u"&Proofing Report..."_s),
        Indexed(C::RemoveDeleted, u"Remove &Deleted Records"_s),
        Indexed(C::RemoveDuplicates, u"Remove D&uplicate Records"_s),
        Indexed(C::SpellCheck, u"&Spell Check"_s),
        Indexed(C::Statistics, u"S&tatistics..."_s),
        Indexed(C::ConvertVersion5Formatting, u"Convert v5 Formatting to v6"_s),
        Indexed(C::VolumeChapterLabels, u"Add/Remove &Volume/Chapter Labels..."_s),
        Indexed(C::ChangePageNumber, u"&Change Page Number..."_s),
        Indexed(C::RenumberPages, u"Re&number Pages..."_s),
        Indexed(C::Repaginate, u"&Repaginate..."_s),
        Indexed(C::TipOfTheDay, u"&Tip of the Day"_s),

        Indexed(C::ShowAcronyms, u"A&cronyms"_s),
        Indexed(C::ShowMacros, u"&Macros"_s),
        Indexed(C::ShowSortbar, u"Sortbar"_s),
        Indexed(C::ShowToolbar, u"&Toolbar"_s),
        Indexed(C::EqualColumnWidths, u"&Equal Column Widths"_s),
        Indexed(C::RecordNumbers, u"Record Numbers"_s),
        Indexed(C::Creator, u"Creator"_s),
        Indexed(C::Editor, u"Editor"_s),
        Indexed(C::DateCreated, u"Date Created"_s),
        Indexed(C::DateEdited, u"Date Edited"_s),
        Indexed(C::AsEntered, u"&As Entered"_s, u"Shift+F5"_s),
        Indexed(C::Grouped, u"&Grouped"_s, u"Shift+F6"_s),
        Indexed(C::PageOrdered, u"&Page Ordered"_s, u"Shift+F7"_s),
        Indexed(C::Sorted, u"So&rted"_s, u"Shift+F8"_s),
        Indexed(C::Filtered, u"&Filtered"_s, u"Shift+F9"_s),
        Indexed(C::Refresh, u"Re&fresh"_s, u"Alt+F11"_s),

        Indexed(C::DefineGroups, u"&Define..."_s),
        Indexed(C::NamedGroup1, u"&1 Undefined 1"_s),
        Indexed(C::NamedGroup2, u"&2 Undefined 2"_s),
        Indexed(C::NamedGroup3, u"&3 Undefined 3"_s),
        Indexed(C::NamedGroup4, u"&4 Undefined 4"_s),
        Indexed(C::NamedGroup5, u"&5 Undefined 5"_s),
        Indexed(C::NamedGroup6, u"&6 Undefined 6"_s),
        Indexed(C::NamedGroup7, u"&7 Undefined 7"_s),
        Indexed(C::NamedGroup8, u"&8 Undefined 8"_s),
        Indexed(C::NamedGroup9, u"&9 Undefined 9"_s),

        Free(C::HelpContents, u"&Contents"_s),
        Free(C::HelpSearch, u"Search For Help On"_s),
        Free(C::HelpKeyboard, u"&Keyboard Shortcuts"_s),
        Free(C::About, u"&About"_s),
        Free(C::ContextHelp, u"Help"_s, u"F1"_s),
        Indexed(C::DuplicateMainHeading, u"Duplicate Main &Heading and Group"_s),
        Indexed(C::GroupSelection, u"Grou&p"_s),
    };
}

MenuEntry Item(Command command)
{
    // A Command-kind entry names only its command; its caption and child list stay empty.
    return { MenuEntry::Kind::Command, command, {}, {} };
}
MenuEntry Separator()
{
    // A separator puts Command::New in the command slot, as Submenu and ListPlace also do, so
    // entries must be told apart by kind, never by command.
    return { MenuEntry::Kind::Separator, Command::New, {}, {} };
}
MenuEntry Submenu(QString caption, QList<Command> commands)
{
    // Each command of a submenu becomes a plain Item. Because Submenu takes commands rather than
    // entries, submenus nest one level only.
    QList<MenuEntry> entries;
    for (const Command command : commands)
        entries.append(Item(command));
    // The submenu's caption goes in the caption slot and its items in the child list.
    return { MenuEntry::Kind::Submenu, Command::New, std::move(caption), std::move(entries) };
}
MenuEntry ListPlace(MenuEntry::Kind kind)
{
    // Marks the place of the list that kind names: RecentFiles in the File menu and AddIns in the
    // Tools menu.
    return { kind, Command::New, {}, {} };
}

QList<MenuInfo> MakeMenus()
{
    // Ten menus in menu-bar order, each a caption and its entries. Fo&rmat takes R as its mnemonic
    // because F belongs to &File. MaidenNames and ConvertVersion5Formatting are laid out in Tools
    // even though IsVisible may hide them.
    return {
        { u"&File"_s,
            { Item(C::New), Item(C::Open), Item(C::Close), Separator(), Item(C::Save),
                Item(C::SaveAs), Item(C::Backup), Item(C::Compact), Separator(), Item(C::Import),
                Item(C::Export), Separator(), Item(C::PrintDraft), Item(C::PrintSetup), Separator(),
                Item(C::Snapshot), Item(C::Revert), Separator(),
                Submenu(u"&File Management"_s,
                    { C::DeleteFile, C::MergeFile, C::RenameFile, C::RepairFile, C::RestoreFile }),
                ListPlace(MenuEntry::Kind::RecentFiles), Separator(), Item(C::Exit) } },
        { u"&Edit"_s,
            { Item(C::Undo), Item(C::Redo), Separator(), Item(C::Cut), Item(C::Copy),
                Item(C::CollectPages), Item(C::Paste), Item(C::PasteAsRecords), Item(C::PastePages),
                Item(C::Delete), Item(C::Undelete), Separator(), Item(C::SelectEntry),
                Item(C::SelectHeading), Item(C::SelectRecord), Item(C::SelectAll), Separator(),
                Item(C::Mark), Item(C::Unmark), Separator(), Item(C::AppendNew), Item(C::Duplicate),
                Item(C::DuplicateEntry), Item(C::DuplicateSwap), Item(C::DuplicateSwapCombine),
                Item(C::DuplicateHeading), Item(C::SwapMainSub1), Item(C::Combine), Separator(),
                Item(C::Promote), Item(C::Demote), Item(C::ShiftLeft), Item(C::ShiftRight),
                Item(C::ShiftLeftToMain) } },
        { u"&Search"_s,
            { Item(C::FindReplace), Item(C::FindNext), Item(C::FindAllPages), Separator(),
                Item(C::GotoEntry), Item(C::GotoLocator), Item(C::GotoRecord), Item(C::Browse),
                Item(C::ReturnToLast), Separator(), Item(C::GroupByLocator), Item(C::GroupByText),
                Item(C::GroupByVolume) } },
        { u"Fo&rmat"_s,
            { Item(C::Bold), Item(C::Italic), Item(C::Underline), Item(C::Superscript),
                Item(C::Subscript), Item(C::SmallCaps), Item(C::AltFont1), Item(C::AltFont2),
                Item(C::Plain), Separator(), Item(C::IgnoreText), Item(C::HideText), Separator(),
                Item(C::Lowercase), Item(C::Uppercase), Item(C::ChangeCase), Item(C::TitleCase),
                Item(C::FirstLetterLower), Item(C::FirstLetterUpper) } },
        { u"&Index"_s,
            { Item(C::Resort),
                Submenu(u"Subheading &Levels"_s,
                    { C::SubheadingLevels0, C::SubheadingLevels1, C::SubheadingLevels2,
                        C::SubheadingLevels3 }),
                Separator(), Item(C::Generate), Item(C::EditPrint) } },
        { u"&Options"_s,
            { Item(C::DataEntryOptions), Item(C::IndexOptions), Item(C::ProgramOptions),
                Separator(), Item(C::ImportIndexOptions), Item(C::ExportIndexOptions), Separator(),
                Item(C::PageSetup) } },
        { u"&Tools"_s,
            { Item(C::AddPrefix), Item(C::AddSuffix), Item(C::CharacterMap),
                Item(C::ConvertCrossReference), Separator(), Item(C::ErrorScan),
                Item(C::MergeOrphans), Item(C::MaidenNames), Item(C::ProofingReport),
                Item(C::RemoveDeleted), Item(C::RemoveDuplicates), Item(C::SpellCheck),
                Item(C::Statistics), Item(C::ConvertVersion5Formatting),
                ListPlace(MenuEntry::Kind::AddIns), Separator(), Item(C::VolumeChapterLabels),
                Item(C::ChangePageNumber), Item(C::RenumberPages), Item(C::Repaginate), Separator(),
                Item(C::TipOfTheDay) } },
        { u"&View"_s,
            { Item(C::ShowAcronyms), Item(C::ShowMacros), Item(C::ShowSortbar),
                Item(C::ShowToolbar), Separator(), Item(C::EqualColumnWidths),
                Item(C::RecordNumbers), Item(C::Creator), Item(C::Editor), Item(C::DateCreated),
                Item(C::DateEdited), Separator(), Item(C::AsEntered), Item(C::Grouped),
                Item(C::PageOrdered), Item(C::Sorted), Item(C::Filtered), Separator(),
                Item(C::Refresh) } },
        { u"Gro&ups"_s,
            { Item(C::DefineGroups), Separator(), Item(C::NamedGroup1), Item(C::NamedGroup2),
                Item(C::NamedGroup3), Item(C::NamedGroup4), Item(C::NamedGroup5),
                Item(C::NamedGroup6), Item(C::NamedGroup7), Item(C::NamedGroup8),
                Item(C::NamedGroup9) } },
        { u"&Help"_s,
            { Item(C::HelpContents), Item(C::HelpSearch), Item(C::HelpKeyboard), Separator(),
                Item(C::About) } },
    };
}

} // namespace

const QList<CommandInfo> &CommandTable::All()
{
    // Built once, on the first call; C++ makes the initialisation of a function-local static
    // thread-safe.
    static const QList<CommandInfo> commands = MakeCommands();
    return commands;
}

const CommandInfo &CommandTable::Info(Command command)
{
    // Maps each command to its position in All and is built on the first Info call. If a command
    // were listed twice, the later position would win, because insert replaces an existing key.
    static const QHash<Command, qsizetype> positions = [] {
        QHash<Command, qsizetype> byCommand;
        for (qsizetype i = 0; i < All().size(); ++i)
            byCommand.insert(All()[i].command, i);
        return byCommand;
    }();
    // Returns a reference into All's static list, valid for the program's life.
    return All()[positions.value(command)];
}

const QList<MenuInfo> &CommandTable::Menus()
{
    // Built once on the first call, in the same way as All.
    static const QList<MenuInfo> menus = MakeMenus();
    return menus;
}

const QList<CellMenuItem> &CommandTable::CellMenu()
{
    // same keeps a command's table caption. The lambda is made on every call but used only on the
    // first, when the static list is built.
    const auto same = [](Command command) {
        return CellMenuItem { command, Info(command).caption };
    };
    // Two commands read differently here than in the Edit menu; the rest keep their captions.
    static const QList<CellMenuItem> items { same(C::Cut), same(C::Copy), same(C::Paste),
        same(C::Delete), same(C::Duplicate), { C::DuplicateSwap, u"Duplicate and &Swap"_s },
        same(C::DuplicateMainHeading), { C::DuplicateHeading, u"Duplicate Heading and &Group"_s },
        same(C::SwapMainSub1), same(C::Promote), same(C::Demote), same(C::ShiftLeft),
        same(C::ShiftRight), same(C::GroupSelection) };
    // Fourteen items, with GroupSelection last; CellMenu::Show finds that item by its command, not
    // its position. For example, DuplicateSwap reads "Duplicate and &Swap" here against "Duplicate
    // && Swa&p" in the Edit menu, and DuplicateHeading adds " and &Group".
    return items;
}

QString CommandTable::Shortcut(Command command, const ProgramSettings &settings)
{
    // Four commands depend on the settings; every other command gets its table default, which may
    // be empty.
    switch (command) {
    case Command::SelectAll:
        // With StdSelectAll on, SelectAll takes Ctrl+A and AppendNew Ctrl+Ins, as in the table;
        // with it off the two swap, so they never share a key.
        return settings.StdSelectAll ? u"Ctrl+A"_s : u"Ctrl+Ins"_s;
    case Command::AppendNew:
        return settings.StdSelectAll ? u"Ctrl+Ins"_s : u"Ctrl+A"_s;
    case Command::Superscript:
    case Command::Subscript:
        // Without UseSuperscriptShortcuts, both commands have no shortcut, so their table keys
        // Ctrl++ and Ctrl+= are not assigned to them.
        return settings.UseSuperscriptShortcuts ? Info(command).shortcut : QString();
    default:
        return Info(command).shortcut;
    }
}

} // namespace tav
