/*
 * Replaces each complete link with its link text wrapped in the codes "/y1/u1" and "/u0/y0", and
 * copies the text between links unchanged. The tags are matched without regard to case. The search
 * resumes after each "</a>", so "see <a href=x>Cats</a>." becomes "see /y1/u1Cats/u0/y0.".
 */
#include "ui/preview/PreviewLinkText.h"

#include "generation/LineWriter.h"

namespace tav {

QString PreviewLinkText::Drawn(const QString &text, bool moveCommasInsideQuotes)
{
    static const QString LinkStart = QStringLiteral("<a href=");
    static const QString LinkEnd = QStringLiteral("</a>");
    const QString source = moveCommasInsideQuotes ? LineWriter::MoveCommasInsideQuotes(text) : text;
    QString drawn;
    qsizetype done = 0;
    for (;;) {
        const qsizetype start = source.indexOf(LinkStart, done, Qt::CaseInsensitive);
        const qsizetype tagEnd = start < 0 ? -1 : source.indexOf(u'>', start);
        const qsizetype end
            = tagEnd < 0 ? -1 : source.indexOf(LinkEnd, tagEnd, Qt::CaseInsensitive);
        // An unclosed link is drawn as it stands.
        if (end < 0)
            break;
        drawn += QStringView(source).mid(done, start - done);
        drawn += QStringLiteral("/y1/u1");
        drawn += QStringView(source).mid(tagEnd + 1, end - tagEnd - 1);
        drawn += QStringLiteral("/u0/y0");
        done = end + LinkEnd.size();
    }
    drawn += QStringView(source).mid(done);
    return drawn;
}

} // namespace tav
