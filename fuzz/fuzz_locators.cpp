// Feeds arbitrary text to the locator parser and former under both long-lived set-ups and
// checks what parsing guarantees for any input.
#include "FuzzRequire.h"
#include "text/Locators.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace tav;
using tav::fuzz::Require;

namespace {

bool IsDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The value parsing gives a digit string: 0 when it does not fit in 32 bits.
int ExpectedValue(const QString &digits)
{
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    return ok && value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

void CheckParts(const Locators &l)
{
    Require(IsDigits(l.Page1()));
    Require(IsDigits(l.Page2()));
    if (l.IsRomanPage()) {
        Require(l.Page1().isEmpty());
        Require(l.Page1Val() >= 1 && l.Page2Val() >= 1);
    } else {
        Require(l.Page1Val() == ExpectedValue(l.Page1()));
        Require(l.Page2Val() == ExpectedValue(l.Page2()));
    }
}

// With the entry set-up the volume and chapter are always written, so the first page reads
// back the same unless an empty volume or chapter was cut off (":12:5" forms "12:5", which
// reads as volume 12).
void CheckEntryRoundTrip(const QString &text)
{
    Locators entry;
    entry.ConfigureForEntry(
        QStringLiteral(":"), QStringLiteral("~"), QStringLiteral(":"), QStringLiteral("."));
    entry.SeparateLocator(text);
    CheckParts(entry);
    const QString firstPart = text.section(u'-', 0, 0);
    const bool volumeKept = !entry.Volume().isEmpty() || !firstPart.contains(u':');
    const bool chapterKept = !entry.Chapter().isEmpty() || !firstPart.contains(u'~');
    const QString page1 = entry.Page1();
    const QString page1Suffix = entry.Page1Suffix();
    const QString formed = entry.FormLocator();
    Require(formed.contains(page1));
    Require(entry.Page2().isEmpty() || entry.Page2().size() >= page1.size());

    entry.SeparateLocator(formed);
    CheckParts(entry);
    if (volumeKept && chapterKept) {
        Require(entry.Page1() == page1);
        Require(entry.Page1Suffix() == page1Suffix);
    }
}

// Generation forms one heading's locators in a row, leaving out repeated volumes.
void CheckGeneration(const QString &text, uint8_t settings)
{
    static const QString RunSeparators[] = { QStringLiteral("Dash"), QStringLiteral("En dash"),
        QStringLiteral("To"), QStringLiteral(", ") };
    Locators generation;
    generation.ConfigureForGeneration(QStringLiteral(":"), QStringLiteral("~"), QStringLiteral(":"),
        QStringLiteral("."), RunSeparators[settings & 3], (settings & 4) != 0, (settings & 8) != 0,
        (settings & 16) != 0);
    for (const QString &locator : text.split(u'\t')) {
        generation.SeparateLocator(locator);
        CheckParts(generation);
        const QString page1 = generation.Page1();
        Require(generation.FormLocator().contains(page1));
        if (settings & 32)
            generation.ResetLastVolumeAndChapter();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t settings = data[0];
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const qsizetype length = static_cast<qsizetype>(size - 1);

    const QString utf8 = QString::fromUtf8(bytes, length);
    // Read as UTF-16 the bytes may hold lone surrogate halves and any other code unit; they
    // are copied, as the input need not be aligned for 16-bit reads.
    QString utf16(length / 2, Qt::Uninitialized);
    std::memcpy(utf16.data(), bytes, static_cast<size_t>(utf16.size()) * sizeof(QChar));
    for (const QString &text : { utf8, utf16 }) {
        CheckEntryRoundTrip(text);
        CheckGeneration(text, settings);
    }
    return 0;
}
