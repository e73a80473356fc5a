#pragma once

#include "generation/LevelStyle.h"
#include "generation/NamedGroupStyle.h"
#include "generation/OutputCodes.h"
#include "generation/PageBand.h"
#include "generation/XrefStyle.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tav {

// The "Index Style" value: the built-in layouts, then the saved user styles.
enum BuiltInStyle : int {
    StyleIndented = 0,
    StyleRunOnFirstSubheading = 1,
    StyleRunOnSecondSubheading = 2,
    StyleRunOnThirdSubheading = 3,
    StyleRunOnLowestSubheading = 4,
    StyleUserDefined = 5,
    StyleFirstUserStyle = 6,
};

// Everything an index file keeps in its configuration: the look of the generated index and
// the working state of the index (tool bars, filter, groups, grid, time keeping, data-entry
// aids). Settings used by other parts of the program are held here as plain values so that
// saving the style never loses them. A default-constructed style holds the defaults of a new
// index; they come from the key table (StyleKeys), which also drives loading and saving, so
// the three can never disagree.
struct IndexStyle
{
    static constexpr int LevelCount = 5; // separator, Main, Sub1, Sub2, Sub3
    static constexpr int SeparatorLevel = 0;
    static constexpr int GroupCount = 9;
    static constexpr int TranslationCount = 5;
    static constexpr int MacroSlots = 20;
    static constexpr int HeadingLevels = 4; // Main to Sub3
    static constexpr int AutoEntryLevels = 3; // Main to Sub2

    // Defined beside the key table (StyleKeys.cpp): the table binds these members, so the
    // style itself does not depend on it.
    IndexStyle();

    // General. SP2 false marks an index whose keys were made before the current sort rules.
    bool SP2 {};
    bool TranslateForRTF {};

    // Toolbars: window state of this index.
    bool ShowAcronyms {};
    bool ShowMacros {};
    bool ShowToolbar {};
    bool ShowSortbar {};
    int MainLeft {};
    int MainTop {};
    int SortLeft {};
    int SortTop {};
    int AcrLeft {};
    int AcrTop {};
    int MacLeft {};
    int MacTop {};

    // Filters.
    bool Filtered {};
    bool Marked {};
    bool Deleted {};
    bool DateCreated {};
    bool DateEdited {};
    bool Creator {};
    bool Editor {};
    int Remaining {};
    QString CreatedFrom;
    QString CreatedTo;
    QString EditedFrom;
    QString EditedTo;
    QString CreatorInitials;
    QString EditorInitials;
    int SortMode {};

    std::array<NamedGroupStyle, GroupCount> NamedGroups;

    // Grid.
    QString ColumnOrder;
    QString ColumnWidth;
    int RowHeight {};

    // Page Setup; lengths in inches.
    float TopMargin {};
    float BottomMargin {};
    float LeftMargin {};
    float RightMargin {};
    float HeaderMargin {};
    float FooterMargin {};
    bool MirrorMargins {};
    float PageWidth {};
    float PageHeight {};
    int PageOrientation {}; // 0 portrait, 1 landscape
    int PageFormat {};
    float CustomWidth {};
    float CustomHeight {};
    int Columns {};
    float ColumnSpacing {};

    // TimeKeeping.
    QString CurrentPage;
    float EntriesPerPage {};
    int AveragePageCount {};
    int EntriesThisPage {};
    int Hours {};
    int Minutes {};
    int Seconds {};

    // Sorting.
    int SortMethod {};
    QString Language; // locale name whose alphabet orders and groups the letters
    bool Arabic {};
    bool Roman {};
    bool Dates {};
    bool NameIndex {};
    bool IgnoreTextInParens {};
    bool SortFirstLetter {};
    bool SortByPage {};
    int SortByPageLevel {};
    bool CombineLocators {};
    QString IgnoredChars;
    QString SpaceChars;
    QString Symbols;
    QStringList FullStopChars;

    // Date Options.
    bool AssumeCurrentCentury {};
    int GreaterThan {};
    int LessThan {};
    int UserCentury1 {};
    int UserCentury2 {};
    int DefaultYear {};

    // Style.
    bool IndexHasChanged {};
    int StyleChoice {}; // "Index Style", a BuiltInStyle
    int StyleVariant {}; // "Index Style Variant"
    bool IncludeSeparators {};
    bool SpaceBeforeSeparator {};
    int SubheadingLevels {};

    // Fonts.
    QString AltFont1;
    QString AltFont2;
    bool AltIndentStyle {};
    bool FixedIndents {};
    bool DoubleSpace {};
    // Entry 0 is the alphabet separator, entries 1 to 4 are Main to Sub3.
    std::array<LevelStyle, LevelCount> Levels;

    PageBand Header;
    PageBand Footer;
    QString IntroNote; // formatted text printed before the first entry

    // Page Numbering.
    int NumberAlignment {}; // 0 centred / 1 outside edge of header, 2 / 3 of footer
    int StartingPage {};
    int NumberStyle {}; // 0 arabic, 1 lower-case roman

    // Locators.
    bool RightAlignPageRefs {};
    bool IgnoreDuplicatePageRefs {};
    QString PageReferenceLeader;
    QString PageReferenceSeparator;
    QString NewChapterSeparator;
    QString NewVolumeSeparator;
    QString RunSeparator; // "Dash", "En dash", "To" or literal text
    int RunStyle {};
    QString VolumeSeparator; // input separators: one character each
    QString ChapterSeparator;
    QString VolumeSeparatorOut;
    QString ChapterSeparatorOut;
    bool CombinePages {};
    bool CombineVolumes {};
    bool CombineChapters {};
    bool CombineInRunsOnly {};
    bool UseLocatorFormatPriority {};
    int PlainPriority {};
    int BoldPriority {};
    int ItalicPriority {};
    int UnderlinePriority {};

    // Translation of the formatted locator list: single characters to texts.
    std::array<QString, TranslationCount> TranslateFrom;
    std::array<QString, TranslationCount> TranslateTo;

    // Entry 0 serves main headings, entry 1 subheadings.
    std::array<XrefStyle, 2> Xrefs;

    OutputCodes Codes;

    // Data-entry aids; arrays run Main (Topic), Sub1, Sub2, Sub3.
    std::array<bool, HeadingLevels> AutoCaps {};
    std::array<bool, HeadingLevels> AutoCapsFirstOnly {};
    bool AdjustCaps {};
    std::array<bool, HeadingLevels> AutoComplete {};
    bool ControlledVocabulary {};
    bool IgnoreCase {};
    bool SaveAutoComplete {};
    std::array<bool, AutoEntryLevels> AutoEntry {};
    std::array<bool, HeadingLevels> RepeatFields {};
    bool RepeatPage {};
    QStringList Macros; // MacroSlots entries
    QStringList Hints; // MacroSlots entries
    bool UseIgnoreWords {};
    bool IgnoreWordsNotInMain {};
    QStringList IgnoreWords;
    bool UseSmartSwap {};
    QStringList SmartSwapWords;

    bool operator==(const IndexStyle &) const = default;
};

} // namespace tav
