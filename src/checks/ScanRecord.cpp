/*
 * Turns a stored record into the view the checks read. FromStored splits the tab-joined entry into
 * up to four headings and leaves missing levels empty. The accessors map a report column to its
 * field, count the leading headings and join the non-empty ones.
 */
#include "checks/ScanRecord.h"

#include <QStringList>

namespace tav {

ScanRecord ScanRecord::FromStored(qint32 record, const QString &entry, const QString &page)
{
    ScanRecord result;
    result.record = record;
    result.page = page;
    const QStringList parts = entry.split(u'\t');
    // Parts past the fourth tab-separated one are dropped.
    for (int level = 0; level < HeadingCount && level < parts.size(); ++level)
        result.headings[static_cast<size_t>(level)] = parts[level];
    return result;
}

const QString &ScanRecord::Column(int column) const
{
    // Column 5, and any value outside 1 to 4, gives the page.
    return column >= MainColumn && column < PageColumn
        ? headings[static_cast<size_t>(column - MainColumn)]
        : page;
}

int ScanRecord::Depth() const
{
    int depth = 0;
    while (depth < HeadingCount && !headings[static_cast<size_t>(depth)].isEmpty())
        ++depth;
    return depth;
}

QString ScanRecord::HeadingPath() const
{
    QStringList present;
    for (const QString &heading : headings) {
        if (!heading.isEmpty())
            present.append(heading);
    }
    return present.join(QStringLiteral(", "));
}

} // namespace tav
