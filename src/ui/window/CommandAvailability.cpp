/*
 * Decides, for each command, whether its work is implemented, whether it can be chosen now and
 * whether it is shown. IsBuilt is a fixed list. IsEnabled combines that list with the command
 * table's needsIndex flag and with whether an index is open. IsVisible depends only on the program
 * settings and ignores the other two.
 */
#include "ui/window/CommandAvailability.h"

#include "shell/ProgramSettings.h"
#include "ui/window/CommandTable.h"

namespace tav {

bool CommandAvailability::IsBuilt(Command command)
{
    // Every command named here is built. Any other command, DataEntryOptions and ProgramOptions
    // among them, falls to default and is not, so a newly added Command stays disabled until it is
    // listed here.
    switch (command) {
    case Command::New:
    case Command::Open:
    case Command::Close:
    case Command::Save:
    case Command::SaveAs:
    case Command::Backup:
    case Command::Compact:
    case Command::Snapshot:
    case Command::Revert:
    case Command::DeleteFile:
    case Command::MergeFile:
    case Command::RenameFile:
    case Command::RepairFile:
    case Command::RestoreFile:
    case Command::Exit:
    case Command::Generate:
    case Command::ImportIndexOptions:
    case Command::ExportIndexOptions:
    case Command::IndexOptions:
    case Command::PageSetup:
    case Command::EditPrint:
    case Command::PrintDraft:
    case Command::ShowAcronyms:
    case Command::ShowMacros:
    case Command::ShowSortbar:
    case Command::ShowToolbar:
    case Command::EqualColumnWidths:
    case Command::RecordNumbers:
    case Command::Creator:
    case Command::Editor:
    case Command::DateCreated:
    case Command::DateEdited:
    case Command::SubheadingLevels0:
    case Command::SubheadingLevels1:
    case Command::SubheadingLevels2:
    case Command::SubheadingLevels3:
    case Command::HelpContents:
    case Command::HelpSearch:
    case Command::HelpKeyboard:
    case Command::About:
    case Command::TipOfTheDay:
    case Command::PrintSetup:
    case Command::ContextHelp:
    case Command::AsEntered:
    case Command::Grouped:
    case Command::PageOrdered:
    case Command::Sorted:
    case Command::Filtered:
    case Command::Refresh:
    case Command::GroupByLocator:
    case Command::GroupByText:
    case Command::GroupByVolume:
    case Command::GotoRecord:
    case Command::FindReplace:
    case Command::FindNext:
    case Command::GotoEntry:
    case Command::GotoLocator:
    case Command::Resort:
    case Command::GroupSelection:
    case Command::SelectAll:
    case Command::SelectEntry:
    case Command::SelectHeading:
    case Command::SelectRecord:
    case Command::Undo:
    case Command::Redo:
    case Command::Mark:
    case Command::Unmark:
    case Command::Delete:
    case Command::Undelete:
    case Command::Duplicate:
    case Command::DuplicateSwap:
    case Command::DuplicateSwapCombine:
    case Command::SwapMainSub1:
    case Command::Combine:
    case Command::Promote:
    case Command::Demote:
    case Command::ShiftLeft:
    case Command::ShiftRight:
    case Command::ShiftLeftToMain:
    case Command::Copy:
    case Command::Cut:
    case Command::Paste:
    case Command::PasteAsRecords:
    case Command::ErrorScan:
    case Command::Statistics:
    case Command::ProofingReport:
    case Command::MergeOrphans:
    case Command::AddPrefix:
    case Command::AddSuffix:
    case Command::ChangePageNumber:
    case Command::RenumberPages:
    case Command::Repaginate:
    case Command::RemoveDuplicates:
    case Command::RemoveDeleted:
    case Command::MaidenNames:
    case Command::ConvertVersion5Formatting:
    case Command::VolumeChapterLabels:
    case Command::SpellCheck:
    case Command::Bold:
    case Command::Italic:
    case Command::Underline:
    case Command::Superscript:
    case Command::Subscript:
    case Command::SmallCaps:
    case Command::AltFont1:
    case Command::AltFont2:
    case Command::Plain:
    case Command::IgnoreText:
    case Command::HideText:
    case Command::Lowercase:
    case Command::Uppercase:
    case Command::ChangeCase:
    case Command::TitleCase:
    case Command::FirstLetterLower:
    case Command::FirstLetterUpper:
    case Command::CharacterMap:
    case Command::Browse:
    case Command::FindAllPages:
    case Command::ReturnToLast:
    case Command::AppendNew:
    case Command::DefineGroups:
    case Command::NamedGroup1:
    case Command::NamedGroup2:
    case Command::NamedGroup3:
    case Command::NamedGroup4:
    case Command::NamedGroup5:
    case Command::NamedGroup6:
    case Command::NamedGroup7:
    case Command::NamedGroup8:
    case Command::NamedGroup9:
    case Command::DuplicateEntry:
    case Command::DuplicateHeading:
    case Command::DuplicateMainHeading:
    case Command::ConvertCrossReference:
    case Command::CollectPages:
    case Command::PastePages:
    case Command::Import:
    case Command::Export:
        return true;
    default:
        return false;
    }
}

bool CommandAvailability::IsEnabled(Command command, bool indexOpen)
{
    // For example, with no index open, Open (marked Free in the table) is enabled and Close
    // (marked Indexed) is not. Once an index is open, Close is enabled too, while DataEntryOptions
    // stays disabled either way because it is not built.
    return IsBuilt(command) && (indexOpen || !CommandTable::Info(command).needsIndex);
}

bool CommandAvailability::IsVisible(Command command, const ProgramSettings &settings)
{
    // Visibility does not consult IsBuilt, so an unbuilt command is still shown, disabled.
    switch (command) {
    case Command::MaidenNames:
        // Shown only while the MaidenNames setting is on; when shown, it still needs an open index
        // to be enabled.
        return settings.MaidenNames;
    // This command is in the built list, so it stays hidden even when IsEnabled reports it
    // enabled.
    case Command::ConvertVersion5Formatting:
        // A repair for indexes converted by an early release; it is never offered.
        return false;
    default:
        return true;
    }
}

} // namespace tav
