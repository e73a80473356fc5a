#include "text/SortCodes.h"

namespace tav {

// Most text holds no code at all; a scan for the slash is far cheaper than looking for
// each code in turn.
bool SortCodes::HasCode(const QString &text)
{
    return text.contains(u'/');
}

bool SortCodes::IsFormatLetter(QChar c)
{
    switch (c.unicode()) {
    case 'b':
    case 'i':
    case 'u':
    case 's':
    case 'p':
    case 'c':
        return true;
    default:
        return false;
    }
}

QString SortCodes::RemoveFormatCodes(const QString &text)
{
    if (!HasCode(text))
        return text;
    QString result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == u'/' && i + 2 < n) {
            const QChar letter = text[i + 1];
            const QChar state = text[i + 2];
            const bool formatCode = (IsFormatLetter(letter) && (state == u'0' || state == u'1'))
                || (letter == u'f' && state >= u'0' && state <= u'2');
            if (formatCode) {
                i += CodeLength - 1;
                continue;
            }
        }
        result.append(text[i]);
    }
    return result;
}

QString SortCodes::RemoveHiddenText(const QString &text, CodeStatus &status)
{
    status = CodeStatusOk;
    if (!HasCode(text))
        return text;
    QString result = text;
    for (;;) {
        const qsizetype on = result.indexOf(HiddenOn);
        if (on < 0)
            break;
        // The first "/z0" anywhere in the text, not the first after the "/z1": a stray
        // off-code before the span marks the text as unbalanced and leaves it alone.
        const qsizetype off = result.indexOf(HiddenOff);
        if (off < 0 || off < on) {
            status = CodeStatusUnmatchedHidden;
            break;
        }
        result.remove(on, off + CodeLength - on);
    }
    return result;
}

QString SortCodes::RemoveIgnoredTextCodes(const QString &text, CodeStatus &status)
{
    status = CodeStatusOk;
    if (!HasCode(text))
        return text;
    QString result = text;
    for (;;) {
        const qsizetype on = result.indexOf(IgnoredOn);
        if (on < 0)
            break;
        const qsizetype off = result.indexOf(IgnoredOff, on + CodeLength);
        if (off < 0) {
            status = CodeStatusUnmatchedIgnored;
            break;
        }
        result.remove(off, CodeLength);
        result.remove(on, CodeLength);
    }
    return result;
}

QString SortCodes::RemoveHiddenTextCodes(const QString &text)
{
    if (!HasCode(text))
        return text;
    QString result = text;
    for (;;) {
        const qsizetype on = result.indexOf(HiddenOn);
        if (on < 0)
            break;
        const qsizetype off = result.indexOf(HiddenOff, on + CodeLength);
        if (off < 0)
            break;
        result.remove(off, CodeLength);
        result.remove(on, CodeLength);
    }
    return result;
}

QString SortCodes::RemoveSortCodes(const QString &text, CodeStatus &status)
{
    QString result = RemoveHiddenText(text, status);
    if (status == CodeStatusOk)
        result = RemoveIgnoredTextCodes(result, status);
    return result;
}

QString SortCodes::RemoveAllCodes(const QString &text)
{
    CodeStatus ignored = CodeStatusOk;
    return RemoveFormatCodes(RemoveSortCodes(text, ignored));
}

} // namespace tav
