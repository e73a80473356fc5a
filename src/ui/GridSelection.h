#pragma once

#include <QString>
#include <QStringList>

namespace tav {

// The records a grid's commands work on: a list of bookmarks in selection order.
class GridSelection
{
public:
    enum MarkTypes { None = 0, Keyboard = 1, Clicked = 2 };
    enum Direction { Down = 1, Up = 2 };

    int MarkType() const { return m_markType; }
    const QStringList &MarkedRecs() const { return m_marked; }
    int MarkedRecsCount() const { return static_cast<int>(m_marked.size()); }
    int MarkDirection() const { return m_direction; }
    bool IsEmpty() const { return m_marked.isEmpty(); }
    bool Contains(const QString &bookmark) const { return m_marked.contains(bookmark); }

    void ResetMarkedRecs();
    // Marks exactly these records, in this order, as if marked downwards from the keyboard;
    // an empty list ends the selection.
    void SelectBookmarks(const QStringList &bookmarks);
    // A row left with Shift held in the given direction: moving along the selection's
    // direction adds the row, moving against it takes the row back out, so the row the caret
    // arrives on is only marked once it is left.
    void MarkWithKeyboard(Direction direction, const QString &bookmark);

private:
    int m_markType = None;
    int m_direction = Down;
    QStringList m_marked;
};

} // namespace tav
