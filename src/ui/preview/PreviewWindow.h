#pragma once

#include "ui/preview/PreviewEntry.h"
#include "ui/preview/PreviewEntryWalker.h"

#include <QString>

#include <optional>

namespace tav {

class IndexData;
class IndexGeneration;
class PreviewPicture;

// The window of the index the preview shows and its current entry: fills the window from an
// entry through the preview generator, centres a record, moves the current entry line by
// line or page by page, and scrolls the window without moving the current entry. Lines are
// numbered from 1; line 0 means none.
class PreviewWindow
{
public:
    enum class Step { Line, Page };

    // generator's records are the sorted records; all three must outlive the window.
    PreviewWindow(IndexGeneration &generator, PreviewPicture &picture,
        const PreviewEntryWalker::Rules &rules);

    IndexData &Records() const { return m_records; }
    // Lines shown: the generator's lines that fit.
    int LineCount() const { return m_lines; }
    PreviewEntry LineEntry(int index) const;
    // The line drawn at vertical position y, 0 when none is.
    int LineAt(double y) const;
    QString MainHeading(int index) { return m_walker.MainHeading(LineEntry(index)); }

    // The current line (0 when it is not in the window) and the remembered current entry.
    int CurIdx() const { return m_curIdx; }
    const std::optional<PreviewEntry> &Current() const { return m_current; }
    // Set when a move made another entry current, so that the grid can follow it.
    bool NewCurrent() const { return m_newCurrent; }
    void ClearNewCurrent() { m_newCurrent = false; }

    void Clear();
    // Makes the record current at its deepest heading, with about half a window before it.
    void CentreRecord(const QString &bookmark);
    // Fills the window from the record, line 1 current.
    void ShowFrom(const QString &bookmark);
    // Lays the lines out again (new colours or font) and highlights the current one.
    void Redraw();
    // Fills the window again from its first line (new size).
    void Refill();

    void MoveToNext();
    void MoveToPrevious();
    void MoveToNextPage();
    void MoveToPreviousPage();
    void MoveToFirst();
    void MoveToLast();

    void ScrollForward(Step step);
    void ScrollBackward(Step step);
    void ScrollToTop();
    void ScrollToBottom();
    // Fills the window from the record at that position of the sorted records.
    void ScrollToPosition(int position);

    // Where the window starts among the sorted records (0 when empty).
    int StartPosition();
    bool StartsAtFirstRecord();
    bool StartsAtLastRecord();

    int EntryLineCount(const PreviewEntry &entry);

private:
    // False when the generator failed; the previous lines then stay.
    bool Fill(const PreviewEntry &from);
    bool Fill(const std::optional<PreviewEntry> &from) { return from && Fill(*from); }
    int FindLine(const PreviewEntry &entry) const;
    // The line of the located record at its level, or its first line.
    int FindRecordLine(const PreviewEntry &located) const;
    // The line a move forward lands on: the entry's own line, or else the last of the lines
    // of its record.
    int FindTarget(const PreviewEntry &target) const;
    void MakeCurrent(int index, bool moved);
    void Highlight(bool on);
    void BringCurrentIntoView();
    // The entry from which the window must be filled so that `lines` screen lines come
    // before from; at the beginning of the data, the first entry.
    PreviewEntry WalkBack(const PreviewEntry &from, double lines);
    // After a scroll: the current line is wherever the remembered entry now is.
    void FindCurrent();
    void ScrollToNewWindow(const std::optional<PreviewEntry> &start);

    IndexGeneration &m_generator;
    IndexData &m_records;
    PreviewPicture &m_picture;
    PreviewEntryWalker m_walker;

    int m_lines = 0;
    int m_curIdx = 0;
    std::optional<PreviewEntry> m_current;
    bool m_newCurrent = false;
};

} // namespace tav
