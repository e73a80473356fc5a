/*
 * Reads an index style kept in the version 5 settings layout into the current IndexStyle. Most
 * keys are read through the current key set, moved to their old section names and given their old
 * defaults. Keys that version 5 lacked or stored differently are filtered out there, and the Read
 * helpers set several of them from the old spellings. Read runs the shared keys first and then the
 * helpers in a fixed order. It finishes by trimming the output file name, supplying ignore words
 * and choosing the prefix table.
 */
#include "generation/Version5StyleReader.h"

#include "generation/BuiltInStyles.h"
#include "generation/IndexStyle.h"
#include "generation/StyleKeyReader.h"
#include "generation/StyleKeys.h"
#include "text/SortSettings.h"

#include <QSet>

#include <array>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString OldStyleSection = u"Style/Sorting"_s;
const QString FontsSection = u"Fonts"_s;
const QString MacrosSection = u"Macros"_s;

// Font keys of the current set that version 5 kept under other names (read by ReadFonts)
// or not at all.
QSet<QString> OldFontKeysReplaced()
{
    // For each level, this adds the LevelWord plus Font, FontSize, SpaceBefore, SpaceAfter and
    // Indent. It adds Turnover for every level but the separator, and Bold and AllCaps only for
    // levels 0 and 1. Level 1 thus gives MainFont through MainTurnover, plus MainBold and
    // MainAllCaps.
    QSet<QString> keys;
    for (int level = 0; level < IndexStyle::LevelCount; ++level) {
        const QString word = StyleKeys::LevelWord(level);
        for (const QString &field :
            { u"Font"_s, u"FontSize"_s, u"SpaceBefore"_s, u"SpaceAfter"_s, u"Indent"_s })
            keys.insert(word + field);
        if (level != IndexStyle::SeparatorLevel)
            keys.insert(word + u"Turnover"_s);
        if (level <= 1)
            keys << word + u"Bold"_s << word + u"AllCaps"_s;
    }
    keys.insert(u"DoubleSpace"_s);
    return keys;
}

bool IsNotShared(const StyleKey &key)
{
    // The sets are built once, on the first call, and reused for every later key.
    static const QSet<QString> replacedFontKeys = OldFontKeysReplaced();
    static const QSet<QString> newXrefKeys = { u"See Placement"_s, u"See Also Placement"_s,
        u"See Format"_s, u"See Also Format"_s, u"See Placement2"_s, u"See Also Placement2"_s,
        u"See Format2"_s, u"See Also Format2"_s };
    static const QSet<QString> newSortingKeys
        = { u"Ignored Chars"_s, u"Space Chars"_s, u"Symbols"_s, u"Full Stop Chars"_s };
    const QString &section = key.Section();
    const QString &name = key.Key();
    // SharedKeys skips keys answering true. The Read helpers then set the run separator, the
    // cross-reference placements and formats, the macros and most font keys. The rest, such as
    // Grid, SP2, the variant and the new sorting characters, keep whatever style held before Read.
    return section == u"Grid"_s || section == MacrosSection
        || (section == u"General"_s && (name == u"SP2"_s || name == u"TranslateForRTF"_s))
        || (section == u"Style"_s && name == u"Index Style Variant"_s)
        || (section == FontsSection && replacedFontKeys.contains(name))
        || (section == u"Sorting"_s && newSortingKeys.contains(name))
        || (section == u"xRefs"_s && newXrefKeys.contains(name))
        || (section == u"Locators"_s && name == u"Run Separator"_s);
}

// Maps a current section to the one where version 5 kept the key. For example, Locators/Plain
// Priority stays in Locators, while any other Locators key moves to "Style/Sorting". Keys matching
// no rule keep their own section.
QString OldSection(const StyleKey &key)
{
    static const QSet<QString> styleSortingKeys
        = { u"Sort Method"_s, u"Name Index"_s, u"Ignore Text In Parens"_s, u"Sort First Letter"_s };
    static const QSet<QString> numberSortingKeys = { u"Arabic"_s, u"Roman"_s, u"Dates"_s };
    static const QSet<QString> oldStyleKeys = { u"Index Has Changed"_s, u"Include Separators"_s,
        u"Subheading Levels"_s, u"Index Style"_s };
    static const QSet<QString> priorityKeys = { u"Use Locator Format Priority"_s,
        u"Plain Priority"_s, u"Bold Priority"_s, u"Italic Priority"_s, u"Underline Priority"_s };
    const QString &section = key.Section();
    const QString &name = key.Key();
    if (section == u"TimeKeeping"_s)
        return u"General"_s;
    if (section == u"Sorting"_s && styleSortingKeys.contains(name))
        return OldStyleSection;
    if (section == u"Sorting"_s && numberSortingKeys.contains(name))
        return u"Number Sorting"_s;
    if (section == u"Style"_s && oldStyleKeys.contains(name))
        return OldStyleSection;
    if (section == u"Locators"_s && !priorityKeys.contains(name))
        return OldStyleSection;
    if (section == u"AutoComplete"_s && name != u"Save Auto Complete"_s)
        return u"Auto Entry"_s;
    return section;
}

// Replaces the default of the listed keys with the version 5 one. Matching is by key name in any
// section, so same-named keys in several sections all change. Border alone also looks at the
// section: thick in Header, thin elsewhere.
StyleKey WithOldDefault(const StyleKey &key)
{
    const QString &name = key.Key();
    if (name == u"Sort Method"_s)
        return key.WithDefault(int(SortSettings::WordByWordIso));
    if (name == u"Index Has Changed"_s)
        return key.WithDefault(false);
    if (name == u"Subheading Levels"_s)
        return key.WithDefault(0);
    if (name == u"Chapter Separator"_s)
        return key.WithDefault(u"."_s);
    if (name == u"Chapter Separator Out"_s)
        return key.WithDefault(u"-"_s);
    if (name == u"Border"_s)
        return key.WithDefault(int(key.Section() == u"Header"_s ? BorderThick : BorderThin));
    if (name == u"page orientation"_s)
        return key.WithDefault(1);
    if (name == u"See Also Style"_s || name == u"See Also Style2"_s)
        return key.WithDefault(0);
    if (name == u"See Also Prefix"_s || name == u"See Also Prefix2"_s)
        return key.WithDefault(QString());
    if (name == u"UserFileName"_s)
        return key.WithDefault(u"UserDef.txt"_s);
    return key;
}

} // namespace

Version5StyleReader::Version5StyleReader(StyleKeyReader &reader)
    : m_reader(reader)
{
}

std::vector<StyleKey> Version5StyleReader::SharedKeys()
{
    std::vector<StyleKey> keys;
    for (const StyleKey &key : StyleKeys::Current()) {
        if (!IsNotShared(key))
            keys.push_back(WithOldDefault(key.InSection(OldSection(key))));
    }
    return keys;
}

void Version5StyleReader::Read(IndexStyle &style)
{
    // The shared keys must come first: the UserFileName trimming, the IgnoreWords fallback and the
    // table choice below all use values they load, StyleChoice included.
    for (const StyleKey &key : SharedKeys())
        key.Read(m_reader, style);
    ReadRunSeparator(style);
    ReadFonts(style);
    ReadXrefs(style);
    ReadMacros(style);
    // Only the extension part of the old output file name is kept.
    style.Codes.UserFileName = style.Codes.UserFileName.right(3);
    // A missing or empty ignore list gets the fixed word list below. For UserFileName just above,
    // "UserDef.txt" becomes "txt", and a name shorter than three characters stays whole.
    if (style.IgnoreWords.isEmpty()) {
        style.IgnoreWords = u"a,against,and,an,as,at,before,between,by,during,for,from,in,into,"
                            u"of,on,the,to,under,versus,vs.,with,within"_s.split(u',');
    }
    // Any layout but the indented one gets the table of the first run-on layout.
    if (style.StyleChoice != StyleIndented)
        BuiltInStyles::ApplyTable(StyleRunOnFirstSubheading, style);
}

void Version5StyleReader::ReadRunSeparator(IndexStyle &style)
{
    // Version 5 stored the run separator as a number: 1 gives "En dash", 2 gives " to ", and any
    // other value gives "-". A missing key reads as 1.
    int choice = 1;
    m_reader.ReadInt(OldStyleSection, u"Run Separator"_s, choice, 1);
    style.RunSeparator = choice == 1 ? u"En dash"_s : choice == 2 ? u" to "_s : u"-"_s;
}

void Version5StyleReader::ReadFonts(IndexStyle &style)
{
    struct OldLevelFont
    {
        QString Word;
        QString Font;
        float Size;
        float SpaceBefore;
        float SpaceAfter;
    };
    // The old key words and defaults, one row per level in the order of style.Levels. Each key is
    // the word plus a field, such as " font size".
    const std::array<OldLevelFont, IndexStyle::LevelCount> levels = { {
        { u"separator"_s, u"Arial"_s, 16.0f, 0.1f, 0.05f },
        { u"topic"_s, u"Times New Roman"_s, 12.0f, 0.0f, 0.0f },
        { u"sub1"_s, u"Times New Roman"_s, 12.0f, 0.0f, 0.0f },
        { u"Sub2"_s, u"Times New Roman"_s, 12.0f, 0.0f, 0.0f },
        { u"Sub3"_s, u"Times New Roman"_s, 12.0f, 0.0f, 0.0f },
    } };
    for (int level = 0; level < IndexStyle::LevelCount; ++level) {
        const OldLevelFont &old = levels[size_t(level)];
        LevelStyle &l = style.Levels[size_t(level)];
        m_reader.ReadText(FontsSection, old.Word + u" font"_s, l.Font, old.Font);
        m_reader.ReadSingle(FontsSection, old.Word + u" font size"_s, l.FontSize, old.Size);
        m_reader.ReadSingle(
            FontsSection, old.Word + u" space before"_s, l.SpaceBefore, old.SpaceBefore);
        m_reader.ReadSingle(
            FontsSection, old.Word + u" space after"_s, l.SpaceAfter, old.SpaceAfter);
        // Only the separator and the first heading level had bold and caps keys. Caps defaults to
        // on for the separator only.
        if (level <= 1) {
            m_reader.ReadBool(FontsSection, old.Word + u" bold"_s, l.Bold, false);
            m_reader.ReadBool(FontsSection, old.Word + u" caps"_s, l.AllCaps, level == 0);
        }
    }
    LevelStyle &separator = style.Levels[IndexStyle::SeparatorLevel];
    m_reader.ReadSingle(FontsSection, u"separator indent"_s, separator.Indent, 0.0f);
    // One indent step a: the heading levels are indented 0, a, 2a, 3a, and their turnover
    // lines half a step further.
    float step = 0.2f;
    m_reader.ReadSingle(FontsSection, u"sub1 indent"_s, step, 0.2f);
    // With the default step of 0.2, levels 1 to 4 get indents 0, 0.2, 0.4 and 0.6 and turnovers
    // 0.1, 0.3, 0.5 and 0.7. The separator's Turnover is left as it was.
    for (int level = 1; level < IndexStyle::LevelCount; ++level) {
        LevelStyle &l = style.Levels[size_t(level)];
        l.Indent = step * float(level - 1);
        l.Turnover = l.Indent + step / 2;
    }
}

void Version5StyleReader::ReadXrefs(IndexStyle &style)
{
    // One placement for everything, counted from "Top": 0 is Top, 1 Bottom.
    int placement = 0;
    m_reader.ReadInt(u"xRefs"_s, u"Placement"_s, placement, 0, 0, 1);
    const std::array<QString, 2> formatKeys = { u"Format"_s, u"Format2"_s };
    // Rank 0 reads "Format" and rank 1 reads "Format2". See and See also of each rank get the same
    // format, and every rank shares the one placement read above.
    for (size_t rank = 0; rank < style.Xrefs.size(); ++rank) {
        XrefStyle &xref = style.Xrefs[rank];
        xref.See.Placement = xref.SeeAlso.Placement = placement + XrefTop;
        int format = XrefItalics;
        m_reader.ReadInt(u"xRefs"_s, formatKeys[rank], format, XrefItalics, XrefItalics, XrefNone);
        xref.See.Format = xref.SeeAlso.Format = format;
    }
}

void Version5StyleReader::ReadMacros(IndexStyle &style)
{
    const StyleKey::List oldForm { {}, {}, u":~:"_s, IndexStyle::MacroSlots, false };
    QString macros;
    QString hints;
    m_reader.ReadText(MacrosSection, u"Macros"_s, macros, u":~::~:%{F11}"_s);
    m_reader.ReadText(MacrosSection, u"Hints"_s, hints, u":~::~:Refresh"_s);
    // A missing Macros key gives the default ":~::~:%{F11}", which contains the joiner, so it is
    // split here. Only non-empty text without the joiner counts as the oldest form, and that text
    // itself is then ignored.
    if (macros.isEmpty() || macros.contains(oldForm.Joiner)) {
        style.Macros = StyleKey::SplitList(oldForm, macros);
        style.Hints = StyleKey::SplitList(oldForm, hints);
        return;
    }
    // The oldest form: one key per function key F3 to F12, filling slots 1 to 10.
    style.Macros = StyleKey::SplitList(oldForm, QString());
    style.Hints = style.Macros;
    for (int slot = 0; slot < 10; ++slot) {
        // Slot 0 reads f3 and h3, and so on up to slot 9, which reads f12 and h12. A missing key
        // leaves its slot empty.
        const QString key = QString::number(slot + 3);
        m_reader.ReadText(MacrosSection, u"f"_s + key, style.Macros[slot], QString());
        m_reader.ReadText(MacrosSection, u"h"_s + key, style.Hints[slot], QString());
    }
}

} // namespace tav
