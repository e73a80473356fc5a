#pragma once

#include "text/CharacterSet.h"
#include "text/LanguageCollator.h"
#include "text/Locators.h"
#include "text/SortCodes.h"
#include "text/SortSettings.h"

#include <QSet>
#include <QString>

#include <memory>

namespace tav {

// Builds sort keys and page keys, and strips codes or code spans from formatted text.
// Every ordering rule is folded into the key text, so that a plain case-insensitive
// comparison of keys by the database yields the order of the index: a transformed value
// goes into the text as hidden text (kept in the key) and the text as written as ignored
// text (left out of the key, still printed).
class Sorting
{
public:
    static constexpr int MaxStoredKeySize = 255;

    Sorting();

    const SortSettings &Settings() const { return m_settings; }
    void SetSettings(const SortSettings &settings);

    // Number of subheading levels (0 to 3) that take part in the key; sets the key sizes.
    int SubheadingLevels() const { return m_subheadingLevels; }
    void SetSubheadingLevels(int levels);
    int MaxKeySize() const { return m_maxKeySize; }
    int HalfMaxKeySize() const { return m_halfMaxKeySize; }

    // The locator instance used for data entry and page keys.
    Locators &EntryLocators() { return m_entryLocators; }

    QString MakeSortKey(const QString &main, const QString &sub1, const QString &sub2,
        const QString &sub3, const QString &page);
    QString MakePageKey(const QString &page);
    // The sort form of one heading: the text its key is made from, which the letter groups
    // also read.
    QString SortHeadingField(const QString &text, int level) const;
    // The part of the sort key for one heading: its sort form, or under a language the
    // collation weights of that form.
    QString HeadingSortKey(const QString &text, int level) const;
    // As SortHeadingField, without the ignored leading words.
    QString SortPageField(const QString &text) const;

    // The steps of key building, each usable on its own.
    QString HandleTranslations(const QString &text) const;
    QString IgnoreLeadingWords(const QString &text, int level) const;
    static QString ProcessSortCodes(const QString &text, bool ignoreParens, CodeStatus &status);
    QString Sort(const QString &text) const;
    static QString ParseForNumbers(const QString &text);
    static QString FormatNumber(const QString &number);
    static QString HandleNameSorting(const QString &text);
    QString ParseForDates(const QString &text, bool pageMode) const;
    static QString ParseLocatorForIntegers(const QString &text);
    QString ParseLocatorForFormatting(const QString &text) const;
    static QString ParseForRoman(const QString &text);
    static QString ParseForRomanPage(const QString &text);
    static QString RomanToArabic(const QString &text);

    static bool IsInteger(const QString &text);
    static bool IsIntegerdigit(QChar c) { return c >= u'0' && c <= u'9'; }
    static bool IsNumberDigit(QChar c) { return IsIntegerdigit(c) || c == u'.'; }
    static bool IsCrossReference(const QString &page);

private:
    QString HeadingKey(const QString &text, int level, bool ignoreLeadingWords) const;
    QString LocatorPart(const QString &part, bool withDates) const;
    QString IntegerStep(const QString &text) const;
    static QString PaddedIntegers(const QString &text);
    // The break item (0-based) that starts at position, or -1.
    int BreakAt(const QString &text, qsizetype position) const;
    static void RankBreakMarkers(QString &text);

    SortSettings m_settings;
    QStringList m_breakItems;
    // The first characters of the break items: only at one of these can a break start.
    CharacterSet m_breakStarts;
    CharacterSet m_ignoredChars;
    CharacterSet m_spaceChars;
    CharacterSet m_symbols;
    QSet<QString> m_ignoreWords; // lower-cased
    int m_subheadingLevels = 0;
    int m_maxKeySize = MaxStoredKeySize;
    int m_halfMaxKeySize = 0;
    Locators m_entryLocators;
    // Shared, so that copies of the settings holder do not reopen the language.
    std::shared_ptr<const LanguageCollator> m_collator;
};

} // namespace tav
