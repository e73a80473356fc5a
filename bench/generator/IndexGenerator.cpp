/*
 * Produces a repeatable stream of synthetic index records from one 64-bit state advanced by
 * splitmix64. Every choice, from which heading to reuse to whether a page is bold, draws from that
 * single stream. The records for a seed therefore depend on the exact number and order of draws,
 * and adding or reordering a draw changes every later record. Main headings are kept in
 * m_mainHeadings so later records and cross-references can reuse them. The word lists are built
 * once, on first use.
 */
#include "bench/generator/IndexGenerator.h"

#include <array>
#include <utility>

namespace tav::bench {

namespace {

// SkipEmptyParts means doubled spaces never yield empty words.
QStringList Words(const char *text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

const QStringList &Nouns()
{
    // Built once, on the first call, as a function-local static. Pick draws by list size and
    // position, so adding or removing a word changes the records every seed produces.
    static const QStringList words = Words(
        "agriculture architecture banking bridges canals cathedrals census charity children "
        "climate coal commerce copyright cotton courts dictionaries diseases drainage education "
        "elections emigration engineering estates excise famine fisheries forests franchise "
        "gardens geology guilds harbours hospitals housing indexes industry insurance irrigation "
        "journals labour libraries literature manuscripts markets medicine mining monasteries "
        "music navigation newspapers orchards painting parishes parliament pensions poetry "
        "police printing prisons railways religion revenue roads sanitation schools science "
        "shipping slavery surveys taxation telegraphs textiles theatre tithes trade universities "
        "vaccination wages water weaving wool workhouses");
    return words;
}

const QStringList &Adjectives()
{
    static const QStringList words = Words(
        "agricultural ancient british civil colonial common early ecclesiastical electoral "
        "federal foreign free general industrial local maritime medieval military municipal "
        "national naval parochial political popular public royal rural scientific social "
        "urban");
    return words;
}

const QStringList &Surnames()
{
    static const QStringList words = Words(
        "Adams Baker Barrett Bell Bentham Brontë Burke Carlyle Chadwick Cobbett Darwin Defoe "
        "Dickens Eliot Faraday Fielding Gaskell Gladstone Hardy Hazlitt Hume Huxley Johnson "
        "Keats Lamb Lyell Macaulay Malthus Martineau Mill Morris Newman Nightingale Owen Paine "
        "Peel Pitt Raikes Ricardo Ruskin Scott Shelley Smith Southey Stephenson Telford "
        "Thackeray Trollope Watt Wedgwood Wilberforce Wordsworth Young Ørsted Ó'Brien");
    return words;
}

const QStringList &GivenNames()
{
    static const QStringList words = Words(
        "Adam Ann Charles Charlotte David Edmund Edward Elizabeth Florence George Harriet Henry "
        "Isambard James Jane John Josiah Mary Michael Robert Samuel Thomas Walter William");
    return words;
}

const QStringList &Places()
{
    static const QStringList words
        = Words("Aberdeen Bath Belfast Birmingham Bristol Cambridge Cardiff Chester Dublin Durham "
                "Edinburgh Exeter Glasgow Hull Lancaster Leeds Lincoln Liverpool London Manchester "
                "Norwich Nottingham Oxford Plymouth Sheffield Southampton Winchester York");
    return words;
}

const QStringList &Counties()
{
    static const QStringList words
        = Words("Cheshire Devon Durham Kent Lancashire Norfolk Somerset Surrey Yorkshire");
    return words;
}

// Subheading patterns: %1 is a noun, %2 a place, %3 a person, %4 a capitalized noun.
const QStringList &SubheadingPatterns()
{
    static const QStringList patterns = {
        QStringLiteral("history of"),
        QStringLiteral("and %1"),
        QStringLiteral("in %2"),
        QStringLiteral("%1 of"),
        QStringLiteral("reform of"),
        QStringLiteral("statistics"),
        QStringLiteral("%3 on"),
        QStringLiteral("acts relating to"),
        QStringLiteral("commission on, %2"),
        QStringLiteral("definition"),
        QStringLiteral("effect on %1"),
        QStringLiteral("opposition to"),
        QStringLiteral("costs of"),
        QStringLiteral("/i1%4 Review/i0, article in"),
    };
    return patterns;
}

} // namespace

IndexGenerator::IndexGenerator(std::uint64_t seed)
    : m_state(seed)
{
}

std::uint64_t IndexGenerator::NextRandom()
{
    // Steps the state by a fixed constant and returns a mixed copy of it. The mixing never feeds
    // back into the state, so the sequence depends on the seed alone.
    m_state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int IndexGenerator::Below(int bound)
{
    // Reduces the draw by modulo, so Below(100) is in 0..99, which Chance compares with a
    // percentage. A bound of zero or less returns 0 without drawing and so does not advance the
    // stream.
    return bound <= 0 ? 0 : static_cast<int>(NextRandom() % static_cast<std::uint64_t>(bound));
}

const QString &IndexGenerator::Pick(const QStringList &words)
{
    // Uses exactly one draw per call, uniform over the list's positions.
    return words[Below(static_cast<int>(words.size()))];
}

GeneratedRecord IndexGenerator::Next()
{
    GeneratedRecord record;
    record.main = MainHeading();
    // Most references of a real index sit under one subheading; few go deeper.
    const int depth = Below(100);
    // A depth of 0-39 (40%) gives no subheading, 40-84 (45%) gives one, and 85-99 (15%) gives two.
    // sub3 is never filled.
    if (depth >= 40)
        record.sub1 = Subheading();
    if (depth >= 85)
        record.sub2 = Subheading();
    // MainHeading has already run, so m_mainHeadings is never empty when CrossReference is called
    // from here.
    record.page = Chance(3) ? CrossReference() : Locator();
    return record;
}

QString IndexGenerator::MainHeading()
{
    // About one record in five starts a heading; the rest return to one already used,
    // the early (broad) headings more often than the late ones.
    if (m_mainHeadings.isEmpty() || Chance(20)) {
        // The new heading is appended even if an equal one is already listed, so a repeated text
        // is more likely to be picked later.
        m_mainHeadings.append(NewMainHeading());
        return m_mainHeadings.last();
    }
    const auto size = static_cast<std::uint64_t>(m_mainHeadings.size());
    const std::uint64_t u = NextRandom() % 1024;
    // Squaring u favours early headings: the index is size*u*u/2^20. With 100 headings, u=512
    // gives 25 and u=1023 gives 99, so half the draws land in the first quarter. Because u stays
    // below 1024, the index stays below size.
    return m_mainHeadings[static_cast<qsizetype>(size * u * u / (1024 * 1024))];
}

QString IndexGenerator::NewMainHeading()
{
    // kind chooses the heading type: 0-44 a topic, 45-74 a person, 75-87 a place, 88-94 a title
    // with codes, and 95-99 an Act with a year from 1750 to 1899.
    const int kind = Below(100);
    if (kind < 45)
        return Topic();
    if (kind < 75)
        return Person();
    if (kind < 88)
        return Place();
    if (kind < 95)
        return QStringLiteral("/i1The %1 of %2/i0").arg(Capitalized(Pick(Nouns())), Pick(Places()));
    return QStringLiteral("%1 Act (%2)").arg(Capitalized(Pick(Nouns()))).arg(1750 + Below(150));
}

QString IndexGenerator::Topic()
{
    // There are four equally likely shapes, for example "Canals", "Canals, rural", "Rural canals"
    // and "Canals and coal".
    switch (Below(4)) {
    case 0:
        return Capitalized(Pick(Nouns()));
    case 1:
        return Capitalized(Pick(Nouns())) + QStringLiteral(", ") + Pick(Adjectives());
    case 2:
        return Capitalized(Pick(Adjectives())) + u' ' + Pick(Nouns());
    default:
        return Capitalized(Pick(Nouns())) + QStringLiteral(" and ") + Pick(Nouns());
    }
}

QString IndexGenerator::Person()
{
    const QString &surname = Pick(Surnames());
    // About 30% of people get two initials from two separate given-name draws, for example
    // "Darwin, C. R."; the rest get one full given name.
    if (Chance(30)) {
        const QString initials
            = Pick(GivenNames()).left(1) + QStringLiteral(". ") + Pick(GivenNames()).left(1) + u'.';
        return surname + QStringLiteral(", ") + initials;
    }
    return surname + QStringLiteral(", ") + Pick(GivenNames());
}

QString IndexGenerator::Place()
{
    // A quarter of places carry a county in parentheses, for example "Leeds (Yorkshire)". Place
    // and county are drawn independently.
    if (Chance(25))
        return Pick(Places()) + QStringLiteral(" (") + Pick(Counties()) + u')';
    return Pick(Places());
}

QString IndexGenerator::Subheading()
{
    // Not QString::arg: most patterns use only some of the three places.
    QString subheading = Pick(SubheadingPatterns());
    // Every replacement draws its word whether or not the pattern holds that placeholder. So each
    // subheading costs six draws (pattern, noun, place, given name, surname, noun), and the stream
    // stays aligned whichever pattern is picked.
    subheading.replace(QStringLiteral("%1"), Pick(Nouns()));
    subheading.replace(QStringLiteral("%2"), Pick(Places()));
    subheading.replace(QStringLiteral("%3"), Pick(GivenNames()) + u' ' + Pick(Surnames()));
    subheading.replace(QStringLiteral("%4"), Capitalized(Pick(Nouns())));
    return subheading;
}

QString IndexGenerator::Locator()
{
    // A kind of 0-4 gives a roman page from 1 to 30 with no further draws. 5-24 gives a range and
    // 95-99 a volume prefix from 1 to 4. Any arabic locator may then be bolded, with a 2% chance.
    const int kind = Below(100);
    if (kind < 5)
        return Roman(1 + Below(30));
    const int page = 1 + Below(900);
    QString locator = QString::number(page);
    if (kind < 25)
        locator += u'-' + QString::number(page + 1 + Below(9));
    if (kind >= 95)
        locator = QString::number(1 + Below(4)) + u':' + locator;
    // Illustrations are marked in bold.
    if (Chance(2))
        locator = QStringLiteral("/b1") + locator + QStringLiteral("/b0");
    return locator;
}

QString IndexGenerator::CrossReference()
{
    // The target is a heading already made, and "see also" takes a 30% share of the
    // cross-references.
    const QString target = m_mainHeadings.isEmpty() ? Topic() : Pick(m_mainHeadings);
    return (Chance(30) ? QStringLiteral("see also ") : QStringLiteral("see ")) + target;
}

QString IndexGenerator::Capitalized(const QString &word)
{
    // Only the first character is upper-cased; an empty word is returned unchanged.
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1);
}

QString IndexGenerator::Roman(int value)
{
    static const std::array<std::pair<int, const char16_t *>, 9> digits = { {
        { 100, u"c" },
        { 90, u"xc" },
        { 50, u"l" },
        { 40, u"xl" },
        { 10, u"x" },
        { 9, u"ix" },
        { 5, u"v" },
        { 4, u"iv" },
        { 1, u"i" },
    } };
    QString roman;
    // Greedy: each amount is taken as often as it fits, largest first. For example, 14 gives "x"
    // then "iv", making "xiv", and 0 gives an empty string.
    for (const auto &[amount, letters] : digits) {
        for (; value >= amount; value -= amount)
            roman += QString::fromUtf16(letters);
    }
    return roman;
}

} // namespace tav::bench
