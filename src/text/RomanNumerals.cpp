#include "text/RomanNumerals.h"

#include <array>

namespace tav {

namespace {

struct RomanLetter
{
    char16_t letter;
    int value;
};

// Largest first: each letter is read once, in this order, so a numeral is a sequence of
// descending groups and «ic» or «xm» cannot be read.
constexpr std::array<RomanLetter, 7> Letters { {
    { u'm', 1000 },
    { u'd', 500 },
    { u'c', 100 },
    { u'l', 50 },
    { u'x', 10 },
    { u'v', 5 },
    { u'i', 1 },
} };

// A cursor over the lower-cased text that consumes what it matches.
class RomanReader
{
public:
    explicit RomanReader(const QString &text)
        : m_text(text)
    {
    }

    bool AtEnd() const { return m_pos >= m_text.size(); }

    bool TakeRun(char16_t letter, qsizetype count)
    {
        if (m_pos + count > m_text.size())
            return false;
        for (qsizetype i = 0; i < count; ++i) {
            if (m_text[m_pos + i] != letter)
                return false;
        }
        m_pos += count;
        return true;
    }

    bool TakePair(char16_t first, char16_t second)
    {
        if (m_pos + 2 > m_text.size() || m_text[m_pos] != first || m_text[m_pos + 1] != second)
            return false;
        m_pos += 2;
        return true;
    }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

} // namespace

QString RomanNumerals::RomanToArabic(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    const QString lower = text.toLower();
    RomanReader reader(lower);
    // The letter before and the one before that stand for five and ten times the current
    // one, so «iv» and «ix» (and «xl», «xc», «cd», «cm») are read as 4 and 9 times it.
    char16_t previous = u' ';
    char16_t beforePrevious = u' ';
    int sum = 0;
    for (const RomanLetter &l : Letters) {
        // Each test continues where the one before stopped, so «iiii» reads as 4.
        if (reader.TakeRun(l.letter, 4))
            sum += 4 * l.value;
        if (reader.TakeRun(l.letter, 3))
            sum += 3 * l.value;
        if (reader.TakeRun(l.letter, 2))
            sum += 2 * l.value;
        if (reader.TakePair(l.letter, previous))
            sum += 4 * l.value;
        if (reader.TakePair(l.letter, beforePrevious))
            sum += 9 * l.value;
        if (reader.TakeRun(l.letter, 1))
            sum += l.value;
        beforePrevious = previous;
        previous = l.letter;
    }
    return reader.AtEnd() ? QString::number(sum) : QString();
}

int RomanNumerals::Value(const QString &text)
{
    return RomanToArabic(text).toInt();
}

} // namespace tav
