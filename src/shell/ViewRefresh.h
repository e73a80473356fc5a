#pragma once

#include <QString>
#include <QtGlobal>

namespace tav {

class IndexSession;
class ViewWindow;

// Puts the grid back on its records after the view was opened again or moved: RefreshView,
// the Refresh command and Goto Record. A record that has left the view, or that another
// command deleted, is replaced by the nearest record after it in the view's order.
class ViewRefresh
{
public:
    ViewRefresh(IndexSession &session, ViewWindow &window);

    // Reopens the view when asked, then shows top and current (record numbers) again.
    void RefreshView(qint32 top, qint32 current, bool reopen);
    // Reopens the view, so that the filter and the order take in the records' changes,
    // keeping the grid on its rows where they are still shown.
    void Refresh();
    // The record whose number is typed becomes top and current row; false, with a notice,
    // when the text is no record number or the view does not hold that record.
    bool GotoRecord(const QString &text);

    // The grid shows the view from top with current as the current row, its marked rows
    // limited to those the view still holds, and the status bar the view mode.
    void ShowView(qint32 top, qint32 current);

private:
    // A record of the view as it was, and the keys that place it in the view's order.
    struct Anchor
    {
        qint32 record = 0;
        QString sortKey;
        QString pageKey;
    };

    Anchor AnchorOf(qint32 record);
    qint32 Locate(const Anchor &anchor);
    // The first record from top on that the filter will not hide, or failing that the last.
    template <typename Hidden> qint32 FirstShownFrom(qint32 top, Hidden hidden);

    IndexSession &m_session;
    ViewWindow &m_window;
};

} // namespace tav
