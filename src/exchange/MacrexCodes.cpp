/*
 * Converts between MACREX marks and formatting codes with CodeTranslation, giving each paired mark
 * an opening and a closing code.
 */
#include "exchange/MacrexCodes.h"

#include "exchange/CodeTranslation.h"

namespace tav {

QString MacrexCodes::ToFormattedText(QStringView text)
{
    QString result = CodeTranslation::ReplacePairs(text, u'^', u"/i1", u"/i0");
    result = CodeTranslation::ReplacePairs(result, u'\\', u"/b1", u"/b0");
    result = CodeTranslation::Replace(result,
        {
            { u"{,}", u"," },
            { u"~!~", u"" },
            { u"{", u"/y1" },
            { u"}", u"/y0" },
        });
    // The tilde pairs are replaced only after "~!~" has been removed, so that mark's tildes are
    // not taken for hidden-text marks.
    return CodeTranslation::ReplacePairs(result, u'~', u"/z1", u"/z0");
}

QString MacrexCodes::FromFormattedText(QStringView text)
{
    return CodeTranslation::Replace(text,
        {
            { u"/b1", u"\\" },
            { u"/b0", u"\\" },
            { u"/i1", u"^" },
            { u"/i0", u"^" },
            { u"/u1", u"^" },
            { u"/u0", u"^" },
            { u"/y1", u"{" },
            { u"/y0", u"}" },
            { u"/z1", u"~" },
            { u"/z0", u"~" },
            { u",", u"{,}" },
        });
}

} // namespace tav
