/*
 * Registers the tool's cell and fix-xref commands and carries them out on an opened index. Each
 * handler checks the options it can check first, then opens the index named by the first
 * positional argument and resolves record numbers against the session's records. It runs the edit
 * through the same classes the window uses and passes the batch result and the notices to the
 * shared report. Bad actions, fields or kinds are therefore refused before the index is opened.
 */
#include "cli/CellCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CollectingInteraction.h"
#include "cli/CommandContext.h"
#include "cli/EditCommands.h"
#include "cli/FieldOption.h"
#include "cli/RecordListOption.h"
#include "commands/edit/CellDrag.h"
#include "commands/scanfix/CrossReferenceFix.h"
#include "shell/IndexSession.h"

#include <optional>

namespace tav {

namespace {

// Option names shared by the command table and the handlers, so the declared and read names stay
// the same.
const QString FromOption = QStringLiteral("from");
const QString FieldName = QStringLiteral("field");
const QString ToOption = QStringLiteral("to");
const QString ToFieldOption = QStringLiteral("to-field");
const QString RecordOption = QStringLiteral("record");
const QString KindOption = QStringLiteral("kind");

// The one record an option names; throws CliError when it is not given or does not exist.
RecordId OneRecord(CommandContext &context, const QString &option)
{
    if (!context.IsSet(option))
        throw CliError(QStringLiteral("--%1: give a record number").arg(option));
    // Parse may return several ids; anything other than exactly one, including none, is refused.
    const std::vector<RecordId> ids
        = RecordListOption::Parse(option, context.Value(option), context.Session().Records());
    if (ids.size() != 1)
        throw CliError(QStringLiteral("--%1: give one record number").arg(option));
    return ids.front();
}

CrossReferenceFix::Kind FixKindOf(const CommandContext &context)
{
    const QString kind = context.Value(KindOption);
    // Only these two exact spellings are accepted.
    if (kind == u"see-also")
        return CrossReferenceFix::Kind::SeeToSeeAlso;
    if (kind == u"plain")
        return CrossReferenceFix::Kind::PlainLead;
    throw CliError(QStringLiteral("--%1: give see-also or plain").arg(KindOption));
}

} // namespace

QList<CliCommand> CellCommands::Commands()
{
    // Each command gives its name, positional arguments, options, usage text, help text and
    // handler, in that order.
    return {
        CliCommand { QStringLiteral("cell"),
            { QStringLiteral("FILE.tvx"), QStringLiteral("copy|swap") },
            { QCommandLineOption(FromOption, QString(), QStringLiteral("N")),
                QCommandLineOption(FieldName, QString(), QStringLiteral("F")),
                QCommandLineOption(ToOption, QString(), QStringLiteral("M")),
                QCommandLineOption(ToFieldOption, QString(), QStringLiteral("G")) },
            QStringLiteral("--from N --field F [--to M] --to-field G"),
            QStringLiteral("drops the text of record N's field F on record M's field G, as a "
                           "drag between two grid cells does: copy writes it there (without --to, "
                           "into a new record), swap trades the two texts; one undo step"),
            &CellCommands::Cell },
        CliCommand { QStringLiteral("fix-xref"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption(RecordOption, QString(), QStringLiteral("N")),
                QCommandLineOption(KindOption, QString(), QStringLiteral("see-also|plain")) },
            QStringLiteral("--record N --kind see-also|plain"),
            QStringLiteral("repairs record N's cross-reference as the error scan's Fix does: "
                           "see-also makes a \"see\" beside locators or subheadings \"see also\", "
                           "plain takes the formatting off its lead; one undo step"),
            &CellCommands::FixCrossReference },
    };
}

void CellCommands::Cell(CommandContext &context)
{
    const QString action = context.Positional(1);
    if (action != u"copy" && action != u"swap")
        throw CliError(QStringLiteral("cell: give copy or swap"));
    CellDrag::Request request;
    // Without --to, request.to keeps the Request's default, which the help text describes as a
    // copy into a new record.
    request.swap = action == u"swap";
    request.fromField = FieldOption::Parse(context, FieldName);
    request.toField = FieldOption::Parse(context, ToFieldOption);
    // A swap needs a second existing cell, so it is refused here, before the index is opened.
    if (request.swap && !context.IsSet(ToOption))
        throw CliError(QStringLiteral("swap: give the other record with --to"));

    context.OpenIndex(context.Positional(0));
    // Record numbers can only be resolved once the index is open.
    request.from = OneRecord(context, FromOption);
    if (context.IsSet(ToOption))
        request.to = OneRecord(context, ToOption);
    // The drag reports its notices to this object, and the same object goes to Report along with
    // the result.
    CollectingInteraction notices(context.Ui());
    const RecordBatch::Result result = CellDrag(context.Session(), notices).Run(request);
    EditCommands::Report(
        context, QStringLiteral("cell"), CellDrag::Verb(request.swap), result, notices);
}

void CellCommands::FixCrossReference(CommandContext &context)
{
    const CrossReferenceFix::Kind kind = FixKindOf(context);
    context.OpenIndex(context.Positional(0));
    const RecordId record = OneRecord(context, RecordOption);
    // The record is read first so that a no-op is refused: if the fix leaves the page text
    // unchanged, there is nothing to repair and no undo step is made. When the record cannot be
    // read, this test is skipped and Run handles the record.
    const std::optional<IndexRecord> stored = context.Session().Records().Read(record);
    if (stored && CrossReferenceFix::Fixed(kind, stored->page) == stored->page) {
        throw CliError(
            QStringLiteral("fix-xref: record %1 has nothing to repair").arg(record.ToString()));
    }
    // Here notices reaches only Report; Run receives the session alone.
    CollectingInteraction notices(context.Ui());
    const RecordBatch::Result result = CrossReferenceFix::Run(context.Session(), record, kind);
    EditCommands::Report(context, QStringLiteral("fix-xref"), QStringLiteral("Fix Cross-reference"),
        result, notices);
}

} // namespace tav
