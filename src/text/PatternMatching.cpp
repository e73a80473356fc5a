/*
 * Finds the search text in one field and builds the replaced field, in plain, pattern or
 * regular-expression mode. Setters mark the compiled form stale, and Compile runs lazily from
 * IsMatch or SearchTextError: it folds case, splits patterns at ".or." into SearchPattern
 * alternatives, or prepares the QRegularExpression. IsMatch searches from the 1-based
 * m_startOffset and stores inclusive 1-based match bounds plus group texts. MatchingText,
 * GroupText and Replaced read that stored state, so they follow a successful IsMatch.
 */
#include "text/PatternMatching.h"

#include <QRegularExpressionMatch>

#include <algorithm>
#include <limits>

namespace tav {

namespace {

// Groups are numbered 1 to 9. The vectors hold GroupCount + 1 entries so that a group's number is
// its index, and entry 0 stays unused.
constexpr int GroupCount = 9;

// Lower-cases one UTF-16 unit at a time, so that positions in the folded text are those of
// the stored text (a full case mapping can change the length).
QString FoldCase(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded)
        c = c.toLower();
    return folded;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Runs the elements of one pattern over a text. A wildcard first takes no character and
// takes one more each time what follows it fails, the latest wildcard first. Whether the
// elements from a given one on can succeed from a given position does not depend on how
// that position was reached, so each such failure is remembered: hostile patterns such as
// «*a*a*a*a*b» over a long run of «a» take time in proportion to the pattern's elements
// times the text's length instead of growing exponentially.
class ElementWalk
{
public:
    // Positions are 1-based and run from 1 to m_length + 1 (just past the end), so each element
    // index gets m_length + 2 failure slots. m_exhaustedFrom starts at the maximum, meaning no
    // position is known to fail yet.
    ElementWalk(const SearchPattern &pattern, const QString &text)
        : m_elements(pattern.Elements())
        , m_text(text)
        , m_length(static_cast<int>(text.size()))
        , m_anchoredAtEnd(pattern.AnchoredAtEnd())
        , m_positions(m_elements.size(), 0)
        , m_failed((m_elements.size() + 1) * static_cast<size_t>(m_length + 2), false)
        , m_exhaustedFrom(m_elements.size() + 1, std::numeric_limits<int>::max())
    {
    }

    // Runs the elements from pos1; true with End() set on success.
    bool From(int pos1) { return Continue(0, pos1); }
    // The position after the last matched character.
    int End() const { return m_end; }
    // The position recorded by each group element on the successful run.
    const std::vector<int> &Positions() const { return m_positions; }

private:
    // A wildcard hands the whole rest of the walk to TryEveryLength and returns its answer. That
    // is why the end-anchor check below runs only in the innermost call.
    bool Continue(size_t first, int pos)
    {
        for (size_t i = first; i < m_elements.size(); ++i) {
            const SearchPattern::Element &element = m_elements[i];
            switch (element.kind) {
            case SearchPattern::Kind::Text:
                if (QStringView(m_text).mid(pos - 1).startsWith(element.text))
                    pos += static_cast<int>(element.text.size());
                else
                    return false;
                break;
            case SearchPattern::Kind::Wildcard:
                // A wildcard followed only by group ends takes the rest of the field at once. For
                // example, «ab*» over «abxyz» jumps pos to 6 without trying shorter lengths.
                if (OnlyGroupEndsAfter(i)) {
                    pos = m_length + 1;
                    break;
                }
                return TryEveryLength(i + 1, pos);
            case SearchPattern::Kind::WildChar:
                if (pos > m_length)
                    return false;
                ++pos;
                break;
            case SearchPattern::Kind::WildDigit:
                if (!Satisfies(pos, IsAsciiDigit))
                    return false;
                ++pos;
                break;
            case SearchPattern::Kind::WildNumber:
                if (!Satisfies(pos, IsAsciiDigit))
                    return false;
                // Digit and letter runs are greedy and are never shortened when backtracking, so a
                // run is always taken whole.
                while (Satisfies(pos, IsAsciiDigit))
                    ++pos;
                break;
            case SearchPattern::Kind::WildWord:
                if (!Satisfies(pos, IsAsciiLetter))
                    return false;
                while (Satisfies(pos, IsAsciiLetter))
                    ++pos;
                break;
            case SearchPattern::Kind::CharList:
            case SearchPattern::Kind::NotCharList: {
                if (pos > m_length)
                    return false;
                const bool inList = SearchPattern::ListContains(element.text, m_text[pos - 1]);
                if (inList != (element.kind == SearchPattern::Kind::CharList))
                    return false;
                ++pos;
                break;
            }
            case SearchPattern::Kind::StartGroup:
            case SearchPattern::Kind::EndGroup:
                // Group elements consume nothing and only record where they were reached. Elements
                // after a wildcard are rewritten by each deeper attempt, so on success every
                // recorded position is that of the successful run.
                m_positions[i] = pos;
                break;
            }
        }
        if (m_anchoredAtEnd && pos != m_length + 1)
            return false;
        m_end = pos;
        return true;
    }

    // Lets the wildcard take 0, 1, 2 and more characters. Example: «a*b» over «aaab» from 1: the
    // text «a» leaves pos 2, then «b» is tried at 2, 3 and 4 and succeeds at 4.
    bool TryEveryLength(size_t next, int from)
    {
        // Positions from m_exhaustedFrom[next] on have all failed already.
        const int last = std::min(m_length + 1, m_exhaustedFrom[next] - 1);
        for (int pos = from; pos <= last; ++pos) {
            const size_t state = next * static_cast<size_t>(m_length + 2) + pos;
            if (m_failed[state])
                continue;
            if (Continue(next, pos))
                return true;
            // The tail from next fails at pos however pos was reached, so this state is skipped on
            // every later try, including later start positions.
            m_failed[state] = true;
        }
        // Every position from `from` to the end has now failed for this tail, so later calls stop
        // just before it.
        m_exhaustedFrom[next] = std::min(m_exhaustedFrom[next], from);
        return false;
    }

    bool OnlyGroupEndsAfter(size_t i) const
    {
        for (size_t j = i + 1; j < m_elements.size(); ++j) {
            if (m_elements[j].kind != SearchPattern::Kind::EndGroup)
                return false;
        }
        return true;
    }

    bool Satisfies(int pos, bool (*test)(QChar)) const
    {
        return pos <= m_length && test(m_text[pos - 1]);
    }

    const std::vector<SearchPattern::Element> &m_elements;
    const QString &m_text;
    const int m_length;
    const bool m_anchoredAtEnd;
    std::vector<int> m_positions;
    std::vector<bool> m_failed;
    std::vector<int> m_exhaustedFrom;
    int m_end = 0;
};

// The texts of groups 1 to 9: each "{" counted from the left up to its own "}".
std::vector<QString> GroupTexts(
    const SearchPattern &pattern, const std::vector<int> &positions, const QString &text)
{
    std::vector<QString> groups(GroupCount + 1);
    const auto &elements = pattern.Elements();
    int group = 0;
    // Groups are numbered by their opening element in pattern order, and only the first nine get
    // text. Each group is closed by the end element at depth 0, so «{a{b}c}» gives group 1 «abc»
    // and group 2 «b».
    for (size_t i = 0; i < elements.size() && group < GroupCount; ++i) {
        if (elements[i].kind != SearchPattern::Kind::StartGroup)
            continue;
        ++group;
        int depth = 0;
        for (size_t j = i + 1; j < elements.size(); ++j) {
            if (elements[j].kind == SearchPattern::Kind::StartGroup) {
                ++depth;
            } else if (elements[j].kind == SearchPattern::Kind::EndGroup && depth-- == 0) {
                // The positions come from the folded text, but the slice is taken from the
                // unfolded field. Folding keeps lengths, so the two line up and each group keeps
                // the field's own case.
                groups[group] = text.mid(positions[i] - 1, positions[j] - positions[i]);
                break;
            }
        }
    }
    return groups;
}

// Spaces around ".or." are not part of the alternatives.
QStringList Alternatives(const QString &findWhat)
{
    // Example: «smith .or. jones» becomes «smith.or.jones» and splits into «smith» and «jones».
    // The separator is matched in lower case only.
    static const QRegularExpression spacedOr(QStringLiteral(" *\\.or\\. *"));
    QString joined = findWhat;
    joined.replace(spacedOr, QStringLiteral(".or."));
    return joined.split(QStringLiteral(".or."));
}

} // namespace

// Each setter marks the compiled form stale only when its value really changes.
void PatternMatching::SetFindWhat(const QString &text)
{
    if (text != m_findWhat)
        m_compiled = false;
    m_findWhat = text;
}

void PatternMatching::SetMatchCase(bool on)
{
    if (on != m_matchCase)
        m_compiled = false;
    m_matchCase = on;
}

void PatternMatching::SetSearchMode(Mode mode)
{
    if (mode != m_mode)
        m_compiled = false;
    m_mode = mode;
}

void PatternMatching::Compile()
{
    if (m_compiled)
        return;
    // The flag is set first, so a failed compile is not repeated until a setter changes something,
    // and m_error keeps the message.
    m_compiled = true;
    m_error.clear();
    m_alternatives.clear();
    m_foldedFindWhat = m_matchCase ? m_findWhat : FoldCase(m_findWhat);
    if (m_mode == Mode::Patterns) {
        const QStringList alternatives = Alternatives(m_findWhat);
        for (qsizetype i = 0; i < alternatives.size(); ++i) {
            // An empty alternative after the first ends the list («smith .or.»).
            if (i > 0 && alternatives[i].isEmpty())
                break;
            // Each alternative is folded on its own. An invalid alternative clears the whole list,
            // so while m_error is set nothing is searched.
            m_alternatives.emplace_back(m_matchCase ? alternatives[i] : FoldCase(alternatives[i]));
            if (!m_alternatives.back().IsValid()) {
                m_error = QStringLiteral("The search pattern has more than %1 parts. Please "
                                         "shorten it.")
                              .arg(SearchPattern::MaxElements);
                m_alternatives.clear();
                break;
            }
        }
    } else if (m_mode == Mode::RegularExpression) {
        m_expression.setPattern(m_findWhat);
        // Bitwise or binds tighter than ?:, so both branches use Unicode properties and only the
        // case-blind branch adds CaseInsensitiveOption.
        m_expression.setPatternOptions(m_matchCase ? QRegularExpression::UseUnicodePropertiesOption
                                                   : QRegularExpression::CaseInsensitiveOption
                    | QRegularExpression::UseUnicodePropertiesOption);
        if (!m_expression.isValid())
            m_error = QStringLiteral("The regular expression is not valid: %1.")
                          .arg(m_expression.errorString());
    }
}

QString PatternMatching::SearchTextError()
{
    Compile();
    return m_error;
}

bool PatternMatching::IsMatch()
{
    Compile();
    m_matchedWholeField = false;
    if (!m_error.isEmpty())
        return false;
    // Offsets are 1-based; zero or a negative offset means the start of the field.
    if (m_startOffset <= 0)
        m_startOffset = 1;
    switch (m_mode) {
    case Mode::Plain:
        return IsMatchPlain();
    case Mode::Patterns:
        return IsMatchPattern();
    case Mode::RegularExpression:
        return IsMatchRegularExpression();
    }
    return false;
}

// The end is inclusive and 1-based, so an empty match at start has end = start - 1.
void PatternMatching::SetMatch(int start, int end)
{
    m_startOffset = start;
    m_matchEnd = end;
}

bool PatternMatching::IsMatchPlain()
{
    m_groups.assign(GroupCount + 1, QString());
    // An empty search text matches only an empty field, giving an empty match at the start offset.
    if (m_foldedFindWhat.isEmpty()) {
        SetMatch(m_startOffset, m_startOffset - 1);
        return m_textToSearch.isEmpty();
    }
    const QString text = m_matchCase ? m_textToSearch : FoldCase(m_textToSearch);
    const qsizetype found = text.indexOf(m_foldedFindWhat, m_startOffset - 1);
    if (found < 0)
        return false;
    // Converts the 0-based hit to 1-based inclusive bounds: «ab» found in «xxab» at index 2 gives
    // start 3 and end 4.
    SetMatch(static_cast<int>(found) + 1, static_cast<int>(found + m_foldedFindWhat.size()));
    return true;
}

bool PatternMatching::IsMatchPattern()
{
    const QString folded = m_matchCase ? m_textToSearch : FoldCase(m_textToSearch);
    for (const SearchPattern &pattern : m_alternatives) {
        if (IsItAMatch(pattern, folded))
            return true;
    }
    return false;
}

bool PatternMatching::IsItAMatch(const SearchPattern &pattern, const QString &folded)
{
    const int length = static_cast<int>(folded.size());
    bool found = false;
    int start = m_startOffset;
    int end = m_startOffset - 1;
    std::vector<QString> groups(GroupCount + 1);
    if (pattern.Elements().empty()) {
        found = folded.isEmpty();
    } else if (length >= pattern.MinimumLength()) {
        // One walk serves all start positions, because its remembered failures do not depend on
        // where the match began.
        ElementWalk walk(pattern, folded);
        // A start anchor holds at the start of the field only, so that looking further along
        // the same field never finds «<a» inside «aa».
        const int last = pattern.AnchoredAtStart() ? std::min(1, length) : length;
        // Starts run only up to length, so an empty match after the last character is never tried.
        for (; start <= last; ++start) {
            if (walk.From(start)) {
                found = true;
                end = walk.End() - 1;
                groups = GroupTexts(pattern, walk.Positions(), m_textToSearch);
                break;
            }
        }
    }
    // A negated pattern inverts the result: finding nothing from the start offset makes the whole
    // field the match, from 1 to its length, with no groups.
    if (pattern.Negated()) {
        if (found)
            return false;
        // The field as a whole matches; it has no position of its own.
        m_matchedWholeField = true;
        m_groups.assign(GroupCount + 1, QString());
        SetMatch(1, length);
        return true;
    }
    if (!found)
        return false;
    SetMatch(start, end);
    m_groups = std::move(groups);
    return true;
}

bool PatternMatching::IsMatchRegularExpression()
{
    // An offset more than one past the end cannot start a match. QRegularExpression takes a
    // 0-based offset.
    if (m_startOffset - 1 > m_textToSearch.size())
        return false;
    const QRegularExpressionMatch match = m_expression.match(m_textToSearch, m_startOffset - 1);
    if (!match.hasMatch())
        return false;
    m_groups.assign(GroupCount + 1, QString());
    // Groups beyond the expression's own captures, and any above 9, stay empty.
    for (int n = 1; n <= GroupCount && n <= match.lastCapturedIndex(); ++n)
        m_groups[n] = match.captured(n);
    // capturedEnd is 0-based and exclusive, which equals the 1-based inclusive end: «cd» in «abcd»
    // gives 3 to 4.
    SetMatch(static_cast<int>(match.capturedStart()) + 1, static_cast<int>(match.capturedEnd()));
    return true;
}

QString PatternMatching::MatchingText() const
{
    return m_textToSearch.mid(m_startOffset - 1, m_matchEnd - m_startOffset + 1);
}

QString PatternMatching::GroupText(int n) const
{
    // m_groups may be empty before the first match, hence the size check.
    if (n < 1 || n > GroupCount || static_cast<size_t>(n) >= m_groups.size())
        return QString();
    return m_groups[n];
}

QString PatternMatching::ReplaceText()
{
    QString replacement = m_replaceWith;
    if (m_maintainCase) {
        const QString matched = MatchingText();
        replacement = replacement.toLower();
        // Characters that toUpper leaves unchanged count as capitals, so digits do too. With
        // replacement «jones», «SMITH» gives «JONES», «Smith» gives «Jones» and «smith» gives
        // «jones».
        if (matched.size() >= 2 && matched.left(2) == matched.left(2).toUpper())
            replacement = replacement.toUpper();
        else if (!matched.isEmpty() && matched.front() == matched.front().toUpper()
            && !replacement.isEmpty())
            replacement[0] = replacement.front().toUpper();
    }
    m_replaceLength = static_cast<int>(replacement.size());
    // The result is the text before the match, the replacement, then everything after the
    // inclusive end. m_replaceLength records the inserted length.
    return m_textToSearch.left(m_startOffset - 1) + replacement + m_textToSearch.mid(m_matchEnd);
}

QString PatternMatching::ReplaceTextWithGroups()
{
    QString replacement;
    for (qsizetype i = 0; i < m_replaceWith.size(); ++i) {
        const QChar c = m_replaceWith[i];
        // Only «{n}» with a single digit is a reference: «{0}» is the whole match and «{1}» to
        // «{9}» are groups. For example, «{2}, {1}» with groups «John» and «Smith» gives «Smith,
        // John». Any other brace is copied as it stands.
        if (c == u'{' && i + 2 < m_replaceWith.size() && IsAsciiDigit(m_replaceWith[i + 1])
            && m_replaceWith[i + 2] == u'}') {
            const int n = m_replaceWith[i + 1].digitValue();
            replacement += n == 0 ? MatchingText() : GroupText(n);
            i += 2;
        } else {
            replacement += c;
        }
    }
    m_replaceLength = static_cast<int>(replacement.size());
    return m_textToSearch.left(m_startOffset - 1) + replacement + m_textToSearch.mid(m_matchEnd);
}

QString PatternMatching::Replaced()
{
    // Only plain mode applies the maintain-case rule; the other modes substitute group references
    // instead.
    return m_mode == Mode::Plain ? ReplaceText() : ReplaceTextWithGroups();
}

} // namespace tav
