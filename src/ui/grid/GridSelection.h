#pragma once

#include "ui/grid/BookmarkSet.h"

#include <QString>
#include <QStringList>

namespace tav {

// The records a grid's commands work on: a list of bookmarks in selection order, with a set
// beside it so that asking whether a record is selected costs the same for a million records
// as for ten (every drawn row asks, and keyboard marking asks for every row it passes).
//
// A selection holds at most a limit of bookmarks. A record-number bookmark costs about 100
// bytes with its entry in the set, so the default limit of 2 million keeps a selection near
// 200 MB while covering twice the largest index the program is measured with. Growing past the
// limit fails and leaves the selection for the caller to clear.
class GridSelection
{
public:
    enum MarkTypes { None = 0, Keyboard = 1, Clicked = 2 };
    enum Direction { Down = 1, Up = 2 };
    static constexpr qsizetype DefaultLimit = 2'000'000;

    int MarkType() const { return m_markType; }
    const QStringList &MarkedRecs() const { return m_marked; }
    int MarkedRecsCount() const { return static_cast<int>(m_marked.size()); }
    int MarkDirection() const { return m_direction; }
    bool IsEmpty() const { return m_marked.isEmpty(); }
    bool Contains(const QString &bookmark) const { return m_members.Contains(bookmark); }
    // The record a clicked selection grows from; a keyboard list grows from its first entry.
    QString Anchor() const { return m_marked.value(0); }

    qsizetype Limit() const { return m_limit; }
    void SetLimit(qsizetype limit) { m_limit = limit; }

    void ResetMarkedRecs();
    // Marks exactly these records, in this order, as if marked downwards from the keyboard;
    // an empty list ends the selection.
    void SelectBookmarks(const QStringList &bookmarks);
    // A row left with Shift held in the given direction: moving along the selection's
    // direction adds the row, moving against it takes the row back out, so the row the caret
    // arrives on is only marked once it is left. False when the list is full.
    bool MarkWithKeyboard(Direction direction, const QString &bookmark);
    // Adds a record at the end of a keyboard list (select-all); false when the list is full.
    bool Append(const QString &bookmark);
    // Adds the records not yet listed at the end, as Append does; false, with nothing
    // changed, when they would not all fit.
    bool AppendUnlisted(const QStringList &bookmarks);
    // A clicked selection: the anchor followed by the records up to the one clicked, in the
    // direction walked; false (nothing changed) when it would not fit.
    bool SetClickedRange(const QStringList &anchorFirst, Direction direction);
    // A record clicked with Ctrl: taken out when listed (ending the selection when it was the
    // only entry), else added; with no selection it starts a clicked one. False when full.
    bool Toggle(const QString &bookmark);

private:
    bool Add(const QString &bookmark);
    void Remove(const QString &bookmark);

    int m_markType = None;
    int m_direction = Down;
    QStringList m_marked;
    BookmarkSet m_members;
    qsizetype m_limit = DefaultLimit;
};

} // namespace tav
