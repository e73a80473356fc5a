/*
 * Checks that IndexConfiguration saves an IndexStyle to the sectioned key=value text in a
 * StyleTestDatabase and loads it back. Tests cover defaults, round trips, the stored text forms
 * and the section order. Further tests cover case-insensitive matching, recovery from damaged
 * text, list encodings and store failures. The fixture's Load and Save pass the test database.
 * Load also passes the recording interaction, whose messages capture any warnings.
 * StyleKeys::Current is checked so that each binding changes exactly one member of the style.
 */
#include "generation/IndexConfiguration.h"

#include "generation/IndexStyle.h"
#include "generation/StyleKeys.h"
#include "generation/StylePrinter.h"
#include "generation/StyleTestDatabase.h"
#include "storage/Configuration.h"
#include "support/RecordingInteraction.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tav;
using namespace tav::test;

namespace {

// Short helper that turns a UTF-8 literal into a QString.
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class IndexConfigurationTest : public ::testing::Test
{
protected:
    bool Load(IndexStyle &style) { return m_config.Load(m_db.Db(), style, m_ui); }
    bool Save(const IndexStyle &style) { return m_config.Save(m_db.Db(), style); }
    // EXPECT rather than ASSERT, so the loaded style is still returned and compared even when a
    // step fails.
    IndexStyle SavedAndLoaded(const IndexStyle &style)
    {
        EXPECT_TRUE(Save(style));
        IndexStyle loaded;
        EXPECT_TRUE(Load(loaded));
        return loaded;
    }

    // m_store is declared before m_config, so it is constructed first and is ready when m_config
    // is built from it.
    Configuration m_store;
    IndexConfiguration m_config { m_store };
    StyleTestDatabase m_db;
    RecordingInteraction m_ui;
};

// A style in which every record and most scalars differ from the defaults.
IndexStyle ChangedStyle()
{
    IndexStyle s;
    s.TranslateForRTF = true;
    s.ShowMacros = false;
    s.MacTop = -12;
    s.Filtered = true;
    s.Remaining = 3;
    s.CreatorInitials = U("JQ");
    s.SortMode = 2;
    // One named group with all seven fields set, at index 8.
    s.NamedGroups[8] = { U("Birds"), U("*wing*"), false, true, false, true, false };
    s.ColumnOrder = U("1,0,2,3,4,5");
    s.RowHeight = 2;
    s.LeftMargin = 1.25f;
    s.MirrorMargins = false;
    s.PageOrientation = 1;
    s.Columns = 3;
    s.ColumnSpacing = 0.35f;
    s.CurrentPage = U("xiv");
    s.EntriesPerPage = 12.5f;
    s.Seconds = 59;
    s.SortMethod = 1;
    s.Dates = true;
    s.SortByPage = true;
    s.SortByPageLevel = 3;
    s.IgnoredChars = U("'\"\u2019");
    s.FullStopChars = { U("a."), U(" ("), U("--") };
    s.DefaultYear = 2024;
    s.IndexHasChanged = false;
    s.StyleChoice = 7;
    s.StyleVariant = 3;
    s.SubheadingLevels = 3;
    s.AltFont2 = U("Wingdings");
    s.DoubleSpace = true;
    s.Levels[0].Font = U("Gill Sans");
    s.Levels[0].Italic = true;
    s.Levels[2].FontSize = 9.5f;
    s.Levels[2].SpaceAfter = 0.05f;
    s.Levels[3].Prefix[3] = U("; \\nl");
    s.Levels[3].PrefixCond[3] = PrefixIsNotCrossReference;
    s.Levels[3].PrefixLocator[3] = LocatorOrXRef;
    s.Levels[4].Suffix[1] = U(".");
    s.Levels[4].SuffixCond[1] = SuffixCrossReferenceFollows;
    s.Header.LeftCaption = U("/b1Index/b0 = \u00e9");
    s.Footer.Border = BorderThick;
    s.Footer.FontSize = 7;
    s.IntroNote = U("Numbers in /i1italics/i0 refer to figures.");
    s.NumberStyle = 1;
    s.PageReferenceLeader = U(" ");
    s.RunSeparator = U(" through ");
    s.ChapterSeparatorOut = U("-");
    s.CombineInRunsOnly = true;
    s.UnderlinePriority = 0;
    s.TranslateFrom[4] = U("&");
    s.TranslateTo[4] = U("and");
    s.Xrefs[1].SeeAlso.Placement = XrefBottom;
    s.Xrefs[1].SeeAlso.Text = U("See also ");
    s.Xrefs[0].OrphanPlacement = OrphanLast;
    s.Xrefs[1].OrphanSuffix = U(")");
    s.Codes.PresetCode = PresetHtml;
    s.Codes.MainOff = U("<br>");
    s.Codes.UserCodes = U("a:^b");
    s.Codes.NewLine = NewLineNone;
    s.Codes.HideCodesInPreviewPane = false;
    s.AutoCaps[2] = true;
    s.AutoCapsFirstOnly[3] = true;
    s.AutoComplete[0] = false;
    s.SaveAutoComplete = false;
    s.AutoEntry[2] = false;
    s.RepeatPage = false;
    s.Macros[19] = U("{F2}x");
    s.Hints[0] = U("first");
    s.IgnoreWords = { U("the"), U("of") };
    s.UseSmartSwap = false;
    s.SmartSwapWords.clear();
    return s;
}

// Every member of the changed style is reset, so loading empty text overwrites rather than merges.
// Section and key names come back lower-cased from Entries.
TEST_F(IndexConfigurationTest, EmptyConfigurationLoadsTheDefaults)
{
    IndexStyle style = ChangedStyle();
    ASSERT_TRUE(Load(style));
    EXPECT_EQ(style, IndexStyle());
    EXPECT_TRUE(m_ui.messages.isEmpty());
    // The defaults read are stored, so the text is complete after a load.
    EXPECT_EQ(m_db.Entries().value(QStringLiteral("sorting")).value(QStringLiteral("sort method")),
        QStringLiteral("4"));
}

// A default style comes back from a round trip with SP2 true, so the changed style has SP2 set
// before it is compared.
TEST_F(IndexConfigurationTest, SaveThenLoadGivesTheSameStyle)
{
    EXPECT_EQ(SavedAndLoaded(IndexStyle()), [] {
        IndexStyle saved;
        saved.SP2 = true;
        return saved;
    }());
    IndexStyle changed = ChangedStyle();
    changed.SP2 = true;
    EXPECT_EQ(SavedAndLoaded(changed), changed);
}

TEST_F(IndexConfigurationTest, EveryKeyIsBoundToItsOwnMember)
{
    // Writing a marker through one key must change the style, and no other key may see it:
    // two keys sharing a member would lose one of the settings on load.
    const std::vector<StyleKey> &keys = StyleKeys::Current();
    // The branch is picked by the type of the binding's default. A bool is flipped, a list or
    // string becomes "marker", and any other type gets its default plus one.
    const auto mark = [](const StyleKey &key, IndexStyle &style) {
        std::visit(
            [&style](const auto &binding) {
                using Value = std::decay_t<decltype(binding.Default)>;
                if constexpr (std::is_same_v<Value, bool>)
                    binding.Field(style) = !binding.Default;
                else if constexpr (std::is_same_v<Value, QStringList>)
                    binding.Field(style) = QStringList { QStringLiteral("marker") };
                else if constexpr (std::is_same_v<Value, QString>)
                    binding.Field(style) = QStringLiteral("marker");
                else
                    binding.Field(style) = binding.Default + 1;
            },
            key.Bound());
    };
    // Compares the bound member of a style with that key's default.
    const auto atDefault = [](const StyleKey &key, IndexStyle &style) {
        return std::visit(
            [&style](const auto &binding) { return binding.Field(style) == binding.Default; },
            key.Bound());
    };
    const IndexStyle defaults;
    for (const StyleKey &key : keys) {
        IndexStyle marked;
        mark(key, marked);
        // The marker must change the style at all; otherwise the key would be bound to nothing
        // that style equality compares.
        ASSERT_NE(marked, defaults) << key.Key().toStdString();
        // Counts every key whose member is off its default after marking. Exactly one means the
        // marked key alone reads that member.
        const auto changed = std::count_if(keys.begin(), keys.end(),
            [&](const StyleKey &other) { return !atDefault(other, marked); });
        EXPECT_EQ(changed, 1) << key.Key().toStdString() << " shares its member";
    }
}

struct StoredKeyCase
{
    const char *section;
    const char *key;
    const char *text;
};

// Booleans are stored as "True" and "False" and integers plainly. The floats here carry a leading
// space, as in " 0.75".
TEST_F(IndexConfigurationTest, DefaultsAreStoredUnderTheirSectionsKeysAndTextForms)
{
    ASSERT_TRUE(Save(IndexStyle()));
    const auto entries = m_db.Entries();
    const StoredKeyCase cases[] = {
        { "General", "SP2", "True" },
        { "General", "TranslateForRTF", "False" },
        { "Toolbars", "Show Acronymns", "True" },
        { "Toolbars", "Sort Top", "26" },
        { "Toolbars", "Mac Left", "10" },
        { "Filters", "Remaining", "1" },
        { "Filters", "Sort Mode", "0" },
        { "Named Groups", "Name3", "Undefined 3" },
        { "Named Groups", "Page9", "True" },
        { "Grid", "RowHeight", "1" },
        { "Page Setup", "Left Margin", " 0.75" },
        { "Page Setup", "page height", " 11" },
        { "Page Setup", "columns", "2" },
        { "Page Setup", "column spacing", " 0.2" },
        { "TimeKeeping", "Current Page", "0" },
        { "TimeKeeping", "Entries Per Page", " 20" },
        { "Sorting", "Sort Method", "4" },
        { "Sorting", "Sort By Page Level", "1" },
        { "Sorting", "Full Stop Chars", " (_,_ " },
        { "Sorting", "Symbols", "_~@#$%^|=*+-<>{}[]().!?;:`/\\" },
        { "Date Options", "Default Year", "1997" },
        { "Style", "Index Has Changed", "True" },
        { "Style", "Subheading Levels", "1" },
        { "Style", "MainPrefix1", "\\nl" },
        { "Style", "MainPrefixCond1", "1" },
        { "Style", "Sub2PrefixCond3", "0" },
        { "Style", "Sub1Suffix2", "" },
        { "Style", "Sub3SuffixCond1", "0" },
        { "Fonts", "AltFont1", "Courier New" },
        { "Fonts", "Altfont2", "Symbol" },
        { "Fonts", "SeparatorFontSize", " 14" },
        { "Fonts", "SeparatorInitCaps", "True" },
        { "Fonts", "Sub1Turnover", " 0.24" },
        { "Fonts", "Sub3Indent", " 0.48" },
        { "Fonts", "DoubleSpace", "False" },
        { "Header", "Right caption", "Index" },
        { "Header", "Font size", "16" },
        { "Header", "Border", "1" },
        { "Header", "IntroNote", "" },
        { "Footer", "Font name", "Times New Roman" },
        { "Footer", "Border", "0" },
        { "Page Numbering", "alignment", "2" },
        { "Page Numbering", "starting", "1" },
        { "Locators", "Page Reference Leader", ", " },
        { "Locators", "Run Separator", "En dash" },
        { "Locators", "Chapter Separator", "~" },
        { "Locators", "Chapter Separator Out", "." },
        { "Locators", "Underline Priority", "3" },
        { "Translation", "From 1", "" },
        { "Translation", "To 5", "" },
        { "xRefs", "See Placement", "1" },
        { "xRefs", "See Also Style2", "2" },
        { "xRefs", "See Prefix", ". " },
        { "xRefs", "See Also Text2", "see also " },
        { "xRefs", "Orphan Prefix", ". " },
        { "User Defined Codes", "UserFileName", "RTF" },
        { "User Defined Codes", "Sub3Off", "" },
        { "User Defined Codes", "HideCodesInPreviewPane", "True" },
        { "AutoCaps", "Sub2FirstOnly", "False" },
        { "AutoCaps", "Adjust Caps", "False" },
        { "AutoComplete", "Topic", "True" },
        { "AutoComplete", "Save Auto Complete", "True" },
        { "AutoEntry", "Sub2", "True" },
        { "Repeat Fields", "Pageno", "True" },
        { "Macros", "Macros", "\t\t%{F11}\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t" },
        { "Ignore Words", "List",
            "a,after,against,and,an,as,at,before,between,by,during,for,from,in,into,of,on,the,"
            "to,under,versus,vs.,with,within" },
        { "SmartSwap", "Use", "True" },
    };
    for (const StoredKeyCase &c : cases) {
        // Entries holds lower-cased section and key names, so the expected names are lower-cased
        // before lookup.
        const auto section = entries.value(U(c.section).toLower());
        const QString key = U(c.key).toLower();
        ASSERT_TRUE(section.contains(key)) << c.section << " / " << c.key;
        EXPECT_EQ(section.value(key), U(c.text)) << c.section << " / " << c.key;
    }
}

TEST_F(IndexConfigurationTest, SectionsAreWrittenInTheirOrder)
{
    ASSERT_TRUE(Save(IndexStyle()));
    EXPECT_EQ(m_db.Sections(),
        QStringList({ U("[General]"), U("[Toolbars]"), U("[Filters]"), U("[Named Groups]"),
            U("[Grid]"), U("[Page Setup]"), U("[TimeKeeping]"), U("[Sorting]"), U("[Date Options]"),
            U("[Style]"), U("[Fonts]"), U("[Header]"), U("[Footer]"), U("[Page Numbering]"),
            U("[Locators]"), U("[Translation]"), U("[xRefs]"), U("[User Defined Codes]"),
            U("[AutoCaps]"), U("[AutoComplete]"), U("[AutoEntry]"), U("[Repeat Fields]"),
            U("[Macros]"), U("[Ignore Words]"), U("[SmartSwap]") }));
}

// Section headers and keys are matched without regard to case. "sub2FONT" lands in Levels[3],
// which places the sub2 level at index 3.
TEST_F(IndexConfigurationTest, KeysAndSectionsMatchIgnoringCase)
{
    m_db.SetText({ U("[SORTING]"), U("sort method=1"), U("[fonts]"), U("sub2FONT=Arial"),
        U("topicfontsize=99"), U("[Locators]"), U("page Reference Leader=: ") });
    IndexStyle style;
    ASSERT_TRUE(Load(style));
    EXPECT_EQ(style.SortMethod, 1);
    EXPECT_EQ(style.Levels[3].Font, U("Arial"));
    EXPECT_EQ(style.PageReferenceLeader, U(": "));
}

// The first line for a key decides it: the invalid "abc" leaves SortMethod at its default even
// though "1" follows, and the second "See Text" is ignored. Unreadable or out-of-range values fall
// back to defaults. "[Fonts" lacks its closing bracket, so "MainFont" is not read as a font. "2.4"
// still gives two subheading levels. None of this raises a message.
TEST_F(IndexConfigurationTest, DamagedTextLoadsDefaultsAndSavesCompleteCanonicalText)
{
    m_db.SetText({
        U("garbage before any section"),
        U("[Sorting]"),
        U("Sort Method=abc"),
        U("Sort Method=1"),
        U("no equals sign here"),
        U("Arabic=maybe"),
        U("Roman=True"),
        U("Sort By Page Level=7"),
        U("[Page Setup]"),
        U("Top Margin=wide"),
        U("Left Margin= 1.5"),
        U("columns=-3"),
        U("[Fonts"),
        U("MainFont=Arial"),
        U("[Style]"),
        U("MainPrefixCond2=99"),
        U("Index Style=-1"),
        U("Subheading Levels=2.4"),
        U("[xRefs]"),
        U("See Text=see also "),
        U("See Text=ignored duplicate"),
        U("[Macros]"),
        U("Macros=no tab anywhere"),
        U("=value without a key"),
        U("[]"),
        QChar(0xD800) + U(" stray ") + QChar(0xDC00),
    });
    // Starting from the changed style shows that every member without a valid value is reset, not
    // kept.
    IndexStyle style = ChangedStyle();
    ASSERT_TRUE(Load(style));

    IndexStyle expected;
    expected.Roman = true;
    expected.LeftMargin = 1.5f;
    expected.SubheadingLevels = 2;
    expected.Xrefs[0].See.Text = U("see also ");
    // A macro text without the tab joiner is not a macro list.
    expected.Macros = QStringList(IndexStyle::MacroSlots);
    EXPECT_EQ(style, expected);
    EXPECT_TRUE(m_ui.messages.isEmpty());

    // Saving replaces every damaged value by its canonical text and stores every key.
    ASSERT_TRUE(Save(style));
    // A save into a fresh database gives the reference text that every value is compared against.
    StyleTestDatabase clean;
    ASSERT_TRUE(m_config.Save(clean.Db(), style));
    const auto damaged = m_db.Entries();
    const auto canonical = clean.Entries();
    for (auto section = canonical.begin(); section != canonical.end(); ++section) {
        for (auto entry = section->begin(); entry != section->end(); ++entry) {
            // The "<missing>" fallback makes a key absent from the damaged store fail the
            // comparison instead of matching an empty value.
            EXPECT_EQ(
                damaged.value(section.key()).value(entry.key(), U("<missing>")), entry.value())
                << section.key().toStdString() << " / " << entry.key().toStdString();
        }
    }
    // The style's sections come out exactly as a clean save writes them: no duplicate
    // keys, no stray lines. Lines outside them are left where they were.
    EXPECT_TRUE(m_db.Text().trimmed().endsWith(clean.Text().trimmed()))
        << m_db.Text().toStdString();
    // The line before the first section stays at the start of the text.
    EXPECT_TRUE(m_db.Text().startsWith(U("garbage before any section")));
    IndexStyle reloaded;
    ASSERT_TRUE(Load(reloaded));
    // The reload matches the loaded style, except that SP2 turns true on save, as in the round
    // trip above.
    expected.SP2 = true;
    EXPECT_EQ(reloaded, expected);
}

// A list of four entries comes back unchanged, and an empty list comes back empty.
TEST_F(IndexConfigurationTest, FullStopListWithSeveralEntriesSurvives)
{
    IndexStyle style;
    style.FullStopChars = { U(" ("), U(","), U(". "), U(";") };
    EXPECT_EQ(SavedAndLoaded(style).FullStopChars, style.FullStopChars);
    style.FullStopChars.clear();
    EXPECT_TRUE(SavedAndLoaded(style).FullStopChars.isEmpty());
}

TEST_F(IndexConfigurationTest, MacroSlotsRoundTripAndNeedATab)
{
    IndexStyle style;
    style.Macros[0] = U("only the first");
    EXPECT_EQ(SavedAndLoaded(style).Macros, style.Macros);

    // A macro text without a tab resets every slot. "Hints=a\tb" splits on the tab and comes back
    // padded to MacroSlots entries, with "b" in slot 1.
    m_db.SetText({ U("[Macros]"), U("Macros=single value"), U("Hints=a\tb") });
    IndexStyle loaded;
    ASSERT_TRUE(Load(loaded));
    EXPECT_EQ(loaded.Macros, QStringList(IndexStyle::MacroSlots));
    ASSERT_EQ(loaded.Hints.size(), IndexStyle::MacroSlots);
    EXPECT_EQ(loaded.Hints[1], U("b"));
}

// The values include a value of 100000 characters, one containing "=" and brackets, a character
// outside the Basic Multilingual Plane, double quotes and a two-space separator.
TEST_F(IndexConfigurationTest, LongAndOddValuesRoundTrip)
{
    IndexStyle style;
    style.IntroNote = QString(100000, u'x');
    style.Header.RightCaption = U("a=b [c] \u00e9\U0001F600");
    style.Codes.DocStart = U("<p style=\"x\">");
    style.PageReferenceSeparator = U("  ");
    style.SP2 = true;
    EXPECT_EQ(SavedAndLoaded(style), style);
}

TEST_F(IndexConfigurationTest, UnopenableStoreWarnsAndKeepsTheStyle)
{
    StyleTestDatabase other;
    int status = 0;
    // The store is opened on a different database and names, so loading from the fixture's
    // database cannot use it.
    ASSERT_TRUE(m_store.OpenFromDatabase(other.Db(), U("Other"), U("Data"), status));
    IndexStyle style = ChangedStyle();
    EXPECT_FALSE(Load(style));
    // A failed load leaves the style as passed in and raises one warning.
    EXPECT_EQ(style, ChangedStyle());
    ASSERT_EQ(m_ui.messages.size(), 1);
    EXPECT_EQ(m_ui.messages[0].text,
        U("TAV Index was unable to create the index configuration file. The programs operation "
          "will be unreliable until this problem is fixed. You should exit TAV Index and call "
          "for support."));
    EXPECT_EQ(m_ui.messages[0].title, U("Warning"));

    // A failed save returns false without adding a second message.
    EXPECT_FALSE(Save(style));
    EXPECT_EQ(m_ui.messages.size(), 1);
    m_store.CloseFromDatabase();
}

TEST_F(IndexConfigurationTest, FailureToStoreTheDefaultsIsReportedOnceAfterTheLoad)
{
    m_db.SetText({ U("[Sorting]"), U("Sort Method=2") });
    // The fixture releases its handle, so the file can be reopened read-only. Reading then works,
    // but storing the defaults after the load fails.
    m_db.Release();
    const std::shared_ptr<Database> readOnly = Database::Open(m_db.Path(), Database::ReadOnly);
    IndexStyle style;
    ASSERT_TRUE(m_config.Load(readOnly, style, m_ui));
    // Values present in the text are read, and every other member takes its default, as the sub1
    // turnover shows.
    EXPECT_EQ(style.SortMethod, 2);
    EXPECT_EQ(style.Levels[1].Turnover, 0.08f);
    // The failed write is reported once, in one warning with an opening line, a parenthesised
    // part, the save error with its code and a closing sentence. The store is left closed.
    ASSERT_EQ(m_ui.messages.size(), 1);
    EXPECT_TRUE(m_ui.messages[0].text.startsWith(
        U("The following error occured during loading of the index's configuration:\r\n\r\n(")));
    EXPECT_TRUE(m_ui.messages[0].text.contains(
        U(") An error occurred while saving the configuration file - Code: ")));
    EXPECT_TRUE(m_ui.messages[0].text.endsWith(U("\r\nProgram operation may not be as expected.")));
    EXPECT_EQ(m_ui.messages[0].title, U("Warning"));
    EXPECT_FALSE(m_store.IsOpen());
}

} // namespace
