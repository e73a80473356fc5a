#pragma once

#include <QString>

#include <bitset>

namespace tav {

// A set of characters tested once for every character of every key: a bit table for ASCII,
// a list for the rest.
class CharacterSet
{
public:
    CharacterSet() = default;
    explicit CharacterSet(const QString &characters);
    bool Contains(QChar c) const
    {
        return c.unicode() < 128 ? m_ascii.test(c.unicode()) : m_others.contains(c);
    }

private:
    std::bitset<128> m_ascii;
    QString m_others;
};

} // namespace tav
