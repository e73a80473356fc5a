#include "GenerationTestIndex.h"

#include "storage/KeyCollation.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tav;
using namespace tav::test;

namespace {

// Headings typed in no particular order, and the index a native indexer expects: the
// headings in the order of the language's published alphabet, each letter group under its
// separator.
struct LanguageCase
{
    const char *language;
    std::vector<const char *> headings;
    const char *expected;
};

class LanguageOrderTest : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(LanguageOrderTest, SortsAndGroupsByTheLanguagesAlphabet)
{
    const LanguageCase &c = GetParam();
    GenerationTestIndex index;
    index.style.Language = QString::fromUtf8(c.language);
    index.style.IncludeSeparators = true;
    index.style.SpaceBeforeSeparator = false;
    for (const char *heading : c.headings)
        index.Add({ { heading, "", "", "", "1" } });
    // The database's order, through the stored keys and their collation.
    EXPECT_EQ(index.Generate(), QString::fromUtf8(c.expected));

    // The same keys compared in memory give the same order.
    QStringList headings;
    for (const char *heading : c.headings)
        headings.append(QString::fromUtf8(heading));
    std::stable_sort(headings.begin(), headings.end(), [&](const QString &a, const QString &b) {
        const auto key
            = [&](const QString &h) { return index.sorting.MakeSortKey(h, {}, {}, {}, {}); };
        return KeyCollation::Compare(key(a), key(b)) < 0;
    });
    QStringList expectedHeadings;
    for (const QString &line : QString::fromUtf8(c.expected).split(u'\n')) {
        if (line.endsWith(QStringLiteral(", 1")))
            expectedHeadings.append(line.chopped(3));
    }
    EXPECT_EQ(headings, expectedHeadings);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageOrderTest,
    ::testing::Values(
        // Without a language: letters beyond the a-to-z rules take their root places, and
        // Greek and Cyrillic headings group by their own letters.
        LanguageCase { "",
            { "Zurich", "Москва", "œuvre", "Lund", "Αθήνα", "Øresund", "Łódź", "Oslo" },
            "L\nŁódź, 1\nLund, 1\nO\nØresund, 1\nOslo, 1\nœuvre, 1\nZ\nZurich, 1\nΑ\nΑθήνα, 1\n"
            "М\nМосква, 1" },
        LanguageCase { "da", { "Ålborg", "Zebra", "Øresund", "Aarhus", "Æble", "Abe" },
            "A\nAbe, 1\nZ\nZebra, 1\nÆ\nÆble, 1\nØ\nØresund, 1\nÅ\nÅlborg, 1\nAarhus, 1" },
        LanguageCase { "de",
            { "Zucker", "Öl", "Müller", "Straße", "Apfelsine", "Ofen", "Äpfel", "Mueller",
                "Strauch" },
            "A\nÄpfel, 1\nApfelsine, 1\nM\nMueller, 1\nMüller, 1\nO\nOfen, 1\nÖl, 1\nS\nStraße, 1\n"
            "Strauch, 1\nZ\nZucker, 1" },
        LanguageCase { "sv", { "Öland", "Zorn", "Åre", "Abisko", "Ängelholm", "Ystad" },
            "A\nAbisko, 1\nY\nYstad, 1\nZ\nZorn, 1\nÅ\nÅre, 1\nÄ\nÄngelholm, 1\nÖ\nÖland, 1" },
        LanguageCase { "pl",
            { "Żywiec", "Łódź", "Ćma", "Zakopane", "Śląsk", "Lublin", "Źródło", "Cyrk",
                "Szczecin" },
            "C\nCyrk, 1\nĆ\nĆma, 1\nL\nLublin, 1\nŁ\nŁódź, 1\nS\nSzczecin, 1\nŚ\nŚląsk, 1\n"
            "Z\nZakopane, 1\nŹ\nŹródło, 1\nŻ\nŻywiec, 1" },
        LanguageCase { "ru",
            { "Ярославль", "Чита", "Архангельск", "Юрга", "Москва", "Жуковский", "Шуя", "Иваново",
                "Элиста", "Цна", "Щёлково" },
            "А\nАрхангельск, 1\nЖ\nЖуковский, 1\nИ\nИваново, 1\nМ\nМосква, 1\nЦ\nЦна, 1\nЧ\n"
            "Чита, 1\nШ\nШуя, 1\nЩ\nЩёлково, 1\nЭ\nЭлиста, 1\nЮ\nЮрга, 1\nЯ\nЯрославль, 1" },
        LanguageCase { "el",
            { "Ωρωπός", "Θήβα", "Αθήνα", "Ψαρά", "Ζάκυνθος", "Πάτρα", "Ηράκλειο", "Χανιά", "Βόλος",
                "Ξάνθη", "Σπάρτη", "Ρόδος" },
            "Α\nΑθήνα, 1\nΒ\nΒόλος, 1\nΖ\nΖάκυνθος, 1\nΗ\nΗράκλειο, 1\nΘ\nΘήβα, 1\nΞ\nΞάνθη, 1\n"
            "Π\nΠάτρα, 1\nΡ\nΡόδος, 1\nΣ\nΣπάρτη, 1\nΧ\nΧανιά, 1\nΨ\nΨαρά, 1\nΩ\nΩρωπός, 1" },
        // Hiragana and katakana file together, by the rows of the syllabary.
        LanguageCase { "ja",
            { "ワサビ", "さくら", "マツ", "アサヒ", "はし", "ラーメン", "きもの", "やま", "なごや",
                "たけ" },
            "あ\nアサヒ, 1\nか\nきもの, 1\nさ\nさくら, 1\nた\nたけ, 1\nな\nなごや, 1\nは\nはし, 1\n"
            "ま\nマツ, 1\nや\nやま, 1\nら\nラーメン, 1\nわ\nワサビ, 1" }),
    [](const ::testing::TestParamInfo<LanguageCase> &info) {
        return info.param.language[0] ? std::string(info.param.language) : std::string("none");
    });

} // namespace
