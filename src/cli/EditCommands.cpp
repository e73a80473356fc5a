/*
 * Turns the edit command's name into a RecordEditCommand kind, checks every option against that
 * kind, then opens the index, resolves the --records list into record ids and runs the edit once
 * through RecordEditCommand. A CollectingInteraction keeps the edit's notices instead of showing
 * them, so Report can either print the count and numbers of the records touched or fail with those
 * notices as the error text. The kinds fall into two groups: batch kinds work on every listed
 * record, while onCurrent kinds need exactly one record and switch the view to sorted order before
 * running.
 */
#include "cli/EditCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CollectingInteraction.h"
#include "cli/CommandContext.h"
#include "cli/FieldOption.h"
#include "cli/RecordListOption.h"
#include "commands/edit/RecordEditCommand.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"

#include <QStringList>
#include <QTextStream>

#include <utility>

namespace tav {

namespace {

using Kind = RecordEditCommand::Kind;

// The option names, used both when Commands declares the options and when Edit reads them, so one
// spelling serves both.
const QString RecordsOption = QStringLiteral("records");
const QString ModeOption = QStringLiteral("mode");
const QString FieldName = QStringLiteral("field");
const QString WithOption = QStringLiteral("with");
const QString PagesOption = QStringLiteral("pages");

// One row of the kind table: the command-line name, the kind it runs, and whether Edit must
// require --field and pass it on in request.field.
struct NamedKind
{
    QString name;
    Kind kind;
    bool takesField;
    // Works on one record as the current record, not on a selection.
    bool onCurrent = false;
};

// Built once on first call; KindNamed searches it in this order and lists the names in this order,
// so each name must be unique or the later row can never be reached.
const QList<NamedKind> &Kinds()
{
    static const QList<NamedKind> kinds = {
        { QStringLiteral("duplicate"), Kind::Duplicate, false },
        { QStringLiteral("duplicate-swap"), Kind::DuplicateSwap, false },
        { QStringLiteral("duplicate-swap-combine"), Kind::DuplicateSwapCombine, true },
        { QStringLiteral("swap"), Kind::Swap, false },
        { QStringLiteral("combine"), Kind::Combine, true },
        { QStringLiteral("promote"), Kind::Promote, true },
        { QStringLiteral("demote"), Kind::Demote, true },
        { QStringLiteral("shift-left"), Kind::ShiftLeft, true },
        { QStringLiteral("shift-right"), Kind::ShiftRight, true },
        { QStringLiteral("shift-left-to-main"), Kind::ShiftLeftToMain, true },
        { QStringLiteral("mark"), Kind::Mark, false },
        { QStringLiteral("unmark"), Kind::Unmark, false },
        { QStringLiteral("delete"), Kind::Delete, false },
        { QStringLiteral("undelete"), Kind::Undelete, false },
        { QStringLiteral("paste-pages"), Kind::PastePages, false },
        { QStringLiteral("duplicate-entry"), Kind::DuplicateEntry, false, true },
        { QStringLiteral("duplicate-heading"), Kind::DuplicateHeading, true, true },
        { QStringLiteral("duplicate-main-heading"), Kind::DuplicateMainHeading, false, true },
        { QStringLiteral("convert-xref"), Kind::ConvertCrossReference, false, true },
        { QStringLiteral("propagate"), Kind::PropagateHeading, true, true },
    };
    return kinds;
}

// Exact, case-sensitive match, so "Swap" fails. On no match the error lists every name separated
// by spaces, for example "unknown edit command \"dup\"; one of duplicate duplicate-swap ...".
const NamedKind &KindNamed(const QString &name)
{
    for (const NamedKind &named : Kinds()) {
        if (named.name == name)
            return named;
    }
    QStringList names;
    for (const NamedKind &named : Kinds())
        names.append(named.name);
    throw CliError(
        QStringLiteral("unknown edit command \"%1\"; one of %2").arg(name, names.join(u' ')));
}

// Without --mode the swap mode is Main/Sub1. A given value must parse as an integer from 0 to 2
// and is cast straight to HeadingSwap::Mode, so "--mode 1" gives Mode(1), the Sub1/Sub2 pair,
// while "x" or "3" throws.
HeadingSwap::Mode ModeOf(const CommandContext &context)
{
    if (!context.IsSet(ModeOption))
        return HeadingSwap::Mode::MainSub1;
    bool number = false;
    const int mode = context.Value(ModeOption).toInt(&number);
    if (!number || mode < 0 || mode > 2)
        throw CliError(
            QStringLiteral("--mode: give 0 (Main, Sub1), 1 (Sub1, Sub2) or 2 (Sub2, Sub3)"));
    return HeadingSwap::Mode(mode);
}

// Record numbers joined by commas without spaces, for example ids 4, 9 and 12 give "4,9,12"; an
// empty list gives an empty string.
QString Numbers(const std::vector<RecordId> &ids)
{
    QStringList numbers;
    numbers.reserve(qsizetype(ids.size()));
    for (const RecordId id : ids)
        numbers.append(id.ToString());
    return numbers.join(u',');
}

} // namespace

// Positional 0 is the index file and positional 1 the command name; Edit reads them in that order.
QList<CliCommand> EditCommands::Commands()
{
    return {
        CliCommand { QStringLiteral("edit"),
            { QStringLiteral("FILE.tvx"), QStringLiteral("COMMAND") },
            { QCommandLineOption(RecordsOption, QString(), QStringLiteral("LIST")),
                QCommandLineOption(ModeOption, QString(), QStringLiteral("0|1|2")),
                QCommandLineOption(FieldName, QString(), QStringLiteral("F")),
                QCommandLineOption(WithOption, QString(), QStringLiteral("TEXT")),
                QCommandLineOption(PagesOption, QString(), QStringLiteral("P")) },
            QStringLiteral("--records LIST [--mode 0|1|2] [--field sub1|sub2|sub3] [--with TEXT] "
                           "[--pages \"3,5,7\"]"),
            QStringLiteral("run a record editing command (duplicate, duplicate-swap, "
                           "duplicate-swap-combine, swap, combine, promote, demote, shift-left, "
                           "shift-right, shift-left-to-main, mark, unmark, delete, undelete, "
                           "paste-pages) on the records of LIST (1,4-9,12), as one undo step; "
                           "duplicate-entry, duplicate-heading, duplicate-main-heading, "
                           "convert-xref and propagate (the heading at --field becomes --with "
                           "in every record under it) take one record and work on the sorted "
                           "index around it"),
            &EditCommands::Edit },
    };
}

void EditCommands::Edit(CommandContext &context)
{
    // Every option is read before the index is opened, so a mistyped one changes nothing.
    const NamedKind &named = KindNamed(context.Positional(1));
    RecordEditCommand::Request request;
    request.kind = named.kind;
    // The mode is read for every kind, so a bad --mode fails even for a kind that never swaps.
    request.mode = ModeOf(context);
    if (named.takesField) {
        if (!context.IsSet(FieldName))
            throw CliError(QStringLiteral("%1: give the field with --field").arg(named.name));
        // "page" is accepted so that the command says why it cannot take it.
        request.field = FieldOption::Parse(context, FieldName);
        // Kinds that work on the current record only accept a heading field, so the page field is
        // turned away here, after FieldOption has accepted it.
        if (named.onCurrent && request.field == RecordEditCommand::PageField)
            throw CliError(QStringLiteral("--%1: give main, sub1, sub2 or sub3").arg(FieldName));
    }
    if (context.IsSet(WithOption))
        request.with = context.Value(WithOption);
    // Propagate has nothing to write without a new heading, so a missing --with stops it before
    // the index is opened.
    if (named.kind == Kind::PropagateHeading && !request.with)
        throw CliError(QStringLiteral("propagate: give the new heading with --with"));
    if (named.kind == Kind::PastePages) {
        request.pages = context.Value(PagesOption);
        // An empty --pages value fails here, since paste-pages has nothing to paste.
        if (request.pages.isEmpty())
            throw CliError(QStringLiteral("paste-pages: give the pages with --pages"));
    }
    if (!context.IsSet(RecordsOption))
        throw CliError(QStringLiteral("--records: give record numbers such as 1,4-9,12"));

    // The record numbers can only be resolved once the index is open, because they are checked
    // against the session's records.
    context.OpenIndex(context.Positional(0));
    IndexSession &session = context.Session();
    request.records
        = RecordListOption::Parse(RecordsOption, context.Value(RecordsOption), session.Records());
    if (named.onCurrent) {
        // A range that names more than one record, such as "4-5", fails here.
        if (request.records.size() != 1)
            throw CliError(QStringLiteral("%1: give one record with --records").arg(named.name));
        // The records of an entry or a heading are found as neighbours, so in sorted order.
        session.ViewIndex().SetSortMode(IndexData::Sorted);
        session.ViewIndex().OpenDynaset(IndexData::View);
    }
    // The notices are collected rather than shown so that Report can turn them into the failure
    // text.
    CollectingInteraction notices(context.Ui());
    const RecordBatch::Result result = RecordEditCommand(session, notices).Run(request);
    // The verb comes from the kind, so the printed line names the menu action, not the
    // command-line name.
    Report(context, named.name, RecordEditCommand::Verb(named.kind), result, notices);
}

void EditCommands::Report(CommandContext &context, const QString &name, const QString &verb,
    const RecordBatch::Result &result, const CollectingInteraction &notices)
{
    // A failed edit throws: the collected notices joined by spaces, or "NAME: nothing was changed"
    // when the edit gave none.
    if (!result.done) {
        throw CliError(notices.Notices().isEmpty()
                ? QStringLiteral("%1: nothing was changed").arg(name)
                : notices.Notices().join(u' '));
    }
    // When the edit added records, the new ids are reported; otherwise the changed ones. For
    // example, duplicating records 3 and 5 reports two added ids rather than 3 and 5.
    const std::vector<RecordId> &shown
        = result.added.empty() ? result.changes.records : result.added;
    // EditStep::Counted puts the verb and the count together; then ": added" or ": changed" and
    // the numbers follow, ending with a newline.
    context.Out() << EditStep::Counted(verb, qint64(shown.size()))
                  << (result.added.empty() ? QStringLiteral(": changed ")
                                           : QStringLiteral(": added "))
                  << Numbers(shown) << u'\n';
}

} // namespace tav
