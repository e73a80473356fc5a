/*
 * Runs the report and check tools: error scan, statistics, proofing report and orphan subheading
 * merge. Each one starts by committing the grid. The error scan stores its chosen options and
 * keeps one results window open at a time. That window's signals lead to three follow-ups:
 * choosing a problem moves the grid to its record and field; a fix runs a cross-reference fix and
 * rescans with the stored options; a merge runs the orphan merge and removes the merged orphans
 * from the list. The proofing report is collected once, then either written to RTF and opened in
 * the word processor or printed as plain lines through a preview.
 */
#include "ui/window/ReportCommands.h"

#include "checks/ErrorScanMessages.h"
#include "checks/IndexErrorScan.h"
#include "checks/OrphanSubheadingMerge.h"
#include "checks/StatisticsReport.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/ViewModes.h"
#include "shell/WordProcessorLaunch.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "text/TAVFormat.h"
#include "ui/dialogs/ErrorScanDialog.h"
#include "ui/dialogs/ErrorScanResultsWindow.h"
#include "ui/dialogs/MergeOrphansDialog.h"
#include "ui/dialogs/ProofingReportDialog.h"
#include "ui/dialogs/ReportPrinter.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"
#include "ui/window/RecordFieldShow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tav {

ReportCommands::ReportCommands(MainActions &actions, IndexSession &session,
    std::function<TAVGrid *()> grid, std::function<ViewWindow &()> view, QWidget *window)
    : QObject(window)
    , m_actions(actions)
    , m_session(session)
    , m_grid(std::move(grid))
    , m_view(std::move(view))
    , m_window(window)
{
    connect(m_actions.Action(Command::ErrorScan), &QAction::triggered, this,
        [this] { GuardedCommand::Run(m_session.Ui(), [this] { RunErrorScan(); }); });
    connect(m_actions.Action(Command::Statistics), &QAction::triggered, this,
        [this] { GuardedCommand::Run(m_session.Ui(), [this] { ShowStatistics(); }); });
    connect(m_actions.Action(Command::ProofingReport), &QAction::triggered, this,
        [this] { GuardedCommand::Run(m_session.Ui(), [this] { RunProofingReport(); }); });
    connect(m_actions.Action(Command::MergeOrphans), &QAction::triggered, this,
        [this] { GuardedCommand::Run(m_session.Ui(), [this] { RunMergeOrphans(); }); });
}

// The changes are returned so that MergeFromResults can prune the problem list. Every early exit
// returns an empty set.
RecordChanges ReportCommands::RunMergeOrphans()
{
    if (!CommitGrid())
        return {};
    ViewModes modes(m_session, m_view());
    // The merge flags the records it changes, which a group of flagged records would hide.
    if (modes.ViewMode() == ViewModes::Grouped)
        modes.SetViewMode(ViewModes::AsEntered);
    // The view mode is switched before the dialog opens, so a cancelled dialog still leaves the
    // view As Entered.
    const std::optional<MergeOrphansDialog::Choice> choice = MergeOrphansDialog::Ask(m_window);
    if (!choice)
        return {};
    const std::optional<OrphanSubheadingMerge::Result> result
        = OrphanSubheadingMerge::Run(m_session, choice->level);
    if (!result)
        return {};
    m_session.ApplyRecordChanges(result->changes);
    m_session.Ui().Message(OrphanSubheadingMerge::ResultText(result->modified),
        QStringLiteral("Results"), Interaction::Icon::Information);
    // The modified records are shown as a group only when something changed and the user asked for
    // it in the dialog.
    if (result->modified > 0 && choice->groupModified)
        modes.ShowSelectedGroup();
    return result->changes;
}

bool ReportCommands::CommitGrid()
{
    TAVGrid *grid = m_grid();
    if (!m_session.IsOpen() || !grid)
        return false;
    grid->CommitAll(false);
    return true;
}

void ReportCommands::RunErrorScan()
{
    if (!CommitGrid())
        return;
    ProgramSettings &settings = m_session.Settings();
    const std::optional<ErrorScanOptions> options
        = ErrorScanDialog::Ask(m_window, IndexErrorScan::ChosenChecks(settings));
    if (!options)
        return;
    // The choices are saved to the settings before the scan runs, even if the scan then stops.
    IndexErrorScan::StoreChoices(*options, settings);
    // The options are kept for the rescan that follows each fix.
    m_scanOptions = *options;
    const std::optional<ScanProblems> problems = IndexErrorScan::Run(m_session, *options);
    // A null result means the scan did not complete. An empty list gets a notice and no results
    // window.
    if (!problems)
        return;
    if (problems->empty()) {
        m_session.Ui().Message(QStringLiteral("No errors found."), QStringLiteral("Notice"),
            Interaction::Icon::Information);
        return;
    }
    OpenResults(*problems);
}

void ReportCommands::OpenResults(const ScanProblems &problems)
{
    // Any earlier results window is closed before a new one takes its place in m_results.
    if (m_results)
        m_results->close();
    m_results = new ErrorScanResultsWindow(problems, m_session.ViewIndex().NameOnly(), m_window);
    connect(m_results, &ErrorScanResultsWindow::ProblemChosen, this, &ReportCommands::ShowProblem);
    // The problem is captured by reference, which holds because GuardedCommand runs the fix before
    // the slot returns.
    connect(m_results, &ErrorScanResultsWindow::FixRequested, this, [this](const auto &problem) {
        GuardedCommand::Run(m_session.Ui(), [&] { FixProblem(problem); });
    });
    connect(m_results, &ErrorScanResultsWindow::MergeRequested, this,
        [this] { GuardedCommand::Run(m_session.Ui(), [this] { MergeFromResults(); }); });
    m_results->show();
    // The grid jumps straight to the first problem the window lists, if there is one.
    if (const ScanProblems listed = m_results->ListedProblems(); !listed.empty())
        ShowProblem(listed.front().record, listed.front().column);
}

void ReportCommands::ShowProblem(qint32 record, int field)
{
    if (!CommitGrid())
        return;
    // A record outside the current view is ignored, and the grid is not moved.
    if (m_session.ViewIndex().Contains(record))
        RecordFieldShow::Show(*m_grid(), record, field);
}

void ReportCommands::FixProblem(const ErrorScanProblem &problem)
{
    const std::optional<CrossReferenceFix::Kind> kind
        = ErrorScanResultsWindow::FixFor(problem.messageNumber);
    // A problem whose message number has no matching fix does nothing, not even a commit.
    if (!kind || !CommitGrid())
        return;
    const RecordBatch::Result result
        = CrossReferenceFix::Run(m_session, RecordId(problem.record), *kind);
    if (!result.done)
        return;
    m_session.ApplyRecordChanges(result.changes);
    // The whole scan is run again with the stored options, and the window's list is replaced only
    // if the window still exists.
    if (const std::optional<ScanProblems> problems = IndexErrorScan::Run(m_session, m_scanOptions);
        problems && m_results)
        m_results->SetProblems(*problems);
}

void ReportCommands::MergeFromResults()
{
    const RecordChanges merged = RunMergeOrphans();
    // The merge may leave the view on the records it changed, so the list keeps the problems
    // of the whole scan and loses only the orphans merged.
    if (m_results)
        m_results->DropProblems(merged, ErrorScanMessages::OrphanedSubheading);
}

void ReportCommands::ShowStatistics()
{
    if (!CommitGrid())
        return;
    ProgramSettings &settings = m_session.Settings();
    // The dialog gets the computation as a callable, so the statistics are computed when the
    // dialog asks for them.
    StatisticsDialog dialog(
        settings.StatisticsShown, m_session.ViewIndex().NameOnly(),
        [this] { return StatisticsReport::Compute(m_session); }, m_window);
    dialog.exec();
    // The choice is stored however the dialog was closed.
    settings.StatisticsShown = dialog.Choice();
}

void ReportCommands::RunProofingReport()
{
    if (!CommitGrid())
        return;
    ProgramSettings &settings = m_session.Settings();
    const auto choice
        = ProofingReportDialog::Ask(m_window, settings.ColorPrinting, settings.GenerateRTF);
    if (!choice)
        return;
    // The dialog's choices are saved before collection, so they persist even if collection is
    // cancelled.
    settings.ColorPrinting = choice->options.enhancedColor;
    settings.GenerateRTF = choice->toRtf;
    Interaction &ui = m_session.Ui();
    ui.ClearCancel();
    const auto items = ProofingReport::Collect(
        m_session.ViewIndex(), m_session.SortingRules().EntryLocators(), choice->options, ui);
    // A null result means collection stopped, and nothing is written or printed.
    if (!items)
        return;
    if (choice->toRtf)
        ProofingToRtf(*items, choice->options);
    else
        PrintProofing(*items);
}

void ReportCommands::ProofingToRtf(
    const std::vector<ProofingReport::Item> &items, const ProofingReport::Options &options)
{
    Interaction &ui = m_session.Ui();
    const ProgramSettings &settings = m_session.Settings();
    // With no indexes folder set, the report goes beside the index file; an index at Work/Book,
    // for example, gives the folder Work.
    const QString folder = settings.IndexesFolder.isEmpty()
        ? QFileInfo(m_session.Path()).absolutePath()
        : settings.IndexesFolder;
    const QString path = QDir(folder).filePath(ProofingReport::FileName);
    const ProofingReport::RtfLook look { m_session.Style().AltFont1, m_session.Style().AltFont2,
        settings.IgnoredTextColor, settings.HiddenTextColor };
    if (!ProofingReport::WriteRtf(items, options, look, path)) {
        ui.Message(QStringLiteral("TAV Index could not create the Proofing Report. Please make "
                                  "sure that the file is not already open in your word "
                                  "processor."),
            QStringLiteral("Notice"), Interaction::Icon::Information);
        return;
    }
    // A blank or whitespace-only open command beeps and shows a notice. The RTF file has already
    // been written by then.
    if (settings.WordProcessorOpenString.trimmed().isEmpty()) {
        QApplication::beep();
        ui.Message(WordProcessorLaunch::NoWordProcessorNotice(), QStringLiteral("Notice"),
            Interaction::Icon::Information);
        return;
    }
    QString error;
    // Start fills error on failure, and the message is built from that text.
    if (!WordProcessorLaunch::Start(settings.WordProcessorOpenString, path, &error))
        ui.Message(WordProcessorLaunch::FailureMessage(error), QStringLiteral("Notice"),
            Interaction::Icon::Information);
}

void ReportCommands::PrintProofing(const std::vector<ProofingReport::Item> &items)
{
    QStringList lines;
    for (const ProofingReport::Item &item : items) {
        // Items with no text are skipped and print no line.
        if (item.text.isEmpty())
            continue;
        // Deleted takes precedence over marked. For example, record 12 marked prints "12  ! " and
        // then its text with codes removed, while record 0 prints no number.
        const QString mark = item.deleted ? QStringLiteral("x ")
            : item.marked                 ? QStringLiteral("! ")
                                          : QString();
        const QString number
            = item.record ? QString::number(item.record) + QStringLiteral("  ") : QString();
        lines.append(number + mark + TAVFormat::RemoveAllCodes(item.text));
    }
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, m_window);
    const QString title = QStringLiteral("Proofing Report for ") + m_session.ViewIndex().NameOnly();
    // The lambda captures lines and title by reference, which holds because the preview paints
    // only while exec() is running.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
        [&](QPrinter *target) { ReportPrinter(*target, title).Print(lines); });
    preview.exec();
}

} // namespace tav
