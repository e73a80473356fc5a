/*
 * Cuts an RTF string into tokens on demand. Next skips line ends, returns braces as group tokens,
 * and hands a backslash to ReadControl and anything else to ReadText. ReadControl sorts each
 * escape into one of four kinds: a literal character, a hexadecimal character with up to two
 * following characters, a one-character control symbol, or a lowercase control word whose optional
 * signed parameter ReadParameter reads. All the readers advance the shared position m_pos, so
 * tokens come out in text order and nothing is read twice.
 */
#include "text/RtfTokenizer.h"

#include <algorithm>

namespace tav {

namespace {

bool IsLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool IsLowerLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Parameters of real RTF fit in 16 bits; larger ones are held at this bound instead of
// overflowing.
constexpr int ParameterLimit = 1'000'000'000;

} // namespace

RtfToken RtfTokenizer::Next()
{
    // Line ends are skipped before each token, so no token begins with one; when only line ends
    // remain, the default token of kind End is returned.
    while (m_pos < m_rtf.size() && IsLineEnd(m_rtf[m_pos]))
        ++m_pos;
    if (m_pos >= m_rtf.size())
        return {};
    RtfToken token;
    switch (m_rtf[m_pos].unicode()) {
    case u'{':
        ++m_pos;
        token.Type = RtfToken::Kind::GroupStart;
        return token;
    case u'}':
        ++m_pos;
        token.Type = RtfToken::Kind::GroupEnd;
        return token;
    case u'\\':
        return ReadControl();
    default:
        return ReadText();
    }
}

RtfToken RtfTokenizer::ReadControl()
{
    RtfToken token;
    token.Type = RtfToken::Kind::ControlWord;
    const qsizetype start = ++m_pos; // after the backslash
    if (start >= m_rtf.size()) {
        // A lone backslash at the very end stands for nothing.
        token.Type = RtfToken::Kind::Text;
        return token;
    }
    const QChar first = m_rtf[start];
    if (first == u'\\' || first == u'{' || first == u'}' || first == u'"') {
        ++m_pos;
        token.Type = RtfToken::Kind::Text;
        token.Text = m_rtf.mid(start, 1);
        return token;
    }
    // For "\'" the Word is "'" and Text holds the next two characters as they stand, or fewer when
    // the text ends sooner; m_pos moves past whatever was taken.
    if (first == u'\'') {
        ++m_pos;
        token.Word = m_rtf.mid(start, 1);
        const qsizetype digits = std::min<qsizetype>(2, m_rtf.size() - m_pos);
        token.Text = m_rtf.mid(m_pos, digits);
        m_pos += digits;
        return token;
    }
    if (!IsLowerLetter(first)) {
        // "\*" and the control symbols ("\~", "\-") are one character long.
        ++m_pos;
        token.Word = m_rtf.mid(start, 1);
        return token;
    }
    while (m_pos < m_rtf.size() && IsLowerLetter(m_rtf[m_pos]))
        ++m_pos;
    token.Word = m_rtf.mid(start, m_pos - start);
    // The parameter must follow the letters directly: "\b0" gives Word "b", Parameter 0 and
    // HasParameter true, while "\b" leaves HasParameter false.
    token.Parameter = ReadParameter(token.HasParameter);
    // The space that ends a control word belongs to it.
    if (m_pos < m_rtf.size() && m_rtf[m_pos] == u' ')
        ++m_pos;
    return token;
}

int RtfTokenizer::ReadParameter(bool &found)
{
    // A minus counts only when a digit follows it: "\li-5" reads -5, while in "\b-x" the minus is
    // not consumed and starts the next token.
    const bool negative
        = m_pos + 1 < m_rtf.size() && m_rtf[m_pos] == u'-' && IsDigit(m_rtf[m_pos + 1]);
    if (negative)
        ++m_pos;
    found = m_pos < m_rtf.size() && IsDigit(m_rtf[m_pos]);
    int value = 0;
    while (m_pos < m_rtf.size() && IsDigit(m_rtf[m_pos])) {
        // The 64-bit product and the min keep value at or below ParameterLimit, so "99999999999"
        // yields 1000000000 instead of wrapping; the remaining digits are still consumed.
        value = int(
            std::min<qint64>(ParameterLimit, qint64(value) * 10 + (m_rtf[m_pos].unicode() - u'0')));
        ++m_pos;
    }
    return negative ? -value : value;
}

RtfToken RtfTokenizer::ReadText()
{
    const qsizetype start = m_pos;
    while (m_pos < m_rtf.size()) {
        const QChar c = m_rtf[m_pos];
        // Text also stops at a line end, so text broken across lines comes back as separate text
        // tokens.
        if (c == u'\\' || c == u'{' || c == u'}' || IsLineEnd(c))
            break;
        ++m_pos;
    }
    RtfToken token;
    token.Type = RtfToken::Kind::Text;
    token.Text = m_rtf.mid(start, m_pos - start);
    return token;
}

} // namespace tav
