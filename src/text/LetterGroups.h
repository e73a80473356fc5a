#pragma once

#include <QString>
#include <QStringView>

#include <memory>

namespace tav {

// The letter groups of an alphabet, which head the alphabet separators: under a language
// its own index letters ("å", "ä" and "ö" after "z" in Swedish, the kana rows in Japanese);
// without one, the letters of the Greek and Cyrillic alphabets for text the a-to-z groups
// do not take.
class LetterGroups
{
public:
    // The groups of a language SortLanguage knows (empty for the language-free groups);
    // nullptr for any other name.
    static std::unique_ptr<LetterGroups> Open(const QString &language);
    // As Open, kept for the next caller: the preview asks for them on every refresh.
    static std::shared_ptr<const LetterGroups> For(const QString &language);
    ~LetterGroups();
    LetterGroups(const LetterGroups &) = delete;
    LetterGroups &operator=(const LetterGroups &) = delete;

    // The group, lower-cased, that a sort form files under; empty for text before the first
    // letter (digits, symbols) or after the last.
    QString GroupOf(QStringView sortForm) const;

private:
    struct Index;
    explicit LetterGroups(std::unique_ptr<Index> index);

    std::unique_ptr<Index> m_index;
};

} // namespace tav
