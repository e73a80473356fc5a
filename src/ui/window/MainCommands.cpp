/*
 * Connects the actions for index files, options templates, import and export, and recent files to
 * their operations, and runs each through GuardedCommand::Run. Most commands build a short-lived
 * helper on IndexFiles and call it. Merge and Revert run inside one EditStep through RunAsStep,
 * and StepRecorded is emitted only when that step holds changes; Import emits it when records were
 * added. CommittedSession is the shared gate: it gives null when no index is open and otherwise
 * commits the grid. The constructor also gives IndexFiles callbacks for importing the default
 * template and for showing the copy that holds a file.
 */
#include "ui/window/MainCommands.h"

#include "generation/IndexConfiguration.h"
#include "shell/BackupRestore.h"
#include "shell/GeneratedIndex.h"
#include "shell/IndexCompaction.h"
#include "shell/IndexDeleteRename.h"
#include "shell/IndexFiles.h"
#include "shell/IndexMerge.h"
#include "shell/IndexSession.h"
#include "shell/IndexWindow.h"
#include "shell/ProgramSettings.h"
#include "shell/ProgramSettingsFile.h"
#include "shell/Snapshots.h"
#include "storage/Configuration.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/ImportExportCommands.h"
#include "ui/window/InstanceChannel.h"
#include "ui/window/MainActions.h"
#include "ui/window/StartupRequest.h"
#include "ui/window/TemplateCommands.h"

#include <QAction>
#include <QWidget>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

MainCommands::MainCommands(
    MainActions &actions, IndexFiles &files, ProgramSettingsFile &settingsFile, QObject *parent)
    : QObject(parent)
    , m_actions(actions)
    , m_files(files)
    , m_settingsFile(settingsFile)
    , m_exchange(std::make_unique<ImportExportCommands>(files, qobject_cast<QWidget *>(parent)))
{
    Bind(Command::New, [this] { m_files.NewIndex(false); });
    // A new index takes the templates folder's default template.
    m_files.SetDefaultTemplateImport(
        [this](const QString &path) { TemplateCommands(m_files).ImportDefault(path); });
    // Broadcast writes to every listening copy, this one included, and reads no answers, so a copy
    // busy with a dialog holds up nobody.
    m_files.SetHolderShow([](const QString &path) {
        InstanceChannel().Broadcast(StartupRequest::ShowHolderText(path));
    });
    Bind(Command::Open, [this] { m_files.OpenIndex(QString(), false); });
    Bind(Command::Close, [this] { m_files.CloseIndex(); });
    Bind(Command::Save, [this] { Save(); });
    Bind(Command::SaveAs, [this] { m_files.SaveAs(); });
    Bind(Command::Backup, [this] { BackupRestore(m_files).Backup(); });
    Bind(Command::RestoreFile, [this] { BackupRestore(m_files).Restore(); });
    Bind(Command::Compact, [this] { IndexCompaction(m_files).Compact(); });
    Bind(Command::RepairFile, [this] { IndexCompaction(m_files).Repair(); });
    Bind(Command::DeleteFile, [this] { IndexDeleteRename(m_files).Delete(); });
    Bind(Command::RenameFile, [this] { IndexDeleteRename(m_files).Rename(); });
    Bind(Command::MergeFile,
        [this] { RunAsStep(u"Merge"_s, [this] { return IndexMerge(m_files).Merge(); }); });
    Bind(Command::Snapshot, [this] { Snapshots(m_files).Snapshot(); });
    Bind(Command::Revert,
        [this] { RunAsStep(u"Revert"_s, [this] { return Snapshots(m_files).Revert(); }); });
    Bind(Command::Generate, [this] { Generate(); });
    Bind(Command::ExportIndexOptions, [this] {
        if (CommittedSession())
            TemplateCommands(m_files).ExportOptions();
    });
    Bind(Command::ImportIndexOptions, [this] {
        if (CommittedSession())
            TemplateCommands(m_files).ImportOptions();
    });
    Bind(Command::Import, [this] {
        if (m_exchange->Import())
            Q_EMIT StepRecorded();
    });
    Bind(Command::Export, [this] { m_exchange->Export(); });
    connect(&m_actions, &MainActions::RecentFileChosen, this,
        [this](int slot) { RunGuarded([this, slot] { m_files.OpenRecentFile(slot); }); });
}

MainCommands::~MainCommands() = default;

void MainCommands::Bind(Command command, std::function<void()> work)
{
    // work is moved into the lambda, so every trigger runs its own copy through RunGuarded.
    connect(m_actions.Action(command), &QAction::triggered, this,
        [this, work = std::move(work)] { RunGuarded(work); });
}

// Runs work inside one undo step described by verb. If work returns false, the step is left
// uncommitted, which takes back whatever work changed.
void MainCommands::RunAsStep(const QString &verb, const std::function<bool()> &work)
{
    IndexSession *session = CommittedSession();
    if (!session) {
        work(); // which tells the user that it needs an open index
        return;
    }
    EditStep step(*session->ViewIndex().DatabaseObject(), session->Ui(), QString(),
        session->Settings().UndoSteps);
    step.DescribeByCount(verb);
    // Example: a merge that succeeds but commits an empty step emits nothing, so no empty entry
    // reaches the undo history.
    if (work() && !step.Commit().IsEmpty())
        Q_EMIT StepRecorded();
}

void MainCommands::RunGuarded(const std::function<void()> &work)
{
    GuardedCommand::Run(m_files.Session().Ui(), work);
}

IndexSession *MainCommands::CommittedSession()
{
    IndexSession &session = m_files.Session();
    if (!session.IsOpen())
        return nullptr;
    // The grid is committed only when the session has a window.
    if (IndexWindow *window = session.Window())
        window->CommitGrid();
    return &session;
}

void MainCommands::Save()
{
    IndexSession *open = CommittedSession();
    if (!open)
        return;
    IndexSession &session = *open;
    // Program settings are saved to their file first. The index's changed flag is then copied into
    // the style before the style is saved with the index's configuration.
    m_settingsFile.SaveProgramSettings(session.Settings());
    IndexStyle &style = session.Style();
    style.IndexHasChanged = session.ViewIndex().IndexHasChanged();
    IndexConfiguration(session.ConfigurationStore())
        .Save(session.ViewIndex().DatabaseObject(), style);
}

void MainCommands::Generate()
{
    IndexSession *session = CommittedSession();
    if (!session)
        return;
    GeneratedIndex generated(*session);
    // Generated carries the file's path and is emitted only when generation succeeded.
    if (generated.Generate())
        Q_EMIT Generated(generated.Path());
}

} // namespace tav
