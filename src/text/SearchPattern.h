#pragma once

#include <QString>

#include <vector>

namespace tav {

// One search pattern of the pattern language («<smi*», «{~}, {~}», «[!a-c]at»), parsed into
// its elements. A pattern starting with "!" matches the fields that the rest does not match.
class SearchPattern
{
public:
    enum class Kind {
        Text, // a literal run
        Wildcard, // "*": any run of characters, also none
        WildChar, // "?": any one character
        WildDigit, // "#": one digit
        WildNumber, // "&": a whole run of digits
        WildWord, // "~": a whole run of the letters a-z and A-Z
        CharList, // "[...]": one character of the list
        NotCharList, // "[!...]": one character not in the list
        StartGroup, // "{"
        EndGroup, // "}"
    };
    struct Element
    {
        Kind kind = Kind::Text;
        QString text;
    };

    // More elements than this would make the matcher keep too many pending positions, so a
    // longer pattern is refused rather than cut: a cut pattern would match things the user
    // never asked for.
    static constexpr int MaxElements = 50;

    // The pattern as typed, already case-folded when the search ignores case.
    explicit SearchPattern(const QString &pattern);

    bool IsValid() const { return m_valid; }
    bool Negated() const { return m_negated; }
    bool AnchoredAtStart() const { return m_anchoredAtStart; }
    bool AnchoredAtEnd() const { return m_anchoredAtEnd; }
    const std::vector<Element> &Elements() const { return m_elements; }
    // The fewest characters a matching text can have.
    int MinimumLength() const;

    // Whether a list element's text («a-cx») holds c; a range is a character, "-" and a
    // character, and holds every code between the two.
    static bool ListContains(const QString &list, QChar c);

private:
    void Add(Kind kind, const QString &text = QString());
    void FlushLiteral(QString &literal);

    std::vector<Element> m_elements;
    bool m_valid = true;
    bool m_negated = false;
    bool m_anchoredAtStart = false;
    bool m_anchoredAtEnd = false;
};

} // namespace tav
