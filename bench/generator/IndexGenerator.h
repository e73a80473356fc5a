#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tav::bench {

// One record as an indexer would type it.
struct GeneratedRecord
{
    QString main, sub1, sub2, sub3, page;
};

// Makes realistic index records, the same sequence for the same seed on every machine: main
// headings of topics, people, places and titles that recur with different subheadings and
// locators, up to two subheading levels, some formatting codes, page ranges, roman front
// matter, volume numbers and about 3% cross-references.
class IndexGenerator
{
public:
    explicit IndexGenerator(std::uint64_t seed = 1902);

    GeneratedRecord Next();

    // Every distinct main heading made so far, for look-ups of headings that exist.
    const QStringList &MainHeadings() const { return m_mainHeadings; }

private:
    // splitmix64: a fixed algorithm, unlike the standard distributions, whose results
    // differ between libraries.
    std::uint64_t NextRandom();
    // Uniform in [0, bound).
    int Below(int bound);
    bool Chance(int percent) { return Below(100) < percent; }
    const QString &Pick(const QStringList &words);

    QString MainHeading();
    QString NewMainHeading();
    QString Topic();
    QString Person();
    QString Place();
    QString Subheading();
    QString Locator();
    QString CrossReference();
    static QString Capitalized(const QString &word);
    static QString Roman(int value);

    std::uint64_t m_state;
    QStringList m_mainHeadings;
};

} // namespace tav::bench
