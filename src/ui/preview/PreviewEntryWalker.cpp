/*
 * Walks the sorted records and rebuilds the preview's lines without generating them. ReadHeadings
 * splits the current record's tab-separated entry into heading levels. Comparing each record's
 * headings with those of its non-blank neighbours decides where a new line opens and at which
 * level. Every public call first places the shared IndexData cursor itself, through PositionOn or
 * a Move call, so no call relies on where an earlier one left it. NextIndexEntry and
 * PreviousIndexEntry step over heading lines and over the extra reference line that IsATopXref
 * predicts from the Rules. MoveToStartOfRun finds a group's first record by searching backwards in
 * blocks.
 */
#include "ui/preview/PreviewEntryWalker.h"

#include "generation/IndexRow.h"
#include "generation/IndexRowBuilder.h"
#include "generation/IndexStyle.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"

namespace tav {

namespace {

// Main headings (level 0) read placement column 0, and every subheading level reads column 1.
int Column(int level)
{
    return level == 0 ? 0 : 1;
}

} // namespace

PreviewEntryWalker::Rules PreviewEntryWalker::Rules::FromStyle(const IndexStyle &style)
{
    // A Bottom placement is mapped to Top, and every other placement passes through unchanged.
    const auto shown = [](int placement) { return placement == XrefBottom ? XrefTop : placement; };
    Rules rules;
    // Clamped to 0..3, so SubheadingLevels 5 gives 3 and -1 gives 0.
    rules.HeadingLevels = qBound(0, style.SubheadingLevels, HeadingCount - 1);
    for (size_t column = 0; column < 2; ++column) {
        const XrefStyle &xrefs = style.Xrefs[column];
        rules.SeePlacement[column] = shown(xrefs.See.Placement);
        rules.SeeAlsoPlacement[column] = shown(xrefs.SeeAlso.Placement);
        rules.OrphanPlacement[column] = xrefs.OrphanPlacement;
    }
    return rules;
}

bool PreviewEntryWalker::Rules::AnyTopPlacement() const
{
    for (size_t column = 0; column < 2; ++column) {
        if (SeePlacement[column] == XrefTop || SeeAlsoPlacement[column] == XrefTop)
            return true;
    }
    return false;
}

PreviewEntryWalker::PreviewEntryWalker(IndexData &records, const Rules &rules)
    : m_records(records)
    , m_rules(rules)
{
    // Clamped again because the caller may build Rules by hand instead of through FromStyle.
    m_rules.HeadingLevels = qBound(0, m_rules.HeadingLevels, HeadingCount - 1);
}

bool PreviewEntryWalker::Headings::Blank() const
{
    return Deepest() < 0;
}

int PreviewEntryWalker::Headings::Deepest() const
{
    // Scans from the deepest level upwards, so headings {"A","","C",""} give 2 even though level 1
    // is empty.
    for (int level = HeadingCount - 1; level >= 0; --level) {
        if (!Levels[size_t(level)].isEmpty())
            return level;
    }
    return -1;
}

int PreviewEntryWalker::Headings::FirstNonEmpty(int from) const
{
    // A negative from counts as 0. For {"A","","C",""}, FirstNonEmpty(1) gives 2, and
    // FirstNonEmpty(3) gives -1.
    for (int level = qMax(from, 0); level < HeadingCount; ++level) {
        if (!Levels[size_t(level)].isEmpty())
            return level;
    }
    return -1;
}

int PreviewEntryWalker::Headings::FirstDifference(const Headings &other) const
{
    int level = 0;
    // Equal headings run through every level and give HeadingCount (4).
    while (level < HeadingCount && Levels[size_t(level)] == other.Levels[size_t(level)])
        ++level;
    return level;
}

PreviewEntryWalker::Headings PreviewEntryWalker::ReadHeadings() const
{
    // Levels below the deepest one shown take no part, as in generation.
    Headings headings;
    // Part i fills level i. Parts past HeadingLevels stay empty, so with HeadingLevels 1 the entry
    // "A\tB\tC" reads as {"A","B","",""}.
    const QStringList parts = m_records.Entry().split(u'\t');
    for (int level = 0; level <= m_rules.HeadingLevels && level < parts.size(); ++level)
        headings.Levels[size_t(level)] = parts[level];
    return headings;
}

bool PreviewEntryWalker::PositionOn(const PreviewEntry &entry)
{
    m_records.SetBookmark(entry.Bookmark);
    // False when the bookmark no longer lands on a record with the entry's record number, and
    // callers then return nothing.
    return !m_records.EndOfFile() && !m_records.BeginningOfFile()
        && m_records.Record() == entry.Record;
}

PreviewEntry PreviewEntryWalker::Entry(int level, bool topXref) const
{
    // A snapshot of the current record, with IsOrphanXref left false.
    PreviewEntry entry;
    entry.Record = m_records.Record();
    entry.Bookmark = m_records.Bookmark();
    entry.Level = level;
    entry.IsTopXref = topXref;
    return entry;
}

bool PreviewEntryWalker::SkipBlankForward()
{
    // Stops on the first record with any heading, or at the end; the result is false only at the
    // end.
    while (!m_records.EndOfFile() && ReadHeadings().Blank())
        m_records.MoveNext();
    return !m_records.EndOfFile();
}

bool PreviewEntryWalker::SkipBlankBackward()
{
    while (!m_records.BeginningOfFile() && ReadHeadings().Blank())
        m_records.MovePrevious();
    return !m_records.BeginningOfFile();
}

PreviewEntry PreviewEntryWalker::FirstHeadingEntry() const
{
    // Called only on a non-blank record, since a blank one would give level -1.
    return Entry(ReadHeadings().FirstNonEmpty(0));
}

bool PreviewEntryWalker::IsTopPlacement(bool see, int level) const
{
    const size_t column = size_t(Column(level));
    return (see ? m_rules.SeePlacement[column] : m_rules.SeeAlsoPlacement[column]) == XrefTop;
}

void PreviewEntryWalker::MoveToStartOfRun(const Headings &run)
{
    // The records are read ahead only forwards, so the run is searched a block at a time
    // from further back: a heading may have thousands of records.
    constexpr int Block = 64;
    // The record the cursor is on when the call starts, a member of the run.
    int start = m_records.AbsolutePosition();
    // Most headings have a record or two, so the record before is looked at first.
    if (start > 0) {
        // The cursor steps back to look at the previous record and then returns to the current
        // one. A non-blank predecessor with other headings means the current record already opens
        // the run.
        m_records.MovePrevious();
        const Headings before = ReadHeadings();
        m_records.MoveNext();
        if (!before.Blank() && !(before == run))
            return;
    }
    // Each block of up to 64 records below start is read forwards. outside keeps the last
    // non-blank record in the block whose headings differ from the run's. For example, start 200
    // reads 136..199, and a differing record at 150 makes the start 151. A block with no such
    // record moves start down to 136 and the search goes on.
    while (start > 0) {
        const int from = qMax(0, start - Block);
        int outside = -1;
        m_records.SetAbsolutePosition(from);
        for (int position = from; position < start; ++position) {
            const Headings headings = ReadHeadings();
            if (!headings.Blank() && !(headings == run))
                outside = position;
            m_records.MoveNext();
        }
        if (outside >= 0) {
            start = outside + 1;
            break;
        }
        start = from;
    }
    m_records.SetAbsolutePosition(start);
    // Skips any blank records that lie between the last outside record and the run's first record.
    SkipBlankForward();
}

bool PreviewEntryWalker::IsATopXref(const Headings &group, int level)
{
    // Without any Top placement no reference line is possible, so the group is not scanned.
    if (!m_rules.AnyTopPlacement())
        return false;
    // The page fields of the whole group go into the heading's one line.
    IndexRow row;
    // Consumes the group's records from the cursor, ignoring blank ones. The cursor is left on the
    // first record of the next group or at the end, so callers reposition afterwards.
    for (; !m_records.EndOfFile(); m_records.MoveNext()) {
        const Headings headings = ReadHeadings();
        if (headings.Blank())
            continue;
        if (!(headings == group))
            break;
        IndexRowBuilder::ClassifyPageItem(m_records.Page(), row);
    }
    if (!row.SeeAlsoRefs.isEmpty()
        && m_rules.OrphanPlacement[size_t(Column(level))] != OrphanDont) {
        // Without a subheading right below it, the reference is merged into the line.
        const bool subheadingFollows = SkipBlankForward()
            && ReadHeadings().FirstNonEmpty(ReadHeadings().FirstDifference(group)) == level + 1;
        if (!subheadingFollows)
            return false;
    }
    // See references decide before see also references.
    if (!row.SeeRefs.isEmpty())
        return IsTopPlacement(true, level);
    return !row.SeeAlsoRefs.isEmpty() && IsTopPlacement(false, level);
}

std::optional<PreviewEntry> PreviewEntryWalker::NextIndexEntry(const PreviewEntry &entry)
{
    if (!PositionOn(entry))
        return std::nullopt;
    const Headings own = ReadHeadings();
    if (!entry.IsTopXref) {
        // The record opened the lines of all its headings below this one.
        if (const int deeper = own.FirstNonEmpty(entry.Level + 1); deeper >= 0)
            return Entry(deeper);
        // Only the deepest heading line of a record can have a reference line under it. IsATopXref
        // moves the cursor, so the entry's record is found again before the reference line is
        // built from it.
        if (!entry.IsOrphanXref && entry.Level == own.Deepest() && IsATopXref(own, entry.Level)) {
            PositionOn(entry);
            return Entry(entry.Level + 1, true);
        }
        PositionOn(entry);
    }
    // The records with the same headings add to the line; the first other one opens the
    // next line, at the first heading it does not share.
    for (m_records.MoveNext(); !m_records.EndOfFile(); m_records.MoveNext()) {
        const Headings headings = ReadHeadings();
        if (headings.Blank() || headings == own)
            continue;
        return Entry(headings.FirstNonEmpty(headings.FirstDifference(own)));
    }
    return std::nullopt;
}

std::optional<PreviewEntry> PreviewEntryWalker::PreviousIndexEntry(const PreviewEntry &entry)
{
    if (!PositionOn(entry))
        return std::nullopt;
    // A reference line sits directly under the heading line one level up on the same record.
    if (entry.IsTopXref)
        return Entry(entry.Level - 1);
    const Headings own = ReadHeadings();
    if (entry.Level > 0) {
        // A record whose predecessor differs above this level opened the heading above.
        m_records.MovePrevious();
        // The line opens its parent's line too when there is no earlier heading record, or when
        // the earlier record differs above entry.Level.
        const bool opensParent
            = !SkipBlankBackward() || ReadHeadings().FirstDifference(own) < entry.Level;
        PositionOn(entry);
        if (opensParent) {
            // Steps up to the nearest non-empty level above, skipping empty intermediate levels.
            for (int level = entry.Level - 1; level >= 0; --level) {
                if (!own.Levels[size_t(level)].isEmpty())
                    return Entry(level);
            }
        }
    }
    // Back over the record's own group to the group before it, then to that one's start.
    MoveToStartOfRun(own);
    m_records.MovePrevious();
    if (!SkipBlankBackward())
        return std::nullopt;
    const Headings group = ReadHeadings();
    MoveToStartOfRun(group);
    // The previous group's last heading line is at its deepest level. A reference line under it,
    // when there is one, comes after it and is returned instead.
    const PreviewEntry first = Entry(group.Deepest());
    // The group's last line is its reference line when it has one.
    if (!IsATopXref(group, first.Level))
        return first;
    PreviewEntry reference = first;
    reference.Level = first.Level + 1;
    reference.IsTopXref = true;
    return reference;
}

std::optional<PreviewEntry> PreviewEntryWalker::FirstEntry()
{
    m_records.MoveFirst();
    if (!SkipBlankForward())
        return std::nullopt;
    return FirstHeadingEntry();
}

std::optional<PreviewEntry> PreviewEntryWalker::LastEntry(bool deepest)
{
    m_records.MoveLast();
    if (!SkipBlankBackward())
        return std::nullopt;
    return deepest ? Entry(ReadHeadings().Deepest()) : FirstHeadingEntry();
}

std::optional<PreviewEntry> PreviewEntryWalker::EntryAtPosition(int position)
{
    m_records.SetAbsolutePosition(position);
    // A position that does not hold, or that has no heading record after it, falls back to the
    // last record at its first heading.
    if (m_records.AbsolutePosition() != position || !SkipBlankForward())
        return LastEntry(false);
    return FirstHeadingEntry();
}

std::optional<PreviewEntry> PreviewEntryWalker::RecordEntry(const QString &bookmark)
{
    m_records.SetBookmark(bookmark);
    if (m_records.Bookmark() != bookmark)
        return std::nullopt;
    // A record with no heading still gets an entry, at level 0.
    return Entry(qMax(ReadHeadings().Deepest(), 0));
}

int PreviewEntryWalker::PositionOf(const PreviewEntry &entry)
{
    return PositionOn(entry) ? m_records.AbsolutePosition() : -1;
}

QString PreviewEntryWalker::MeasuredText(const PreviewEntry &entry)
{
    if (!PositionOn(entry))
        return QString();
    // A reference line measures only the page field. A heading line measures its own level's
    // heading followed by the page field, with the level clamped to 0..3.
    const QString text = entry.IsTopXref
        ? m_records.Page()
        : ReadHeadings().Levels[size_t(qBound(0, entry.Level, HeadingCount - 1))]
            + m_records.Page();
    CodeStatus status = CodeStatusOk;
    // The status that RemoveHiddenText reports is not checked.
    return SortCodes::RemoveHiddenText(text, status);
}

QString PreviewEntryWalker::MainHeading(const PreviewEntry &entry)
{
    return PositionOn(entry) ? ReadHeadings().Levels[0] : QString();
}

} // namespace tav
