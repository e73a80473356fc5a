#include "text/SortLanguage.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <array>

namespace tav {

QString SortLanguage::Canonical(const QString &name)
{
    const QByteArray typed = name.trimmed().toUtf8();
    if (typed.isEmpty() || typed.size() > ULOC_FULLNAME_CAPACITY)
        return {};
    std::array<char, ULOC_FULLNAME_CAPACITY + 1> canonical {};
    UErrorCode status = U_ZERO_ERROR;
    // Language tags ("sv-SE") and locale names ("sv_SE") are both accepted.
    int32_t parsed = 0;
    uloc_forLanguageTag(
        typed.constData(), canonical.data(), ULOC_FULLNAME_CAPACITY, &parsed, &status);
    if (U_FAILURE(status) || parsed != typed.size() || canonical[0] == '\0') {
        status = U_ZERO_ERROR;
        uloc_canonicalize(typed.constData(), canonical.data(), ULOC_FULLNAME_CAPACITY, &status);
    }
    if (U_FAILURE(status) || canonical[0] == '\0')
        return {};
    std::array<char, ULOC_FULLNAME_CAPACITY + 1> base {};
    uloc_getBaseName(canonical.data(), base.data(), ULOC_FULLNAME_CAPACITY, &status);
    if (U_FAILURE(status))
        return {};
    // ICU falls back to its root rules for any name at all, so only a locale it ships is
    // taken: a mistyped name would otherwise sort the index by no language, silently.
    const int32_t count = uloc_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
        if (qstrcmp(uloc_getAvailable(i), base.data()) == 0)
            return QString::fromUtf8(canonical.data());
    }
    return {};
}

QList<SortLanguage::Entry> SortLanguage::Available()
{
    QList<Entry> entries;
    const int32_t count = uloc_countAvailable();
    entries.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        const char *name = uloc_getAvailable(i);
        std::array<UChar, 256> display {};
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length
            = uloc_getDisplayName(name, "en", display.data(), int32_t(display.size()), &status);
        entries.append({ QString::fromUtf8(name),
            U_SUCCESS(status) ? QString::fromUtf16(display.data(), std::min(length, 255))
                              : QString() });
    }
    return entries;
}

} // namespace tav
