/*
 * Finds how records lie relative to one another by moving the owner's cursor one record at a time
 * and reading bookmarks. Walk moves a fixed number of steps and stops short at either end.
 * PathBetween searches forward and backward from one bookmark in turns, one step each, until it
 * reaches the target, hits a length limit or runs out of records. Both re-seek the owner before
 * each move, because the other direction or the caller may have moved it.
 */
#include "ui/grid/GridRecordWalker.h"

#include "ui/grid/GridOwner.h"

#include <cstdlib>

namespace tav {

QString GridRecordWalker::Walk(const QString &from, int steps, int *moved)
{
    m_owner.GotoBookmark(from);
    QString reached = from;
    int count = 0;
    // A move that lands on EOF or BOF is not counted, and reached keeps the last real record. For
    // example, asking for 3 steps forward with only 1 record after from gives moved = 1 and that
    // record.
    for (; count < std::abs(steps); ++count) {
        if (steps > 0)
            m_owner.MoveNext();
        else
            m_owner.MovePrevious();
        if (m_owner.QueryEOF() || m_owner.QueryBOF())
            break;
        reached = m_owner.QueryBookmark();
    }
    if (moved)
        *moved = count;
    // Leaves the owner on a real record rather than off the end.
    m_owner.GotoBookmark(reached);
    return reached;
}

bool GridRecordWalker::Extend(QStringList &path, bool forward)
{
    // Re-seeks the path's end first, since the other direction's step moved the owner.
    m_owner.GotoBookmark(path.constLast());
    if (forward)
        m_owner.MoveNext();
    else
        m_owner.MovePrevious();
    if (m_owner.QueryEOF() || m_owner.QueryBOF())
        return false;
    path.append(m_owner.QueryBookmark());
    return true;
}

GridRecordWalker::Path GridRecordWalker::PathBetween(
    const QString &from, const QString &to, qsizetype limit)
{
    Path result;
    // Way 0 walks forward and way 1 backward; both start as the path holding just from.
    QStringList ways[2] = { { from }, { from } };
    bool open[2] = { true, true };
    for (int way = 0; open[0] || open[1]; way = 1 - way) {
        if (!open[way])
            continue;
        QStringList &path = ways[way];
        // The end is checked before extending, so from == to is found at once by way 0 as the path
        // of from alone, with forward true.
        if (path.constLast() == to) {
            result.records = std::move(path);
            result.forward = way == 0;
            result.found = true;
            return result;
        }
        // Reaching the limit closes only this direction; the other direction may still find the
        // target. In that case tooLong stays set alongside found.
        if (path.size() >= limit) {
            result.tooLong = true;
            open[way] = false;
        } else {
            open[way] = Extend(path, way == 0);
        }
    }
    // Reached when both directions closed without meeting to: found is false, and tooLong tells
    // whether a limit caused it.
    return result;
}

} // namespace tav
