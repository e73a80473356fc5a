/*
 * Builds, on the first call of All(), the table that binds each program settings entry to a
 * ProgramSettings member. BuildTable walks the sections in file order: it sets the current
 * section, then adds each key through a helper that forwards to a ProgramSettingKey constructor.
 * Field binds a plain member, and Slot binds one element of an array member. The order of the
 * vector is the order in which entries are read and written. SavedWithSettings keeps the entries
 * written by the folder preparation out of saving.
 */
#include "shell/ProgramSettingKeys.h"

#include "shell/ProgramSettings.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;
using Kind = ProgramSettingKey::Kind;

// The accessor captures only the member pointer and returns a reference into whatever
// ProgramSettings it is given, so one table serves every instance.
template <typename T> ProgramSettingKey::Member<T> Field(T ProgramSettings::*member)
{
    return [member](ProgramSettings &settings) -> T & { return settings.*member; };
}

// The array member and the element index are captured by value. slot must be below N, because
// std::array's operator[] does not check it.
template <typename T, size_t N>
ProgramSettingKey::Member<T> Slot(std::array<T, N> ProgramSettings::*array, size_t slot)
{
    return [array, slot](ProgramSettings &settings) -> T & { return (settings.*array)[slot]; };
}

std::vector<ProgramSettingKey> BuildTable()
{
    std::vector<ProgramSettingKey> keys;
    QString section;
    // add captures keys and section by reference, so each call uses the section set most recently.
    // The member's type picks the constructor (bool, int or QString). A kind is passed only for
    // bool members written as Flag; otherwise the bool constructor's default, Boolean, applies.
    const auto add = [&](const QString &key, auto member, auto... kind) {
        keys.emplace_back(section, key, member, kind...);
    };

    // Key texts are matched letter for letter against the file. A changed key would not find the
    // old entry, and Read would then write the member's default under the new key.
    section = u"Toolbars"_s;
    add(u"Show Acronymns"_s, Field(&ProgramSettings::ShowAcronyms));
    add(u"Show Macros"_s, Field(&ProgramSettings::ShowMacros));
    add(u"Show Toolbar"_s, Field(&ProgramSettings::ShowToolbar));
    add(u"Show Sortbar"_s, Field(&ProgramSettings::ShowSortbar));
    add(u"Preview Size"_s, Field(&ProgramSettings::PreviewSize));
    add(u"Main Left"_s, Field(&ProgramSettings::MainLeft));
    add(u"Main Top"_s, Field(&ProgramSettings::MainTop));
    add(u"Sort Left"_s, Field(&ProgramSettings::SortLeft));
    add(u"Sort Top"_s, Field(&ProgramSettings::SortTop));
    add(u"Acr Left"_s, Field(&ProgramSettings::AcrLeft));
    add(u"Acr Top"_s, Field(&ProgramSettings::AcrTop));
    add(u"Mac Left"_s, Field(&ProgramSettings::MacLeft));
    add(u"Mac Top"_s, Field(&ProgramSettings::MacTop));

    section = u"Export Options"_s;
    // Flag entries store -1/0 rather than "True"/"False". Reading one with the other kind would
    // not give the same value.
    add(u"Quotes"_s, Field(&ProgramSettings::ExportQuotes), Kind::Flag);
    add(u"Delimiter"_s, Field(&ProgramSettings::ExportDelimiter));
    add(u"CINDEX"_s, Field(&ProgramSettings::ExportCindex), Kind::Flag);
    add(u"MACREX"_s, Field(&ProgramSettings::ExportMacrex), Kind::Flag);

    section = u"Editing Options"_s;
    add(u"Seek Current"_s, Field(&ProgramSettings::SeekCurrent), Kind::Flag);
    add(u"AutoLoadLastIndex"_s, Field(&ProgramSettings::AutoLoadLastIndex));
    add(u"AbsolutePositioning"_s, Field(&ProgramSettings::AbsolutePositioning));
    add(u"PreviewShortcuts"_s, Field(&ProgramSettings::PreviewShortcuts));
    add(u"EmbedSortInfo"_s, Field(&ProgramSettings::EmbedSortInfo));
    add(u"MarkedRecColor"_s, Field(&ProgramSettings::MarkedRecColor));
    add(u"DeletedRecColor"_s, Field(&ProgramSettings::DeletedRecColor));
    add(u"HiddenTextColor"_s, Field(&ProgramSettings::HiddenTextColor));
    add(u"IgnoredTextColor"_s, Field(&ProgramSettings::IgnoredTextColor));
    add(u"CommasInsideQuotes"_s, Field(&ProgramSettings::CommasInsideQuotes));
    add(u"DontShowBottomXrefNotice"_s, Field(&ProgramSettings::DontShowBottomXrefNotice));
    add(u"UseSuperscriptShortcuts"_s, Field(&ProgramSettings::UseSuperscriptShortcuts));
    add(u"UseMouseWheel"_s, Field(&ProgramSettings::UseMouseWheel));
    add(u"Verify Cross-Refs"_s, Field(&ProgramSettings::VerifyCrossRefs));
    add(u"Next Page Reminder"_s, Field(&ProgramSettings::NextPageReminder));
    add(u"Format Replaces Page"_s, Field(&ProgramSettings::FormatReplacesPage), Kind::Flag);
    add(u"RevealCodes"_s, Field(&ProgramSettings::RevealCodes));
    add(u"Maiden Names"_s, Field(&ProgramSettings::MaidenNames));
    add(u"Undo Steps"_s, Field(&ProgramSettings::UndoSteps));
    add(u"SmartQuotes"_s, Field(&ProgramSettings::SmartQuotes));
    add(u"RemoveDoubleSpaces"_s, Field(&ProgramSettings::RemoveDoubleSpaces));
    add(u"Promote Separator"_s, Field(&ProgramSettings::PromoteSeparator));
    add(u"Demote Separator"_s, Field(&ProgramSettings::DemoteSeparator));
    add(u"Std Select All"_s, Field(&ProgramSettings::StdSelectAll));
    add(u"Check for formatted Xrefs"_s, Field(&ProgramSettings::CheckFormattedXrefs));
    add(u"FontSize"_s, Field(&ProgramSettings::FontSize));
    add(u"FontName"_s, Field(&ProgramSettings::FontName));
    add(u"SaveGotoLocOptions"_s, Field(&ProgramSettings::SaveGotoLocOptions));
    add(u"GotoLocOption"_s, Field(&ProgramSettings::GotoLocOption));
    add(u"ColorPrinting"_s, Field(&ProgramSettings::ColorPrinting));
    add(u"Generate RTF"_s, Field(&ProgramSettings::GenerateRTF));
    add(u"Last View Mode"_s, Field(&ProgramSettings::LastViewMode));
    add(u"SpellAsYouType"_s, Field(&ProgramSettings::SpellAsYouType));

    section = u"Word Processor"_s;
    // "Name" is also a key in IndexerInfo and Backup. Entries are told apart only by section and
    // key together.
    add(u"OpenString"_s, Field(&ProgramSettings::WordProcessorOpenString));
    add(u"PrintString"_s, Field(&ProgramSettings::WordProcessorPrintString));
    add(u"Name"_s, Field(&ProgramSettings::WordProcessorName));
    add(u"Configured"_s, Field(&ProgramSettings::WordProcessorConfigured));

    section = u"File Locations"_s;
    add(u"Indexes"_s, Field(&ProgramSettings::IndexesFolder));
    add(u"Backups"_s, Field(&ProgramSettings::BackupsFolder));
    add(u"Templates"_s, Field(&ProgramSettings::TemplatesFolder));
    add(u"UserDictionary"_s, Field(&ProgramSettings::UserDictionary));
    add(u"MainDictionary"_s, Field(&ProgramSettings::MainDictionary));
    // This entry and "My Documents" are read like the others but skipped by SavedWithSettings when
    // saving.
    add(u"Initialized"_s, Field(&ProgramSettings::FoldersInitialized));
    add(u"My Documents"_s, Field(&ProgramSettings::MyDocuments));

    section = u"IndexerInfo"_s;
    add(u"Initials"_s, Field(&ProgramSettings::Initials));
    add(u"Name"_s, Field(&ProgramSettings::IndexerName));

    section = u"Last Opened Files"_s;
    // The keys are "1" to "4" for slots 0 to 3. Slot 0, key "1", is the most recent file.
    for (size_t slot = 0; slot < ProgramSettings::RecentFileSlots; ++slot)
        add(QString::number(slot + 1), Slot(&ProgramSettings::RecentFiles, slot));

    section = u"Window State"_s;
    add(u"State"_s, Field(&ProgramSettings::WindowState));
    add(u"Top"_s, Field(&ProgramSettings::WindowTop));
    add(u"Left"_s, Field(&ProgramSettings::WindowLeft));
    add(u"Width"_s, Field(&ProgramSettings::WindowWidth));
    add(u"Height"_s, Field(&ProgramSettings::WindowHeight));

    section = u"Backup"_s;
    add(u"Name"_s, Field(&ProgramSettings::LastBackupName));

    section = u"Statistics"_s;
    // The order of these names matches the order of StatisticsShown in ProgramSettings. The loop
    // reads one name for each of StatisticsItems.
    const QString statistics[]
        = { u"Elapsed Time"_s, u"Entries Per Page"_s, u"Entry Lengths"_s, u"Pages Indexed"_s,
              u"Index Entries"_s, u"Unique Headings"_s, u"No. Cross-Refs"_s, u"Page References"_s };
    for (size_t item = 0; item < ProgramSettings::StatisticsItems; ++item)
        add(statistics[item], Slot(&ProgramSettings::StatisticsShown, item), Kind::Flag);

    section = u"Error Scan"_s;
    // These are the six names for ErrorScanChecked, in member order, indexed up to
    // ErrorScanChecks.
    const QString checks[] = { u"Entry Form"_s, u"Xref Format"_s, u"Xref Existence"_s,
        u"Xref Circular"_s, u"Orphans"_s, u"Questionable"_s };
    for (size_t check = 0; check < ProgramSettings::ErrorScanChecks; ++check)
        add(checks[check], Slot(&ProgramSettings::ErrorScanChecked, check), Kind::Flag);
    // This is a Number entry in the same section, after the six flags.
    add(u"ErrScanMaxLocs"_s, Field(&ProgramSettings::ErrScanMaxLocs));

    section = u"Tips"_s;
    add(u"Last Tip"_s, Field(&ProgramSettings::LastTip));
    add(u"Show Tips"_s, Field(&ProgramSettings::ShowTips), Kind::Flag);
    return keys;
}

} // namespace

const std::vector<ProgramSettingKey> &ProgramSettingKeys::All()
{
    // The function-local static is built once, on the first call, and lives until the program
    // ends, so the returned reference stays valid.
    static const std::vector<ProgramSettingKey> keys = BuildTable();
    return keys;
}

bool ProgramSettingKeys::SavedWithSettings(const ProgramSettingKey &key)
{
    // Only "Initialized" and "My Documents" in "File Locations" give false. The same key in
    // another section gives true, because the section is compared first. For example, "File
    // Locations"/"Indexes" is saved.
    return key.Section() != u"File Locations"_s
        || (key.Key() != u"Initialized"_s && key.Key() != u"My Documents"_s);
}

} // namespace tav
