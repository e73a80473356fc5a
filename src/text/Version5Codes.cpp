/*
 * Rewrites version 5 brace groups into ignored and hidden text codes, one group per pass, until
 * the text holds no "{", "|" and "}" in that order.
 */
#include "text/Version5Codes.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

QString Version5Codes::Convert(const QString &text)
{
    QString result = text;
    for (;;) {
        const qsizetype open = result.indexOf(u'{');
        const qsizetype bar = result.indexOf(u'|');
        const qsizetype close = result.indexOf(u'}');
        // A "}" or "|" before the first "{" also stops the loop, leaving later groups as they
        // stand.
        if (open < 0 || bar < open || close < bar)
            return result;
        const QString sortOnly = result.mid(open + 1, bar - open - 1);
        const QString displayOnly = result.mid(bar + 1, close - bar - 1);
        QString codes;
        if (displayOnly.isEmpty())
            codes = u"/y1"_s + sortOnly + u"/y0"_s;
        else if (sortOnly.isEmpty())
            codes = u"/z1"_s + displayOnly + u"/z0"_s;
        else
            codes = u"/y1"_s + sortOnly + u"/y0/z1"_s + displayOnly + u"/z0"_s;
        // For "a{x|}b", open 1, bar 3 and close 4 give "/y1x/y0", so the result is "a/y1x/y0b".
        result.replace(open, close - open + 1, codes);
    }
}

} // namespace tav
