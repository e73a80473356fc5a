/*
 * Exports the open index's options to a template and imports a template into the index. Both
 * imports go through ImportClosed: it closes the index, opens its database directly, loads the
 * stored configuration into a new style, lets the caller's function read the template, resorts on
 * success and reopens the index from the same path. Each command returns false without doing
 * anything when no index is open.
 */
#include "ui/window/TemplateCommands.h"

#include "exchange/IndexTemplate.h"
#include "generation/IndexConfiguration.h"
#include "generation/IndexStyle.h"
#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "storage/Configuration.h"
#include "storage/Database.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"

namespace tav {

TemplateCommands::TemplateCommands(IndexFiles &files)
    : m_files(files)
{
}

bool TemplateCommands::ExportOptions()
{
    IndexSession &session = m_files.Session();
    if (!session.IsOpen())
        return false;
    return IndexTemplate::Export(session.ViewIndex().DatabaseObject(), session.Style(), QString(),
        session.Settings().TemplatesFolder, session.Ui());
}

template <typename Read> bool TemplateCommands::ImportClosed(Read read)
{
    IndexSession &session = m_files.Session();
    // The path and the interaction are taken while the index is still open, because CloseIndex
    // comes next.
    const QString path = session.Path();
    Interaction &ui = session.Ui();
    m_files.CloseIndex();
    bool imported = false;
    {
        const std::shared_ptr<Database> index = Database::Open(path);
        IndexStyle style;
        IndexConfiguration(Configuration::Shared()).Load(index, style, ui);
        imported = read(index, style);
        if (imported) {
            Sorting sorting;
            // Only a successful import resorts. A failed one still reaches the reopen below.
            IndexTemplate::ResortForImportedStyle(index, style, sorting, ui);
        }
    }
    // The index is reopened in every case, so the caller always finds it open again.
    m_files.OpenIndex(path, true);
    return imported;
}

bool TemplateCommands::ImportOptions(const QString &given)
{
    IndexSession &session = m_files.Session();
    if (!session.IsOpen())
        return false;
    const QString folder = session.Settings().TemplatesFolder;
    // Chosen while the index is still open, so cancelling leaves it untouched.
    const QString source
        = given.isEmpty() ? session.Ui().ChooseFile(IndexTemplate::ImportDialog(folder)) : given;
    if (source.isEmpty())
        return false;
    return ImportClosed([&](const std::shared_ptr<Database> &index, IndexStyle &style) {
        // source and session are captured by reference. This is safe because ImportClosed calls
        // the function while this frame is still alive.
        return IndexTemplate::Import(index, style, source, folder, true, session.Ui());
    });
}

bool TemplateCommands::ImportDefault(const QString &templatePath)
{
    IndexSession &session = m_files.Session();
    if (!session.IsOpen())
        return false;
    const QString folder = session.Settings().TemplatesFolder;
    // The template path comes from the caller, so no file dialog is shown.
    return ImportClosed([&](const std::shared_ptr<Database> &index, IndexStyle &style) {
        return IndexTemplate::Import(index, style, templatePath, folder, false, session.Ui());
    });
}

} // namespace tav
