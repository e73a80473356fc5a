#pragma once

#include "checks/IndexStatistics.h"

#include <QString>

#include <optional>
#include <vector>

namespace tav {

class IndexSession;

// The statistics of the open index as the dialog shows and prints them, and as the
// command-line tool lists them.
class StatisticsReport
{
public:
    // The items the user can choose, in the order of the program settings.
    enum Item {
        ElapsedTimeItem,
        EntriesPerPageItem,
        EntryLengthsItem,
        PagesIndexedItem,
        LinesItem,
        UniqueHeadingsItem, // stored, never offered
        CrossReferencesItem,
        PageReferencesItem,
        ItemCount,
    };
    using Choice = std::array<bool, ItemCount>;

    struct Line
    {
        QString label; // with its leading indent and trailing ": "
        QString value; // empty for a heading line
        bool bold = false;
        bool gapBefore = false; // a section starts

        QString Text() const { return label + value; }
    };

    // Nothing when the user cancelled reading the records.
    static std::optional<IndexStatistics> Compute(IndexSession &session);

    static std::vector<Line> Lines(
        const IndexStatistics &statistics, const QString &indexName, const Choice &shown);
    // Every value as "name<TAB>value", names without indents and colons.
    static QStringList NameValues(const IndexStatistics &statistics);

    static QString NotCountable()
    {
        return QStringLiteral("0 (Non-arabic locators cannot be counted)");
    }
};

} // namespace tav
