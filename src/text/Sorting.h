#pragma once

#include "text/Locators.h"

#include <QString>

namespace tav {

// Result of the code-removal routines: whether ignored and hidden spans were balanced.
enum CodeStatus : int {
    CodeStatusOk = 0,
    CodeStatusUnmatchedHidden = 1,
    CodeStatusUnmatchedIgnored = 2,
};

// Builds sort keys and page keys, and strips codes or code spans from formatted text.
// Every ordering rule is folded into the key text, so that a plain case-insensitive
// comparison of keys by the database yields the order of the index.
class Sorting
{
public:
    Sorting();

    // The sorting settings of the open index.
    int SortMethod() const { return m_sortMethod; }
    void SetSortMethod(int method) { m_sortMethod = method; }
    bool SortByPage() const { return m_sortByPage; }
    void SetSortByPage(bool on) { m_sortByPage = on; }
    int SortByPageLevel() const { return m_sortByPageLevel; }
    void SetSortByPageLevel(int level) { m_sortByPageLevel = level; }
    bool IgnoreTextInParens() const { return m_ignoreTextInParens; }
    void SetIgnoreTextInParens(bool on) { m_ignoreTextInParens = on; }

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
    QString SortHeadingField(const QString &text, int level) const;

    // Drops the first parenthesised part when asked, then every ignored span with its text.
    static QString ProcessSortCodes(const QString &text, bool ignoreParens, CodeStatus &status);
    // Applies the character rules of the sort method.
    QString Sort(const QString &text) const;
    // Every run of digits N becomes "/y1" N "/y0" "/z1" N-with-five-digits "/z0".
    static QString ParseLocatorForIntegers(const QString &text);

    static bool IsCrossReference(const QString &page);

    // Deletes every on- and off-code of the letters "biuspc" and every "/f0", "/f1", "/f2";
    // ignored and hidden spans stay.
    static QString RemoveFormatCodes(const QString &text);
    // Deletes hidden spans ("/z1" ... "/z0") with their content.
    static QString RemoveHiddenText(const QString &text, CodeStatus &status);
    // Deletes the codes of ignored spans, keeping their content.
    static QString RemoveIgnoredTextCodes(const QString &text, CodeStatus &status);
    // Deletes the codes of hidden spans, keeping their content.
    static QString RemoveHiddenTextCodes(const QString &text);
    // The printed text: hidden spans gone, ignored-span codes gone.
    static QString RemoveSortCodes(const QString &text, CodeStatus &status);
    // The printed text without any formatting.
    static QString RemoveAllCodes(const QString &text);

    static constexpr int MaxStoredKeySize = 255;

private:
    QString ProcessLocatorPart(const QString &part, bool withDates) const;

    int m_sortMethod = 0;
    bool m_sortByPage = false;
    int m_sortByPageLevel = 1;
    bool m_ignoreTextInParens = false;
    int m_subheadingLevels = 0;
    int m_maxKeySize = MaxStoredKeySize;
    int m_halfMaxKeySize = 0;
    Locators m_entryLocators;
};

} // namespace tav
