/*
 * Cleans text arriving from outside before it is stored. In one pass it drops C0 and C1 controls
 * and unpaired surrogates, and rewrites tabs and line breaks as the rules ask.
 */
#include "text/IncomingText.h"

namespace tav {

namespace {

bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// C0 and C1 control characters and DEL; tabs and line breaks are decided by the rules.
bool IsControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// A high surrogate needs a low one after it; a low surrogate needs a high one before it.
bool IsPairedAt(QStringView text, qsizetype i)
{
    if (text[i].isHighSurrogate())
        return i + 1 < text.size() && text[i + 1].isLowSurrogate();
    return i > 0 && text[i - 1].isHighSurrogate();
}

} // namespace

QString IncomingText::Cleaned(QStringView text, Rules rules)
{
    // Ordinary text is returned as a copy without being rebuilt.
    if (!NeedsCleaning(text, rules))
        return text.toString();
    QString cleaned;
    cleaned.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A lone CR, a lone LF and CR LF each become one break. For example, "a\nb" gives "a\r\nb"
        // when breaks are kept and "a b" when not.
        if (IsLineBreak(c)) {
            // CR LF is one line break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            cleaned += rules.keepLineBreaks ? QStringLiteral("\r\n") : QStringLiteral(" ");
        } else if (c == u'\t') {
            cleaned += rules.keepTabs ? c : QChar(u' ');
        } else if (!IsControl(c) && (!c.isSurrogate() || IsPairedAt(text, i))) {
            cleaned += c;
        }
    }
    return cleaned;
}

bool IncomingText::NeedsCleaning(QStringView text, Rules rules)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t') {
            if (!rules.keepTabs)
                return true;
        } else if (c == u'\r') {
            const bool crlf = i + 1 < text.size() && text[i + 1] == u'\n';
            // A CR LF pair is already in stored form only when breaks are kept; a lone CR always
            // needs rewriting.
            if (!rules.keepLineBreaks || !crlf)
                return true;
            ++i;
        } else if (c == u'\n' || IsControl(c) || (c.isSurrogate() && !IsPairedAt(text, i))) {
            return true;
        }
    }
    return false;
}

} // namespace tav
