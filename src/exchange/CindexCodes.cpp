/*
 * Translates between CINDEX marks and the slash codes in both directions. ToFormattedText replaces
 * the backslash marks with one table, then turns brace and angle-bracket spans into codes, braces
 * first. FromFormattedText maps every code back through a single table.
 */
#include "exchange/CindexCodes.h"

#include "exchange/CodeTranslation.h"

namespace tav {

QString CindexCodes::ToFormattedText(QStringView text)
{
    const QString coded = CodeTranslation::Replace(text,
        {
            { u"\\i", u"/i1" },
            { u"\\I", u"/i0" },
            { u"\\b", u"/b1" },
            { u"\\B", u"/b0" },
            { u"\\l", u"/u1" },
            { u"\\L", u"/u0" },
            { u"\\d", u"/s1" },
            { u"\\D", u"/s0" },
            { u"\\u", u"/p1" },
            { u"\\U", u"/p0" },
            { u"\\a", u"/c1" },
            { u"\\A", u"/c0" },
        });
    // Brackets become codes only where an opener has a closer after it. For example, "{a}<b>"
    // becomes "/z1a/z0<b>" and then "/z1a/z0/y1b/y0". An unpaired "{" stays as text.
    QString spans = CodeTranslation::ReplaceSpans(
        CodeTranslation::ReplaceSpans(coded, u'{', u'}', u"/z1", u"/z0"), u'<', u'>', u"/y1",
        u"/y0");
    // Code 159 of the translated text.
    spans.replace(QChar(0x0178), u'-');
    return spans;
}

// Every "/z" and "/y" code becomes its bracket whether or not it has a partner.
QString CindexCodes::FromFormattedText(QStringView text)
{
    return CodeTranslation::Replace(text,
        {
            { u"/b1", u"\\b" },
            { u"/b0", u"\\B" },
            { u"/i1", u"\\i" },
            { u"/i0", u"\\I" },
            { u"/u1", u"\\l" },
            { u"/u0", u"\\L" },
            { u"/p1", u"\\u" },
            { u"/p0", u"\\U" },
            { u"/s1", u"\\d" },
            { u"/s0", u"\\D" },
            { u"/c1", u"\\a" },
            { u"/c0", u"\\A" },
            { u"/y1", u"<" },
            { u"/y0", u">" },
            { u"/z1", u"{" },
            { u"/z0", u"}" },
        });
}

} // namespace tav
