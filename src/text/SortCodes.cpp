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

QString SortCodes::RemoveHiddenTextCodes(const QString &text)
{
    // Each opening code, from the left, pairs with the first closing code after it that no
    // earlier one took; an opening code with none left ends the pairing. When every slash
    // of the text stands whole and apart as a code, taking codes out cannot join the
    // characters around them into a new one, so the pairs are found in one scan and
    // dropped in one copy; any other text is worked code by code.
    const QChar *chars = text.constData();
    const qsizetype n = text.size();
    QVarLengthArray<qsizetype, 16> ons;
    QVarLengthArray<qsizetype, 16> offs;
    for (qsizetype i = text.indexOf(u'/'); i >= 0; i = text.indexOf(u'/', i + CodeLength)) {
        if (i + 2 >= n || chars[i + 1] == u'/' || chars[i + 2] == u'/')
            return RemoveHiddenTextCodesOneByOne(text);
        if (chars[i + 1] == HiddenOn[1] && chars[i + 2] == HiddenOn[2])
            ons.append(i);
        else if (chars[i + 1] == HiddenOff[1] && chars[i + 2] == HiddenOff[2])
            offs.append(i);
    }
    QVarLengthArray<qsizetype, 16> pairedOns;
    QVarLengthArray<qsizetype, 16> pairedOffs;
    qsizetype next = 0;
    for (const qsizetype on : ons) {
        while (next < offs.size() && offs[next] < on)
            ++next;
        if (next == offs.size())
            break;
        pairedOns.append(on);
        pairedOffs.append(offs[next++]);
    }
    if (pairedOns.isEmpty())
        return text;
    QString result(n - 2 * pairedOns.size() * CodeLength, Qt::Uninitialized);
    QChar *out = result.data();
    qsizetype from = 0;
    qsizetype a = 0;
    qsizetype b = 0;
    // Both lists run from the left; they are merged to drop the codes in text order.
    while (a < pairedOns.size() || b < pairedOffs.size()) {
        const bool takeOn
            = b == pairedOffs.size() || (a < pairedOns.size() && pairedOns[a] < pairedOffs[b]);
        const qsizetype at = takeOn ? pairedOns[a++] : pairedOffs[b++];
        std::copy(chars + from, chars + at, out);
        out += at - from;
        from = at + CodeLength;
    }
    std::copy(chars + from, chars + n, out);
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
