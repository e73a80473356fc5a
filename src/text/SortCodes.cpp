#include "text/SortCodes.h"

#include <QVarLengthArray>

#include <algorithm>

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

namespace {

// True when no slash of text lies within three characters of another and none is cut off
// by the end: each code then stands whole and apart, and taking one out cannot join the
// characters around it into a new code.
bool CodesStandApart(const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = text.indexOf(u'/'); i >= 0; i = text.indexOf(u'/', i + 1)) {
        if (i + 2 >= n || text[i + 1] == u'/' || text[i + 2] == u'/')
            return false;
    }
    return true;
}

} // namespace

QString SortCodes::RemoveHiddenTextCodes(const QString &text)
{
    if (!HasCode(text))
        return text;
    if (!CodesStandApart(text))
        return RemoveHiddenTextCodesOneByOne(text);
    // Each opening code, from the left, pairs with the first closing code after it that no
    // earlier one took; an opening code with none left ends the pairing. Both of a pair are
    // dropped in one copy of the text.
    QVarLengthArray<qsizetype, 16> ons;
    QVarLengthArray<qsizetype, 16> offs;
    for (qsizetype i = text.indexOf(u'/'); i >= 0; i = text.indexOf(u'/', i + CodeLength)) {
        const QStringView code = QStringView(text).mid(i, CodeLength);
        if (code == HiddenOn)
            ons.append(i);
        else if (code == HiddenOff)
            offs.append(i);
    }
    QVarLengthArray<qsizetype, 32> dropped;
    qsizetype next = 0;
    for (const qsizetype on : ons) {
        while (next < offs.size() && offs[next] < on)
            ++next;
        if (next == offs.size())
            break;
        dropped.append(on);
        dropped.append(offs[next++]);
    }
    if (dropped.isEmpty())
        return text;
    std::sort(dropped.begin(), dropped.end());
    QString result;
    result.reserve(text.size() - dropped.size() * CodeLength);
    qsizetype from = 0;
    for (const qsizetype at : dropped) {
        result += QStringView(text).mid(from, at - from);
        from = at + CodeLength;
    }
    result += QStringView(text).mid(from);
    return result;
}

QString SortCodes::RemoveHiddenTextCodesOneByOne(const QString &text)
{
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
