#include "text/LanguageCollator.h"

#include "text/SortLanguage.h"

#include <QHash>

#include <unicode/ucol.h>

#include <array>
#include <vector>

namespace tav {

namespace {

// Spaces and punctuation must keep their weights: the sort methods turn breaks into spaces
// and rank digits, which only order right when a space counts. Decomposition makes a
// combining sequence weigh as its composed letter.
UCollator *OpenConfigured(const char *locale)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator *collator = ucol_open(locale, &status);
    if (U_FAILURE(status)) {
        ucol_close(collator);
        return nullptr;
    }
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_PRIMARY, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    if (U_FAILURE(status)) {
        ucol_close(collator);
        return nullptr;
    }
    return collator;
}

QByteArray PrimaryKey(const UCollator *collator, QStringView text)
{
    std::array<uint8_t, 512> buffer;
    const auto *source = reinterpret_cast<const UChar *>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    int32_t size = ucol_getSortKey(collator, source, length, buffer.data(), int32_t(buffer.size()));
    if (size <= int32_t(buffer.size()))
        return QByteArray(reinterpret_cast<const char *>(buffer.data()), qMax(size - 1, 0));
    std::vector<uint8_t> large(static_cast<size_t>(size));
    size = ucol_getSortKey(collator, source, length, large.data(), size);
    return QByteArray(reinterpret_cast<const char *>(large.data()), qMax(size - 1, 0));
}

// The root weights of every one- and two-letter ASCII string, with the letter it starts with:
// a letter weighs as one of them when it is a variant of a letter ("ø") or a ligature ("œ").
struct RootLetters
{
    UCollator *collator = OpenConfigured("");
    QHash<QByteArray, char16_t> letterOfKey;

    RootLetters()
    {
        if (!collator)
            return;
        for (char16_t first = u'a'; first <= u'z'; ++first) {
            letterOfKey.insert(PrimaryKey(collator, QString(QChar(first))), first);
            for (char16_t second = u'a'; second <= u'z'; ++second) {
                const char16_t pair[] = { first, second };
                letterOfKey.insert(PrimaryKey(collator, QStringView(pair, 2)), first);
            }
        }
    }
    ~RootLetters() { ucol_close(collator); }
};

} // namespace

std::unique_ptr<LanguageCollator> LanguageCollator::Open(const QString &language)
{
    const QString canonical = SortLanguage::Canonical(language);
    if (canonical.isEmpty())
        return nullptr;
    UCollator *collator = OpenConfigured(canonical.toUtf8().constData());
    if (!collator)
        return nullptr;
    return std::unique_ptr<LanguageCollator>(new LanguageCollator(collator, canonical));
}

LanguageCollator::LanguageCollator(UCollator *collator, QString language)
    : m_collator(collator)
    , m_language(std::move(language))
{
}

LanguageCollator::~LanguageCollator()
{
    ucol_close(m_collator);
}

QString LanguageCollator::KeyText(QStringView sortForm) const
{
    if (sortForm.isEmpty())
        return {};
    const QByteArray weights = PrimaryKey(m_collator, sortForm);
    QString key(weights.size(), Qt::Uninitialized);
    QChar *out = key.data();
    for (const char byte : weights)
        *out++ = QChar(char16_t(ByteBase + static_cast<unsigned char>(byte)));
    return key;
}

char16_t LanguageCollator::RootAsciiLetter(char16_t c)
{
    static const RootLetters root;
    if (!root.collator || QChar::isSurrogate(c))
        return 0;
    const char16_t text[] = { c };
    return root.letterOfKey.value(PrimaryKey(root.collator, QStringView(text, 1)), 0);
}

} // namespace tav
