/*
 * Turns one GeneratedRecord into makeindex input lines. Each heading level has its codes removed
 * and is quoted, and the levels are joined with "!". The page then becomes a plain entry, an
 * opening and closing range pair, or a see or seealso cross-reference placed on page 1.
 */
#include "bench/MakeindexInput.h"

#include "bench/IndexGenerator.h"
#include "text/Sorting.h"

namespace tav::bench {

namespace {

QString Quoted(const QString &text)
{
    QString quoted;
    for (const QChar c : Sorting::RemoveAllCodes(text)) {
        // Each of these characters gets a double quote in front of it, so "a|b" becomes a"|b.
        if (c == u'!' || c == u'@' || c == u'|' || c == u'"')
            quoted += u'"';
        quoted += c;
    }
    return quoted;
}

QByteArray Entry(const QString &key, const QString &page)
{
    return (
        QStringLiteral("\\indexentry{") + key + QStringLiteral("}{") + page + QStringLiteral("}\n"))
        .toUtf8();
}

} // namespace

QByteArray MakeindexInput::Lines(const GeneratedRecord &record)
{
    QStringList levels;
    for (const QString *heading : { &record.main, &record.sub1, &record.sub2, &record.sub3 }) {
        if (!heading->isEmpty())
            levels.append(Quoted(*heading));
    }
    const QString key = levels.join(u'!');
    QString page = Sorting::RemoveAllCodes(record.page);
    // "see also " is tested before "see ", because "see " would also match it. The prefix lengths,
    // 9 and 4, cut the target off the page.
    if (page.startsWith(QStringLiteral("see also "), Qt::CaseInsensitive))
        return Entry(
            key + QStringLiteral("|seealso{") + Quoted(page.mid(9)) + u'}', QStringLiteral("1"));
    if (page.startsWith(QStringLiteral("see "), Qt::CaseInsensitive))
        return Entry(
            key + QStringLiteral("|see{") + Quoted(page.mid(4)) + u'}', QStringLiteral("1"));
    // makeindex knows no volumes.
    page = page.mid(page.indexOf(u':') + 1);
    // The volume prefix has been cut just above; with no colon, indexOf gives -1 and the whole
    // page is kept. So "3:12-15" arrives here as "12-15" and yields an opening entry on 12 and a
    // closing one on 15.
    const qsizetype dash = page.indexOf(u'-');
    if (dash < 0)
        return Entry(key, page);
    return Entry(key + QStringLiteral("|("), page.left(dash))
        + Entry(key + QStringLiteral("|)"), page.mid(dash + 1));
}

} // namespace tav::bench
