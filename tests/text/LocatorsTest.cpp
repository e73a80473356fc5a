/*
 * Tests the locator parser and formatter. SeparateLocator splits a page reference into volume,
 * chapter, prefixes, page digits, suffixes and integer values. FormLocator joins those parts back
 * using the configured separators and dash. The entry set-up uses input separators and expands
 * ranges; the generation set-up uses output separators, a chosen run separator and caller-given
 * combine flags. Combining depends on the previous locator formed, so order matters and
 * ResetLastVolumeAndChapter starts a fresh run.
 */
#include "text/Locators.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tav;

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

Locators EntryLocators()
{
    Locators l;
    // The separators come in the order volume and chapter for input, then volume and chapter for
    // output (ChapterOuputSeparator reads '.'). Entry forms with the input pair, so '1:3~10' keeps
    // its '~', while generation forms '1:3.10'.
    l.ConfigureForEntry(U(":"), U("~"), U(":"), U("."));
    return l;
}

Locators GenerationLocators(const char *runSeparator, bool combineVolumes = false,
    bool combineChapters = false, bool combineRunsOnly = false)
{
    Locators l;
    // runSeparator is a name such as 'Dash' or a literal string, turned into the text between
    // pages by DashForRunSeparator. The flags decide when a volume or chapter already given by the
    // previous locator is left out.
    l.ConfigureForGeneration(U(":"), U("~"), U(":"), U("."), U(runSeparator), combineVolumes,
        combineChapters, combineRunsOnly);
    return l;
}

// The ...Val fields are integer page values. They are 0 when there are no digits, when a roman
// numeral has no partner, or when the number does not fit an int.
struct SeparateCase
{
    const char *text;
    const char *volume;
    const char *chapter;
    const char *page1Prefix;
    const char *page1;
    const char *page1Suffix;
    int page1Val;
    const char *page2Prefix;
    const char *page2;
    const char *page2Suffix;
    int page2Val;
    bool isRoman;
};

} // namespace

TEST(Locators, SeparatesIntoParts)
{
    // Roman numerals get values only as a pair: 'xi-xiv' gives 11 and 14 with IsRomanPage true.
    // 'xiv' alone, or beside digits, stays prefix text with value 0. Digits beyond int range, such
    // as 2147483648, are kept as text but get 0.
    const SeparateCase cases[] = {
        { "12", "", "", "", "12", "", 12, "", "", "", 0, false },
        { "12-15", "", "", "", "12", "", 12, "", "15", "", 15, false },
        { "A12b", "", "", "A", "12", "b", 12, "", "", "", 0, false },
        { "2:45-47", "2", "", "", "45", "", 45, "", "47", "", 47, false },
        // A volume or chapter after the dash is dropped.
        { "2:45-3:47", "2", "", "", "45", "", 45, "", "47", "", 47, false },
        { "1:3~10-3~12", "1", "3", "", "10", "", 10, "", "12", "", 12, false },
        { "3~10", "", "3", "", "10", "", 10, "", "", "", 0, false },
        { "::5", "", "", ":", "5", "", 5, "", "", "", 0, false },
        // Only the first dash makes a range.
        { "12-15-18", "", "", "", "12", "", 12, "", "15", "-18", 15, false },
        { "-5", "", "", "", "", "", 0, "", "5", "", 5, false },
        { "xi-xiv", "", "", "xi", "", "", 11, "xiv", "", "", 14, true },
        { "/i1xi/i0-XIV", "", "", "/i1xi/i0", "", "", 11, "XIV", "", "", 14, true },
        { "xiv", "", "", "xiv", "", "", 0, "", "", "", 0, false },
        { "x-5", "", "", "x", "", "", 0, "", "5", "", 5, false },
        { "12-xiv", "", "", "", "12", "", 12, "xiv", "", "", 0, false },
        // Codes are taken whole: the "1" of "/b1" is no page digit.
        { "/b1 12/b0", "", "", "/b1 ", "12", "/b0", 12, "", "", "", 0, false },
        { "/b15", "", "", "/b1", "5", "", 5, "", "", "", 0, false },
        { "/B15", "", "", "/B1", "5", "", 5, "", "", "", 0, false },
        { "/x5", "", "", "/x", "5", "", 5, "", "", "", 0, false },
        { "12/b1x", "", "", "", "12", "/b1x", 12, "", "", "", 0, false },
        // Open attributes are closed in the volume or chapter and reopened before the page.
        { "/b12:14", "/b12/b0", "", "/b1", "14", "", 14, "", "", "", 0, false },
        { "/u1/i1/b1v:3", "/u1/i1/b1v/b0/i0/u0", "", "/u1/i1/b1", "3", "", 3, "", "", "", 0,
            false },
        { "/b1v:/i1c~5", "/b1v/b0", "/i1c/i0", "/i1/b1", "5", "", 5, "", "", "", 0, false },
        { "/b1v/b0:5", "/b1v/b0", "", "", "5", "", 5, "", "", "", 0, false },
        { "2147483647", "", "", "", "2147483647", "", 2147483647, "", "", "", 0, false },
        { "2147483648-99999999999", "", "", "", "2147483648", "", 0, "", "99999999999", "", 0,
            false },
        { "-", "", "", "", "", "", 0, "", "", "", 0, false },
        { "", "", "", "", "", "", 0, "", "", "", 0, false },
    };
    for (const auto &c : cases) {
        // A fresh locator per row keeps one row's parts from leaking into the next; the following
        // test checks that reuse clears them too.
        Locators l = EntryLocators();
        l.SeparateLocator(U(c.text));
        EXPECT_EQ(l.Volume(), U(c.volume)) << c.text;
        EXPECT_EQ(l.Chapter(), U(c.chapter)) << c.text;
        EXPECT_EQ(l.Page1Prefix(), U(c.page1Prefix)) << c.text;
        EXPECT_EQ(l.Page1(), U(c.page1)) << c.text;
        EXPECT_EQ(l.Page1Suffix(), U(c.page1Suffix)) << c.text;
        EXPECT_EQ(l.Page1Val(), c.page1Val) << c.text;
        EXPECT_EQ(l.Page2Prefix(), U(c.page2Prefix)) << c.text;
        EXPECT_EQ(l.Page2(), U(c.page2)) << c.text;
        EXPECT_EQ(l.Page2Suffix(), U(c.page2Suffix)) << c.text;
        EXPECT_EQ(l.Page2Val(), c.page2Val) << c.text;
        EXPECT_EQ(l.IsRomanPage(), c.isRoman) << c.text;
    }
}

// Every part of the first, richer locator must be cleared by the second SeparateLocator, not only
// the parts the new text supplies.
TEST(Locators, SeparatingClearsThePreviousLocator)
{
    Locators l = EntryLocators();
    l.SeparateLocator(U("1:2~xi-xiv"));
    l.SeparateLocator(U("7"));
    EXPECT_EQ(l.Volume(), QString());
    EXPECT_EQ(l.Chapter(), QString());
    EXPECT_EQ(l.Page1Prefix(), QString());
    EXPECT_EQ(l.Page2Prefix(), QString());
    EXPECT_EQ(l.Page2Val(), 0);
    EXPECT_FALSE(l.IsRomanPage());
    EXPECT_EQ(l.Page1Val(), 7);
}

// Any strings serve as separators. The volume and chapter after the dash are dropped, so entry
// forms 'IV|3.12-15'.
TEST(Locators, SeparatesWithOtherSeparators)
{
    Locators l;
    l.ConfigureForEntry(U("|"), U("."), U(", "), U("/"));
    l.SeparateLocator(U("IV|3.12-IV|3.15"));
    EXPECT_EQ(l.Volume(), U("IV"));
    EXPECT_EQ(l.Chapter(), U("3"));
    EXPECT_EQ(l.Page1Val(), 12);
    EXPECT_EQ(l.Page2Val(), 15);
    EXPECT_EQ(l.FormLocator(), U("IV|3.12-15"));
}

struct FormCase
{
    // A null runSeparator picks EntryLocators; otherwise only combineVolumes is passed and the
    // other flags stay false.
    const char *runSeparator; // nullptr: the entry set-up
    bool combineVolumes;
    const char *text;
    const char *expected;
};

TEST(Locators, FormsLocator)
{
    // Entry expands a shortened second page from the first: '123-5' becomes 123-125. Generation
    // does not expand. With 'Dash', it repeats the volume and chapter on the second page unless
    // combineVolumes is on. A trailing dash with no second page forms just the first.
    const FormCase cases[] = {
        { nullptr, false, "12", "12" },
        { nullptr, false, "12-15", "12-15" },
        { nullptr, false, "123-5", "123-125" },
        { nullptr, false, "9-12", "9-12" },
        { nullptr, false, "A12b", "A12b" },
        { nullptr, false, "2:45-47", "2:45-47" },
        { nullptr, false, "2:45-3:47", "2:45-47" },
        { nullptr, false, "1:3~10-3~12", "1:3~10-12" },
        { nullptr, false, "/b12:14", "/b12/b0:/b114" },
        { nullptr, false, "xi-xiv", "xi-xiv" },
        { nullptr, false, "12-  15", "12-15" },
        { nullptr, false, "12-15-18", "12-15-18" },
        { nullptr, false, "12-", "12" },
        { "Dash", false, "2:45-47", "2:45-2:47" },
        { "Dash", false, "2:45-3:47", "2:45-2:47" },
        { "Dash", true, "2:45-3:47", "2:45-47" },
        { "Dash", false, "1:3~10-12", "1:3.10-1:3.12" },
        { "Dash", false, "123-5", "123-5" },
        { "En dash", false, "12-15", "12\u201315" },
        { "To", false, "12-15", "12 to 15" },
        // Without a first page value the range is joined with "-" instead of " to "; a roman
        // range has a value and keeps " to ".
        { "To", false, "a-b", "a-b" },
        { "To", false, "0-5", "0-5" },
        { "To", false, "xi-xiv", "xi to xiv" },
        { "/", false, "12-15", "12/15" },
    };
    for (const auto &c : cases) {
        Locators l = c.runSeparator ? GenerationLocators(c.runSeparator, c.combineVolumes)
                                    : EntryLocators();
        l.SeparateLocator(U(c.text));
        EXPECT_EQ(l.FormLocator(), U(c.expected))
            << c.text << " with " << (c.runSeparator ? c.runSeparator : "entry");
    }
}

// Forming changes state. 56 has two digits, so the first two of 1234 are put in front, giving
// '1256', and Page2Val is recomputed from it.
TEST(Locators, ExpandingRecomputesSecondValue)
{
    Locators l = EntryLocators();
    l.SeparateLocator(U("1234-56"));
    EXPECT_EQ(l.Page2Val(), 56);
    l.FormLocator();
    EXPECT_EQ(l.Page2(), U("1256"));
    EXPECT_EQ(l.Page2Val(), 1256);
}

// Each row is a sequence formed on one object, so each expected string depends on the locators
// formed before it.
struct CombineCase
{
    bool useCombine;
    bool combineVolumes;
    bool combineChapters;
    bool combineRunsOnly;
    std::vector<const char *> texts; // "" resets the last volume and chapter
    std::vector<const char *> expected;
};

TEST(Locators, LeavesOutRepeatedVolumesAndChapters)
{
    // With volumes combined, '2:50' after '2:45' forms '50', and after a reset it shows '2:50'
    // again. Volumes alone, or chapters alone, compare without codes, so '/i13/i0~7' after '3~6'
    // forms '7'. With both combined, the comparison is exact. For these single pages,
    // combineRunsOnly or UseCombine off keeps the volume.
    const CombineCase cases[] = {
        { true, true, false, false, { "2:45", "2:50", "", "2:50", "3:1" },
            { "2:45", "50", "2:50", "3:1" } },
        // Only volumes: compared without format codes.
        { true, true, false, false, { "/b12:14", "2:15" }, { "/b12/b0:/b114", "15" } },
        // Both: compared exactly, the chapter only left out with its volume.
        { true, true, true, false, { "1:2~5", "1:2~6", "1:3~7", "2:3~7", "/b12/b0:3~8" },
            { "1:2.5", "6", "3.7", "2:3.7", "/b12/b0:3.8" } },
        { true, false, true, false, { "3~5", "3~6", "/i13/i0~7", "4~8" },
            { "3.5", "6", "7", "4.8" } },
        { true, true, true, true, { "2:45", "2:50" }, { "2:45", "2:50" } },
        { false, true, true, false, { "2:45", "2:50" }, { "2:45", "2:50" } },
    };
    for (const auto &c : cases) {
        Locators l
            = GenerationLocators("Dash", c.combineVolumes, c.combineChapters, c.combineRunsOnly);
        l.SetUseCombine(c.useCombine);
        std::vector<QString> formed;
        for (const char *text : c.texts) {
            if (*text == '\0') {
                l.ResetLastVolumeAndChapter();
                continue;
            }
            l.SeparateLocator(U(text));
            formed.push_back(l.FormLocator());
        }
        // ASSERT rather than EXPECT, so a wrong count stops before indexing expected past its end.
        ASSERT_EQ(formed.size(), c.expected.size());
        for (size_t i = 0; i < formed.size(); ++i)
            EXPECT_EQ(formed[i], U(c.expected[i])) << c.texts.front() << " item " << i;
    }
}

// The text is kept as given, but the value comes from leading digits only. '123abc' gives 123,
// while ' 5' gives 0 because a space comes first. A number beyond int range also gives 0.
TEST(Locators, SettingPagesSetsValues)
{
    struct PageCase
    {
        const char *text;
        int value;
    };
    const PageCase cases[] = { { "123", 123 }, { "123abc", 123 }, { "abc", 0 }, { "", 0 },
        { "99999999999", 0 }, { " 5", 0 } };
    for (const auto &c : cases) {
        Locators l;
        l.SetPage1(U(c.text));
        l.SetPage2(U(c.text));
        EXPECT_EQ(l.Page1(), U(c.text));
        EXPECT_EQ(l.Page1Val(), c.value) << c.text;
        EXPECT_EQ(l.Page2Val(), c.value) << c.text;
    }
}

// An accepted code is a slash, one of the letters b i u p s c f z y in either case, then 0 or 1,
// with f also taking 2. Other letters or digits, extra or missing characters, and a non-ASCII
// character are refused.
TEST(Locators, RecognisesTheNineteenCodes)
{
    Locators l;
    for (const char *code : { "/b1", "/b0", "/i1", "/i0", "/u1", "/u0", "/p1", "/p0", "/s1", "/s0",
             "/c1", "/c0", "/f1", "/f2", "/f0", "/z1", "/z0", "/y1", "/y0", "/B1", "/F2" })
        EXPECT_TRUE(l.ProcessAttribute(U(code))) << code;
    for (const char *code : { "/f3", "/b2", "/y2", "/x1", "b1/", "/b", "/b10", "", "/\u01301" })
        EXPECT_FALSE(l.ProcessAttribute(U(code))) << code;
}

// Replace nests underline outside italic outside bold. Remove undoes that and reports what it
// found through the reference arguments, which start inverted so that an untouched flag fails.
TEST(Locators, PageAttributes)
{
    struct AttributeCase
    {
        bool bold;
        bool italic;
        bool underline;
        const char *wrapped;
    };
    const AttributeCase cases[] = {
        { false, false, false, "12" },
        { true, false, false, "/b112/b0" },
        { false, true, true, "/u1/i112/i0/u0" },
        { true, true, true, "/u1/i1/b112/b0/i0/u0" },
    };
    for (const auto &c : cases) {
        const QString wrapped
            = Locators::ReplacePageAttributes(U("12"), c.bold, c.italic, c.underline);
        EXPECT_EQ(wrapped, U(c.wrapped));
        bool bold = !c.bold;
        bool italic = !c.italic;
        bool underline = !c.underline;
        EXPECT_EQ(Locators::RemovePageAttributes(wrapped, bold, italic, underline), U("12"));
        EXPECT_EQ(bold, c.bold) << c.wrapped;
        EXPECT_EQ(italic, c.italic) << c.wrapped;
        EXPECT_EQ(underline, c.underline) << c.wrapped;
    }
    // Removal also takes off font codes, but leaves other codes such as '/y1' in place.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    EXPECT_EQ(Locators::RemovePageAttributes(U("/f112/f0/y1x/y0"), bold, italic, underline),
        U("12/y1x/y0"));
}

// Only the exact names 'Dash', 'En dash' and 'To' are mapped. Anything else, including a
// differently cased name, is used as the separator text itself.
TEST(Locators, DashForRunSeparator)
{
    EXPECT_EQ(Locators::DashForRunSeparator(U("Dash")), U("-"));
    EXPECT_EQ(Locators::DashForRunSeparator(U("En dash")), U("\u2013"));
    EXPECT_EQ(Locators::DashForRunSeparator(U("To")), U(" to "));
    EXPECT_EQ(Locators::DashForRunSeparator(U(" through ")), U(" through "));
    EXPECT_EQ(Locators::DashForRunSeparator(U("dash")), U("dash"));
}

// Entry turns every combine option and range expansion on by itself. Generation takes its combine
// flags from the caller and leaves expansion off.
TEST(Locators, TheTwoSetUps)
{
    const Locators entry = EntryLocators();
    EXPECT_EQ(entry.Mode(), Locators::SeparatorMode::Input);
    EXPECT_TRUE(entry.UseCombine());
    EXPECT_TRUE(entry.CombineVolumes());
    EXPECT_TRUE(entry.CombineChapters());
    EXPECT_TRUE(entry.CombineRunsOnly());
    EXPECT_TRUE(entry.ExpandRanges());
    EXPECT_EQ(entry.Dash(), U("-"));
    EXPECT_EQ(entry.ChapterOuputSeparator(), U("."));

    const Locators generation = GenerationLocators("En dash", true, false, true);
    EXPECT_EQ(generation.Mode(), Locators::SeparatorMode::Output);
    EXPECT_TRUE(generation.UseCombine());
    EXPECT_TRUE(generation.CombineVolumes());
    EXPECT_FALSE(generation.CombineChapters());
    EXPECT_TRUE(generation.CombineRunsOnly());
    EXPECT_FALSE(generation.ExpandRanges());
    EXPECT_EQ(generation.Dash(), U("\u2013"));
    EXPECT_EQ(generation.VolumeInputSeparator(), U(":"));
}

// Odd separators, lone surrogates and inputs of 100000 characters must parse and form, and the
// checks below must hold for both set-ups.
TEST(Locators, MalformedTextNeverBreaksParsing)
{
    const QString high(QChar(0xD800));
    const QString low(QChar(0xDC00));
    const QString texts[] = {
        U("-"),
        U("---"),
        U(":::~~~"),
        U(":~-:~"),
        U("/"),
        U("//b"),
        U("12/"),
        U("12/b"),
        high + U("12") + low + U("-") + low + U("x"),
        low + U(":") + high + U("~") + high,
        QString(100000, u'1'),
        QString(100000, u'-'),
        QString(100000, u'/'),
        U("/b1").repeated(33334) + U(":5"),
        U(":~").repeated(50000),
        U("x").repeated(50000) + U("-") + U("i").repeated(50000),
    };
    for (const QString &text : texts) {
        // The loop variable is a copy, so each text starts from a fresh locator of each kind.
        for (Locators l : { EntryLocators(), GenerationLocators("To", true, true, false) }) {
            l.SeparateLocator(text);
            const QString formed = l.FormLocator();
            for (const QChar c : l.Page1() + l.Page2())
                EXPECT_TRUE(c >= u'0' && c <= u'9') << text.left(20).toStdString();
            // The formed text keeps the first page's digits, and both values stay non-negative
            // even when the digits overflow an int.
            EXPECT_TRUE(formed.contains(l.Page1()));
            EXPECT_GE(l.Page1Val(), 0);
            EXPECT_GE(l.Page2Val(), 0);
        }
    }
}
