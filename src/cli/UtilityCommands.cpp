/*
 * Runs one record utility each time the utility command is called. RunnerFor reads and checks the
 * options the named utility needs and returns a Runner. Only then is the index opened and the
 * runner called with the session, an interaction that collects notices, and a headless view
 * window. An outcome other than Done becomes a CliError built from the unanswered question, a
 * cancellation, or the collected notices. On Done the notices are passed on and a line counting
 * the changed records is printed.
 */
#include "cli/UtilityCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CollectingInteraction.h"
#include "cli/CommandContext.h"
#include "cli/RecordListOption.h"
#include "commands/utilities/AffixCommand.h"
#include "commands/utilities/DeletedRecordRemoval.h"
#include "commands/utilities/DuplicateRemoval.h"
#include "commands/utilities/LocatorLabels.h"
#include "commands/utilities/MaidenNameEntries.h"
#include "commands/utilities/PageNumberChange.h"
#include "commands/utilities/PageRenumbering.h"
#include "commands/utilities/Repagination.h"
#include "shell/HeadlessViewWindow.h"
#include "storage/EditStep.h"

#include <QStringList>
#include <QTextStream>

#include <functional>

namespace tav {

namespace {

const QString RecordsOption = QStringLiteral("records");
const QString FieldOption = QStringLiteral("field");
const QString TextOption = QStringLiteral("text");
const QString PageOption = QStringLiteral("page");
const QString FromOption = QStringLiteral("from");
const QString ToOption = QStringLiteral("to");
const QString ByOption = QStringLiteral("by");
const QString ActUponOption = QStringLiteral("act-upon");
const QString DecrementOption = QStringLiteral("decrement");
const QString StartingPageOption = QStringLiteral("starting-page");
const QString WholeIndexOption = QStringLiteral("whole-index");
const QString SectionOption = QStringLiteral("section");
const QString OneSidedOption = QStringLiteral("one-sided");
const QString ActionOption = QStringLiteral("action");
const QString LabelOption = QStringLiteral("label");

// What one utility needs from the command line, read before the index is opened so that a
// mistyped option changes nothing.
using Runner = std::function<UtilityResult(IndexSession &, Interaction &, ViewWindow &)>;

// A missing option names the utility in the error, for example "prefix: give --text".
QString Required(const CommandContext &context, const QString &option, const QString &utility)
{
    if (!context.IsSet(option))
        throw CliError(QStringLiteral("%1: give --%2").arg(utility, option));
    return context.Value(option);
}

// The value of option among choices (lower-case), its position; the default when not set.
int ChoiceOf(
    const CommandContext &context, const QString &option, const QStringList &choices, int byDefault)
{
    if (!context.IsSet(option))
        return byDefault;
    // Only the typed value is lowered, so the choices must be given in lower case. --field SUB2
    // matches "sub2" and returns 2, which callers cast to their own enums.
    const qsizetype at = choices.indexOf(context.Value(option).toLower());
    if (at < 0)
        throw CliError(QStringLiteral("--%1: give %2").arg(option, choices.join(u'|')));
    return int(at);
}

// A number option as the dialogs take it: whole, and 0 or more.
QString NumberOf(const CommandContext &context, const QString &option, const QString &byDefault)
{
    if (!context.IsSet(option))
        return byDefault;
    const QString text = context.Value(option).trimmed();
    bool number = false;
    // Any value toInt cannot read, such as "" or "x", is refused, and so is a negative one such as
    // "-3". The trimmed text is returned, not the number, since the settings hold text.
    if (text.toInt(&number) < 0 || !number)
        throw CliError(QStringLiteral("--%1: give a whole number").arg(option));
    return text;
}

// Parsing uses the session's records, so the runners call this only when run, after the index is
// open. Unlike the other options, a bad --records is therefore found only after opening.
std::vector<RecordId> RecordsOf(CommandContext &context, const QString &utility)
{
    return RecordListOption::Parse(
        RecordsOption, Required(context, RecordsOption, utility), context.Session().Records());
}

Runner AffixRunner(CommandContext &context, AffixCommand::Kind kind, const QString &utility)
{
    // The chosen position, with main (0) as the default, is used when run as an index into
    // AffixCommand::FieldNames().
    const int field = ChoiceOf(context, FieldOption,
        { QStringLiteral("main"), QStringLiteral("sub1"), QStringLiteral("sub2"),
            QStringLiteral("sub3"), QStringLiteral("page") },
        0);
    const QString text = Required(context, TextOption, utility);
    // The context is captured by reference for RecordsOf, so the runner must not outlive it;
    // Utility calls the runner within the same call.
    return [&context, kind, field, text, utility](
               IndexSession &session, Interaction &ui, ViewWindow &) {
        return AffixCommand(session, ui)
            .Run(kind, RecordsOf(context, utility), AffixCommand::FieldNames()[field], text);
    };
}

Runner RunnerFor(CommandContext &context, const QString &utility)
{
    if (utility == QStringLiteral("prefix"))
        return AffixRunner(context, AffixCommand::Kind::Prefix, utility);
    if (utility == QStringLiteral("suffix"))
        return AffixRunner(context, AffixCommand::Kind::Suffix, utility);
    if (utility == QStringLiteral("change-page")) {
        const QString page = Required(context, PageOption, utility);
        return [&context, page, utility](IndexSession &session, Interaction &ui, ViewWindow &) {
            return PageNumberChange(session, ui).Run(RecordsOf(context, utility), page);
        };
    }
    if (utility == QStringLiteral("renumber")) {
        // Each option that is not set keeps the default already held in the settings.
        PageRenumbering::Settings settings;
        settings.from = NumberOf(context, FromOption, settings.from);
        settings.to = NumberOf(context, ToOption, settings.to);
        settings.by = NumberOf(context, ByOption, settings.by);
        // The position becomes the Part: page 0, chapter 1, volume 2.
        settings.actUpon = PageRenumbering::Part(ChoiceOf(context, ActUponOption,
            { QStringLiteral("page"), QStringLiteral("chapter"), QStringLiteral("volume") }, 0));
        settings.decrement = context.IsSet(DecrementOption);
        return [settings](IndexSession &session, Interaction &ui, ViewWindow &) {
            return PageRenumbering(session, ui).Run(settings);
        };
    }
    if (utility == QStringLiteral("repaginate")) {
        Repagination::Settings settings;
        settings.startingPage = NumberOf(context, StartingPageOption, settings.startingPage);
        settings.wholeIndex = context.IsSet(WholeIndexOption);
        // The two are refused together before --section is read, so giving both never reaches the
        // utility.
        if (settings.wholeIndex && context.IsSet(SectionOption))
            throw CliError(QStringLiteral("repaginate: give --whole-index or --section, not both"));
        settings.section = NumberOf(context, SectionOption, settings.section);
        settings.oneSided = context.IsSet(OneSidedOption);
        return [settings](IndexSession &session, Interaction &ui, ViewWindow &) {
            return Repagination(session, ui).Run(settings);
        };
    }
    if (utility == QStringLiteral("remove-duplicates")) {
        // Among these runners, only duplicate and deleted-record removal use the view window.
        return [](IndexSession &session, Interaction &ui, ViewWindow &view) {
            return DuplicateRemoval(session, ui, view).Run();
        };
    }
    if (utility == QStringLiteral("remove-deleted")) {
        return [](IndexSession &session, Interaction &ui, ViewWindow &view) {
            return DeletedRecordRemoval(session, ui, view).Run();
        };
    }
    if (utility == QStringLiteral("maiden-names")) {
        return [](IndexSession &session, Interaction &ui, ViewWindow &) {
            return MaidenNameEntries(session, ui).Run();
        };
    }
    if (utility == QStringLiteral("labels")) {
        const auto action = LocatorLabels::Action(ChoiceOf(
            context, ActionOption, { QStringLiteral("add"), QStringLiteral("remove") }, 0));
        const auto part = LocatorLabels::Part(ChoiceOf(
            context, ActUponOption, { QStringLiteral("volume"), QStringLiteral("chapter") }, 0));
        // A label is required only for add; remove runs with an empty label.
        const QString label = action == LocatorLabels::Action::Add
            ? Required(context, LabelOption, utility)
            : QString();
        return [action, part, label](IndexSession &session, Interaction &ui, ViewWindow &) {
            return LocatorLabels(session, ui).Run(action, part, label);
        };
    }
    // Reached when no name above matched; names are compared with case.
    throw CliError(QStringLiteral("unknown utility \"%1\"; one of prefix suffix change-page "
                                  "renumber repaginate remove-duplicates remove-deleted "
                                  "maiden-names labels")
                       .arg(utility));
}

// An option that takes a value, shown as valueName in the help; Flag below takes none.
QCommandLineOption Valued(const QString &name, const QString &valueName)
{
    return QCommandLineOption(name, QString(), valueName);
}

QCommandLineOption Flag(const QString &name)
{
    return QCommandLineOption(name);
}

} // namespace

QList<CliCommand> UtilityCommands::Commands()
{
    return {
        CliCommand { QStringLiteral("utility"),
            { QStringLiteral("FILE.tvx"), QStringLiteral("NAME") },
            { Valued(RecordsOption, QStringLiteral("LIST")),
                Valued(FieldOption, QStringLiteral("F")),
                Valued(TextOption, QStringLiteral("TEXT")), Valued(PageOption, QStringLiteral("N")),
                Valued(FromOption, QStringLiteral("N")), Valued(ToOption, QStringLiteral("N")),
                Valued(ByOption, QStringLiteral("N")),
                Valued(ActUponOption, QStringLiteral("PART")), Flag(DecrementOption),
                Valued(StartingPageOption, QStringLiteral("N")), Flag(WholeIndexOption),
                Valued(SectionOption, QStringLiteral("N")), Flag(OneSidedOption),
                Valued(ActionOption, QStringLiteral("add|remove")),
                Valued(LabelOption, QStringLiteral("TEXT")) },
            QStringLiteral(
                "[--records LIST] [--field main|sub1|sub2|sub3|page --text TEXT] [--page N] "
                "[--from N --to N --by N --act-upon page|chapter|volume --decrement] "
                "[--starting-page N --whole-index|--section N --one-sided] "
                "[--action add|remove --act-upon volume|chapter --label TEXT]"),
            QStringLiteral("run a record utility as one undo step: prefix, suffix, change-page "
                           "(on --records), renumber, repaginate, remove-duplicates, "
                           "remove-deleted, maiden-names, labels (on the whole index)"),
            &UtilityCommands::Utility },
    };
}

void UtilityCommands::Utility(CommandContext &context)
{
    const QString utility = context.Positional(1);
    // The runner is built before the index is opened, so a bad utility name or option fails
    // without opening the file.
    const Runner run = RunnerFor(context, utility);
    context.OpenIndex(context.Positional(0));
    // Messages from the utility are held here. They form the Refused error, or are passed on after
    // success.
    CollectingInteraction notices(context.Ui());
    HeadlessViewWindow view;
    const UtilityResult result = run(context.Session(), notices, view);
    switch (result.outcome) {
    case UtilityResult::Outcome::Done:
        break;
    case UtilityResult::Outcome::Declined:
        // The unanswered question from the context's interaction is repeated, with a hint that
        // --yes confirms it.
        throw CliError(
            context.Ui().UnansweredQuestion() + QStringLiteral(" Not done: confirm with --yes."));
    case UtilityResult::Outcome::Cancelled:
        throw CliError(QStringLiteral("%1: cancelled").arg(utility));
    case UtilityResult::Outcome::Refused:
        throw CliError(notices.Notices().isEmpty()
                ? QStringLiteral("%1: nothing to do with these options").arg(utility)
                : notices.Notices().join(u' '));
    }
    // Reached only on Done, since every other outcome throws above.
    notices.PassOn({});
    context.Out() << utility << u'\t'
                  << EditStep::Counted(
                         QStringLiteral("changed"), qint64(result.changes.records.size()))
                  << u'\n';
}

} // namespace tav
