#pragma once

#include "ui/preview/PreviewEntry.h"

#include <QString>

#include <array>
#include <optional>

namespace tav {

class IndexData;
struct IndexStyle;

// Walks the sorted records line by line as the preview generator lays them out, without
// generating: the heading lines of each record from its first new heading down, and the
// cross-reference line a heading gets right below it. The preview uses it to find the line
// before or after one it shows, and the line a window must start at. Every call positions
// the records itself; an empty result is the end (or beginning) of the data.
class PreviewEntryWalker
{
public:
    // What decides the lines: the deepest heading level shown and how cross-references are
    // placed for main headings (0) and subheadings (1), as the preview generator places them.
    struct Rules
    {
        int HeadingLevels = 1;
        std::array<int, 2> SeePlacement {};
        std::array<int, 2> SeeAlsoPlacement {};
        std::array<int, 2> OrphanPlacement {};

        // The preview shows "Bottom" references at the top, so they count as "Top" here.
        static Rules FromStyle(const IndexStyle &style);
        bool AnyTopPlacement() const;
    };

    PreviewEntryWalker(IndexData &records, const Rules &rules);

    int HeadingLevels() const { return m_rules.HeadingLevels; }

    std::optional<PreviewEntry> NextIndexEntry(const PreviewEntry &entry);
    std::optional<PreviewEntry> PreviousIndexEntry(const PreviewEntry &entry);

    // The first heading line of the index; none when no record has a heading.
    std::optional<PreviewEntry> FirstEntry();
    // The last record with a heading, at its first heading (as the window's start at the
    // bottom) or at its deepest one.
    std::optional<PreviewEntry> LastEntry(bool deepest);
    // The record at that position of the sorted records, or the first one with a heading
    // after it, at its first heading.
    std::optional<PreviewEntry> EntryAtPosition(int position);
    // The record at its deepest heading (level 0 when it has none): the entry that stands
    // for the record as the current one.
    std::optional<PreviewEntry> RecordEntry(const QString &bookmark);
    // Position of the entry's record among the sorted records, -1 when it is gone.
    int PositionOf(const PreviewEntry &entry);

    // What the entry's screen lines are counted from: its cross-reference for a reference
    // line, otherwise its heading followed by the record's page field; hidden text removed.
    QString MeasuredText(const PreviewEntry &entry);
    QString MainHeading(const PreviewEntry &entry);

private:
    static constexpr int HeadingCount = 4;

    struct Headings
    {
        std::array<QString, HeadingCount> Levels;

        bool operator==(const Headings &) const = default;
        bool Blank() const;
        // -1 when the record has no heading.
        int Deepest() const;
        int FirstNonEmpty(int from) const;
        // The first level at which the two differ, HeadingCount when they do not.
        int FirstDifference(const Headings &other) const;
    };

    Headings ReadHeadings() const;
    bool PositionOn(const PreviewEntry &entry);
    PreviewEntry Entry(int level, bool topXref = false) const;
    // Moves to the nearest record with a heading, forwards or backwards; false at the end.
    bool SkipBlankForward();
    bool SkipBlankBackward();
    PreviewEntry FirstHeadingEntry() const;
    // From a record of a run of records with these headings (blank records aside) to the
    // run's first record.
    void MoveToStartOfRun(const Headings &run);
    // Whether the heading group starting at the current record, at its deepest level,
    // gets a reference line below it: a see reference wins over a see also reference, as in
    // generation, and a see also reference merged into the line as an orphan gets none.
    bool IsATopXref(const Headings &group, int level);
    bool IsTopPlacement(bool see, int level) const;

    IndexData &m_records;
    Rules m_rules;
};

} // namespace tav
