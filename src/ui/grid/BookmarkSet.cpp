/*
 * Sorts each bookmark into one of two sets by AsNumber: a canonical decimal of up to 18 digits
 * goes into the number set, anything else into the text set. Insert, Remove and Contains all
 * classify through AsNumber, so a bookmark is looked up in the set it was stored in.
 */
#include "ui/grid/BookmarkSet.h"

namespace tav {

BookmarkSet::BookmarkSet(const QStringList &bookmarks)
{
    m_numbers.reserve(bookmarks.size());
    for (const QString &bookmark : bookmarks)
        Insert(bookmark);
}

std::optional<qint64> BookmarkSet::AsNumber(const QString &bookmark)
{
    // Only the one way of writing a number maps to it: "007" is not the bookmark "7".
    constexpr qsizetype MaxDigits = 18;
    // Eighteen digits stay below 2^63: eighteen nines is about 1e18, under 9.2e18, so the sum
    // below cannot overflow. A lone "0" passes and maps to 0.
    if (bookmark.isEmpty() || bookmark.size() > MaxDigits
        || (bookmark.size() > 1 && bookmark[0] == u'0'))
        return std::nullopt;
    qint64 number = 0;
    for (const QChar character : bookmark) {
        // Any non-digit, a sign or a space included, makes the bookmark a text, so "-5" and " 5"
        // stay texts.
        if (character < u'0' || character > u'9')
            return std::nullopt;
        number = number * 10 + (character.unicode() - u'0');
    }
    return number;
}

bool BookmarkSet::Contains(const QString &bookmark) const
{
    const std::optional<qint64> number = AsNumber(bookmark);
    return number ? m_numbers.contains(*number) : m_texts.contains(bookmark);
}

void BookmarkSet::Insert(const QString &bookmark)
{
    if (const std::optional<qint64> number = AsNumber(bookmark))
        m_numbers.insert(*number);
    else
        m_texts.insert(bookmark);
}

void BookmarkSet::Remove(const QString &bookmark)
{
    if (const std::optional<qint64> number = AsNumber(bookmark))
        m_numbers.remove(*number);
    else
        m_texts.remove(bookmark);
}

void BookmarkSet::Clear()
{
    m_numbers.clear();
    m_texts.clear();
}

} // namespace tav
