#pragma once

#include <QList>
#include <QtGlobal>

namespace tav {

// The main window as the view commands see it: its grid names rows by record number (0 for
// none), and it is told when a view is being rebuilt and when it is ready, so it can redraw
// the grid, the preview, the menus and the status bar.
class ViewWindow
{
public:
    virtual ~ViewWindow() = default;

    // Stores the row being edited, so that the view can be opened again without losing it.
    virtual void CommitGrid() = 0;
    virtual qint32 CurrentRecord() = 0;
    virtual qint32 TopRecord() = 0;
    // The marked rows, in the order they were marked.
    virtual QList<qint32> SelectedRecords() = 0;
    // Marks exactly these rows; an empty list leaves no row marked.
    virtual void SelectRecords(const QList<qint32> &records) = 0;

    // A view is being rebuilt: the wait cursor shows and the preview stops following the
    // grid until EndViewChange, when it is made again from the records.
    virtual void BeginViewChange() = 0;
    virtual void EndViewChange() = 0;
    // The view cursor was opened again or moved: the grid takes its first and last rows from
    // it, shows top at the top and current as the current row, redraws and takes the focus.
    virtual void ShowRecords(qint32 top, qint32 current) = 0;
    // The view mode (0 to 3) now shown: menu check marks, the status bar with the record
    // count, column visibility and the scroll bars (proportional scrolling may have been
    // switched off in the program settings).
    virtual void ViewModeShown(int viewMode) = 0;

    virtual void Beep() = 0;
};

// Brackets the rebuilding of a view, so that an early return or an exception never leaves
// the preview stopped.
class ViewChangeScope
{
public:
    explicit ViewChangeScope(ViewWindow &window)
        : m_window(window)
    {
        m_window.BeginViewChange();
    }
    ~ViewChangeScope() { m_window.EndViewChange(); }
    ViewChangeScope(const ViewChangeScope &) = delete;
    ViewChangeScope &operator=(const ViewChangeScope &) = delete;

private:
    ViewWindow &m_window;
};

} // namespace tav
