/*
 * Keeps the grid on the same rows when the view cursor is reopened or moved. Before the cursor
 * changes, each row is captured as an Anchor holding its record number and its sort and page keys.
 * Afterwards, Locate finds that record again, or the first record at or after its place in the
 * view's order. Refresh and GotoRecord both end in RefreshView, which ends in ShowView, and
 * ViewChangeScope brackets the whole rebuild. The view cursor's position is shared state:
 * AnchorOf, Locate and FirstShownFrom all move it.
 */
#include "shell/ViewRefresh.h"

#include "shell/IndexSession.h"
#include "shell/UserMessages.h"
#include "shell/ViewWindow.h"
#include "storage/IndexData.h"
#include "storage/KeyCollation.h"
#include "text/Sorting.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

ViewRefresh::ViewRefresh(IndexSession &session, ViewWindow &window)
    : m_session(session)
    , m_window(window)
{
}

void ViewRefresh::RefreshView(qint32 top, qint32 current, bool reopen)
{
    ViewChangeScope change(m_window);
    IndexData &view = m_session.ViewIndex();
    // Anchors are taken before OpenDynaset, while the old rows and their keys can still be read.
    const Anchor topAnchor = AnchorOf(top);
    const Anchor currentAnchor = AnchorOf(current);
    if (reopen)
        view.OpenDynaset(IndexData::View);
    const qint32 newTop = Locate(topAnchor);
    const qint32 newCurrent = Locate(currentAnchor);
    m_session.ReopenSorted();
    ShowView(newTop, newCurrent);
}

void ViewRefresh::Refresh()
{
    // Committed first, so that the keys read below are those of the row as just edited.
    m_window.CommitGrid();
    IndexData &view = m_session.ViewIndex();
    qint32 top = m_window.TopRecord();
    qint32 current = m_window.CurrentRecord();
    bool marked = false;
    bool deleted = false;
    QString currentKey;
    QString topKey;
    // When the record is not found, marked and deleted stay false and the keys stay empty.
    if (current && view.FindRecord(current)) {
        marked = view.Marked();
        deleted = view.Deleted();
        currentKey = view.SortKey();
    }
    if (top && view.FindRecord(top))
        topKey = view.SortKey();

    // A filter that hides marked or deleted records will hide the current row once the
    // view is opened again, so the grid moves on to the next row it keeps.
    const bool joinedWithAnd = view.Filtered() && view.FilterRemaining() == 1;
    // Ignore means the filter does not look at that flag, so such a flag cannot hide the row.
    const bool hidesMarked = joinedWithAnd && view.FilterMarked() != IndexData::Ignore;
    const bool hidesDeleted = joinedWithAnd && view.FilterDeleted() != IndexData::Ignore;
    const auto hidden = [&](bool isMarked, bool isDeleted) {
        return (hidesMarked && isMarked) || (hidesDeleted && isDeleted);
    };
    // Example: the current row is marked and the filter hides marked records. Both top and current
    // then move to the first row from top that the filter keeps.
    if (current && hidden(marked, deleted)) {
        top = current = FirstShownFrom(top, hidden);
    } else if (view.SortMode() != IndexData::Sorted
        || KeyCollation::Compare(currentKey, topKey) < 0) {
        // In any order but Sorted, or when the current row now sorts before top (current key
        // "apple", top key "banana"), the grid is put with the current row at the top.
        top = current;
    }
    // A change in the count after the reopen means the filter now takes in or leaves out records,
    // so the index is marked as changed.
    const int countBefore = view.RecordCount();
    RefreshView(top, current, true);
    if (view.RecordCount() != countBefore)
        view.SetIndexHasChanged(true);
}

bool ViewRefresh::GotoRecord(const QString &text)
{
    Interaction &ui = m_session.Ui();
    if (!Sorting::IsInteger(text)) {
        UserMessages::Notice(ui, text + u" is not a valid record number."_s);
        return false;
    }
    bool inRange = false;
    // toInt's flag is false for digits beyond qint32's range, and that case gets the same notice
    // as a missing record.
    const qint32 record = text.toInt(&inRange);
    if (!inRange || !m_session.ViewIndex().FindRecord(record)) {
        UserMessages::Notice(ui,
            u"The requested record does not exist in the currently displayed recordset. Please "
            u"choose As Entered, Sorted, or Page Ordered View and then try again."_s);
        return false;
    }
    m_window.CommitGrid();
    // The view is not reopened here; the record found becomes both top and current.
    RefreshView(record, record, false);
    return true;
}

void ViewRefresh::ShowView(qint32 top, qint32 current)
{
    IndexData &view = m_session.ViewIndex();
    QList<qint32> kept;
    // Marks on rows that left the view are dropped, and the order in which they were marked is
    // kept.
    for (const qint32 record : m_window.SelectedRecords()) {
        if (view.Contains(record))
            kept.append(record);
    }
    m_window.SelectRecords(kept);
    m_window.ShowRecords(top, current);
    m_window.ViewModeShown(m_session.Style().SortMode);
}

ViewRefresh::Anchor ViewRefresh::AnchorOf(qint32 record)
{
    IndexData &view = m_session.ViewIndex();
    // Record 0 or a record not in the view gives an empty anchor, which Locate turns into the
    // first record.
    if (record <= 0 || !view.Contains(record))
        return {};
    // The record itself; when another command has deleted it, the nearest record after it
    // that is still there, or before it at the end of the view.
    const QString bookmark = QString::number(record);
    view.SetBookmark(bookmark);
    while (!view.EndOfFile() && view.Record() == 0)
        view.MoveNext();
    if (view.EndOfFile()) {
        view.SetBookmark(bookmark);
        while (!view.BeginningOfFile() && view.Record() == 0)
            view.MovePrevious();
    }
    // Still 0 when every record is gone; Locate then falls back on the first record.
    if (view.Record() == 0)
        return {};
    return { view.Record(), view.SortKey(), view.PageKey() };
}

qint32 ViewRefresh::Locate(const Anchor &anchor)
{
    IndexData &view = m_session.ViewIndex();
    if (anchor.record == 0) {
        view.MoveFirst();
        return view.CursorRecord();
    }
    // A record the new view still holds is kept exactly; the search below is only for records that
    // left it.
    if (view.FindRecord(anchor.record))
        return anchor.record;
    // The first record at or after the anchor's place in the order of the view.
    SqlCriteria atOrAfter;
    switch (view.SortMode()) {
    case IndexData::Sorted:
        // The Sorted order is sort key, then page key, then record number. For an anchor ("dog",
        // "12", 40), a record ("dog", "12", 41) qualifies, while ("dog", "11", 50) does not.
        atOrAfter = { u"[Sort Key] > ? OR ([Sort Key] = ? AND ([Page Key] > ? OR "
                      u"([Page Key] = ? AND [Record] >= ?)))"_s,
            { anchor.sortKey, anchor.sortKey, anchor.pageKey, anchor.pageKey, anchor.record } };
        break;
    case IndexData::PageOrdered:
        atOrAfter = { u"[Page Key] > ? OR ([Page Key] = ? AND [Record] >= ?)"_s,
            { anchor.pageKey, anchor.pageKey, anchor.record } };
        break;
    default:
        atOrAfter = { u"[Record] >= ?"_s, { anchor.record } };
        break;
    }
    // When no record lies at or after the anchor, the grid goes to the last record.
    if (!view.FindFirst(atOrAfter))
        view.MoveLast();
    return view.CursorRecord();
}

template <typename Hidden> qint32 ViewRefresh::FirstShownFrom(qint32 top, Hidden hidden)
{
    IndexData &view = m_session.ViewIndex();
    // The search starts at top when the view holds it, otherwise at the first record.
    if (top && view.Contains(top))
        view.SetBookmark(QString::number(top));
    else
        view.MoveFirst();
    for (; !view.EndOfFile(); view.MoveNext()) {
        if (view.Record() != 0 && !hidden(view.Marked(), view.Deleted()))
            return view.Record();
    }
    // The backward pass from the end runs only when nothing from top onward is shown.
    for (view.MoveLast(); !view.BeginningOfFile(); view.MovePrevious()) {
        if (view.Record() != 0 && !hidden(view.Marked(), view.Deleted()))
            return view.Record();
    }
    // 0 when the filter hides every record.
    return 0;
}

} // namespace tav
