/*
 * Runs the "new" command, which creates an empty index and gives it the default template. The path
 * is refused if it is open elsewhere, and replacing an existing file needs a Yes answer. The file
 * is then created through IndexFiles, after which it is opened and the default template is
 * imported from the configured templates folder.
 */
#include "cli/IndexFileCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "exchange/IndexTemplate.h"
#include "shell/IndexFiles.h"
#include "storage/IndexData.h"

#include <QFileInfo>

namespace tav {

QList<CliCommand> IndexFileCommands::Commands()
{
    return {
        CliCommand { QStringLiteral("new"), { QStringLiteral("FILE.tvx") }, {}, QString(),
            QStringLiteral("create an empty index (an existing file is replaced only with --yes)"),
            &IndexFileCommands::New },
    };
}

void IndexFileCommands::New(CommandContext &context)
{
    const QString path = context.Positional(0);
    // The open-elsewhere check comes before both the existence question and the write.
    CommandContext::RefuseIfOpenElsewhere(path);
    if (QFileInfo::exists(path)) {
        const QString question
            = QStringLiteral("The file '%1' already exists. Do you wish to overwrite it?")
                  .arg(path);
        // Any answer other than Yes throws before anything is written, so the existing file is
        // left as it was.
        if (context.Ui().Message(question, QStringLiteral("Warning"), Interaction::Icon::Warning,
                Interaction::Buttons::YesNo)
            != Interaction::Answer::Yes)
            throw CliError(question + QStringLiteral(" Not overwritten: confirm with --yes."));
    }
    int status = 0;
    // On failure, CreateFile fills in status, and the code is put into the error message.
    if (!IndexFiles(context.Session()).CreateFile(path, status))
        throw CliError(
            QStringLiteral("%1: the index could not be created - Code: %2").arg(path).arg(status));
    // A new index takes the default template of the templates folder, as in the program.
    IndexData &index = context.OpenIndex(path);
    IndexTemplate::ImportDefault(
        index.DatabaseObject(), context.Style(), context.Settings().TemplatesFolder, context.Ui());
}

} // namespace tav
