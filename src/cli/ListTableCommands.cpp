/*
 * Runs the translations and acronyms commands, which share one argument form: FILE, an action
 * word, and up to two further arguments. RunAction checks the action and its argument count. It
 * then lists, adds, imports or exports the rows of whichever ListTable it is given, and reports
 * whether the rows changed. After a change, Translations triggers a resort of the index; Acronyms
 * changes nothing beyond the table.
 */
#include "cli/ListTableCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "cli/TabularWriter.h"
#include "storage/AcronymData.h"
#include "storage/IndexData.h"
#include "storage/TranslationData.h"

#include <QHash>
#include <QTextStream>

namespace tav {

namespace {

// The field positions of the key and the value in a table row, read when listing.
enum Column { KeyColumn = 1, ValueColumn = 2 };

// Both table commands are built from this one form; only the names, the column captions in the
// summary and the file extension differ.
CliCommand ListCommand(const QString &name, const QString &keyName, const QString &valueName,
    const QString &extension, std::function<void(CommandContext &)> run)
{
    CliCommand command { name,
        { QStringLiteral("FILE.tvx"), QStringLiteral("list|add|import|export"),
            QStringLiteral("ARGUMENT"), QStringLiteral("ARGUMENT") },
        {}, QString(),
        QStringLiteral("list the %1 table, add %2 and %3 to it, or import or export a %4 file")
            .arg(name, keyName, valueName, extension),
        std::move(run) };
    // The last two positionals are optional, so "FILE list" parses. RunAction then enforces the
    // exact count that each action needs.
    command.optionalPositionals = 2;
    return command;
}

// Runs one action on table; true when the rows changed.
bool RunAction(
    CommandContext &context, ListTable &table, const QString &keyName, const QString &valueName)
{
    const QString action = context.Positional(1);
    // The number of arguments each action takes after the action word.
    static const QHash<QString, qsizetype> argumentCounts = {
        { QStringLiteral("list"), 0 },
        { QStringLiteral("add"), 2 },
        { QStringLiteral("import"), 1 },
        { QStringLiteral("export"), 1 },
    };
    if (!argumentCounts.contains(action))
        throw CliError(
            QStringLiteral("unknown action '%1': use list, add, import or export").arg(action));
    // The count includes the file and the action word. For example, "add" needs 2 + 2 = 4
    // positionals: FILE add KEY VALUE; with only 3 it throws "add takes 2 argument(s)".
    if (context.PositionalCount() != 2 + argumentCounts.value(action))
        throw CliError(QStringLiteral("%1 takes %2 argument(s) after the file")
                           .arg(action)
                           .arg(argumentCounts.value(action)));

    if (action == u"list") {
        TabularWriter writer(context.Out());
        writer.WriteRow({ keyName, valueName });
        // Walks every row from the first one, writing the key and value columns under the header
        // given by the caller.
        for (table.MoveFirst(); !table.EndOfFile(); table.MoveNext())
            writer.WriteRow(
                { table.Fields(KeyColumn).toString(), table.Fields(ValueColumn).toString() });
        return false;
    }
    if (action == u"add") {
        table.NewEntry(context.Positional(2), context.Positional(3));
        return true;
    }
    if (action == u"import") {
        // The import result is reported to the user before the check, so the report is shown even
        // when the command then fails. A negative result is a failure code, and it is negated for
        // the message, so -3 shows as "Code: 3".
        const int result = table.Import(context.Positional(2));
        table.ReportImport(result, context.Ui());
        if (result < 0)
            throw CliError(QStringLiteral("%1: not every line could be imported - Code: %2")
                               .arg(context.Positional(2))
                               .arg(-result));
        return true;
    }
    // Reached only for export. A false result means the table was empty and no file was written;
    // that is a notice, not an error, and it counts as no change.
    if (!table.Export(context.Positional(2)))
        context.Ui().Message(QStringLiteral("The table is empty: no file was written."),
            QStringLiteral("Notice"), Interaction::Icon::Information, Interaction::Buttons::Ok);
    return false;
}

} // namespace

QList<CliCommand> ListTableCommands::Commands()
{
    return {
        ListCommand(QStringLiteral("translations"), QStringLiteral("TEXT"),
            QStringLiteral("TRANSLATION"), QStringLiteral(".trn"),
            &ListTableCommands::Translations),
        ListCommand(QStringLiteral("acronyms"), QStringLiteral("ACRONYM"),
            QStringLiteral("EXPANSION"), QStringLiteral(".acr"), &ListTableCommands::Acronyms),
    };
}

void ListTableCommands::Translations(CommandContext &context)
{
    IndexData &index = context.OpenIndex(context.Positional(0));
    TranslationData translations;
    // The table is pointed at the open index's database by name before any action reads or writes
    // it.
    translations.SetDatabaseName(index.DatabaseName());
    // List and export return false, so only add and import lead on to the resort.
    if (!RunAction(context, translations, QStringLiteral("Text"), QStringLiteral("Translation")))
        return;
    // Sort keys read every heading through the translations, so a change resorts.
    if (!context.Session().ApplyStyle(IndexData::ResortNotice::ConfigurationChanged))
        throw CliError(QStringLiteral("%1: the resort was cancelled").arg(index.DatabaseName()));
}

void ListTableCommands::Acronyms(CommandContext &context)
{
    IndexData &index = context.OpenIndex(context.Positional(0));
    AcronymData acronyms;
    acronyms.SetDatabaseName(index.DatabaseName());
    // Its result is ignored: acronym changes lead to no resort.
    RunAction(context, acronyms, QStringLiteral("Acronym"), QStringLiteral("Expansion"));
}

} // namespace tav
