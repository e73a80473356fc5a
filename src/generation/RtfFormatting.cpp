#include "generation/RtfFormatting.h"

namespace tav {

namespace {

// The attribute codes of formatted text and their RTF words, in the order they are paired.
constexpr PairedCodes::Pair AttributePairs[] = {
    { u"/b1", u"/b0", u"\\b1 ", u"\\b0 " },
    { u"/i1", u"/i0", u"\\i1 ", u"\\i0 " },
    { u"/u1", u"/u0", u"\\ul1 ", u"\\ul0 " },
    { u"/p1", u"/p0", u"\\super ", u"\\nosupersub " },
    { u"/s1", u"/s0", u"\\sub ", u"\\nosupersub " },
    { u"/c1", u"/c0", u"\\scaps1 ", u"\\scaps0 " },
};

} // namespace

RtfFormatting::RtfFormatting(QStringList protectedWords, PairedCodes::FontWords fontWords)
    : m_protectedWords(std::move(protectedWords))
    , m_fontWords(std::move(fontWords))
{
    // A protected word rides through the escaping as "/word": a slash is never escaped, and
    // none of these marks is a formatted-text code.
    for (const QString &word : std::as_const(m_protectedWords))
        m_protectionMarks.append(u'/' + word.mid(1));
}

QString RtfFormatting::Convert(const QString &text) const
{
    QString rtf = text;
    for (qsizetype i = 0; i < m_protectedWords.size(); ++i)
        rtf.replace(m_protectedWords[i], m_protectionMarks[i]);
    rtf = Escape(rtf);
    for (const PairedCodes::Pair &pair : AttributePairs)
        rtf = PairedCodes::Replace(rtf, pair);
    rtf = PairedCodes::ReplaceFontGroups(rtf, m_fontWords, u"}");
    for (qsizetype i = 0; i < m_protectedWords.size(); ++i)
        rtf.replace(m_protectionMarks[i], m_protectedWords[i]);
    return rtf;
}

QString RtfFormatting::Escape(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\\' || c == u'{' || c == u'}') {
            escaped.append(u'\\');
            escaped.append(c);
        } else if (c == u'\t') {
            escaped.append(QStringLiteral("\\tab "));
        } else if (c == u'\r' || c == u'\n') {
            // Readers ignore raw line ends in RTF text; CR LF is one break.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            escaped.append(QStringLiteral("\\line "));
        } else if (c.unicode() >= 0x20) {
            escaped.append(c);
        }
    }
    return escaped;
}

} // namespace tav
