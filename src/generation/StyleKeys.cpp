/*
 * Builds the one table of every stored style setting, one StyleKey per section and key, and
 * answers lookups in it. Small helpers turn a path into IndexStyle into a Member function. Such a
 * path can be a member, an array element, a level's member or slot, a band, a cross-reference
 * part, an output code or a named group. TableBuilder appends keys under the section last named,
 * and the Add functions fill the table section by section. Current builds the table once and keeps
 * it. The IndexStyle constructor walks the table to apply every default, so the key defaults are
 * the style's defaults.
 */
#include "generation/StyleKeys.h"

#include "generation/IndexStyle.h"
#include "text/SortSettings.h"

#include <array>
#include <limits>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

template <typename T> using Member = StyleKey::Member<T>;

// These mean "no bound" and are the same as the Integer binding's own defaults.
constexpr int NoMinimum = std::numeric_limits<int>::min();
constexpr int NoMaximum = std::numeric_limits<int>::max();

// Each helper returns a lambda that captures its member pointers and indices by value. The lambda
// walks from whatever IndexStyle it is given to the bound value, so the table refers to no
// particular style object.
template <typename T> Member<T> Field(T IndexStyle::*member)
{
    return [member](IndexStyle &style) -> T & { return style.*member; };
}

// i goes to operator[] unchecked, so callers keep it below N.
template <typename T, size_t N> Member<T> Element(std::array<T, N> IndexStyle::*array, int i)
{
    return [array, i](IndexStyle &style) -> T & { return (style.*array)[size_t(i)]; };
}

// level indexes Levels the same way LevelWords does: 0 is the separator level, and 1 to 4 are Main
// to Sub3.
template <typename T> Member<T> Level(int level, T LevelStyle::*member)
{
    return
        [level, member](IndexStyle &style) -> T & { return style.Levels[size_t(level)].*member; };
}

template <typename T, size_t N>
Member<T> LevelSlot(int level, std::array<T, N> LevelStyle::*array, int slot)
{
    return [level, array, slot](IndexStyle &style) -> T & {
        return (style.Levels[size_t(level)].*array)[size_t(slot)];
    };
}

template <typename T> Member<T> Band(PageBand IndexStyle::*band, T PageBand::*member)
{
    // The pointers apply left to right: the band first, then the member within it, for example the
    // Header's FontName.
    return [band, member](IndexStyle &style) -> T & { return style.*band.*member; };
}

template <typename T> Member<T> Orphan(int rank, T XrefStyle::*member)
{
    // As the xRefs keys use them, rank 0 is the main-heading style and rank 1 the subheading
    // style.
    return [rank, member](IndexStyle &style) -> T & { return style.Xrefs[size_t(rank)].*member; };
}

template <typename T> Member<T> Xref(int rank, XrefPart XrefStyle::*part, T XrefPart::*member)
{
    // Takes two steps below the rank's XrefStyle: first the See or SeeAlso part, then that part's
    // member.
    return [rank, part, member](
               IndexStyle &style) -> T & { return style.Xrefs[size_t(rank)].*part.*member; };
}

template <typename T> Member<T> Code(T OutputCodes::*member)
{
    return [member](IndexStyle &style) -> T & { return style.Codes.*member; };
}

template <typename T> Member<T> Group(int group, T NamedGroupStyle::*member)
{
    return [group, member](
               IndexStyle &style) -> T & { return style.NamedGroups[size_t(group)].*member; };
}

// Appends keys to a table, each in the section last named.
class TableBuilder
{
public:
    // The caller's vector is held by reference and must outlive the builder. The section is empty
    // until Section is first called.
    explicit TableBuilder(std::vector<StyleKey> &keys)
        : m_keys(keys)
    {
    }

    void Section(const QString &section) { m_section = section; }

    void Bool(const QString &key, Member<bool> field, bool defaultValue)
    {
        Add(key, StyleKey::Boolean { std::move(field), defaultValue });
    }
    // minimum and maximum reach the reader, which reads a stored number outside them as
    // defaultValue.
    void Int(const QString &key, Member<int> field, int defaultValue, int minimum = NoMinimum,
        int maximum = NoMaximum)
    {
        Add(key, StyleKey::Integer { std::move(field), defaultValue, minimum, maximum });
    }
    void Single(const QString &key, Member<float> field, float defaultValue)
    {
        Add(key, StyleKey::Single { std::move(field), defaultValue });
    }
    void Text(const QString &key, Member<QString> field, const QString &defaultValue = {})
    {
        Add(key, StyleKey::Text { std::move(field), defaultValue });
    }
    void List(const QString &key, Member<QStringList> field, const QString &defaultText,
        const QString &joiner, int slots = 0, bool joinerRequired = false)
    {
        // Default is filled in afterwards by splitting defaultText under this list's own joiner,
        // slot count and joiner rule. For example, "a,b" with joiner "," and no slots gives {"a",
        // "b"}.
        StyleKey::List list { std::move(field), {}, joiner, slots, joinerRequired };
        list.Default = StyleKey::SplitList(list, defaultText);
        Add(key, std::move(list));
    }

private:
    void Add(const QString &key, StyleKey::Binding binding)
    {
        // Keys are appended in call order, and that order is the order Find searches and the order
        // defaults are applied.
        m_keys.emplace_back(m_section, key, std::move(binding));
    }

    std::vector<StyleKey> &m_keys;
    QString m_section;
};

// Position 0 is the separator level, followed by Main to Sub3. The words begin stored key names,
// so changing a word renames the stored keys.
const std::array<QString, IndexStyle::LevelCount> LevelWords
    = { u"Separator"_s, u"Main"_s, u"Sub1"_s, u"Sub2"_s, u"Sub3"_s };

// Heading level words of the data-entry aid sections.
const std::array<QString, IndexStyle::HeadingLevels> EntryWords
    = { u"Topic"_s, u"Sub1"_s, u"Sub2"_s, u"Sub3"_s };

// For each level from Main on, adds keys named like MainPrefix1, MainPrefixCond1,
// MainPrefixLocator1, MainSuffix1 and MainSuffixCond1, with slots numbered from 1. The section is
// whatever the caller set last, which lets AffixKeys reuse these keys elsewhere.
void AddAffixKeys(TableBuilder &b)
{
    for (int level = 1; level < IndexStyle::LevelCount; ++level) {
        const QString &word = LevelWords[size_t(level)];
        for (int slot = 0; slot < LevelStyle::PrefixSlots; ++slot) {
            const QString k = QString::number(slot + 1);
            // The "Indented" layout: every line starts a new paragraph.
            const bool first = slot == 0;
            b.Text(word + u"Prefix"_s + k, LevelSlot(level, &LevelStyle::Prefix, slot),
                first ? u"\\nl"_s : QString());
            // Only slot 1 defaults to PrefixAlways; every other prefix slot defaults to
            // PrefixNever. Stored numbers outside PrefixNever to PrefixIsNotCrossReference read as
            // the default.
            b.Int(word + u"PrefixCond"_s + k, LevelSlot(level, &LevelStyle::PrefixCond, slot),
                first ? PrefixAlways : PrefixNever, PrefixNever, PrefixIsNotCrossReference);
            b.Int(word + u"PrefixLocator"_s + k, LevelSlot(level, &LevelStyle::PrefixLocator, slot),
                LocatorDontCare, LocatorDontCare, LocatorOrXRef);
        }
        for (int slot = 0; slot < LevelStyle::SuffixSlots; ++slot) {
            const QString k = QString::number(slot + 1);
            b.Text(word + u"Suffix"_s + k, LevelSlot(level, &LevelStyle::Suffix, slot));
            b.Int(word + u"SuffixCond"_s + k, LevelSlot(level, &LevelStyle::SuffixCond, slot),
                SuffixNever, SuffixNever, SuffixCrossReferenceFollows);
        }
    }
}

void AddGeneralToGrid(TableBuilder &b)
{
    b.Section(u"General"_s);
    b.Bool(u"SP2"_s, Field(&IndexStyle::SP2), false);
    b.Bool(u"TranslateForRTF"_s, Field(&IndexStyle::TranslateForRTF), false);

    b.Section(u"Toolbars"_s);
    // Key texts are exactly what the store holds, so spellings such as "Show Acronymns" must stay
    // as written, though Find ignores case.
    b.Bool(u"Show Acronymns"_s, Field(&IndexStyle::ShowAcronyms), true);
    b.Bool(u"Show Macros"_s, Field(&IndexStyle::ShowMacros), true);
    b.Bool(u"Show Toolbar"_s, Field(&IndexStyle::ShowToolbar), true);
    b.Bool(u"Show Sortbar"_s, Field(&IndexStyle::ShowSortbar), true);
    b.Int(u"Main Left"_s, Field(&IndexStyle::MainLeft), 0);
    b.Int(u"Main Top"_s, Field(&IndexStyle::MainTop), 0);
    b.Int(u"Sort Left"_s, Field(&IndexStyle::SortLeft), 0);
    b.Int(u"Sort Top"_s, Field(&IndexStyle::SortTop), 26);
    b.Int(u"Acr Left"_s, Field(&IndexStyle::AcrLeft), 0);
    b.Int(u"Acr Top"_s, Field(&IndexStyle::AcrTop), 47);
    b.Int(u"Mac Left"_s, Field(&IndexStyle::MacLeft), 10);
    b.Int(u"Mac Top"_s, Field(&IndexStyle::MacTop), 47);

    b.Section(u"Filters"_s);
    b.Bool(u"Filtered"_s, Field(&IndexStyle::Filtered), false);
    b.Bool(u"Marked"_s, Field(&IndexStyle::Marked), false);
    b.Bool(u"Deleted"_s, Field(&IndexStyle::Deleted), false);
    b.Bool(u"DateCreated"_s, Field(&IndexStyle::DateCreated), false);
    b.Bool(u"DateEdited"_s, Field(&IndexStyle::DateEdited), false);
    b.Bool(u"Creator"_s, Field(&IndexStyle::Creator), false);
    b.Bool(u"Editor"_s, Field(&IndexStyle::Editor), false);
    b.Int(u"Remaining"_s, Field(&IndexStyle::Remaining), 1);
    b.Text(u"CreatedFrom"_s, Field(&IndexStyle::CreatedFrom));
    b.Text(u"CreatedTo"_s, Field(&IndexStyle::CreatedTo));
    b.Text(u"EditedFrom"_s, Field(&IndexStyle::EditedFrom));
    b.Text(u"EditedTo"_s, Field(&IndexStyle::EditedTo));
    b.Text(u"CreatorInitials"_s, Field(&IndexStyle::CreatorInitials));
    b.Text(u"EditorInitials"_s, Field(&IndexStyle::EditorInitials));
    b.Int(u"Sort Mode"_s, Field(&IndexStyle::SortMode), 0);

    b.Section(u"Named Groups"_s);
    // Group numbers in key names start at 1: group 0 has Name1, Pattern1, Main1 and so on, and its
    // name defaults to "Undefined 1".
    for (int group = 0; group < IndexStyle::GroupCount; ++group) {
        const QString n = QString::number(group + 1);
        b.Text(u"Name"_s + n, Group(group, &NamedGroupStyle::Name), u"Undefined "_s + n);
        b.Text(u"Pattern"_s + n, Group(group, &NamedGroupStyle::Pattern));
        b.Bool(u"Main"_s + n, Group(group, &NamedGroupStyle::Main), true);
        b.Bool(u"Sub1"_s + n, Group(group, &NamedGroupStyle::Sub1), true);
        b.Bool(u"Sub2"_s + n, Group(group, &NamedGroupStyle::Sub2), true);
        b.Bool(u"Sub3"_s + n, Group(group, &NamedGroupStyle::Sub3), true);
        b.Bool(u"Page"_s + n, Group(group, &NamedGroupStyle::Page), true);
    }

    b.Section(u"Grid"_s);
    b.Text(u"ColumnOrder"_s, Field(&IndexStyle::ColumnOrder));
    b.Text(u"ColumnWidth"_s, Field(&IndexStyle::ColumnWidth));
    b.Int(u"RowHeight"_s, Field(&IndexStyle::RowHeight), 1);
}

void AddPageSetupToDates(TableBuilder &b)
{
    b.Section(u"Page Setup"_s);
    b.Single(u"Top Margin"_s, Field(&IndexStyle::TopMargin), 1.0f);
    b.Single(u"Bottom Margin"_s, Field(&IndexStyle::BottomMargin), 1.0f);
    b.Single(u"Left Margin"_s, Field(&IndexStyle::LeftMargin), 0.75f);
    b.Single(u"Right Margin"_s, Field(&IndexStyle::RightMargin), 0.75f);
    b.Single(u"Header Margin"_s, Field(&IndexStyle::HeaderMargin), 0.5f);
    b.Single(u"Footer Margin"_s, Field(&IndexStyle::FooterMargin), 0.5f);
    b.Bool(u"Mirror Margins"_s, Field(&IndexStyle::MirrorMargins), true);
    b.Single(u"page width"_s, Field(&IndexStyle::PageWidth), 8.5f);
    b.Single(u"page height"_s, Field(&IndexStyle::PageHeight), 11.0f);
    // Ranged keys reject bad stored numbers. For example, a stored columns value of 9 lies outside
    // 1 to 6 and reads as the default 2.
    b.Int(u"page orientation"_s, Field(&IndexStyle::PageOrientation), 0, 0, 1);
    b.Int(u"page format"_s, Field(&IndexStyle::PageFormat), 0, 0, 4);
    b.Single(u"custom width"_s, Field(&IndexStyle::CustomWidth), 8.5f);
    b.Single(u"custom height"_s, Field(&IndexStyle::CustomHeight), 11.0f);
    b.Int(u"columns"_s, Field(&IndexStyle::Columns), 2, 1, 6);
    b.Single(u"column spacing"_s, Field(&IndexStyle::ColumnSpacing), 0.2f);

    b.Section(u"TimeKeeping"_s);
    b.Text(u"Current Page"_s, Field(&IndexStyle::CurrentPage), u"0"_s);
    b.Single(u"Entries Per Page"_s, Field(&IndexStyle::EntriesPerPage), 20.0f);
    b.Int(u"Average Page Count"_s, Field(&IndexStyle::AveragePageCount), 1);
    b.Int(u"Entries This Page"_s, Field(&IndexStyle::EntriesThisPage), 0);
    b.Int(u"Hours"_s, Field(&IndexStyle::Hours), 0);
    b.Int(u"Minutes"_s, Field(&IndexStyle::Minutes), 0);
    b.Int(u"Seconds"_s, Field(&IndexStyle::Seconds), 0);

    // The character sets default to those of the default method.
    const SortCharacterLists lists = SortSettings::SetSortAttrs(SortSettings::WordByWordCms);
    // lists is computed once, when the table is built, and its texts become the defaults of the
    // character-set keys below.
    b.Section(u"Sorting"_s);
    // The default method is also the upper bound, so any method number above it reads as the
    // default.
    b.Int(u"Sort Method"_s, Field(&IndexStyle::SortMethod), SortSettings::WordByWordCms,
        SortSettings::Ascii, SortSettings::WordByWordCms);
    b.Text(u"Language"_s, Field(&IndexStyle::Language));
    b.Bool(u"Arabic"_s, Field(&IndexStyle::Arabic), false);
    b.Bool(u"Roman"_s, Field(&IndexStyle::Roman), false);
    b.Bool(u"Dates"_s, Field(&IndexStyle::Dates), false);
    b.Bool(u"Name Index"_s, Field(&IndexStyle::NameIndex), false);
    b.Bool(u"Ignore Text In Parens"_s, Field(&IndexStyle::IgnoreTextInParens), false);
    b.Bool(u"Sort First Letter"_s, Field(&IndexStyle::SortFirstLetter), false);
    b.Bool(u"Sort By Page"_s, Field(&IndexStyle::SortByPage), false);
    b.Int(u"Sort By Page Level"_s, Field(&IndexStyle::SortByPageLevel), 1, 0, 3);
    b.Bool(u"Combine Locators"_s, Field(&IndexStyle::CombineLocators), false);
    b.Text(u"Ignored Chars"_s, Field(&IndexStyle::IgnoredChars), lists.ignored);
    b.Text(u"Space Chars"_s, Field(&IndexStyle::SpaceChars), lists.spaceChars);
    b.Text(u"Symbols"_s, Field(&IndexStyle::Symbols), lists.symbols);
    // Joined with "_", so an entry can never itself hold "_".
    b.List(u"Full Stop Chars"_s, Field(&IndexStyle::FullStopChars), lists.breaks, u"_"_s);

    b.Section(u"Date Options"_s);
    b.Bool(u"Assume Current Century"_s, Field(&IndexStyle::AssumeCurrentCentury), true);
    b.Int(u"Greater Than"_s, Field(&IndexStyle::GreaterThan), 21);
    b.Int(u"Less Than"_s, Field(&IndexStyle::LessThan), 99);
    b.Int(u"User Century1"_s, Field(&IndexStyle::UserCentury1), 19);
    b.Int(u"User Century2"_s, Field(&IndexStyle::UserCentury2), 20);
    b.Int(u"Default Year"_s, Field(&IndexStyle::DefaultYear), 1997);
}

// Per-level defaults of the Fonts section, indexed like LevelWords. Capitals sets both AllCaps and
// InitCaps.
struct LevelFontDefaults
{
    float Size;
    bool Capitals; // AllCaps and InitCaps
    float Indent;
    float Turnover;
};

void AddStyleToFooter(TableBuilder &b)
{
    b.Section(u"Style"_s);
    b.Bool(u"Index Has Changed"_s, Field(&IndexStyle::IndexHasChanged), true);
    // This key has a lower bound only, so any number from StyleIndented up reads as stored.
    b.Int(u"Index Style"_s, Field(&IndexStyle::StyleChoice), StyleIndented, StyleIndented);
    b.Int(u"Index Style Variant"_s, Field(&IndexStyle::StyleVariant), 0, 0, 4);
    b.Bool(u"Include Separators"_s, Field(&IndexStyle::IncludeSeparators), true);
    b.Bool(u"Space Before Separator"_s, Field(&IndexStyle::SpaceBeforeSeparator), true);
    b.Int(u"Subheading Levels"_s, Field(&IndexStyle::SubheadingLevels), 1, 0, 3);
    AddAffixKeys(b);

    // The indents and turnovers follow ApplyIncrementalIndents with a step of 0.16. For example,
    // Sub2's indent is 0.16 × 2 = 0.32 and its turnover is 0.16 × 2.5 = 0.4. The separator row
    // differs from the others with 14 pt and capitals.
    static constexpr std::array<LevelFontDefaults, IndexStyle::LevelCount> FontDefaults = { {
        { 14, true, 0.0f, 0.0f },
        { 10, false, 0.0f, 0.08f },
        { 10, false, 0.16f, 0.24f },
        { 10, false, 0.32f, 0.4f },
        { 10, false, 0.48f, 0.56f },
    } };
    b.Section(u"Fonts"_s);
    b.Text(u"AltFont1"_s, Field(&IndexStyle::AltFont1), u"Courier New"_s);
    b.Text(u"Altfont2"_s, Field(&IndexStyle::AltFont2), u"Symbol"_s);
    b.Bool(u"AltIndentStyle"_s, Field(&IndexStyle::AltIndentStyle), false);
    b.Bool(u"FixedIndents"_s, Field(&IndexStyle::FixedIndents), false);
    // Unlike the affix keys, this loop starts at level 0, so the separator level has its own font
    // keys.
    for (int level = 0; level < IndexStyle::LevelCount; ++level) {
        const QString &word = LevelWords[size_t(level)];
        const LevelFontDefaults &d = FontDefaults[size_t(level)];
        // Each level's style name defaults to its own word; for example, MainStyleName defaults to
        // "Main".
        b.Text(word + u"StyleName"_s, Level(level, &LevelStyle::StyleName), word);
        b.Text(word + u"Font"_s, Level(level, &LevelStyle::Font), u"Times New Roman"_s);
        b.Single(word + u"FontSize"_s, Level(level, &LevelStyle::FontSize), d.Size);
        b.Bool(word + u"Bold"_s, Level(level, &LevelStyle::Bold), false);
        b.Bool(word + u"Italic"_s, Level(level, &LevelStyle::Italic), false);
        b.Bool(word + u"Underline"_s, Level(level, &LevelStyle::Underline), false);
        b.Bool(word + u"AllCaps"_s, Level(level, &LevelStyle::AllCaps), d.Capitals);
        b.Bool(word + u"InitCaps"_s, Level(level, &LevelStyle::InitCaps), d.Capitals);
        b.Single(word + u"SpaceBefore"_s, Level(level, &LevelStyle::SpaceBefore), 0.0f);
        b.Single(word + u"SpaceAfter"_s, Level(level, &LevelStyle::SpaceAfter), 0.0f);
        b.Single(word + u"Indent"_s, Level(level, &LevelStyle::Indent), d.Indent);
        b.Single(word + u"Turnover"_s, Level(level, &LevelStyle::Turnover), d.Turnover);
    }
    b.Bool(u"DoubleSpace"_s, Field(&IndexStyle::DoubleSpace), false);

    // Header and Footer use the same key names and differ only by section. Within each band, the
    // right and left captions share one default.
    struct BandDefaults
    {
        QString Section;
        PageBand IndexStyle::*Band;
        QString Caption;
        QString Font;
        int Size;
        int Border;
    };
    const std::array<BandDefaults, 2> bands = { {
        { u"Header"_s, &IndexStyle::Header, u"Index"_s, u"Arial"_s, 16, BorderThin },
        { u"Footer"_s, &IndexStyle::Footer, QString(), u"Times New Roman"_s, 12, BorderNone },
    } };
    for (const BandDefaults &d : bands) {
        b.Section(d.Section);
        b.Text(u"Right caption"_s, Band(d.Band, &PageBand::RightCaption), d.Caption);
        b.Text(u"Left caption"_s, Band(d.Band, &PageBand::LeftCaption), d.Caption);
        b.Text(u"Font name"_s, Band(d.Band, &PageBand::FontName), d.Font);
        b.Int(u"Font size"_s, Band(d.Band, &PageBand::FontSize), d.Size);
        b.Int(u"Alignment"_s, Band(d.Band, &PageBand::Alignment), BandCentered, BandCentered,
            BandOutsideEdge);
        b.Int(u"Border"_s, Band(d.Band, &PageBand::Border), d.Border, BorderNone, BorderThick);
        // IntroNote is stored only in the Header section.
        if (d.Band == &IndexStyle::Header)
            b.Text(u"IntroNote"_s, Field(&IndexStyle::IntroNote));
    }
}

void AddNumberingToCodes(TableBuilder &b)
{
    b.Section(u"Page Numbering"_s);
    b.Int(u"alignment"_s, Field(&IndexStyle::NumberAlignment), 2, 0, 3);
    b.Int(u"starting"_s, Field(&IndexStyle::StartingPage), 1);
    b.Int(u"style"_s, Field(&IndexStyle::NumberStyle), 0, 0, 1);

    b.Section(u"Locators"_s);
    b.Bool(u"Right Align Page Refs"_s, Field(&IndexStyle::RightAlignPageRefs), false);
    b.Bool(u"Ignore Duplicate Page Refs"_s, Field(&IndexStyle::IgnoreDuplicatePageRefs), true);
    b.Text(u"Page Reference Leader"_s, Field(&IndexStyle::PageReferenceLeader), u", "_s);
    b.Text(u"Page Reference Separator"_s, Field(&IndexStyle::PageReferenceSeparator), u", "_s);
    b.Text(u"New Chapter Separator"_s, Field(&IndexStyle::NewChapterSeparator), u", "_s);
    b.Text(u"New Volume Separator"_s, Field(&IndexStyle::NewVolumeSeparator), u", "_s);
    // This is stored as text, not an index, so besides the RunSeparators suggestions any literal
    // text is kept.
    b.Text(u"Run Separator"_s, Field(&IndexStyle::RunSeparator), u"En dash"_s);
    b.Int(u"Run Style"_s, Field(&IndexStyle::RunStyle), 0, 0, 4);
    b.Text(u"Volume Separator"_s, Field(&IndexStyle::VolumeSeparator), u":"_s);
    b.Text(u"Chapter Separator"_s, Field(&IndexStyle::ChapterSeparator), u"~"_s);
    b.Text(u"Volume Separator Out"_s, Field(&IndexStyle::VolumeSeparatorOut), u":"_s);
    b.Text(u"Chapter Separator Out"_s, Field(&IndexStyle::ChapterSeparatorOut), u"."_s);
    b.Bool(u"Combine Pages"_s, Field(&IndexStyle::CombinePages), false);
    b.Bool(u"Combine Volumes"_s, Field(&IndexStyle::CombineVolumes), false);
    b.Bool(u"Combine Chapters"_s, Field(&IndexStyle::CombineChapters), false);
    b.Bool(u"Combine In Runs Only"_s, Field(&IndexStyle::CombineInRunsOnly), false);
    b.Bool(u"Use Locator Format Priority"_s, Field(&IndexStyle::UseLocatorFormatPriority), false);
    // Each priority defaults to a different number from 0 to 3, and each is bounded to that range.
    b.Int(u"Plain Priority"_s, Field(&IndexStyle::PlainPriority), 0, 0, 3);
    b.Int(u"Bold Priority"_s, Field(&IndexStyle::BoldPriority), 1, 0, 3);
    b.Int(u"Italic Priority"_s, Field(&IndexStyle::ItalicPriority), 2, 0, 3);
    b.Int(u"Underline Priority"_s, Field(&IndexStyle::UnderlinePriority), 3, 0, 3);

    b.Section(u"Translation"_s);
    // All From keys come before all To keys, and both are numbered from 1.
    for (int i = 0; i < IndexStyle::TranslationCount; ++i)
        b.Text(u"From "_s + QString::number(i + 1), Element(&IndexStyle::TranslateFrom, i));
    for (int i = 0; i < IndexStyle::TranslationCount; ++i)
        b.Text(u"To "_s + QString::number(i + 1), Element(&IndexStyle::TranslateTo, i));

    // Keys without a suffix describe main headings, the same keys with "2" subheadings.
    const std::array<QString, 2> rankSuffixes = { QString(), u"2"_s };
    b.Section(u"xRefs"_s);
    for (int rank = 0; rank < 2; ++rank) {
        const QString &r = rankSuffixes[size_t(rank)];
        // Orphan numbers are bounded from OrphanDont to OrphanLast, while the prefix and suffix
        // are free text.
        b.Int(u"Orphan Placement"_s + r, Orphan(rank, &XrefStyle::OrphanPlacement), OrphanDont,
            OrphanDont, OrphanLast);
        b.Text(u"Orphan Prefix"_s + r, Orphan(rank, &XrefStyle::OrphanPrefix), u". "_s);
        b.Text(u"Orphan Suffix"_s + r, Orphan(rank, &XrefStyle::OrphanSuffix));
    }
    struct XrefWording
    {
        QString Name;
        XrefPart XrefStyle::*Part;
        QString Text;
    };
    const std::array<XrefWording, 2> parts = { {
        { u"See "_s, &XrefStyle::See, u"see "_s },
        { u"See Also "_s, &XrefStyle::SeeAlso, u"see also "_s },
    } };
    for (int rank = 0; rank < 2; ++rank) {
        const QString &r = rankSuffixes[size_t(rank)];
        for (const XrefWording &p : parts) {
            // A key name joins the wording, the field and the rank suffix; for example, "See Also
            // " + "Placement" + "2" gives "See Also Placement2".
            b.Int(p.Name + u"Placement"_s + r, Xref(rank, p.Part, &XrefPart::Placement), XrefLast,
                XrefFirst, XrefBottom);
            // Style defaults to 2 and reads only 0 to 5; anything else falls back to 2.
            b.Int(p.Name + u"Style"_s + r, Xref(rank, p.Part, &XrefPart::Style), 2, 0, 5);
            b.Int(p.Name + u"Format"_s + r, Xref(rank, p.Part, &XrefPart::Format), XrefItalics,
                XrefItalics, XrefNone);
            b.Text(p.Name + u"Prefix"_s + r, Xref(rank, p.Part, &XrefPart::Prefix), u". "_s);
            b.Text(p.Name + u"Suffix"_s + r, Xref(rank, p.Part, &XrefPart::Suffix));
            b.Text(p.Name + u"Text"_s + r, Xref(rank, p.Part, &XrefPart::Text), p.Text);
        }
    }

    b.Section(u"User Defined Codes"_s);
    // The 23 must equal the number of entries listed. More entries fail to compile, and fewer
    // would leave a trailing pair with an empty key and a null member.
    const std::array<std::pair<QString, QString OutputCodes::*>, 23> codes = { {
        { u"DocStart"_s, &OutputCodes::DocStart },
        { u"DocStop"_s, &OutputCodes::DocStop },
        { u"MainOn"_s, &OutputCodes::MainOn },
        { u"Sub1On"_s, &OutputCodes::Sub1On },
        { u"Sub2On"_s, &OutputCodes::Sub2On },
        { u"Sub3On"_s, &OutputCodes::Sub3On },
        { u"BoldOn"_s, &OutputCodes::BoldOn },
        { u"ItalicOn"_s, &OutputCodes::ItalicOn },
        { u"UnderOn"_s, &OutputCodes::UnderOn },
        { u"SuperOn"_s, &OutputCodes::SuperOn },
        { u"SubOn"_s, &OutputCodes::SubOn },
        { u"SepStart"_s, &OutputCodes::SepStart },
        { u"SepStop"_s, &OutputCodes::SepStop },
        { u"Endash"_s, &OutputCodes::Endash },
        { u"MainOff"_s, &OutputCodes::MainOff },
        { u"Sub1Off"_s, &OutputCodes::Sub1Off },
        { u"Sub2Off"_s, &OutputCodes::Sub2Off },
        { u"Sub3Off"_s, &OutputCodes::Sub3Off },
        { u"BoldOff"_s, &OutputCodes::BoldOff },
        { u"ItalicOff"_s, &OutputCodes::ItalicOff },
        { u"UnderOff"_s, &OutputCodes::UnderOff },
        { u"SuperOff"_s, &OutputCodes::SuperOff },
        { u"SubOff"_s, &OutputCodes::SubOff },
    } };
    // Every one of these codes defaults to empty text.
    for (const auto &[key, member] : codes)
        b.Text(key, Code(member));
    b.Text(u"UserFileName"_s, Code(&OutputCodes::UserFileName), u"RTF"_s);
    b.Int(u"PresetCode"_s, Code(&OutputCodes::PresetCode), PresetRtf, PresetRtf, PresetCustom);
    b.Text(u"UserCodes"_s, Code(&OutputCodes::UserCodes));
    b.Int(u"NewLine"_s, Code(&OutputCodes::NewLine), NewLineCrLf, NewLineCrLf, NewLineNone);
    b.Bool(u"HideCodesInPreviewPane"_s, Code(&OutputCodes::HideCodesInPreviewPane), true);
}

void AddEntryAids(TableBuilder &b)
{
    b.Section(u"AutoCaps"_s);
    // AutoCaps keys are named Main to Sub3 from LevelWords, whereas the AutoComplete, AutoEntry
    // and Repeat Fields keys use EntryWords, which starts with Topic.
    for (int level = 0; level < IndexStyle::HeadingLevels; ++level)
        b.Bool(LevelWords[size_t(level + 1)], Element(&IndexStyle::AutoCaps, level), false);
    for (int level = 0; level < IndexStyle::HeadingLevels; ++level)
        b.Bool(LevelWords[size_t(level + 1)] + u"FirstOnly"_s,
            Element(&IndexStyle::AutoCapsFirstOnly, level), false);
    b.Bool(u"Adjust Caps"_s, Field(&IndexStyle::AdjustCaps), false);

    b.Section(u"AutoComplete"_s);
    for (int level = 0; level < IndexStyle::HeadingLevels; ++level)
        b.Bool(EntryWords[size_t(level)], Element(&IndexStyle::AutoComplete, level), true);
    b.Bool(u"Controlled Vocabulary"_s, Field(&IndexStyle::ControlledVocabulary), false);
    b.Bool(u"Ignore Case"_s, Field(&IndexStyle::IgnoreCase), false);
    b.Bool(u"Save Auto Complete"_s, Field(&IndexStyle::SaveAutoComplete), true);

    b.Section(u"AutoEntry"_s);
    // EntryWords is indexed unchecked, so AutoEntryLevels must not exceed HeadingLevels. Only
    // level 2, key Sub2, defaults on.
    for (int level = 0; level < IndexStyle::AutoEntryLevels; ++level)
        b.Bool(EntryWords[size_t(level)], Element(&IndexStyle::AutoEntry, level), level == 2);

    b.Section(u"Repeat Fields"_s);
    for (int level = 0; level < IndexStyle::HeadingLevels; ++level)
        b.Bool(EntryWords[size_t(level)], Element(&IndexStyle::RepeatFields, level), false);
    b.Bool(u"Pageno"_s, Field(&IndexStyle::RepeatPage), true);

    // Slot 3 holds the refresh macro of a new index.
    b.Section(u"Macros"_s);
    // The default "\t\t%{F11}" splits at the tabs into {"", "", "%{F11}"}, padded to MacroSlots,
    // which puts the macro in slot 3. With JoinerRequired, a stored text without a tab empties
    // every macro slot, whereas Hints keeps such text in slot 1.
    b.List(u"Macros"_s, Field(&IndexStyle::Macros), u"\t\t%{F11}"_s, u"\t"_s,
        IndexStyle::MacroSlots, true);
    b.List(
        u"Hints"_s, Field(&IndexStyle::Hints), u"\t\tRefresh"_s, u"\t"_s, IndexStyle::MacroSlots);

    b.Section(u"Ignore Words"_s);
    b.Bool(u"Use"_s, Field(&IndexStyle::UseIgnoreWords), true);
    b.Bool(u"Not In Main"_s, Field(&IndexStyle::IgnoreWordsNotInMain), true);
    // This list is comma-joined and has no slots, so an empty stored text reads as an empty list.
    b.List(u"List"_s, Field(&IndexStyle::IgnoreWords),
        u"a,after,against,and,an,as,at,before,between,by,during,for,from,in,into,of,on,the,to,"
        u"under,versus,vs.,with,within"_s,
        u","_s);

    b.Section(u"SmartSwap"_s);
    b.Bool(u"Use"_s, Field(&IndexStyle::UseSmartSwap), true);
    b.List(u"List"_s, Field(&IndexStyle::SmartSwapWords),
        u"a,against,as,at,before,between,by,during,for,from,in,into,of,on,the,to,under,with,"
        u"within"_s,
        u","_s);
}

// The calls fix the table order, and Find returns the first match in that order.
std::vector<StyleKey> BuildCurrent()
{
    std::vector<StyleKey> keys;
    TableBuilder b(keys);
    AddGeneralToGrid(b);
    AddPageSetupToDates(b);
    AddStyleToFooter(b);
    AddNumberingToCodes(b);
    AddEntryAids(b);
    return keys;
}

} // namespace

const std::vector<StyleKey> &StyleKeys::Current()
{
    // Built on the first call; C++ runs this initialization once, even for concurrent callers. The
    // vector lives until exit, so pointers from Find stay valid. Nothing called while building may
    // construct an IndexStyle, because its constructor calls Current.
    static const std::vector<StyleKey> keys = BuildCurrent();
    return keys;
}

const StyleKey *StyleKeys::Find(const QString &section, const QString &key)
{
    // A linear scan over the whole table.
    for (const StyleKey &candidate : Current()) {
        // Stored names are matched without regard to case, as the store matches them.
        if (candidate.Section().compare(section, Qt::CaseInsensitive) == 0
            && candidate.Key().compare(key, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    // Returned when no entry matches, including keys that exist only in AffixKeys tables.
    return nullptr;
}

QString StyleKeys::LevelWord(int level)
{
    // An out-of-range level such as -1 or LevelCount gives an empty string instead of an index
    // past LevelWords.
    return level >= 0 && level < IndexStyle::LevelCount ? LevelWords[size_t(level)] : QString();
}

// Returns a new vector on each call, holding the Style section's affix keys under the given
// section. These keys are not in Current, so Find cannot see them.
std::vector<StyleKey> StyleKeys::AffixKeys(const QString &section)
{
    std::vector<StyleKey> keys;
    TableBuilder b(keys);
    b.Section(section);
    AddAffixKeys(b);
    return keys;
}

IndexStyle::IndexStyle()
{
    // Each key writes its default into the member it binds, in table order. Members that no key
    // binds keep their in-class initial values.
    for (const StyleKey &key : StyleKeys::Current())
        key.ApplyDefault(*this);
}

} // namespace tav
