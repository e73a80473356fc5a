/*
 * Keeps the window of preview lines, the picture and the current entry in step. Fill generates
 * lines from a starting entry and has the picture lay them out, which resets m_curIdx. m_curIdx is
 * the 1-based line of the current entry, or 0 when it is not shown. After a fill it is found again
 * from the stored entry m_current, or set by MakeCurrent. Moves change the current entry and raise
 * the new-current flag; scrolls only refill and keep the current entry if it still shows. The
 * walker steps between index entries and supplies their text, which WalkBack measures to find a
 * start with a given number of screen lines above an entry.
 */
#include "ui/preview/PreviewWindow.h"

#include "generation/IndexGeneration.h"
#include "storage/IndexData.h"
#include "ui/preview/PreviewPicture.h"

namespace tav {

// Dereferences the generator's records, so they must exist when the window is built.
PreviewWindow::PreviewWindow(
    IndexGeneration &generator, PreviewPicture &picture, const PreviewEntryWalker::Rules &rules)
    : m_generator(generator)
    , m_records(*generator.Records())
    , m_picture(picture)
    , m_walker(m_records, rules)
{
}

PreviewEntry PreviewWindow::LineEntry(int index) const
{
    return PreviewEntry { m_generator.PrvRecord(index), m_generator.PrvBookmark(index),
        m_generator.PrvLevel(index), m_generator.PrvIsTopXref(index),
        m_generator.PrvIsOrphanXref(index) };
}

// Adjacent lines share an edge, so a y on that edge belongs to the upper line, which is found
// first.
int PreviewWindow::LineAt(double y) const
{
    for (int index = 1; index <= m_lines; ++index) {
        if (m_generator.PrvTopY(index) <= y && y <= m_generator.PrvBotY(index))
            return index;
    }
    return 0;
}

void PreviewWindow::Clear()
{
    m_generator.ClearPreview();
    m_lines = 0;
    m_curIdx = 0;
    m_current.reset();
    m_picture.Clear();
}

bool PreviewWindow::Fill(const PreviewEntry &from)
{
    // A reference line is generated with its heading, which is then dropped.
    const int level = from.IsTopXref ? qMax(from.Level - 1, 0) : from.Level;
    m_generator.GenerateForPreview(from.Record, level, m_picture.Capacity() + 1);
    if (m_generator.Status() != 0)
        return false;
    if (from.IsTopXref && m_generator.PrvRecord(1) == from.Record && m_generator.PrvIsTopXref(2))
        m_generator.OffsetPreviewArray();
    // Line indexes from before the fill no longer apply; callers find or set the current line
    // afterwards.
    m_lines = m_picture.DrawWindow(m_generator);
    m_curIdx = 0;
    return true;
}

int PreviewWindow::FindLine(const PreviewEntry &entry) const
{
    for (int index = 1; index <= m_lines; ++index) {
        if (LineEntry(index).SameLine(entry))
            return index;
    }
    return 0;
}

int PreviewWindow::FindRecordLine(const PreviewEntry &located) const
{
    // Prefers the record's line at the located level that is not a top reference line, and
    // otherwise takes the record's first line.
    int first = 1;
    while (first <= m_lines && m_generator.PrvRecord(first) != located.Record)
        ++first;
    if (first > m_lines)
        return 0;
    for (int index = first; index <= m_lines && m_generator.PrvRecord(index) == located.Record;
         ++index) {
        if (m_generator.PrvLevel(index) == located.Level && !m_generator.PrvIsTopXref(index))
            return index;
    }
    return first;
}

int PreviewWindow::FindTarget(const PreviewEntry &target) const
{
    if (const int exact = FindLine(target))
        return exact;
    int index = FindRecordLine(target);
    if (index == 0)
        return 0;
    while (index < m_lines && m_generator.PrvRecord(index + 1) == target.Record)
        ++index;
    return index;
}

void PreviewWindow::Highlight(bool on)
{
    if (m_curIdx >= 1 && m_curIdx <= m_lines)
        m_picture.DrawLine(m_generator, m_curIdx, on);
}

void PreviewWindow::MakeCurrent(int index, bool moved)
{
    // The old line is unhighlighted before m_curIdx changes. An out-of-range index leaves no line
    // current but keeps m_current.
    Highlight(false);
    if (index < 1 || index > m_lines) {
        m_curIdx = 0;
        return;
    }
    m_curIdx = index;
    m_current = LineEntry(index);
    // Only raised here, never lowered, so one move between clears is enough.
    m_newCurrent = m_newCurrent || moved;
    Highlight(true);
}

void PreviewWindow::FindCurrent()
{
    // An entry that has scrolled out leaves m_curIdx at 0, and Highlight then draws nothing.
    m_curIdx = m_current ? FindLine(*m_current) : 0;
    Highlight(true);
}

int PreviewWindow::EntryLineCount(const PreviewEntry &entry)
{
    return m_picture.CountLines(m_walker.MeasuredText(entry), entry.Level);
}

PreviewEntry PreviewWindow::WalkBack(const PreviewEntry &from, double lines)
{
    PreviewEntry reached = from;
    // The target is fractional: with half of 12.5, the walk stops at the first entry that brings
    // the count to 13. A zero or negative target returns from at once.
    for (int counted = 0; counted < lines;) {
        const std::optional<PreviewEntry> previous = m_walker.PreviousIndexEntry(reached);
        if (!previous)
            return m_walker.FirstEntry().value_or(reached);
        reached = *previous;
        // Every entry takes a screen line at least, so the walk always ends.
        counted += qMax(EntryLineCount(reached), 1);
    }
    return reached;
}

void PreviewWindow::BringCurrentIntoView()
{
    if (m_current && m_curIdx == 0 && Fill(*m_current))
        MakeCurrent(1, false);
}

void PreviewWindow::CentreRecord(const QString &bookmark)
{
    const std::optional<PreviewEntry> located = m_walker.RecordEntry(bookmark);
    if (!located) {
        Clear();
        return;
    }
    const std::optional<PreviewEntry> previousStart
        = m_lines > 0 ? std::optional(LineEntry(1)) : std::nullopt;
    const double half = m_picture.Capacity() / 2.0;
    // With a capacity of 25 and an entry 3 lines tall, the walk goes back 9.5 screen lines, so the
    // entry sits about mid-pane.
    Fill(WalkBack(*located, half - EntryLineCount(*located)));
    int line = FindRecordLine(*located);
    // Near the top of the index the first main heading is worth showing.
    const std::optional<PreviewEntry> first = m_walker.FirstEntry();
    // When the located line is in the top half and the window starts at the first record but not
    // at its first entry, the window is refilled from the first entry.
    if (line > 0 && line <= half && first && m_lines > 0 && LineEntry(1).Record == first->Record
        && LineEntry(1).Level != first->Level && Fill(*first))
        line = FindRecordLine(*located);
    if (line == 0) {
        // The record makes no line of its own (it has no heading): the window stays.
        Fill(previousStart);
        line = 1;
    }
    // The current entry is cleared, so an empty window keeps no stale entry; centring does not
    // count as a move.
    m_current.reset();
    MakeCurrent(line, false);
}

void PreviewWindow::ShowFrom(const QString &bookmark)
{
    const std::optional<PreviewEntry> located = m_walker.RecordEntry(bookmark);
    if (!located) {
        Clear();
        return;
    }
    PreviewEntry start = *located;
    // Level 0 starts the window at the record's main heading.
    start.Level = 0;
    Fill(start);
    m_current.reset();
    MakeCurrent(1, false);
}

void PreviewWindow::Redraw()
{
    // Lays the lines already generated out again, without generating anew.
    m_lines = m_picture.DrawWindow(m_generator);
    FindCurrent();
}

void PreviewWindow::Refill()
{
    // Regenerates from the present first line, so changed records are read afresh while the window
    // keeps its start.
    if (m_lines > 0)
        Fill(LineEntry(1));
    else
        m_picture.Clear();
    FindCurrent();
}

void PreviewWindow::MoveToNext()
{
    BringCurrentIntoView();
    if (!m_current)
        return;
    // Uses the stored entry when the current entry has no line, as after a target taller than the
    // pane.
    const PreviewEntry from = m_curIdx > 0 ? LineEntry(m_curIdx) : *m_current;
    const std::optional<PreviewEntry> target = m_walker.NextIndexEntry(from);
    if (!target)
        return;
    if (const int line = FindLine(*target)) {
        MakeCurrent(line, true);
        return;
    }
    // Scroll: drop from the top at least as many screen lines as the last line takes.
    int dropped = 0;
    if (m_lines > 0) {
        const int needed = m_generator.PrvLines(m_lines);
        int taken = m_generator.PrvLines(1);
        dropped = 1;
        while (dropped < m_lines && taken < needed)
            taken += m_generator.PrvLines(++dropped);
    }
    PreviewEntry start
        = dropped > 0 ? LineEntry(dropped < m_lines ? dropped + 1 : dropped) : *target;
    Fill(start);
    int line = FindTarget(*target);
    // A target taller than the lines dropped: the window moves on an entry at a time.
    for (int tries = m_picture.Capacity(); line == 0 && tries > 0 && !start.SameLine(*target);
         --tries) {
        const std::optional<PreviewEntry> next = m_walker.NextIndexEntry(start);
        if (!next || !Fill(*next))
            break;
        start = *next;
        line = FindTarget(*target);
    }
    if (line > 0) {
        MakeCurrent(line, true);
    } else {
        // Taller than the whole pane: it has no line, but it is the current entry now.
        m_current = target;
        m_newCurrent = true;
    }
}

void PreviewWindow::MoveToPrevious()
{
    BringCurrentIntoView();
    if (m_curIdx == 0)
        return;
    const std::optional<PreviewEntry> target = m_walker.PreviousIndexEntry(LineEntry(m_curIdx));
    if (!target)
        return;
    for (int index = m_curIdx - 1; index >= 1; --index) {
        if (LineEntry(index).SameLine(*target)) {
            MakeCurrent(index, true);
            return;
        }
    }
    if (Fill(*target))
        MakeCurrent(1, true);
}

void PreviewWindow::MoveToNextPage()
{
    BringCurrentIntoView();
    if (m_curIdx == 0 || m_lines < 2)
        return;
    // Short of the last two lines, the move goes to the last line. From there the window refills
    // from the second-to-last line, and the current entry becomes the new last line.
    if (m_curIdx < m_lines - 1) {
        MakeCurrent(m_lines, true);
        return;
    }
    if (Fill(LineEntry(m_lines - 1)))
        MakeCurrent(m_lines, true);
}

void PreviewWindow::MoveToPreviousPage()
{
    BringCurrentIntoView();
    if (m_curIdx == 0)
        return;
    if (m_curIdx > 1) {
        MakeCurrent(1, true);
        return;
    }
    if (Fill(WalkBack(LineEntry(1), m_picture.Capacity())))
        MakeCurrent(1, true);
}

void PreviewWindow::MoveToFirst()
{
    ScrollToTop();
    MakeCurrent(1, true);
}

void PreviewWindow::MoveToLast()
{
    ScrollToBottom();
    // With no lines, MakeCurrent(0) leaves no line current.
    MakeCurrent(m_lines, true);
}

void PreviewWindow::ScrollToNewWindow(const std::optional<PreviewEntry> &start)
{
    if (Fill(start))
        FindCurrent();
}

void PreviewWindow::ScrollForward(Step step)
{
    if (m_lines < 2) {
        ScrollToNewWindow(m_walker.LastEntry(true));
        return;
    }
    ScrollToNewWindow(LineEntry(step == Step::Line ? 2 : m_lines));
}

void PreviewWindow::ScrollBackward(Step step)
{
    if (m_lines == 0) {
        ScrollToTop();
        return;
    }
    if (step == Step::Page) {
        ScrollToNewWindow(WalkBack(LineEntry(1), m_picture.Capacity()));
        return;
    }
    std::optional<PreviewEntry> previous = m_walker.PreviousIndexEntry(LineEntry(1));
    if (!previous) {
        ScrollToTop();
        return;
    }
    // A reference line comes into view with its heading.
    if (previous->IsTopXref) {
        previous->IsTopXref = false;
        previous->Level -= 1;
    }
    ScrollToNewWindow(previous);
}

void PreviewWindow::ScrollToTop()
{
    const std::optional<PreviewEntry> first = m_walker.FirstEntry();
    if (!first) {
        Clear();
        return;
    }
    ScrollToNewWindow(first);
}

void PreviewWindow::ScrollToBottom()
{
    ScrollToNewWindow(m_walker.LastEntry(false));
}

void PreviewWindow::ScrollToPosition(int position)
{
    ScrollToNewWindow(m_walker.EntryAtPosition(position));
}

int PreviewWindow::StartPosition()
{
    // A negative position from the walker counts as 0.
    return m_lines > 0 ? qMax(m_walker.PositionOf(LineEntry(1)), 0) : 0;
}

bool PreviewWindow::StartsAtFirstRecord()
{
    const std::optional<PreviewEntry> first = m_walker.FirstEntry();
    // Compares records only, not levels.
    return m_lines > 0 && first && first->Record == LineEntry(1).Record;
}

bool PreviewWindow::StartsAtLastRecord()
{
    const std::optional<PreviewEntry> last = m_walker.LastEntry(false);
    return m_lines > 0 && last && last->Record == LineEntry(1).Record;
}

} // namespace tav
