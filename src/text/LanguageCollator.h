#pragma once

#include <QString>
#include <QStringView>

#include <memory>

struct UCollator;

namespace tav {

// The letter order of one language. Sort keys built under a language hold the collation
// weights of their text rather than the text: the stored keys then order by the language's
// alphabet through the same language-free comparison every connection already registers,
// so no reader of the index needs to know its language.
class LanguageCollator
{
public:
    // Each weight byte b is stored as the character ByteBase + b: a block of 256 characters
    // that have neither case nor accents, so the key comparison orders them as the bytes,
    // and all above the space that separates heading levels.
    static constexpr char16_t ByteBase = 0x0700;

    // The collator of a language SortLanguage knows; nullptr for any other name.
    static std::unique_ptr<LanguageCollator> Open(const QString &language);
    ~LanguageCollator();
    LanguageCollator(const LanguageCollator &) = delete;
    LanguageCollator &operator=(const LanguageCollator &) = delete;

    const QString &Language() const { return m_language; }

    // The key of a sort form: its first-level weights, so that letter case and accents the
    // language does not count as letters of their own are ignored, as they are without one.
    QString KeyText(QStringView sortForm) const;

    // For the order without a language: the ASCII letter that c sorts with in the root
    // alphabet ("ø" with "o", "ß" with "s", "æ" with "a"), or 0 when c is no such letter.
    static char16_t RootAsciiLetter(char16_t c);

private:
    LanguageCollator(UCollator *collator, QString language);

    UCollator *m_collator;
    QString m_language;
};

} // namespace tav
