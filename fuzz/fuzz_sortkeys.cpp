// Feeds arbitrary headings and locators to the key builder under every sort method with
// every option on, and checks that keys never outgrow their fields.
#include "FuzzRequire.h"
#include "text/Sorting.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace tav;
using tav::fuzz::Require;

namespace {

Sorting MakeSorting(std::uint8_t selector)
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
    Sorting sorting;
    sorting.SetSettings(settings);
    sorting.SetSubheadingLevels(selector % 4);
    return sorting;
}

void Check(std::uint8_t selector, const QString &text)
{
    Sorting sorting = MakeSorting(selector);
    const QStringList fields = text.split(u'\t');
    const auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
    for (int level = 0; level < 4; ++level)
        Require(sorting.SortHeadingField(field(level), level).size() <= sorting.MaxKeySize());
    Require(sorting.MakeSortKey(field(0), field(1), field(2), field(3), field(4)).size()
        <= Sorting::MaxStoredKeySize);
    Require(sorting.MakePageKey(field(4)).size() <= Sorting::MaxStoredKeySize);
    Require(sorting.MakePageKey(text).size() <= Sorting::MaxStoredKeySize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t selector = data[0];
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const qsizetype length = static_cast<qsizetype>(size - 1);
    Check(selector, QString::fromUtf8(bytes, length));
    Check(selector, QString(reinterpret_cast<const QChar *>(bytes), length / 2));
    return 0;
}
