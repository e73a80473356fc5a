/*
 * Gathers an entry's page references into one comma-joined text, and later turns that text back
 * into one new record per page under a target's headings.
 */
#include "commands/edit/PageCollection.h"

#include <QStringList>

#include <utility>

namespace tav {

PageCollection::PageCollection(QString pages)
    : m_pages(std::move(pages))
{
}

PageCollection PageCollection::Collect(const std::vector<IndexRecord> &entry)
{
    QStringList pages;
    for (const IndexRecord &record : entry) {
        // Pages starting with "see " in any case, "See also" included, are left out.
        if (!record.page.startsWith(QStringLiteral("see "), Qt::CaseInsensitive))
            pages.append(record.page);
    }
    return PageCollection(pages.join(u','));
}

std::vector<IndexRecord> PageCollection::RecordsUnder(const IndexRecord &target) const
{
    std::vector<IndexRecord> records;
    if (IsEmpty())
        return records;
    // Each comma-separated piece becomes one record, untrimmed: "3,5" gives two records.
    for (const QString &page : m_pages.split(u',')) {
        IndexRecord record;
        record.headings = target.headings;
        record.page = page;
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace tav
