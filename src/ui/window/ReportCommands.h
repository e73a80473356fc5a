#pragma once

#include "checks/ErrorScanOptions.h"
#include "checks/ProofingReport.h"
#include "ui/dialogs/ErrorScanResultsWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace tav {

class IndexSession;
class MainActions;
class TAVGrid;
class ViewWindow;

// The Tools menu's Error Scan, Merge Orphan Subheadings, Statistics and Proofing Report: the
// dialogs, the scan and the results window, whose problems lead the grid to their records.
class ReportCommands : public QObject
{
public:
    // grid gives the open index's grid (null while none is open); view the window whose view
    // shows groups; window parents the dialogs.
    ReportCommands(MainActions &actions, IndexSession &session, std::function<TAVGrid *()> grid,
        std::function<ViewWindow &()> view, QWidget *window);

    void RunErrorScan();
    void ShowStatistics();
    void RunProofingReport();
    // The records merged; none when nothing was merged or the user cancelled.
    RecordChanges RunMergeOrphans();
    // The results window of the last scan, while it is open.
    ErrorScanResultsWindow *Results() const { return m_results; }

private:
    // The open index with the grid's edits stored; false when none is open.
    bool CommitGrid();
    // Shows the record with the caret in the field at fault (Main = 1 ... Page = 5).
    void ShowProblem(qint32 record, int field);
    void OpenResults(const ScanProblems &problems);
    // Fixes the problem in one step and lists the problems of a new scan with the same checks.
    void FixProblem(const ErrorScanProblem &problem);
    void MergeFromResults();
    // Writes the report as RTF in the indexes folder and opens it in the word processor.
    void ProofingToRtf(
        const std::vector<ProofingReport::Item> &items, const ProofingReport::Options &options);
    void PrintProofing(const std::vector<ProofingReport::Item> &items);

    MainActions &m_actions;
    IndexSession &m_session;
    std::function<TAVGrid *()> m_grid;
    std::function<ViewWindow &()> m_view;
    QWidget *m_window;
    QPointer<ErrorScanResultsWindow> m_results;
    ErrorScanOptions m_scanOptions; // the checks of the last scan
};

} // namespace tav
