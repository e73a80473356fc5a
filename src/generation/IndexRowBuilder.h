#pragma once

#include "generation/IndexRow.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>

namespace tav {

class IndexData;
class Interaction;

// Walks the sorted records once and turns them into heading rows: a row for every heading
// occurrence, carrying the page fields of all records with exactly the same headings.
// Rows are handed over as soon as they are complete, so a whole index never has to be held
// in memory.
class IndexRowBuilder
{
public:
    using RowSink = std::function<void(IndexRow &&row)>;

    struct Options
    {
        int SubheadingLevels = 1; // deepest heading level used (0-3)
        bool SortByPage = false; // parents get a row again for pages after their subheadings
        bool SplitPageFields = false; // the combine table joins page fields with tabs
        bool IgnoreDuplicates = true; // drop repeated neighbours from each list
    };

    IndexRowBuilder(IndexData &records, const Options &options);

    // Shows the walk's progress under statusText and stops it with a GenerationError when
    // the user cancels.
    void ShowProgress(Interaction &ui, const QString &statusText);

    // Builds the rows from the record with startBookmark on (the current record when it is
    // empty); the first record gets rows from firstLevel down. maxRows 0 means no limit;
    // otherwise at most maxRows rows are handed over, all of them complete.
    void CreateIndexArray(
        const QString &startBookmark, int firstLevel, int maxRows, const RowSink &sink);

    // Sorts a page field (or one item of a combined field) into the row's three lists.
    static void ClassifyPageItem(const QString &item, IndexRow &row);
    // Drops every element equal to the one before it; leading empty elements go as well.
    static void RemoveDuplicates(QStringList &list);

private:
    static constexpr int HeadingCount = 4;

    // The headings of one record at levels 0..SubheadingLevels; the views point into the
    // record's Entry text, which is kept alongside.
    struct Headings
    {
        QString Entry;
        std::array<QStringView, HeadingCount> Levels;

        bool SameAs(const Headings &other) const { return Levels == other.Levels; }
    };

    Headings ReadHeadings() const;
    bool AllEmpty(const Headings &headings) const;
    void CollectPage(IndexRow &row) const;
    // Moves to the next record, showing progress and honouring a cancel.
    void Next();

    IndexData &m_records;
    Options m_options;
    Interaction *m_ui = nullptr;
    QString m_statusText;
    qint64 m_done = 0;
};

} // namespace tav
