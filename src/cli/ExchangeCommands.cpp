/*
 * Builds the import, export, template and index-fields commands and runs each one against an
 * opened index. Import and export turn their options into an ImportRequest or ExportOptions, hand
 * them to Importer or Exporter with a CollectingInteraction, and turn a failed outcome into a
 * CliError that carries the collected notices. Import may first create the index file, wraps
 * everything it adds in one EditStep so a single Undo takes it back, and discards an index it
 * created when nothing came in. Template either writes the style and lists out or reads them from
 * another file and then resorts through the session. IndexFields prints the RTF drag text of
 * chosen records.
 */
#include "cli/ExchangeCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CollectingInteraction.h"
#include "cli/CommandContext.h"
#include "cli/RecordListOption.h"
#include "exchange/AccessDatabase.h"
#include "exchange/EmbeddedIndexEntry.h"
#include "exchange/Exporter.h"
#include "exchange/Importer.h"
#include "exchange/IndexTemplate.h"
#include "shell/IndexFiles.h"
#include "storage/Database.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "storage/RecordStore.h"
#include "storage/SqlError.h"
#include "storage/TranslationData.h"

#include <QFileInfo>
#include <QHash>
#include <QTextStream>

namespace tav {

namespace {

// The option names, shared by the declarations in Commands and the reads in each command.
const QString TypeOption = QStringLiteral("type");
const QString DelimiterOption = QStringLiteral("delimiter");
const QString NoQuotesOption = QStringLiteral("no-quotes");
const QString HeaderOption = QStringLiteral("header");
const QString MapOption = QStringLiteral("map");
const QString TableOption = QStringLiteral("table");
const QString ViewOption = QStringLiteral("view");
const QString RecordsOption = QStringLiteral("records");
const QString SortInfoOption = QStringLiteral("sort-info");

// An empty --type gives no kind, so Import decides the kind from the source's extension. A
// non-empty type must match exactly and is case-sensitive, so "Text" throws.
std::optional<ImportFileType::Kind> ImportKind(const QString &type)
{
    static const QHash<QString, ImportFileType::Kind> kinds = {
        { QStringLiteral("text"), ImportFileType::Text },
        { QStringLiteral("cindex"), ImportFileType::Cindex },
        { QStringLiteral("macrex"), ImportFileType::Macrex },
        { QStringLiteral("dbase"), ImportFileType::Dbase },
        { QStringLiteral("v3"), ImportFileType::Version3 },
        { QStringLiteral("access"), ImportFileType::Access },
    };
    if (type.isEmpty())
        return std::nullopt;
    if (!kinds.contains(type))
        throw CliError(
            QStringLiteral("unknown type '%1': use text, cindex, macrex, dbase, v3 or access")
                .arg(type));
    return kinds.value(type);
}

// Export has no empty result: no --type means text. Only text, cindex and macrex can be written,
// so a type such as "dbase" that import accepts throws here.
ExportOptions::Format ExportFormat(const QString &type)
{
    if (type.isEmpty() || type == u"text")
        return ExportOptions::Format::Text;
    if (type == u"cindex")
        return ExportOptions::Format::Cindex;
    if (type == u"macrex")
        return ExportOptions::Format::Macrex;
    throw CliError(QStringLiteral("unknown type '%1': use text, cindex or macrex").arg(type));
}

// "tab" (any case) stands for the tab character.
QString Delimiter(const QString &value)
{
    if (value.isEmpty())
        throw CliError(QStringLiteral("--delimiter needs a character"));
    // Only "tab" is replaced. Any other value, such as ";", is returned unchanged.
    return value.compare(u"tab", Qt::CaseInsensitive) == 0 ? QStringLiteral("\t") : value;
}

// "main=1,sub1=2,page=3": field positions from 1; targets left out are not mapped.
FieldMapping Mapping(const QString &text)
{
    // Empty items are skipped, so "main=1,,page=3" works, and names and numbers are trimmed. An
    // item with no '=' or more than one, an unknown target, a non-number or a negative number
    // throws. A repeated target keeps its last number: "main=1,main=4" maps main to 4. A value
    // such as "," yields no pairs and fails the IsEmpty check.
    FieldMapping mapping;
    for (const QString &pair : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(u'=');
        const std::optional<FieldMapping::Target> target
            = parts.size() == 2 ? FieldMapping::TargetNamed(parts[0].trimmed()) : std::nullopt;
        bool ok = false;
        const int field = parts.value(1).trimmed().toInt(&ok);
        if (!target || !ok || field < 0)
            throw CliError(QStringLiteral("--map: '%1' is not TARGET=N with a target of main, "
                                          "sub1, sub2, sub3, volume or page")
                               .arg(pair));
        mapping.fields[*target] = field;
    }
    if (mapping.IsEmpty())
        throw CliError(QStringLiteral("--map maps no field"));
    return mapping;
}

// An Access import reads the table named on the command line; without one, or with one the
// database lacks, the tables it has are listed.
void CheckAccessTable(const QString &source, const QString &table)
{
    AccessDatabase database;
    // A database that will not open is left for the import to report, so this check never adds a
    // second error.
    if (database.Open(source) != AccessDatabase::OpenResult::Opened)
        return; // the import says why
    if (database.UserTables().contains(table))
        return;
    // Whether the table was missing from the command line or from the database, the error lists
    // every user table so the next attempt can pick one.
    const QString tables = database.UserTables().join(QStringLiteral(", "));
    throw CliError(table.isEmpty()
            ? QStringLiteral("%1: choose a table with --table (%2)").arg(source, tables)
            : QStringLiteral("%1: no table '%2' (%3)").arg(source, table, tables));
}

// A failed operation's notices as the one line of the failure.
[[noreturn]] void FailWith(const CollectingInteraction &notices, const QString &fallback)
{
    // Notices are joined by spaces into one line; the fallback is used only when the operation
    // left none.
    const QString reason = notices.Notices().join(u' ');
    throw CliError(reason.isEmpty() ? fallback : reason);
}

} // namespace

QList<CliCommand> ExchangeCommands::Commands()
{
    // Positional 0 is the action, 1 the index, 2 the template or other index.
    CliCommand templates { QStringLiteral("template"),
        { QStringLiteral("export|import"), QStringLiteral("FILE.tvx"), QStringLiteral("T.tpl") },
        {}, QStringLiteral("[--yes]"),
        QStringLiteral("write the index style and lists into a template, or read them from a "
                       "template or another index (--yes also replaces the acronym, AutoEntry "
                       "and AutoComplete lists) and resort"),
        &ExchangeCommands::Template };
    return {
        CliCommand { QStringLiteral("import"),
            { QStringLiteral("FILE.tvx"), QStringLiteral("SOURCE") },
            { QCommandLineOption(TypeOption, QString(), QStringLiteral("T")),
                QCommandLineOption(DelimiterOption, QString(), QStringLiteral("D")),
                QCommandLineOption(NoQuotesOption), QCommandLineOption(HeaderOption),
                QCommandLineOption(MapOption, QString(), QStringLiteral("M")),
                QCommandLineOption(TableOption, QString(), QStringLiteral("NAME")) },
            QStringLiteral("[--type text|cindex|macrex|dbase|v3|access] [--delimiter D] "
                           "[--no-quotes] [--header] "
                           "[--map main=N,sub1=N,sub2=N,sub3=N,volume=N,page=N] [--table NAME]"),
            QStringLiteral("add the entries of a delimited text, CINDEX, MACREX, dBase, "
                           "version-3 or Access file (the type by its extension unless given); "
                           "creates the index when missing"),
            &ExchangeCommands::Import },
        CliCommand { QStringLiteral("export"),
            { QStringLiteral("FILE.tvx"), QStringLiteral("OUT") },
            { QCommandLineOption(TypeOption, QString(), QStringLiteral("T")),
                QCommandLineOption(DelimiterOption, QString(), QStringLiteral("D")),
                QCommandLineOption(NoQuotesOption),
                QCommandLineOption(ViewOption, QString(), QStringLiteral("V")) },
            QStringLiteral("[--type text|cindex|macrex] [--delimiter D] [--no-quotes] "
                           "[--view entered|sorted|page]"),
            QStringLiteral("write the records of a view as delimited text, a CINDEX or a MACREX "
                           "file"),
            &ExchangeCommands::Export },
        templates,
        CliCommand { QStringLiteral("index-fields"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption(RecordsOption, QString(), QStringLiteral("LIST")),
                QCommandLineOption(SortInfoOption) },
            QStringLiteral("--records LIST [--sort-info]"),
            QStringLiteral("write the records of LIST (1,4-9,12) as the RTF of word-processor "
                           "index fields, as dragging them out of the grid hands them over "
                           "(--sort-info adds each heading's sort form)"),
            &ExchangeCommands::IndexFields },
    };
}

// Every option is read and checked before the index is created or opened, so bad input leaves no
// new file behind.
void ExchangeCommands::Import(CommandContext &context)
{
    const QString path = context.Positional(0);
    const QString source = context.Positional(1);
    // The source must be an existing regular file; a directory fails here too.
    if (!QFileInfo(source).isFile())
        throw CliError(QStringLiteral("%1: no such file").arg(source));
    ImportRequest request;
    request.path = source;
    request.kind = ImportKind(context.Value(TypeOption));
    // The delimited layout is first taken from the source's path, then overridden by --delimiter
    // when given.
    request.format = DelimitedFormat::ForPath(source, request.format);
    if (context.IsSet(DelimiterOption))
        request.format.delimiter = Delimiter(context.Value(DelimiterOption));
    // Quotes are on unless --no-quotes is given, whatever the layout chosen from the path.
    request.format.quotes = !context.IsSet(NoQuotesOption);
    request.firstLineHasNames = context.IsSet(HeaderOption);
    if (context.IsSet(MapOption))
        request.mapping = Mapping(context.Value(MapOption));
    request.table = context.Value(TableOption);
    // The kind is the explicit --type, else the one from the source's extension, else text. Only
    // an Access import checks its table, so "--type access" with no --table fails here, listing
    // the tables, before any index is created.
    if (request.kind.value_or(ImportFileType::FromPath(source).value_or(ImportFileType::Text))
        == ImportFileType::Access)
        CheckAccessTable(source, request.table);

    // Remembers that this run made the index, so an empty result can be discarded below.
    const bool created = !QFileInfo::exists(path);
    if (created) {
        int status = 0;
        if (!IndexFiles(context.Session()).CreateFile(path, status))
            throw CliError(QStringLiteral("%1: the index could not be created - Code: %2")
                               .arg(path)
                               .arg(status));
    }
    IndexData &index = context.OpenIndex(path);
    CollectingInteraction notices(context.Ui());
    // The step is opened before the import so that every record it adds belongs to one undoable
    // step.
    EditStep step(*index.DatabaseObject(), notices, QStringLiteral("Import records"));
    const ImportOutcome outcome = Importer(notices).Run(index, context.Style(), request);
    // What a cancelled or failed import added stays, as one step that Undo takes back.
    step.SetDescription(EditStep::Counted(QStringLiteral("Import"), outcome.added));
    step.Commit();
    // An index made for an import that brought nothing is not left behind empty.
    if (created && outcome.added == 0)
        IndexFiles(context.Session()).DiscardNewIndex();
    // Checked after the commit, so a partial import still keeps what it added while the command
    // reports failure.
    if (outcome.status != ImportOutcome::Status::Completed)
        FailWith(notices, QStringLiteral("%1: nothing was imported").arg(source));
    notices.PassOn({ QStringLiteral("Import Complete.") });
    context.Out() << QStringLiteral("Imported %1 records").arg(outcome.added) << u'\n';
}

void ExchangeCommands::Export(CommandContext &context)
{
    // Unlike import, quotes are only ever turned off here; without --no-quotes the chosen format
    // keeps its own setting.
    ExportOptions options = ExportOptions::ForFormat(ExportFormat(context.Value(TypeOption)));
    if (context.IsSet(DelimiterOption))
        options.layout.delimiter = Delimiter(context.Value(DelimiterOption));
    if (context.IsSet(NoQuotesOption))
        options.layout.quotes = false;
    // The view is converted before the index is opened; after opening, the sort mode and view are
    // set so the exporter reads the records in that order.
    const int sortMode = CommandContext::SortModeOf(context.Value(ViewOption));
    IndexData &index = context.OpenIndex(context.Positional(0));
    index.SetSortMode(sortMode);
    index.OpenDynaset(IndexData::View);
    // The translations are read from the same database as the index and passed to the exporter
    // with the style.
    TranslationData translations;
    translations.SetDatabaseName(index.DatabaseName());

    CollectingInteraction notices(context.Ui());
    const ExportOutcome outcome = Exporter(notices).Run(
        index, options, context.Style(), translations.TranslationList(), context.Positional(1));
    // The error names the output path and gives the exporter's own error text.
    if (outcome.status != ExportOutcome::Status::Written)
        throw CliError(QStringLiteral("%1: %2").arg(context.Positional(1), outcome.error));
    notices.PassOn({});
    context.Out() << QStringLiteral("Exported %1 records").arg(outcome.records) << u'\n';
}

void ExchangeCommands::IndexFields(CommandContext &context)
{
    // --records is checked before the index is opened, since there is nothing to write without it.
    if (!context.IsSet(RecordsOption))
        throw CliError(QStringLiteral("--records: give record numbers such as 1,4-9,12"));
    context.OpenIndex(context.Positional(0));
    const RecordStore records = context.Session().Records();
    const std::vector<RecordId> ids
        = RecordListOption::Parse(RecordsOption, context.Value(RecordsOption), records);
    // The records are read in the order of the parsed ids and rendered with the index's sorting
    // rules; --sort-info adds each heading's sort form.
    context.Out() << EmbeddedIndexEntry::DragTextOfRecords(
        records.Read(ids), context.SortingRules(), context.IsSet(SortInfoOption))
                  << u'\n';
}

void ExchangeCommands::Template(CommandContext &context)
{
    // The action is checked before the index is opened, so a mistyped action opens nothing.
    const QString action = context.Positional(0);
    if (action != u"export" && action != u"import")
        throw CliError(QStringLiteral("unknown action '%1': use export or import").arg(action));
    const QString templatePath = context.Positional(2);
    IndexData &index = context.OpenIndex(context.Positional(1));
    CollectingInteraction notices(context.Ui());
    if (action == u"export") {
        // A false result falls back to the message about exporting an index onto itself only when
        // the exporter left no notice.
        if (!IndexTemplate::Export(
                index.DatabaseObject(), context.Style(), templatePath, QString(), notices))
            FailWith(notices,
                QStringLiteral("%1: the index itself cannot be its template").arg(templatePath));
        notices.PassOn({});
        context.Out()
            << QStringLiteral("Exported the index style and lists to %1").arg(templatePath)
            << u'\n';
        return;
    }
    // The source must exist, and a read-only open checks that it is a database, so an SqlError
    // becomes a CliError naming the path before anything is read into the index.
    if (!QFileInfo(templatePath).isFile())
        throw CliError(QStringLiteral("%1: no such file").arg(templatePath));
    try {
        Database::Open(templatePath, Database::ReadOnly);
    } catch (const SqlError &error) {
        throw CliError(templatePath + QStringLiteral(": ") + QString::fromUtf8(error.what()));
    }
    if (!IndexTemplate::Import(
            index.DatabaseObject(), context.Style(), templatePath, QString(), true, notices))
        throw CliError(QStringLiteral("%1: an index cannot import itself").arg(templatePath));
    notices.PassOn({});
    // Imported style settings take effect only after the resort; a cancelled resort fails the
    // command even though the import itself succeeded.
    if (!context.Session().ApplyStyle(IndexData::ResortNotice::ConfigurationChanged))
        throw CliError(QStringLiteral("%1: the resort was cancelled").arg(index.DatabaseName()));
    // Only the printed wording depends on --yes.
    context.Out() << (context.IsSet(QStringLiteral("yes"))
            ? QStringLiteral("Imported the index style and every list of %1")
            : QStringLiteral("Imported the index style and translations of %1 (the other lists "
                             "with --yes)"))
                         .arg(templatePath)
                  << u'\n';
}

} // namespace tav
