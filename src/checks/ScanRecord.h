#pragma once

#include <QString>

#include <array>

namespace tav {

// One record as the checks read it: its number, its four headings and its page, as stored
// (formatting codes included).
struct ScanRecord
{
    static constexpr int HeadingCount = 4;
    // Columns as the checks report them: 1 = Main ... 4 = Sub3, 5 = Page.
    static constexpr int MainColumn = 1;
    static constexpr int PageColumn = 5;

    qint32 record = 0;
    std::array<QString, HeadingCount> headings;
    QString page;

    // Unpacks the stored headings, joined by tabs.
    static ScanRecord FromStored(qint32 record, const QString &entry, const QString &page);

    // The text of a column, 1 to 5.
    const QString &Column(int column) const;
    bool SameHeadings(const ScanRecord &other) const { return headings == other.headings; }
    // The number of leading non-empty headings.
    int Depth() const;
    // The non-empty headings joined with ", ".
    QString HeadingPath() const;
};

} // namespace tav
