// Pins the sort and page keys of a few thousand generated records under every sort method
// and the option sets indexers use. Keys are stored in index files, so any change to them
// (even one that still orders correctly) means every existing index must be resorted: a
// faster key builder has to give exactly the same keys.
//
// To record new keys after a deliberate change of the rules, run this test with
// TAV_UPDATE_GOLDEN=1 in the environment; it then writes the file instead of comparing.
#include "text/Sorting.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using namespace tav;

namespace {

const QString GoldenPath = QStringLiteral(TAV_TEST_DATA_DIR "/sort-keys.golden.tsv");
constexpr int RecordCount = 3000;

// splitmix64, so the records are the same with every standard library.
class Random
{
public:
    std::uint64_t Next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    bool Chance(int percent) { return Below(100) < percent; }
    QString Pick(const QStringList &items) { return items[Below(static_cast<int>(items.size()))]; }

private:
    std::uint64_t m_state = 1876;
};

QStringList Split(const char *items)
{
    return QString::fromUtf8(items).split(u'|');
}

// Pieces that reach every step of key building: codes (well formed, unbalanced, upper
// case, unknown), numbers, dates, names, roman numerals, ignored words, translated
// abbreviations, break characters, leading symbols, other scripts and surrogates.
const QStringList &Words()
{
    static const QStringList words
        = Split("smith|Smith|SMITH|john|York|New|self-esteem|salt & "
                "pepper|Ørsted|Brontë|école|Ölmann|"
                "Zürich|Αθήνα|東京|\xF0\x9F\x98\x80"
                "face|co-op|rock'n'roll|don't|U.S.A.|e.g.|C++|"
                "x_y|a~b|50%|$5|@home|3.5|10|007|1.2.3|12345678901|.5|3.|Chapter 9|Chapter 10|"
                "March 3, 1999|3 March 1999|1999-03-03|12/05/98|Jan 1901|may|31.12.45|June|Sept 4|"
                "4 jul|1066|99|2/3|McDonald|M'Kay|mcintyre|St. John|st. ives|O'Brien|#xiv|#MCM|"
                "#iiii|#|the|The|of|a|an|word3|Word7|Abbr3|Abbr12|St.|&|Mc|ss|straße|"
                "/b1bold/b0|/i1Italic/i0|/u1under/u0|/f1font/f0|/f2two/f0|/p1sup/p0|/s1sub/s0|"
                "/c1Caps/c0|/y1The /y0|/y1ignored|/z1hidden/z0|/z1open|/Y1Up/Y0|/B1B/b0|/x9|/|/z|"
                "(note)|(|)|[x]|{y}|;semi|:colon|!bang|?q|`tick|\u2018quoted\u2019|\u201Cdq\u201D|"
                "en\u2013dash|em\u2014dash|back\\slash|a/b")
        + QStringList { QString(QChar(0xD800)) + u'x', QString(QChar(0xDC00)) };
    return words;
}

const QStringList &Joins()
{
    static const QStringList joins = Split(" | | |, | (|) |-|/|_| & |; |.|:|  ");
    return joins;
}

QString Heading(Random &random)
{
    QString heading;
    if (random.Chance(10))
        heading += random.Pick(Split("#|;|(|[|-|.|*|~| |  |'"));
    if (random.Chance(15))
        heading += random.Pick(Split("the |The |a |of the |word3 |an |THE "));
    const int words = 1 + random.Below(5);
    for (int w = 0; w < words; ++w) {
        if (w > 0)
            heading += random.Pick(Joins());
        heading += random.Pick(Words());
    }
    if (random.Chance(2)) {
        // Longer than any key, so the cuts to the key sizes are exercised.
        const QString piece = heading + u' ';
        while (heading.size() < 300 + random.Below(3000))
            heading += piece;
    }
    return heading;
}

QString PageNumber(Random &random)
{
    switch (random.Below(6)) {
    case 0:
        return random.Pick(Split("i|ii|xi|xiv|xlvii|MCM|l|iiii|c"));
    case 1:
        return QString::number(random.Below(100000));
    default:
        return QString::number(1 + random.Below(900));
    }
}

QString Locator(Random &random)
{
    const int kind = random.Below(100);
    if (kind < 6)
        return random.Pick(Split("see |see also |See |SEE ALSO |see|seeing ")) + Heading(random);
    if (kind < 9)
        return random.Pick(Split("|-|12-|-12|3:|~5|12-15-17|12, 15|12/1/98|1997-12|March 1999 12|"
                                 "/y1A/y0 12|/z1abc/z0 12|vol. iv 3|12 (note)|p.12|fig. 3|"
                                 "/b1/i112/i0/b0|xlvii-l|/i1xi/i0-xiv|2:3~45-47|(12)|12n (fn)"));
    QString locator;
    if (random.Chance(8))
        locator += QString::number(1 + random.Below(5)) + u':';
    if (random.Chance(6))
        locator += random.Pick(Split("A|ii|/b1A/b0|Jan 1999|5 may")) + u'~';
    if (random.Chance(10))
        locator += random.Pick(Split("A|p.|/i1|/b1|/u1|/y1x/y0|fig |(|ch. 3 "));
    locator += PageNumber(random);
    if (random.Chance(10))
        locator += random.Pick(Split("n|b|/i0|/b0|/u0|n1|.5| (fig)|ff|n.|/z1x/z0"));
    if (random.Chance(25)) {
        locator += u'-';
        if (random.Chance(10))
            locator += random.Pick(Split("A|/b1|p.|2:|3~"));
        locator += PageNumber(random);
        if (random.Chance(10))
            locator += random.Pick(Split("n|/b0|/i0|b"));
    }
    if (random.Chance(3))
        locator = QStringLiteral("/b1") + locator + QStringLiteral("/b0");
    return locator;
}

struct Record
{
    std::array<QString, 4> headings;
    QString page;
};

std::vector<Record> Records()
{
    Random random;
    std::vector<Record> records(RecordCount);
    for (Record &record : records) {
        record.headings[0] = Heading(random);
        for (int level = 1; level < 4; ++level) {
            if (random.Chance(60 - 15 * level))
                record.headings[level] = Heading(random);
        }
        record.page = Locator(random);
    }
    return records;
}

// Option sets, each combined with every sort method.
SortSettings Options(int set, int method)
{
    SortSettings settings = SortSettings::ForMethod(method);
    const auto numbersDatesNamesRoman = [&] {
        settings.arabic = settings.dates = settings.nameIndex = settings.roman = true;
        // Years read from the settings, never from the clock, so the keys do not age.
        settings.assumeCurrentCentury = false;
    };
    const auto wordsAndTranslations = [&] {
        settings.ignoreWords = Split("the|of|a|an|and|word3|word7|le|la|die");
        for (int i = 0; i < 15; ++i)
            settings.ignoreWords.append(QStringLiteral("word%1x").arg(i));
        settings.translations = { { QStringLiteral("St."), QStringLiteral("Saint") },
            { QStringLiteral("&"), QStringLiteral("and") },
            { QStringLiteral("Mc"), QStringLiteral("Mac") },
            { QStringLiteral("ß"), QStringLiteral("ss") }, { QString(), QStringLiteral("x") },
            { QStringLiteral("/b1"), QStringLiteral("B") } };
        for (int i = 0; i < 44; ++i)
            settings.translations.append(
                { QStringLiteral("Abbr%1").arg(i), QStringLiteral("Long %1").arg(i) });
    };
    switch (set) {
    case 0:
        break;
    case 1:
        numbersDatesNamesRoman();
        break;
    case 2:
        settings.ignoreTextInParens = settings.sortFirstLetter = true;
        break;
    case 3:
        settings.sortByPage = true;
        break;
    case 4:
        settings.useLocatorFormatPriority = true;
        settings.plainPriority = 3;
        settings.boldPriority = 0;
        settings.italicPriority = 1;
        settings.underlinePriority = 2;
        break;
    case 5:
        wordsAndTranslations();
        break;
    default:
        numbersDatesNamesRoman();
        wordsAndTranslations();
        settings.ignoreTextInParens = settings.sortFirstLetter = true;
        settings.sortByPage = true;
        settings.sortByPageLevel = 0;
        settings.initialCapsInAnyLevel = true;
        settings.useLocatorFormatPriority = true;
        settings.ignoreWordsNotInMain = false;
        settings.greaterThan = 50;
        settings.lessThan = 10;
        break;
    }
    return settings;
}
constexpr int OptionSets = 7;
constexpr int Setups = OptionSets * 5;

// Keys hold any character; tabs, line ends, backslashes and surrogates (which UTF-8
// cannot carry alone) are written as escapes so each key stays on its line, intact.
QString Escaped(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            result += QStringLiteral("\\\\");
        else if (c == u'\t')
            result += QStringLiteral("\\t");
        else if (c == u'\n')
            result += QStringLiteral("\\n");
        else if (c == u'\r')
            result += QStringLiteral("\\r");
        else if (c.isSurrogate())
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            result += c;
    }
    return result;
}

// Every record is keyed under two of the method and option pairs, rotating so that each
// pair meets a few hundred different records; subheading levels rotate as well.
QStringList ComputeLines(const std::vector<Record> &records)
{
    std::vector<Sorting> setups(Setups);
    for (int s = 0; s < Setups; ++s)
        setups[s].SetSettings(Options(s / 5, s % 5));
    QStringList lines;
    for (int r = 0; r < RecordCount; ++r) {
        const Record &record = records[r];
        for (const int s : { r % Setups, (r * 7 + 11) % Setups }) {
            Sorting &sorting = setups[s];
            sorting.SetSubheadingLevels(r % 4);
            const QString sortKey = sorting.MakeSortKey(record.headings[0], record.headings[1],
                record.headings[2], record.headings[3], record.page);
            const QString pageKey = sorting.MakePageKey(record.page);
            lines.append(QStringLiteral("%1\t%2\t%3\t%4")
                             .arg(s)
                             .arg(r)
                             .arg(Escaped(sortKey), Escaped(pageKey)));
        }
    }
    return lines;
}

QString Describe(const std::vector<Record> &records, int record)
{
    const Record &r = records[record];
    return QStringLiteral("record %1: main \"%2\" sub1 \"%3\" sub2 \"%4\" sub3 \"%5\" page \"%6\"")
        .arg(record)
        .arg(Escaped(r.headings[0]), Escaped(r.headings[1]), Escaped(r.headings[2]),
            Escaped(r.headings[3]), Escaped(r.page));
}

} // namespace

TEST(SortKeysGolden, KeysMatchTheRecordedOnes)
{
    const std::vector<Record> records = Records();
    const QStringList computed = ComputeLines(records);
    QFile file(GoldenPath);
    if (qEnvironmentVariableIsSet("TAV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((computed.join(u'\n') + u'\n').toUtf8());
        GTEST_SKIP() << "recorded " << computed.size() << " lines in " << GoldenPath.toStdString();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GoldenPath.toStdString();
    const QStringList recorded = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(recorded.size(), computed.size());
    int mismatches = 0;
    for (qsizetype i = 0; i < computed.size(); ++i) {
        if (computed[i] == recorded[i])
            continue;
        if (++mismatches <= 10) {
            const QStringList fields = computed[i].split(u'\t');
            const int setup = fields[0].toInt();
            ADD_FAILURE() << "method " << setup % 5 << ", option set " << setup / 5 << ", "
                          << Describe(records, fields[1].toInt()).toStdString()
                          << "\n  recorded: " << recorded[i].toStdString()
                          << "\n  computed: " << computed[i].toStdString();
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << computed.size() << " keyed records";
}
