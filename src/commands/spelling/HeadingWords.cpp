/*
 * Splits a heading's formatted text into plain text and the format codes taken out of it, keeping
 * each code with the plain position it stood before, then cuts the plain text into words for the
 * spelling check. Word positions are plain positions. FormattedPosition maps such a position back
 * into the formatted text, and Replaced rebuilds the formatted text with one word replaced,
 * putting each code back in its place.
 */
#include "commands/spelling/HeadingWords.h"

#include "text/TextSubs.h"

#include <algorithm>

namespace tav {

namespace {

constexpr qsizetype CodeLength = 3;

bool IsApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate() || IsApostrophe(c);
}

bool HasDigit(QStringView word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

HeadingWords::HeadingWords(const QString &formatted)
{
    const QStringView view(formatted);
    m_plain.reserve(formatted.size());
    for (qsizetype i = 0; i < view.size(); ++i) {
        // A "/" starts a code only when the three characters from it form one that IsTAVCode
        // accepts; any other "/" stays in the plain text.
        if (view[i] == u'/' && TextSubs::IsTAVCode(view.mid(i, CodeLength))) {
            // The position is the plain length so far, so the code stands before the plain
            // character at that index; a code at the very start has position 0.
            m_codes.push_back({ m_plain.size(), formatted.mid(i, CodeLength) });
            i += CodeLength - 1;
        } else {
            m_plain += view[i];
        }
    }
    CutWords();
}

void HeadingWords::CutWords()
{
    const QStringView plain(m_plain);
    for (qsizetype i = 0; i < plain.size();) {
        if (!IsWordCharacter(plain[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < plain.size() && IsWordCharacter(plain[end]))
            ++end;
        // Quotation marks around a word are not part of it; "don't" keeps its own.
        qsizetype start = i;
        qsizetype stop = end;
        // "'cats'" gives "cats", while "don't" keeps the apostrophe inside it.
        while (start < stop && IsApostrophe(plain[start]))
            ++start;
        while (stop > start && IsApostrophe(plain[stop - 1]))
            --stop;
        // Numbers, "3rd" and "MP3" are no words a dictionary could judge.
        const QStringView word = plain.mid(start, stop - start);
        // A run made only of apostrophes leaves an empty word, which is skipped.
        if (!word.isEmpty() && !HasDigit(word))
            m_words.push_back({ start, word.toString() });
        i = end;
    }
}

qsizetype HeadingWords::FormattedPosition(qsizetype plainPosition) const
{
    // The codes at or before a character come before it in the formatted text.
    qsizetype codes = 0;
    for (const Code &code : m_codes) {
        // With codes at plain positions 0 and 4, position 4 maps to 4 + 2 * 3 = 10.
        if (code.plainPosition > plainPosition)
            break;
        ++codes;
    }
    return plainPosition + codes * CodeLength;
}

QString HeadingWords::Replaced(const Word &word, const QString &replacement) const
{
    const qsizetype wordEnd = word.start + word.text.size();
    const qsizetype shift = replacement.size() - word.text.size();
    QString plain = m_plain;
    plain.replace(word.start, word.text.size(), replacement);

    QString out;
    out.reserve(plain.size() + qsizetype(m_codes.size()) * CodeLength);
    qsizetype copied = 0;
    for (const Code &code : m_codes) {
        qsizetype at = code.plainPosition;
        // Codes at or after the word's end move by the change in length. Codes inside the word
        // stay inside the replacement, pulled back to its end when it is shorter. Codes at or
        // before its start stay put. Replacing "colour" at 2 with "color" moves a code at 8 to 7
        // and keeps one at 7 at 7.
        if (at >= wordEnd)
            at += shift;
        else if (at > word.start)
            at = std::min(at, word.start + replacement.size());
        out += QStringView(plain).mid(copied, at - copied);
        out += code.code;
        copied = at;
    }
    out += QStringView(plain).mid(copied);
    return out;
}

} // namespace tav
