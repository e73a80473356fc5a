/*
 * Finds the run of neighbouring records whose headings match the current record's down to a level.
 * HeadingsOf reads those headings, and Around walks backward to the run's first record, then
 * forward collecting bookmarks. PositionKeeper puts the view back on its starting record when
 * Around returns or throws.
 */
#include "shell/EntryRun.h"

#include "storage/IndexData.h"

#include <QString>

#include <algorithm>
#include <array>

namespace tav {

namespace {

using Headings = std::array<QString, EntryRun::Entry>;

Headings HeadingsOf(const IndexData &view, int levels)
{
    Headings headings;
    const QString fields[] = { view.Main(), view.Sub1(), view.Sub2(), view.Sub3() };
    // Levels above 4 count as 4, and levels below 1 copy nothing, so every record compares equal;
    // unused levels stay empty.
    for (int level = 0; level < std::min(levels, int(EntryRun::Entry)); ++level)
        headings[size_t(level)] = fields[level];
    return headings;
}

// Puts the view back on the record it started from, also when reading a record failed.
class PositionKeeper
{
public:
    explicit PositionKeeper(IndexData &view)
        : m_view(view)
        , m_bookmark(view.Bookmark())
    {
    }
    ~PositionKeeper() { m_view.SetBookmark(m_bookmark); }
    PositionKeeper(const PositionKeeper &) = delete;
    PositionKeeper &operator=(const PositionKeeper &) = delete;

    const QString &Bookmark() const { return m_bookmark; }

private:
    IndexData &m_view;
    QString m_bookmark;
};

} // namespace

QStringList EntryRun::Around(IndexData &view, int levels)
{
    // Returns before PositionKeeper is made, so with no current record the view is not moved at
    // all.
    if (view.CursorRecord() == 0)
        return {};
    const PositionKeeper start(view);
    const Headings headings = HeadingsOf(view, levels);

    QString first = start.Bookmark();
    // Stops at the first differing record or at the start of the view; first keeps the earliest
    // bookmark that still matched.
    for (view.MovePrevious(); !view.BeginningOfFile(); view.MovePrevious()) {
        if (HeadingsOf(view, levels) != headings)
            break;
        first = view.Bookmark();
    }

    QStringList run;
    view.SetBookmark(first);
    // The forward walk starts at first, so the starting record itself is in the run.
    for (; !view.EndOfFile(); view.MoveNext()) {
        if (HeadingsOf(view, levels) != headings)
            break;
        run.append(view.Bookmark());
    }
    return run;
}

} // namespace tav
