/*
 * Converts an output code field's value between its stored characters and a one-line shown form.
 * Shown doubles each tilde and writes each control or non-ASCII character up to code 999 as a
 * tilde with three decimal digits. Stored walks the text left to right and reverses both, but
 * gives back the whole text unchanged at the first tilde it cannot read.
 */
#include "generation/CodeFieldText.h"

namespace tav {

namespace {

constexpr QChar Tilde = u'~';

bool NeedsCode(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() > Tilde.unicode();
}

// The three digits after a tilde at position, or -1 when there are none.
int CodeAt(const QString &text, qsizetype position)
{
    // Fewer than three characters follow the tilde, as with "~09" at the end of the text.
    if (position + 3 > text.size())
        return -1;
    int code = 0;
    for (qsizetype i = position; i < position + 3; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        // The value is built one digit at a time: "009" gives 0, then 0, then 9, which is a tab.
        code = code * 10 + text[i].digitValue();
    }
    return code;
}

} // namespace

QString CodeFieldText::Shown(const QString &stored)
{
    QString shown;
    shown.reserve(stored.size());
    for (const QChar c : stored) {
        if (c == Tilde)
            shown += QStringLiteral("~~");
        // Three digits cannot name a character beyond 999, so such a character stays itself.
        else if (NeedsCode(c) && c.unicode() <= 999)
            shown += Tilde + QStringLiteral("%1").arg(c.unicode(), 3, 10, QChar(u'0'));
        else
            shown += c;
    }
    return shown;
}

QString CodeFieldText::Stored(const QString &shown)
{
    QString stored;
    stored.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] != Tilde) {
            stored += shown[i];
            continue;
        }
        if (i + 1 < shown.size() && shown[i + 1] == Tilde) {
            stored += Tilde;
            ++i;
            continue;
        }
        const int code = CodeAt(shown, i + 1);
        if (code < 0)
            return shown;
        stored += QChar(char16_t(code));
        i += 3;
    }
    return stored;
}

} // namespace tav
