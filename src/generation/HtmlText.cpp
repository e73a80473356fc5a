/*
 * Escapes record text for HTML and builds anchors and links. Both anchors and links take their
 * names from AnchorName, so a link to a text matches the anchor of a heading with the same text
 * once its codes are removed.
 */
#include "generation/HtmlText.h"

#include "text/Sorting.h"

#include <algorithm>

namespace tav {

namespace {

bool IsSpecial(QChar c)
{
    return c == u'&' || c == u'<' || c == u'>' || c == u'"';
}

} // namespace

QString HtmlText::Escape(const QString &text)
{
    // Text holding none of the four characters is returned as it is, with no copy built.
    if (std::none_of(text.cbegin(), text.cend(), IsSpecial))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString HtmlText::AnchorName(const QString &text)
{
    // Codes are removed first, so the same words with different formatting share one anchor name.
    return Escape(SortCodes::RemoveAllCodes(text));
}

QString HtmlText::Anchor(const QString &heading)
{
    return QStringLiteral("<a name=\"") + AnchorName(heading) + QStringLiteral("\"></a>");
}

QString HtmlText::Link(const QString &target, const QString &linkText)
{
    return QStringLiteral("<a href=\"#") + AnchorName(target) + QStringLiteral("\">") + linkText
        + QStringLiteral("</a>");
}

} // namespace tav
