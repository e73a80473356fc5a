#pragma once

#include "storage/IndexRecord.h"

#include <QString>

#include <vector>

namespace tav {

// The page references of one entry gathered to be pasted under another heading: the pages
// joined with ",", cross-references left out.
class PageCollection
{
public:
    static PageCollection Collect(const std::vector<IndexRecord> &entry);
    // Pages typed or kept as text: "3,5,7".
    static PageCollection FromText(const QString &pages) { return PageCollection(pages); }

    const QString &Text() const { return m_pages; }
    bool IsEmpty() const { return m_pages.isEmpty(); }
    // New records with the headings of target, one for each collected page.
    std::vector<IndexRecord> RecordsUnder(const IndexRecord &target) const;

private:
    explicit PageCollection(QString pages);

    QString m_pages;
};

} // namespace tav
