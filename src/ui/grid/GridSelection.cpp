/*
 * Keeps the ordered bookmark list and the membership set changed together. Single records go in
 * and out through Add and Remove, whole lists replace both at once, and ResetMarkedRecs empties
 * both and sets the kind and direction back to None and Down. Keyboard marking remembers the
 * direction it began in: moving that way adds rows, and moving back takes them out. The limit is
 * checked before anything is added, so a call that fails for the limit leaves the list as it was.
 */
#include "ui/grid/GridSelection.h"

namespace tav {

void GridSelection::ResetMarkedRecs()
{
    m_marked.clear();
    m_members.Clear();
    m_markType = None;
    m_direction = Down;
}

void GridSelection::SelectBookmarks(const QStringList &bookmarks)
{
    // The reset comes first, so the kind and direction start from None and Down and an empty list
    // leaves the kind None.
    ResetMarkedRecs();
    m_marked = bookmarks;
    m_members = BookmarkSet(bookmarks);
    if (!m_marked.isEmpty())
        m_markType = Keyboard;
}

bool GridSelection::Add(const QString &bookmark)
{
    // A full list refuses the entry: with a limit of 2 and two entries listed, a third is not
    // added.
    if (m_marked.size() >= m_limit)
        return false;
    m_marked.append(bookmark);
    m_members.Insert(bookmark);
    return true;
}

void GridSelection::Remove(const QString &bookmark)
{
    // A keyboard reversal takes back the entry it added last, so look there first.
    if (!m_marked.isEmpty() && m_marked.constLast() == bookmark)
        m_marked.removeLast();
    else
        m_marked.removeOne(bookmark);
    m_members.Remove(bookmark);
    // Taking out the last entry ends the selection, so the next mark starts a new one with its own
    // kind and direction.
    if (m_marked.isEmpty())
        ResetMarkedRecs();
}

bool GridSelection::MarkWithKeyboard(Direction direction, const QString &bookmark)
{
    if (m_marked.isEmpty()) {
        m_markType = Keyboard;
        m_direction = direction;
        return Add(bookmark);
    }
    // Along the selection's direction, a row already listed is not added twice and still counts as
    // a success.
    if (direction == m_direction)
        return Contains(bookmark) || Add(bookmark);
    // Against the direction, a listed row is taken back out and an unlisted one is left alone;
    // both return true because nothing grows.
    if (Contains(bookmark))
        Remove(bookmark);
    return true;
}

bool GridSelection::Append(const QString &bookmark)
{
    if (m_marked.isEmpty()) {
        m_markType = Keyboard;
        m_direction = Down;
    }
    return Add(bookmark);
}

bool GridSelection::AppendUnlisted(const QStringList &bookmarks)
{
    // A record listed twice would be worked on twice by the commands (copied twice).
    QStringList unlisted;
    BookmarkSet seen;
    // The seen set also drops repeats within the input: given 7, 7 and 9 with 9 already listed,
    // only 7 is added.
    for (const QString &bookmark : bookmarks) {
        if (!Contains(bookmark) && !seen.Contains(bookmark)) {
            seen.Insert(bookmark);
            unlisted.append(bookmark);
        }
    }
    // All or nothing: with a limit of 10, 8 listed and 3 new, 11 > 10 gives false and nothing is
    // added.
    if (m_marked.size() + unlisted.size() > m_limit)
        return false;
    for (const QString &bookmark : std::as_const(unlisted))
        Append(bookmark);
    return true;
}

bool GridSelection::SetClickedRange(const QStringList &anchorFirst, Direction direction)
{
    // The limit is checked before the reset, so a range that is too long keeps the old selection.
    if (anchorFirst.size() > m_limit)
        return false;
    ResetMarkedRecs();
    if (anchorFirst.isEmpty())
        return true;
    m_marked = anchorFirst;
    m_members = BookmarkSet(anchorFirst);
    m_markType = Clicked;
    m_direction = direction;
    return true;
}

bool GridSelection::Toggle(const QString &bookmark)
{
    // The first Ctrl-click starts a clicked selection with the clicked record as its anchor.
    if (m_marked.isEmpty())
        return SetClickedRange({ bookmark }, Down);
    if (Contains(bookmark)) {
        Remove(bookmark);
        return true;
    }
    return Add(bookmark);
}

} // namespace tav
