/*
 * Runs File > Import and File > Export for the open index. Import commits the grid, asks for a
 * file and checks its type, and makes a new index when none is open. It then lets the mapping
 * dialog call RunImport, which runs the Importer inside a single EditStep, so the import is either
 * one undo step or nothing at all. A new index that kept no records is discarded afterwards.
 * Export commits the grid and asks for options, starting from the program settings. It writes the
 * choices back to those settings, runs the Exporter into the index file's folder, and reports only
 * a failed write.
 */
#include "ui/window/ImportExportCommands.h"

#include "exchange/Exporter.h"
#include "exchange/ImportFileType.h"
#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "shell/IndexWindow.h"
#include "shell/ProgramSettings.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/TranslationData.h"
#include "ui/dialogs/exchange/ExportOptionsDialog.h"
#include "ui/dialogs/exchange/ImportMappingDialog.h"

#include <QFileInfo>

namespace tav {

ImportExportCommands::ImportExportCommands(IndexFiles &files, QWidget *dialogParent)
    : m_files(files)
    , m_dialogParent(dialogParent)
    , m_importer(files.Session().Ui())
{
}

bool ImportExportCommands::Import()
{
    IndexSession &session = m_files.Session();
    Interaction &ui = session.Ui();
    if (session.IsOpen() && session.Window())
        session.Window()->CommitGrid();
    const QString path = ui.ChooseFile(ImportFileType::Dialog(session.Settings().IndexesFolder));
    // An empty path from the chooser ends the command before any index is made or changed.
    if (path.isEmpty())
        return false;
    const std::optional<ImportFileType::Kind> kind = ImportFileType::FromPath(path);
    if (!kind) {
        ui.Message(QStringLiteral("The file type you selected is not supported by TAV Index."),
            QStringLiteral("Notice"), Interaction::Icon::Information);
        return false;
    }
    // Taken before NewIndex, so that once the dialog closes the code still knows whether the index
    // exists only for this import; a failed NewIndex ends the command.
    const bool created = !session.IsOpen();
    if (created && !m_files.NewIndex(false))
        return false;
    bool kept = false;
    // The dialog hands the settled request to this callback; the callback marks whether the index
    // was made for the import and stores the outcome in kept, because exec only tells how the
    // dialog closed.
    ImportMappingDialog dialog(
        *kind, path, ui,
        [&](const ImportRequest &settled, Interaction &progress) {
            ImportRequest request = settled;
            request.indexCreatedForImport = created;
            kept = RunImport(request, progress);
        },
        m_dialogParent);
    dialog.exec();
    // Example: the user cancels the mapping dialog, so the callback never runs and kept stays
    // false, and the index made at the start is discarded again.
    if (created && !kept)
        m_files.DiscardNewIndex();
    return kept;
}

bool ImportExportCommands::RunImport(const ImportRequest &request, Interaction &progress)
{
    IndexSession &session = m_files.Session();
    IndexData &index = session.ViewIndex();
    // The importer reports through the dialog's progress interaction for this run, not through the
    // session's.
    m_importer.SetInteraction(progress);
    bool keep = false;
    {
        EditStep step(*index.DatabaseObject(), progress, QString(), session.Settings().UndoSteps);
        const ImportOutcome outcome = m_importer.Run(index, session.Style(), request);
        // Nothing added means nothing is kept. A completed run with records is kept without
        // asking; a run that stopped after, say, 40 records asks whether to keep those 40.
        keep = outcome.added > 0;
        if (keep && outcome.status != ImportOutcome::Status::Completed)
            keep = progress.Message(QStringLiteral("The import stopped after %1 records. Do you "
                                                   "want to keep them?\r\n\r\nNo leaves the "
                                                   "index as it was before the import.")
                                        .arg(outcome.added),
                       QStringLiteral("Please Respond"), Interaction::Icon::Question,
                       Interaction::Buttons::YesNo)
                == Interaction::Answer::Yes;
        // Leaving the step uncommitted takes back everything the import added.
        if (keep) {
            step.SetDescription(EditStep::Counted(QStringLiteral("Import"), outcome.added));
            step.Commit();
        }
    }
    // Called after the step's scope has closed, so the view reloads the records as they stand
    // after the commit or the rollback.
    session.RefreshRecords();
    return keep;
}

void ImportExportCommands::Export()
{
    IndexSession &session = m_files.Session();
    if (!session.IsOpen())
        return;
    if (session.Window())
        session.Window()->CommitGrid();
    ProgramSettings &settings = session.Settings();
    const std::optional<ExportOptions> options = ExportOptionsDialog::Ask(m_dialogParent,
        ExportOptions::FromSettings(settings.ExportQuotes, settings.ExportDelimiter,
            settings.ExportCindex, settings.ExportMacrex));
    // A cancelled options dialog changes neither the settings nor any file.
    if (!options)
        return;
    // The choices go into the settings before the export runs, so the next dialog starts from them
    // even when the write fails.
    settings.ExportQuotes = options->layout.quotes;
    settings.ExportDelimiter = options->layout.delimiter;
    // The format is kept as two flags; a format that is neither of these two leaves both false.
    settings.ExportCindex = options->format == ExportOptions::Format::Cindex;
    settings.ExportMacrex = options->format == ExportOptions::Format::Macrex;
    Interaction &ui = session.Ui();
    const QString folder = QFileInfo(session.Path()).absolutePath();
    const ExportOutcome outcome = Exporter(ui).Run(session.ViewIndex(), *options, session.Style(),
        session.Translations().TranslationList(), QString(), folder);
    // Only a failed write is reported here; any other status passes silently.
    if (outcome.status == ExportOutcome::Status::Failed)
        ui.Message(QStringLiteral("The export file could not be written.\r\n\r\n") + outcome.error,
            QStringLiteral("Error"), Interaction::Icon::Critical);
}

} // namespace tav
