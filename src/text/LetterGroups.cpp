/*
 * Maps a sort form to the alphabet group that heads its separator, using ICU's alphabetic index.
 * Open builds an immutable index for one language; with no language it uses the root labels plus
 * the Greek and Russian ones. For hands out one shared, read-only instance per requested name,
 * guarded by a mutex. GroupOf asks the built index for the bucket of a text and returns that
 * bucket's label in lower case.
 */
#include "text/LetterGroups.h"

#include "text/SortLanguage.h"

#include <QHash>
#include <QMutex>

#include <unicode/alphaindex.h>
#include <unicode/locid.h>

namespace tav {

struct LetterGroups::Index
{
    std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> groups;
};

std::unique_ptr<LetterGroups> LetterGroups::Open(const QString &language)
{
    const QString canonical = SortLanguage::Canonical(language);
    if (!language.isEmpty() && canonical.isEmpty())
        return nullptr;
    // ICU calls do nothing once status holds a failure, so a single check after building covers
    // every step.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(canonical.toUtf8().constData());
    icu::AlphabeticIndex alphabet(locale, status);
    if (canonical.isEmpty()) {
        alphabet.addLabels(icu::Locale("el"), status);
        alphabet.addLabels(icu::Locale("ru"), status);
    }
    auto index = std::make_unique<Index>();
    index->groups.reset(alphabet.buildImmutableIndex(status));
    if (U_FAILURE(status) || !index->groups)
        return nullptr;
    return std::unique_ptr<LetterGroups>(new LetterGroups(std::move(index)));
}

std::shared_ptr<const LetterGroups> LetterGroups::For(const QString &language)
{
    static QMutex mutex;
    // The cache is keyed by the name as given. A null result for an unknown name is cached too, so
    // that name is never opened again.
    static QHash<QString, std::shared_ptr<const LetterGroups>> opened;
    const QMutexLocker lock(&mutex);
    auto found = opened.find(language);
    if (found == opened.end())
        found = opened.insert(language, Open(language));
    return *found;
}

LetterGroups::LetterGroups(std::unique_ptr<Index> index)
    : m_index(std::move(index))
{
}

LetterGroups::~LetterGroups() = default;

QString LetterGroups::GroupOf(QStringView sortForm) const
{
    if (sortForm.isEmpty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // This aliases the view's UTF-16 units without copying them, which holds for as long as
    // sortForm lives during this call.
    const icu::UnicodeString text(
        false, reinterpret_cast<const UChar *>(sortForm.utf16()), int32_t(sortForm.size()));
    const int32_t bucket = m_index->groups->getBucketIndex(text, status);
    const icu::AlphabeticIndex::Bucket *group = m_index->groups->getBucket(bucket);
    // Underflow, overflow and inflow buckets are not letters and give an empty group.
    if (U_FAILURE(status) || !group || group->getLabelType() != U_ALPHAINDEX_NORMAL)
        return {};
    const icu::UnicodeString &label = group->getLabel();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(label.getBuffer()), label.length())
        .toLower();
}

} // namespace tav
