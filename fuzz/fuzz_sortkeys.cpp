// Feeds arbitrary headings and locators to the key builder under every sort method with
// every option on, with and without a language, and checks that keys never outgrow their
// fields and that they give a defined, stable order: the same text always gets the same key
// and the comparison of two keys agrees in both directions. Text that is hard for a
// collation (unpaired surrogates, combining sequences, direction marks, joiners, emoji) is
// put in front of the input by the second byte.
#include "FuzzRequire.h"
#include "storage/KeyCollation.h"
#include "text/LetterGroups.h"
#include "text/Sorting.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tav;
using tav::fuzz::Require;

namespace {

const std::array<QString, 6> Languages = { QString(), QStringLiteral("sv"), QStringLiteral("da"),
    QStringLiteral("ja"), QStringLiteral("ar"), QStringLiteral("he") };

const std::array<QString, 8> HardFragments = {
    QString(),
    QString(QChar(char16_t(0xD83D))), // high surrogate alone
    QString(QChar(char16_t(0xDE00))) + QStringLiteral("a"), // low surrogate alone
    QStringLiteral("e\u0301\u0323o\u0308"), // combining sequences, out of canonical order
    QStringLiteral("\u200F\u202Eabc\u202C"), // right-to-left marks and an override
    QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467"), // emoji joined by ZWJ
    QStringLiteral("\uFEFF\u200B\u00AD"), // invisible characters
    QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0633\u0644\u0627\u0645"), // Hebrew, Arabic
};

Sorting MakeSorting(std::uint8_t selector, const QString &language)
{
    SortSettings settings = SortSettings::ForMethod(selector % 5);
    const bool allOptions = selector & 0x08;
    settings.arabic = settings.dates = settings.nameIndex = settings.roman = allOptions;
    settings.ignoreTextInParens = selector & 0x10;
    settings.sortFirstLetter = selector & 0x20;
    settings.sortByPage = selector & 0x40;
    settings.sortByPageLevel = (selector >> 1) % 4;
    settings.useLocatorFormatPriority = selector & 0x80;
    settings.assumeCurrentCentury = !(selector & 0x04);
    settings.ignoreWords = { QStringLiteral("the"), QStringLiteral("of"), QStringLiteral("a") };
    settings.translations = { { QStringLiteral("St."), QStringLiteral("Saint") },
        { QStringLiteral("a"), QStringLiteral("aa") }, { QString(), QStringLiteral("x") } };
    settings.language = language;
    Sorting sorting;
    sorting.SetSettings(settings);
    sorting.SetSubheadingLevels(selector % 4);
    return sorting;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

void Check(std::uint8_t selector, const QString &language, const QString &text)
{
    Sorting sorting = MakeSorting(selector, language);
    const QStringList fields = text.split(u'\t');
    const auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
    for (int level = 0; level < 4; ++level) {
        Require(sorting.SortHeadingField(field(level), level).size() <= sorting.MaxKeySize());
        Require(sorting.HeadingSortKey(field(level), level).size() <= sorting.MaxKeySize());
    }
    const QString key = sorting.MakeSortKey(field(0), field(1), field(2), field(3), field(4));
    Require(key.size() <= Sorting::MaxStoredKeySize);
    Require(sorting.MakePageKey(field(4)).size() <= Sorting::MaxStoredKeySize);
    Require(sorting.MakePageKey(text).size() <= Sorting::MaxStoredKeySize);

    // Another builder with the same settings gives the same key.
    Sorting again = MakeSorting(selector, language);
    Require(again.MakeSortKey(field(0), field(1), field(2), field(3), field(4)) == key);

    // Two keys compare the same way in both directions, and a key equals itself.
    const QString other = sorting.MakeSortKey(field(1), field(0), field(3), field(2), field(4));
    Require(KeyCollation::Compare(key, key) == 0);
    Require(Sign(KeyCollation::Compare(key, other)) == -Sign(KeyCollation::Compare(other, key)));

    if (const auto groups = LetterGroups::For(language))
        groups->GroupOf(sorting.SortHeadingField(field(0), 0).toLower());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t selector = data[0];
    const QString &language = Languages[data[1] % Languages.size()];
    const QString &fragment = HardFragments[(data[1] / Languages.size()) % HardFragments.size()];
    const char *bytes = reinterpret_cast<const char *>(data + 2);
    const qsizetype length = static_cast<qsizetype>(size - 2);
    Check(selector, language, fragment + QString::fromUtf8(bytes, length));
    Check(
        selector, language, fragment + QString(reinterpret_cast<const QChar *>(bytes), length / 2));
    return 0;
}
