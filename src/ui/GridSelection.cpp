/*
 * Keeps the marked bookmarks and how they were marked; keyboard marks add or remove rows by
 * comparing each move's direction with the first mark's.
 */
#include "ui/GridSelection.h"

namespace tav {

void GridSelection::ResetMarkedRecs()
{
    m_marked.clear();
    m_markType = None;
    m_direction = Down;
}

void GridSelection::SelectBookmarks(const QStringList &bookmarks)
{
    ResetMarkedRecs();
    m_marked = bookmarks;
    if (!m_marked.isEmpty())
        m_markType = Keyboard;
}

void GridSelection::MarkWithKeyboard(Direction direction, const QString &bookmark)
{
    if (m_marked.isEmpty()) {
        m_marked.append(bookmark);
        m_markType = Keyboard;
        m_direction = direction;
    } else if (direction == m_direction) {
        if (!m_marked.contains(bookmark))
            m_marked.append(bookmark);
    } else if (m_marked.removeOne(bookmark) && m_marked.isEmpty()) {
        m_markType = None;
    }
}

} // namespace tav
