#include "ui/window/ReportCommands.h"

#include "commands/IndexErrorScan.h"
#include "commands/StatisticsReport.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "storage/IndexData.h"
#include "ui/dialogs/ErrorScanDialog.h"
#include "ui/dialogs/ErrorScanResultsWindow.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"

#include <QAction>

namespace tav {

ReportCommands::ReportCommands(
    MainActions &actions, IndexSession &session, std::function<TAVGrid *()> grid, QWidget *window)
    : QObject(window)
    , m_actions(actions)
    , m_session(session)
    , m_grid(std::move(grid))
    , m_window(window)
{
    connect(m_actions.Action(Command::ErrorScan), &QAction::triggered, this,
        [this] { GuardedCommand::Run(m_session.Ui(), [this] { ErrorScan(); }); });
    connect(m_actions.Action(Command::Statistics), &QAction::triggered, this,
        [this] { GuardedCommand::Run(m_session.Ui(), [this] { Statistics(); }); });
}

bool ReportCommands::CommitGrid()
{
    TAVGrid *grid = m_grid();
    if (!m_session.IsOpen() || !grid)
        return false;
    grid->CommitAll(false);
    return true;
}

void ReportCommands::ErrorScan()
{
    if (!CommitGrid())
        return;
    ProgramSettings &settings = m_session.Settings();
    const std::optional<ErrorScanOptions> options
        = ErrorScanDialog::Ask(m_window, IndexErrorScan::ChosenChecks(settings));
    if (!options)
        return;
    IndexErrorScan::StoreChoices(*options, settings);
    const std::optional<ScanProblems> problems = IndexErrorScan::Run(m_session, *options);
    if (!problems)
        return;
    if (problems->empty()) {
        m_session.Ui().Message(QStringLiteral("No errors found."), QStringLiteral("Notice"),
            Interaction::Icon::Information);
        return;
    }
    if (m_results)
        m_results->close();
    m_results = new ErrorScanResultsWindow(*problems, m_session.ViewIndex().NameOnly(), m_window);
    connect(m_results, &ErrorScanResultsWindow::ProblemChosen, this,
        [this](qint32 record, int) { ShowRecord(record); });
    m_results->show();
    if (const ScanProblems listed = m_results->ListedProblems(); !listed.empty())
        ShowRecord(listed.front().record);
}

void ReportCommands::ShowRecord(qint32 record)
{
    if (!CommitGrid())
        return;
    if (m_session.ViewIndex().Contains(record))
        m_grid()->ShowRecords(QString(), QString::number(record));
}

void ReportCommands::Statistics()
{
    if (!CommitGrid())
        return;
    ProgramSettings &settings = m_session.Settings();
    StatisticsDialog dialog(
        settings.StatisticsShown, m_session.ViewIndex().NameOnly(),
        [this] { return StatisticsReport::Compute(m_session); }, m_window);
    dialog.exec();
    settings.StatisticsShown = dialog.Choice();
}

} // namespace tav
