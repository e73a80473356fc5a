/*
 * Holds a view as a vector of record numbers plus a position that may stand one before the first
 * row (-1) or one past the last (Count()), which is what the beginning- and end-of-file tests
 * read. Loading fills the vector from a query's first column, moves only change the index, and
 * PositionOf builds a reverse table from record number to position when it is first needed; Append
 * keeps that table current when it can, and other changes drop it.
 */
#include "storage/KeysetCursor.h"

#include "storage/Statement.h"

#include <algorithm>

namespace tav {

namespace {
// Above this many unused record numbers per row the reverse table would cost more than a
// linear search saves.
constexpr qint64 MaxSparseness = 8;
} // namespace

void KeysetCursor::Load(Statement &query)
{
    Clear();
    while (query.Step())
        m_ids.push_back(static_cast<Id>(query.Int64(0)));
    query.Reset();
    m_ids.shrink_to_fit();
}

void KeysetCursor::Load(Statement &query, const std::vector<bool> &members)
{
    Clear();
    while (query.Step()) {
        const qint64 id = query.Int64(0);
        // Numbers below zero, beyond the end of members, or not marked in it are all left out.
        if (id >= 0 && static_cast<size_t>(id) < members.size() && members[size_t(id)])
            m_ids.push_back(static_cast<Id>(id));
    }
    query.Reset();
    m_ids.shrink_to_fit();
}

void KeysetCursor::Clear()
{
    m_ids.clear();
    m_positionById.clear();
    m_position = 0;
}

void KeysetCursor::MoveNext()
{
    if (m_position < Count())
        ++m_position;
}

void KeysetCursor::MovePrevious()
{
    // Stops at -1, so BeginningOfFile turns true once the cursor steps off the first row.
    if (m_position >= 0)
        --m_position;
}

bool KeysetCursor::SetAbsolutePosition(int position)
{
    if (position < 0 || position >= Count())
        return false;
    m_position = position;
    return true;
}

bool KeysetCursor::MoveTo(Id id)
{
    const int position = PositionOf(id);
    if (position < 0)
        return false;
    m_position = position;
    return true;
}

void KeysetCursor::Append(Id id)
{
    m_ids.push_back(id);
    m_position = Count() - 1;
    // An empty table is left to be built at the next look-up; a number outside the table clears
    // it, so the next look-up rebuilds it large enough.
    if (!m_positionById.empty()) {
        if (id >= 0 && static_cast<size_t>(id) < m_positionById.size())
            m_positionById[id] = m_position;
        else
            m_positionById.clear();
    }
}

void KeysetCursor::RemoveCurrent()
{
    if (!HasCurrent())
        return;
    // The position is kept, so the row that followed now stands there; removing the last row
    // leaves the position at Count(), which is the end.
    m_ids.erase(m_ids.begin() + m_position);
    m_positionById.clear();
}

int KeysetCursor::PositionOf(Id id) const
{
    // Record numbers start at 1, so 0 and negative numbers are never found.
    if (id <= 0 || m_ids.empty())
        return -1;
    if (m_positionById.empty()) {
        const Id maxId = *std::max_element(m_ids.begin(), m_ids.end());
        // Example: 1,000 rows whose highest number is 9,000 stay under 8 × 1000 + 1024 = 9,024 and
        // get a table of 9,001 entries; a highest number of 10,000 uses a linear search instead.
        if (maxId <= 0 || qint64(maxId) > MaxSparseness * qint64(m_ids.size()) + 1024) {
            const auto it = std::find(m_ids.begin(), m_ids.end(), id);
            return it == m_ids.end() ? -1 : static_cast<int>(it - m_ids.begin());
        }
        m_positionById.assign(static_cast<size_t>(maxId) + 1, -1);
        for (int i = 0; i < Count(); ++i) {
            if (m_ids[i] > 0)
                m_positionById[m_ids[i]] = i;
        }
    }
    if (static_cast<size_t>(id) >= m_positionById.size())
        return -1;
    return m_positionById[id];
}

} // namespace tav
