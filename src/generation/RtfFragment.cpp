#include "generation/RtfFragment.h"

namespace tav {

namespace {

bool IsAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsHexDigit(QChar c)
{
    return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The character at i, or a null character past the end.
QChar At(const QString &text, qsizetype i)
{
    return i < text.size() ? text[i] : QChar();
}

// A control word: backslash, letters, an optional signed number, an optional blank.
struct ControlWord
{
    QStringView Letters;
    bool HasNumber = false;
    qsizetype End = 0; // after the delimiting blank, if any
};

ControlWord ReadControlWord(const QString &rtf, qsizetype backslash)
{
    const qsizetype n = rtf.size();
    ControlWord word;
    qsizetype end = backslash + 1;
    while (end < n && IsAsciiLetter(rtf[end]))
        ++end;
    word.Letters = QStringView(rtf).mid(backslash + 1, end - backslash - 1);
    if (end + 1 < n && rtf[end] == u'-' && IsDigit(rtf[end + 1]))
        ++end;
    word.HasNumber = end < n && IsDigit(rtf[end]);
    while (end < n && IsDigit(rtf[end]))
        ++end;
    if (end < n && rtf[end] == u' ')
        ++end;
    word.End = end;
    return word;
}

// Words the writer keeps to itself: binary data would swallow the text after it, braces
// included, and a changed fallback count would garble every later Unicode character.
bool IsRefused(const ControlWord &word)
{
    return word.Letters == u"bin" || word.Letters == u"uc"
        || (word.Letters == u"u" && !word.HasNumber);
}

} // namespace

QString RtfFragment::WellFormed(const QString &rtf)
{
    const qsizetype n = rtf.size();
    QString result;
    result.reserve(n + 8);
    int openGroups = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = rtf[i];
        if (c == u'{') {
            ++openGroups;
        } else if (c == u'}') {
            if (openGroups == 0)
                result.append(u'\\');
            else
                --openGroups;
        } else if (c == u'\\') {
            const QChar next = At(rtf, i + 1);
            if (IsAsciiLetter(next)) {
                const ControlWord word = ReadControlWord(rtf, i);
                if (!IsRefused(word)) {
                    result.append(QStringView(rtf).mid(i, word.End - i));
                    // At the end a Unicode character gets its fallback and any other word its
                    // delimiter, so that what follows the fragment cannot be taken for them.
                    if (word.End == n && word.Letters == u"u")
                        result.append(u'?');
                    else if (word.End == n && rtf[n - 1] != u' ')
                        result.append(u' ');
                    i = word.End;
                    continue;
                }
            } else if (next == u'\'') {
                if (IsHexDigit(At(rtf, i + 2)) && IsHexDigit(At(rtf, i + 3))) {
                    result.append(QStringView(rtf).mid(i, 4));
                    i += 4;
                    continue;
                }
            } else if (!next.isNull()) {
                // A control symbol such as "\{" or "\~".
                result.append(QStringView(rtf).mid(i, 2));
                i += 2;
                continue;
            }
            // Not a valid control: the backslash is written as text.
            result.append(u'\\');
        }
        result.append(c);
        ++i;
    }
    result.append(QString(openGroups, u'}'));
    return result;
}

} // namespace tav
