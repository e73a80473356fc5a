/*
 * Checks, case by case, the keys a Sorting builds from headings and locators under each sort
 * method and option. A Sorting is set up through SetSettings, usually from
 * SortSettings::ForMethod, and sometimes through SetSubheadingLevels. It is then asked for a
 * heading field key, a whole sort key or a page key. Tests compare exact strings where the key
 * format is pinned, and use ordering checks where only the resulting order matters.
 */
#include "text/Sorting.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace tav;

namespace {

// Returns the Sorting by value, so each case gets its own instance with no settings left over from
// an earlier case.
Sorting WithMethod(int method)
{
    Sorting sorting;
    sorting.SetSettings(SortSettings::ForMethod(method));
    return sorting;
}

// Reads the literal as UTF-8 so that non-ASCII expectations reach Qt intact.
QString U(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Method 4 replaces each break with a rank: "Smith, John" gets " 2 ", "(" gets " 1" and a plain
// space gets " 3". Method 3 keeps only " 2". Method 1 drops a hyphen, while method 2 turns it into
// a space and "&" into "!". Methods 1 and 2 drop a leading "#", while 3 and 4 keep it. Codes never
// reach the key, /y1 text is left out and /z1 text is kept.
TEST(SortingKeys, MethodsFoldPunctuationSpacesAndBreaks)
{
    struct Case
    {
        int method;
        const char *heading;
        const char *key;
    } const cases[] = {
        { 4, "Smith, John", "smith 2 john" },
        { 4, "Smith (John)", "smith 1john" },
        { 4, "Smith John", "smith 3john" },
        { 4, "Smithson", "smithson" },
        { 4, "/b1Self-Esteem/b0", "selfesteem" },
        { 3, "New York", "newyork" },
        { 3, "Smith, John", "smith 2john" },
        { 1, "self-esteem", "selfesteem" },
        { 2, "self-esteem", "self esteem" },
        { 2, "Salt & pepper", "salt ! pepper" },
        { 1, "#define", "define" },
        { 2, "#define", "define" },
        { 3, "#define", "#define" },
        { 4, "#define", "#define" },
        { 0, "/i1Smith, John/i0", "smith, john" },
        { 0, "/y1The /y0Times", "times" },
        { 4, "a/z1(x y)/z0b", "a(x y)b" },
    };
    for (const Case &c : cases) {
        Sorting sorting = WithMethod(c.method);
        EXPECT_EQ(sorting.SortHeadingField(U(c.heading), 0), U(c.key))
            << "method " << c.method << ": " << c.heading;
    }
}

// sortFirstLetter overrides the dropping of a leading symbol that methods 1 and 2 do by default.
TEST(SortingKeys, SortFirstLetterKeepsALeadingSymbol)
{
    for (int method : { 1, 2 }) {
        SortSettings settings = SortSettings::ForMethod(method);
        settings.sortFirstLetter = true;
        Sorting sorting;
        sorting.SetSettings(settings);
        EXPECT_EQ(
            sorting.SortHeadingField(QStringLiteral("#define"), 0), QStringLiteral("#define"));
    }
}

TEST(SortingKeys, OptionsFoldNumbersDatesNamesAndLeadingWords)
{
    SortSettings settings = SortSettings::ForMethod(0);
    settings.arabic = true;
    Sorting sorting;
    sorting.SetSettings(settings);
    // With arabic on, a number is padded to five integer and five fraction digits, so "9" and "10"
    // compare by value.
    EXPECT_EQ(sorting.SortHeadingField(QStringLiteral("3.5"), 0), QStringLiteral("00003.50000"));
    EXPECT_LT(sorting.SortHeadingField(QStringLiteral("Chapter 9"), 0),
        sorting.SortHeadingField(QStringLiteral("Chapter 10"), 0));

    settings = SortSettings::ForMethod(0);
    settings.dates = true;
    sorting.SetSettings(settings);
    // A date with no year takes the current year here, so the expectation is built from the clock
    // rather than written out.
    const QString thisYear = QString::number(QDate::currentDate().year());
    EXPECT_EQ(
        sorting.SortHeadingField(QStringLiteral("5 May 1945"), 0), QStringLiteral("19450505"));
    EXPECT_EQ(sorting.SortHeadingField(QStringLiteral("May 1945"), 0), QStringLiteral("19450500"));
    EXPECT_EQ(
        sorting.SortHeadingField(QStringLiteral("May 5"), 0), thisYear + QStringLiteral("0505"));
    EXPECT_EQ(sorting.SortHeadingField(QStringLiteral("Battle of 5 May 1945"), 0),
        QStringLiteral("battle of 19450505"));
    settings.assumeCurrentCentury = false; // 21..99 -> 19xx, else 20xx
    sorting.SetSettings(settings);
    EXPECT_EQ(sorting.SortHeadingField(QStringLiteral("5/6/45"), 0), QStringLiteral("19450506"));
    EXPECT_EQ(sorting.SortHeadingField(QStringLiteral("5/6/07"), 0), QStringLiteral("20070506"));
    // With assumeCurrentCentury off, a lone month name gets the year 1997 in its key, and a
    // missing day becomes 00.
    EXPECT_EQ(sorting.SortHeadingField(QStringLiteral("June"), 0), QStringLiteral("19970600"));

    settings = SortSettings::ForMethod(4);
    settings.nameIndex = true;
    sorting.SetSettings(settings);
    // Under nameIndex, Mc and Mac produce the same key, so these names sort together.
    EXPECT_EQ(sorting.SortHeadingField(QStringLiteral("McArthur"), 0),
        sorting.SortHeadingField(QStringLiteral("MacArthur"), 0));
    // The static helper lower-cases a name, drops the apostrophe and spells out "St." as "Saint",
    // whose capital S stays.
    EXPECT_EQ(Sorting::HandleNameSorting(QStringLiteral("O'Brien")), QStringLiteral("obrien"));
    EXPECT_EQ(Sorting::HandleNameSorting(QStringLiteral("St. John")), QStringLiteral("Saint john"));

    settings = SortSettings::ForMethod(4);
    settings.ignoreWords = { QStringLiteral("of"), QStringLiteral("the") };
    sorting.SetSettings(settings);
    // Ignored leading words drop out of the subheading at level 1, yet the main heading at level 0
    // keeps "the".
    EXPECT_EQ(sorting.SortHeadingField(QStringLiteral("of the year"), 1), QStringLiteral("year"));
    EXPECT_EQ(
        sorting.SortHeadingField(QStringLiteral("The Times"), 0), QStringLiteral("the 3times"));

    // The translation with an empty source must leave the key unchanged; only "Dr." is rewritten.
    settings.translations = { { QStringLiteral("Dr."), QStringLiteral("Doctor") },
        { QString(), QStringLiteral("x") } };
    sorting.SetSettings(settings);
    EXPECT_EQ(sorting.SortHeadingField(QStringLiteral("Dr. No"), 0), QStringLiteral("doctor 3no"));
}

TEST(SortingKeys, RomanNumeralsInHeadingsAndPages)
{
    // A numeral marked with "#" becomes ignored text showing the numeral, followed by hidden text
    // holding its five-digit value. The trailing space is consumed.
    EXPECT_EQ(Sorting::ParseForRoman(QStringLiteral("Louis #xiv ")),
        QStringLiteral("Louis /y1xiv/y0/z100014/z0"));
    // The key drops the ignored numeral but keeps the hidden 00014, so Louis XIV sorts by value.
    Sorting sorting; // the default method 4 turns the first space into its rank
    EXPECT_EQ(sorting.SortHeadingField(Sorting::ParseForRoman(QStringLiteral("Louis #xiv")), 0),
        QStringLiteral("louis 300014"));
    SortSettings settings = sorting.Settings();
    settings.roman = true;
    sorting.SetSettings(settings);
    // With roman on, roman page numbers come before arabic ones.
    EXPECT_LT(sorting.MakePageKey(QStringLiteral("xiv")), sorting.MakePageKey(QStringLiteral("1")));
    EXPECT_EQ(Sorting::RomanToArabic(QStringLiteral("mmxxiv")), QStringLiteral("2024"));
}

TEST(SortingKeys, PageKeys)
{
    Sorting sorting;
    // A page key is two spaces, the number padded to five digits and a space. A range appends its
    // end after that space.
    EXPECT_EQ(sorting.MakePageKey(QStringLiteral("12")), QStringLiteral("  00012 "));
    EXPECT_EQ(sorting.MakePageKey(QStringLiteral("12-15")), QStringLiteral("  00012 00015"));
    // A volume before ":" fills the leading slot that is otherwise two spaces.
    EXPECT_EQ(sorting.MakePageKey(QStringLiteral("2:45")), QStringLiteral("00002  00045 "));
    // A "see" or "see also" locator gives three spaces and the heading key of its target. Space
    // sorts below '0', so cross-references come before every page.
    EXPECT_EQ(sorting.MakePageKey(QStringLiteral("See also Smith, John")),
        QStringLiteral("   smith 2 john"));
    EXPECT_LT(
        sorting.MakePageKey(QStringLiteral("see Jones")), sorting.MakePageKey(QStringLiteral("1")));
    EXPECT_LT(sorting.MakePageKey(QStringLiteral("9")), sorting.MakePageKey(QStringLiteral("10")));

    SortSettings settings = sorting.Settings();
    // With format priority on, the default order puts plain before bold and bold before italic.
    settings.useLocatorFormatPriority = true;
    sorting.SetSettings(settings);
    EXPECT_LT(
        sorting.MakePageKey(QStringLiteral("12")), sorting.MakePageKey(QStringLiteral("/b112/b0")));
    EXPECT_LT(sorting.MakePageKey(QStringLiteral("/b112/b0")),
        sorting.MakePageKey(QStringLiteral("/i112/i0")));
}

// A page number's key comes from its value: zeros typed in front change nothing, on the
// quick road of plain locators and on the road that roman numerals take.
TEST(SortingKeys, PageKeysComeFromTheValueWhateverZerosAreTyped)
{
    const struct
    {
        const char *page;
        const char *key;
    } cases[] = {
        { "045", "  00045 " },
        { "010045", "  10045 " },
        { "0", "  00000 " },
        { "000", "  00000 " },
        { "007-012", "  00007 00012" },
        { "2:045", "00002  00045 " },
        { "123456", "  123456 " },
    };
    // Each case runs twice, because turning roman on sends page numbers down a different path that
    // must give the same keys.
    for (const bool roman : { false, true }) {
        Sorting sorting;
        SortSettings settings = sorting.Settings();
        settings.roman = roman;
        sorting.SetSettings(settings);
        for (const auto &c : cases) {
            EXPECT_EQ(sorting.MakePageKey(U(c.page)), U(c.key)) << c.page << " roman " << roman;
        }
        // If the padding kept the typed zeros, "010045" would compare as text and fall before
        // "2000".
        EXPECT_LT(sorting.MakePageKey(QStringLiteral("2000")),
            sorting.MakePageKey(QStringLiteral("010045")));
    }
}

// Each extra subheading level shrinks the maximum heading field size. The half size is the maximum
// halved and rounded up, for example 79 gives 40.
TEST(SortingKeys, SortKeyLevelsSizesAndSortByPage)
{
    const struct
    {
        int levels, max, half;
    } sizes[] = { { 0, 254, 127 }, { 1, 124, 62 }, { 2, 79, 40 }, { 3, 56, 28 } };
    Sorting sorting;
    for (const auto &s : sizes) {
        sorting.SetSubheadingLevels(s.levels);
        EXPECT_EQ(sorting.MaxKeySize(), s.max);
        EXPECT_EQ(sorting.HalfMaxKeySize(), s.half);
    }
    // With one subheading level and no other fields, the key is the heading key followed by four
    // spaces.
    sorting.SetSubheadingLevels(1);
    EXPECT_EQ(
        sorting.MakeSortKey(QStringLiteral("Smith"), QString(), QString(), QString(), QString()),
        QStringLiteral("smith    "));

    SortSettings settings = sorting.Settings();
    settings.sortByPage = true;
    sorting.SetSettings(settings);
    const QString longSub(200, u'q');
    // With sortByPage, the page key and a "0" come right after the main heading. The 200-character
    // subheading is then cut to HalfMaxKeySize, 62 characters.
    const QString key = sorting.MakeSortKey(
        QStringLiteral("Smith"), longSub, QString(), QString(), QStringLiteral("12"));
    EXPECT_EQ(key,
        QStringLiteral("smith  ") + QStringLiteral("  00012 0") + QString(62, u'q')
            + QStringLiteral("    "));
}

// The inputs are long runs, bare slashes, unbalanced codes, punctuation alone, lone surrogates and
// long numbers. Every option that rewrites text is switched on, to push each key past its limits.
TEST(SortingKeys, KeysStayWithinTheirSizesWhateverTheText)
{
    const QString inputs[] = {
        QString(10000, u'x'),
        QString(3000, u'/'),
        QStringLiteral("/y1/z1/y1"),
        QStringLiteral("!?;:,."),
        QString(1, QChar(0xD800)) + QStringLiteral("a") + QString(1, QChar(0xDC00)),
        QStringLiteral("1-2-3-4:5~6") + QString(500, u'9'),
    };
    for (int method = 0; method <= 4; ++method) {
        SortSettings settings = SortSettings::ForMethod(method);
        settings.arabic = settings.dates = settings.nameIndex = settings.roman = true;
        Sorting sorting;
        sorting.SetSettings(settings);
        for (const QString &text : inputs) {
            EXPECT_LE(sorting.SortHeadingField(text, 1).size(), sorting.MaxKeySize());
            // A whole sort key and a page key stay within 255 characters, even when every field is
            // long.
            EXPECT_LE(sorting.MakeSortKey(text, text, text, text, text).size(), 255);
            EXPECT_LE(sorting.MakePageKey(text).size(), 255);
        }
    }
}

// Each emoji is two UTF-16 units, so a cut made at an even length would leave a lone high
// surrogate.
TEST(SortingKeys, KeysKeepWholeCharacters)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // After "a" every whole number of emoji ends on an odd position.
    QString emojis = QStringLiteral("a");
    for (int i = 0; i < 300; ++i)
        emojis += emoji;
    for (int method = 0; method <= 4; ++method) {
        SCOPED_TRACE(method);
        Sorting sorting = WithMethod(method);
        for (const QString &key : { sorting.SortHeadingField(emojis, 0),
                 sorting.MakeSortKey(emojis, emojis, emojis, emojis, emojis),
                 sorting.MakePageKey(QStringLiteral("see ") + emojis) }) {
            ASSERT_FALSE(key.isEmpty());
            // Checks only the last unit, which is where a size cut would split an emoji.
            EXPECT_FALSE(key.back().isHighSurrogate()) << "a key ends in half an emoji";
        }
    }
}
