/*
 * Parses a pattern string into a flat list of elements in one left-to-right scan. A leading "!"
 * sets negation, then a leading "<" and a trailing ">" set the anchors and narrow the range that
 * is scanned. Literal characters gather in a buffer, which FlushLiteral turns into one Text
 * element when a special character or a list interrupts it, and again at the end. Add refuses any
 * element beyond MaxElements by clearing m_valid, and that also stops the scan.
 */
#include "text/SearchPattern.h"

namespace tav {

namespace {

SearchPattern::Kind KindOfSpecial(QChar c)
{
    switch (c.unicode()) {
    case u'*':
        return SearchPattern::Kind::Wildcard;
    case u'?':
        return SearchPattern::Kind::WildChar;
    case u'#':
        return SearchPattern::Kind::WildDigit;
    case u'&':
        return SearchPattern::Kind::WildNumber;
    case u'~':
        return SearchPattern::Kind::WildWord;
    case u'{':
        return SearchPattern::Kind::StartGroup;
    case u'}':
        return SearchPattern::Kind::EndGroup;
    default:
        return SearchPattern::Kind::Text;
    }
}

} // namespace

SearchPattern::SearchPattern(const QString &pattern)
{
    QString body = pattern;
    if (body.startsWith(u'!')) {
        m_negated = true;
        body.remove(0, 1);
    }
    qsizetype first = 0;
    qsizetype end = body.size();
    // The "!" is removed before the anchors are read, so "!<ab>" is negated and anchored at both
    // ends; a lone ">" sets only the end anchor and leaves nothing to scan.
    if (end > 0 && body.front() == u'<') {
        m_anchoredAtStart = true;
        first = 1;
    }
    if (end > first && body.back() == u'>') {
        m_anchoredAtEnd = true;
        --end;
    }
    QString literal;
    for (qsizetype i = first; i < end && m_valid; ++i) {
        const QChar c = body[i];
        const Kind special = KindOfSpecial(c);
        if (special != Kind::Text) {
            FlushLiteral(literal);
            Add(special);
        } else if (c == u'[') {
            FlushLiteral(literal);
            Kind kind = Kind::CharList;
            // A "!" right after "[" makes the list a NotCharList and is stepped over, so "[!a-c]"
            // stores "a-c".
            if (i + 1 < end && body[i + 1] == u'!') {
                kind = Kind::NotCharList;
                ++i;
            }
            // A list without its "]" runs to the end of the pattern.
            qsizetype close = body.indexOf(u']', i + 1);
            if (close < 0 || close >= end)
                close = end;
            Add(kind, body.mid(i + 1, close - i - 1));
            // Setting i to the "]" lets the loop's ++i step past it; for an unclosed "[abc" the
            // list holds "abc" and the scan ends.
            i = close;
        } else {
            literal.append(c);
        }
    }
    FlushLiteral(literal);
}

void SearchPattern::FlushLiteral(QString &literal)
{
    if (literal.isEmpty())
        return;
    Add(Kind::Text, literal);
    literal.clear();
}

void SearchPattern::Add(Kind kind, const QString &text)
{
    // The check runs before the push, so the list never holds more than MaxElements and m_valid
    // stays false once any element is refused.
    if (static_cast<int>(m_elements.size()) == MaxElements) {
        m_valid = false;
        return;
    }
    m_elements.push_back(Element { kind, text });
}

int SearchPattern::MinimumLength() const
{
    qsizetype length = 0;
    for (const Element &element : m_elements) {
        // Only literal runs and lists count; every other kind adds nothing, so "ab?[xy]*" gives 3.
        if (element.kind == Kind::Text)
            length += element.text.size();
        else if (element.kind == Kind::CharList || element.kind == Kind::NotCharList)
            ++length;
    }
    return static_cast<int>(length);
}

bool SearchPattern::ListContains(const QString &list, QChar c)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        // A range needs a character on each side of "-": "a-c" tests c against 'a' to 'c' by code
        // and then skips both, while "-" at either end, as in "-a" or "a-", is a plain member.
        if (i + 2 < list.size() && list[i + 1] == u'-') {
            if (c >= list[i] && c <= list[i + 2])
                return true;
            i += 2;
        } else if (list[i] == c) {
            return true;
        }
    }
    return false;
}

} // namespace tav
