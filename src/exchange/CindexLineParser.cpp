/*
 * Splits one decoded CINDEX line into a SourceEntry. Every tab-separated field but the last is a
 * heading, up to HeadingLevels of them. The last field holds either a cross-reference or a
 * comma-separated locator list. Each field passes through CindexCodes and is trimmed.
 */
#include "exchange/CindexLineParser.h"

#include "exchange/CindexCodes.h"

#include <algorithm>

namespace tav {

namespace {

constexpr QChar PageEndMark = QChar(19);

bool StartsWithSee(QStringView text)
{
    return text.startsWith(u"see ", Qt::CaseInsensitive);
}

QString Field(QStringView text)
{
    return CindexCodes::ToFormattedText(text).trimmed();
}

} // namespace

const QString CindexLineParser::MissingPage = QStringLiteral("Error! No page number");

SourceEntry CindexLineParser::Parse(QStringView line)
{
    QString text = line.toString();
    // A trailing tab leaves the last field empty. The error text then becomes the page, so the
    // record still carries a visible page.
    if (text.endsWith(u'\t'))
        text += MissingPage;
    const QList<QStringView> fields = QStringView(text).split(u'\t');

    SourceEntry entry;
    // Splitting always yields at least one field, so last() is valid. A line with no tab gets no
    // headings, and fields beyond HeadingLevels are dropped.
    const qsizetype headingCount
        = std::min<qsizetype>(fields.size() - 1, SourceEntry::HeadingLevels);
    for (qsizetype level = 0; level < headingCount; ++level)
        entry.headings[std::size_t(level)] = Field(fields[level]);

    QString rawPage = fields.last().toString();
    // ", " is tightened to "," only in locator lists. A cross-reference keeps its spacing.
    if (!StartsWithSee(rawPage))
        rawPage.replace(QStringLiteral(", "), QStringLiteral(","));
    // Everything from the first character 19 onward is dropped.
    if (const qsizetype end = rawPage.indexOf(PageEndMark); end >= 0)
        rawPage.truncate(end);
    const QString page = Field(rawPage);

    if (StartsWithSee(page)) {
        // Every reference after the first takes the first one's wording.
        const QString word
            = page.startsWith(u"see also ") ? QStringLiteral("see also ") : QStringLiteral("see ");
        // "see also A; B" gives "see also A" and "B". Appended last to first, the pages are "see
        // also B", then "see also A".
        const QStringList references = page.split(QStringLiteral("; "));
        for (qsizetype i = references.size() - 1; i >= 0; --i)
            entry.pages.append(i == 0 ? references[i] : word + references[i]);
        return entry;
    }
    QStringList locators;
    // The list stops at its first empty piece, so "12,,14" yields only "12".
    for (const QStringView piece : QStringView(page).split(u',')) {
        if (piece.trimmed().isEmpty())
            break;
        locators.append(piece.trimmed().toString());
    }
    // An empty page field still produces one record, with an empty page.
    if (locators.isEmpty())
        entry.pages.append(QString());
    for (qsizetype i = locators.size() - 1; i >= 0; --i)
        entry.pages.append(locators[i]);
    return entry;
}

} // namespace tav
