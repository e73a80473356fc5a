#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace tav {

class ErrorScanResultsWindow;
class IndexSession;
class MainActions;
class TAVGrid;

// The Tools menu's Error Scan and Statistics: the dialogs, the scan and the results window,
// whose problems lead the grid to their records.
class ReportCommands : public QObject
{
public:
    // grid gives the open index's grid (null while none is open); window parents the dialogs.
    ReportCommands(MainActions &actions, IndexSession &session, std::function<TAVGrid *()> grid,
        QWidget *window);

    void ErrorScan();
    void Statistics();
    // The results window of the last scan, while it is open.
    ErrorScanResultsWindow *Results() const { return m_results; }

private:
    // The open index with the grid's edits stored; false when none is open.
    bool CommitGrid();
    void ShowRecord(qint32 record);

    MainActions &m_actions;
    IndexSession &m_session;
    std::function<TAVGrid *()> m_grid;
    QWidget *m_window;
    QPointer<ErrorScanResultsWindow> m_results;
};

} // namespace tav
