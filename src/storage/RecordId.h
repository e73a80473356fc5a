#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

#include <compare>
#include <functional>

namespace tav {

// The number that names a record for its whole life: given when the record is added, never
// reused, never changed by sorting or by moving through a view. 0 names no record.
class RecordId
{
public:
    constexpr RecordId() = default;
    constexpr explicit RecordId(qint32 number)
        : m_number(number)
    {
    }

    constexpr qint32 Number() const { return m_number; }
    constexpr bool IsValid() const { return m_number > 0; }
    QString ToString() const { return QString::number(m_number); }

    friend constexpr auto operator<=>(RecordId, RecordId) = default;

private:
    qint32 m_number = 0;
};

inline size_t qHash(RecordId id, size_t seed = 0) noexcept
{
    return ::qHash(id.Number(), seed);
}

} // namespace tav

template <> struct std::hash<tav::RecordId>
{
    size_t operator()(tav::RecordId id) const noexcept { return std::hash<qint32>()(id.Number()); }
};
