#pragma once

#include "storage/UndoHistory.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tav {

// What the defaults of the program settings depend on: the user's folders and the screen.
struct SettingsEnvironment
{
    QString documentsFolder; // with a trailing "/"
    QString dictionaryFolder; // the system's spelling dictionaries, with a trailing "/"
    int screenWidthTwips = 0;
    int screenHeightTwips = 0;
};

// The program-wide settings, as opposed to each index's own style. A default-constructed
// value holds every default that does not depend on the environment; Defaults() adds the
// rest. ProgramSettingKeys binds each member to its section and key.
struct ProgramSettings
{
    static constexpr int RecentFileSlots = 4;
    static constexpr int StatisticsItems = 8;
    static constexpr int ErrorScanChecks = 6;

    static ProgramSettings Defaults(const SettingsEnvironment &environment);
    // 0.88 of the screen height, rounded to whole twips.
    static int DefaultWindowHeight(int screenHeightTwips);

    // Toolbars.
    bool ShowAcronyms = true;
    bool ShowMacros = true;
    bool ShowToolbar = true;
    bool ShowSortbar = true;
    int PreviewSize = 50; // percent of the working height above the splitter
    int MainLeft = 0, MainTop = 0;
    int SortLeft = 0, SortTop = 26;
    int AcrLeft = 0, AcrTop = 47;
    int MacLeft = 10, MacTop = 47;

    // Export Options.
    bool ExportQuotes = true;
    QString ExportDelimiter = QStringLiteral(",");
    bool ExportCindex = false;
    bool ExportMacrex = false;

    // Editing Options; colours are 0xBBGGRR.
    bool SeekCurrent = true;
    bool AutoLoadLastIndex = true;
    bool AbsolutePositioning = true;
    bool PreviewShortcuts = false;
    bool EmbedSortInfo = false;
    int MarkedRecColor = 0xFF00FF;
    int DeletedRecColor = 0x0000FF;
    int HiddenTextColor = 0xFF0000;
    int IgnoredTextColor = 0x00C000;
    bool CommasInsideQuotes = false;
    bool DontShowBottomXrefNotice = false;
    bool UseSuperscriptShortcuts = true;
    bool UseMouseWheel = true;
    bool VerifyCrossRefs = false;
    bool NextPageReminder = false;
    bool FormatReplacesPage = false;
    bool RevealCodes = false;
    bool MaidenNames = false;
    int UndoSteps
        = UndoHistory::DefaultDepth; // steps of the undo history kept in each index, oldest dropped
    bool SmartQuotes = false;
    bool RemoveDoubleSpaces = true;
    QString PromoteSeparator = QStringLiteral(", ");
    QString DemoteSeparator = QStringLiteral(", ");
    bool StdSelectAll = false;
    bool CheckFormattedXrefs = true;
    int FontSize = 10;
    QString FontName = QStringLiteral("Arial");
    bool SaveGotoLocOptions = false;
    int GotoLocOption = 0;
    bool ColorPrinting = false;
    bool GenerateRTF = false;
    int LastViewMode = 1;
    // The words of the open cell that the spelling dictionary does not know are underlined.
    bool SpellAsYouType = false;

    // Word Processor.
    QString WordProcessorOpenString;
    QString WordProcessorPrintString;
    QString WordProcessorName;
    bool WordProcessorConfigured = false;

    // File Locations; folders end in "/".
    QString IndexesFolder;
    QString BackupsFolder;
    QString TemplatesFolder;
    QString UserDictionary;
    QString MainDictionary;
    bool FoldersInitialized = false;
    QString MyDocuments;

    // IndexerInfo.
    QString Initials;
    QString IndexerName;

    // Last Opened Files: slot 1 (index 0) is the most recent.
    std::array<QString, RecentFileSlots> RecentFiles;

    // Window State: 0 normal, 1 minimised, 2 maximised; position and size in twips.
    int WindowState = 2;
    int WindowTop = 0;
    int WindowLeft = 0;
    int WindowWidth = 0;
    int WindowHeight = 0;

    // Backup: the name of the last backup, without folder and extension.
    QString LastBackupName;

    // Statistics: Elapsed Time, Entries Per Page, Entry Lengths, Pages Indexed, Index
    // Entries, Unique Headings, No. Cross-Refs, Page References.
    std::array<bool, StatisticsItems> StatisticsShown { true, true, true, true, true, true, true,
        true };
    // Error Scan: Entry Form, Xref Format, Xref Existence, Xref Circular, Orphans, Questionable.
    std::array<bool, ErrorScanChecks> ErrorScanChecked { true, true, true, true, true, true };
    int ErrScanMaxLocs = 5;

    // Tips.
    int LastTip = 0;
    bool ShowTips = true;

    // Open Indexes: the indexes open in any running copy, as read at start-up.
    QStringList OpenIndexList;

    bool operator==(const ProgramSettings &) const = default;
};

} // namespace tav
