#pragma once

#include <QtGlobal>

#include <vector>

namespace tav {

class Statement;

// The ordered record numbers of a view and a position among them. Rows are read by record
// number on demand, so a million-record view costs four bytes a record (eight once a
// bookmark has been looked up) instead of a copy of the rows.
class KeysetCursor
{
public:
    using Id = qint32;

    // Replaces the keyset with column 0 of every row of query and moves to the first.
    void Load(Statement &query);
    // The same, keeping only the record numbers marked in members (indexed by number).
    void Load(Statement &query, const std::vector<bool> &members);
    void Clear();

    int Count() const { return static_cast<int>(m_ids.size()); }
    bool BeginningOfFile() const { return m_position < 0 || m_ids.empty(); }
    bool EndOfFile() const { return m_position >= Count() || m_ids.empty(); }
    bool HasCurrent() const { return m_position >= 0 && m_position < Count(); }
    // The current record number, 0 when there is none.
    Id Current() const { return HasCurrent() ? m_ids[m_position] : 0; }

    void MoveFirst() { m_position = 0; }
    void MoveLast() { m_position = m_ids.empty() ? 0 : Count() - 1; }
    void MoveNext();
    void MovePrevious();

    // The record number at a position (0-based, within 0..Count()-1).
    Id IdAt(int position) const { return m_ids[static_cast<size_t>(position)]; }

    // 0-based; -1 when there is no current row.
    int AbsolutePosition() const { return HasCurrent() ? m_position : -1; }
    bool SetAbsolutePosition(int position);
    // Makes the row with this record number current; false (position unchanged) when the
    // keyset does not hold it.
    bool MoveTo(Id id);
    bool Contains(Id id) const { return PositionOf(id) >= 0; }

    // A row added through this cursor joins at the end and becomes current.
    void Append(Id id);
    // Drops the current row; the cursor then stands on the row after it (or at the end).
    void RemoveCurrent();

private:
    int PositionOf(Id id) const;

    std::vector<Id> m_ids;
    int m_position = 0;
    // Position of each record number, built on the first look-up and dropped on change.
    mutable std::vector<qint32> m_positionById;
};

} // namespace tav
