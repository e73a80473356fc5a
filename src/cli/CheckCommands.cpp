/*
 * Registers the tool's check, stats, proof and merge-orphans commands and runs each on the index
 * named by the first positional argument. Check, stats and merge-orphans reopen the session's
 * sorted cursor first, because their routines read in sort order. Proof reads the view cursor that
 * OpenIndex returns. Every handler turns a stopped run or a bad option into a CliError and writes
 * its result to the context's output stream.
 */
#include "cli/CheckCommands.h"

#include "checks/ErrorScanMessages.h"
#include "checks/IndexErrorScan.h"
#include "checks/OrphanSubheadingMerge.h"
#include "checks/ProofingReport.h"
#include "checks/StatisticsReport.h"
#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"

#include <QTextStream>

#include <algorithm>

namespace tav {

namespace {

const QString ChecksOption = QStringLiteral("checks");
const QString FailOption = QStringLiteral("fail-on-problems");
const QString OutputOption = QStringLiteral("o");
const QString FromOption = QStringLiteral("from");
const QString ToOption = QStringLiteral("to");
const QString NumbersOption = QStringLiteral("record-numbers");
const QString LevelOption = QStringLiteral("level");

// The names --checks takes, each with the option it turns on.
const struct
{
    // name is the word --checks takes, and check points at the ErrorScanOptions member it turns
    // on.
    const char16_t *name;
    bool ErrorScanOptions::*check;
} CheckNames[] = {
    { u"format", &ErrorScanOptions::CheckXrefFormat },
    { u"existence", &ErrorScanOptions::CheckXrefExistence },
    { u"circular", &ErrorScanOptions::CheckForCircularXrefs },
    { u"form", &ErrorScanOptions::CheckForm },
    { u"orphans", &ErrorScanOptions::CheckForOrphans },
    { u"questionable", &ErrorScanOptions::CheckForQuestionable },
};

ErrorScanOptions ChosenChecks(const CommandContext &context)
{
    ErrorScanOptions options;
    // Without --checks, the options keep their defaults. With it, every listed check is switched
    // off first, so only the named ones run: "--checks form,orphans" leaves just CheckForm and
    // CheckForOrphans on.
    if (!context.IsSet(ChecksOption))
        return options;
    for (const auto &name : CheckNames)
        options.*name.check = false;
    // Empty items are skipped and each name is trimmed before lookup, so "form,,orphans" and
    // "form, orphans" both name two checks. An item of only spaces matches no name and is refused,
    // and naming a check twice just sets it again.
    const QStringList chosen = context.Value(ChecksOption).split(u',', Qt::SkipEmptyParts);
    for (const QString &one : chosen) {
        const auto known = std::find_if(std::begin(CheckNames), std::end(CheckNames),
            [&](const auto &name) { return one.trimmed() == QString::fromUtf16(name.name); });
        // The message quotes the item as given, untrimmed.
        if (known == std::end(CheckNames)) {
            throw CliError(QStringLiteral("--checks: unknown check '%1'; choose from "
                                          "format,existence,circular,form,orphans,questionable")
                               .arg(one));
        }
        options.*known->check = true;
    }
    return options;
}

} // namespace

QList<CliCommand> CheckCommands::Commands()
{
    // Each command gives its name, positional arguments, options, usage text, help text and
    // handler, in that order.
    return {
        CliCommand { QStringLiteral("check"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption(ChecksOption, QString(), QStringLiteral("LIST")),
                QCommandLineOption(FailOption) },
            QStringLiteral("[--checks format,existence,circular,form,orphans,questionable] "
                           "[--fail-on-problems]"),
            QStringLiteral("scan for errors: one line per problem (record, code, message, "
                           "entry); exits 1 on problems with --fail-on-problems"),
            &CheckCommands::Check },
        CliCommand { QStringLiteral("stats"), { QStringLiteral("FILE.tvx") }, {}, QString(),
            QStringLiteral("print the statistics of the index, one \"name<TAB>value\" line each"),
            &CheckCommands::Stats },
        CliCommand { QStringLiteral("proof"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption({ OutputOption, QStringLiteral("output") }, QString(),
                  QStringLiteral("REPORT.rtf")),
                QCommandLineOption(FromOption, QString(), QStringLiteral("PAGE")),
                QCommandLineOption(ToOption, QString(), QStringLiteral("PAGE")),
                QCommandLineOption(NumbersOption) },
            QStringLiteral("-o REPORT.rtf [--from PAGE --to PAGE] [--record-numbers]"),
            QStringLiteral("write the proofing report: every record of the view (or those whose "
                           "first page lies in the range), one paragraph each"),
            &CheckCommands::Proof },
        CliCommand { QStringLiteral("merge-orphans"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption(LevelOption, QString(), QStringLiteral("1|2|3")) },
            QStringLiteral("[--level 1|2|3]"),
            QStringLiteral("merge every orphaned subheading into its parent (level 1: Main <- "
                           "Sub1, the default; 2: Sub1 <- Sub2; 3: Sub2 <- Sub3), as one undo "
                           "step"),
            &CheckCommands::MergeOrphans },
    };
}

void CheckCommands::OpenSorted(CommandContext &context)
{
    context.OpenIndex(context.Positional(0));
    // The tool opens only the view's cursor; the checks read through the sorted one.
    context.Session().ReopenSorted();
}

void CheckCommands::Check(CommandContext &context)
{
    const ErrorScanOptions options = ChosenChecks(context);
    OpenSorted(context);
    // With SortByPage on, the command ends with the scan's own notice as its error.
    if (context.Style().SortByPage)
        throw CliError(IndexErrorScan::SortByPageNotice);
    // The tool is never cancelled, and the one refusal is ruled out above.
    const std::optional<ScanProblems> problems = IndexErrorScan::Run(context.Session(), options);
    if (!problems)
        throw CliError(QStringLiteral("the error scan was stopped"));
    // A header line, then one tab-separated row per problem, in the order the scan returned them.
    context.Out() << "Record\tProblem\tMessage\tEntry\n";
    for (const ErrorScanProblem &problem : *problems) {
        context.Out() << problem.record << u'\t' << ErrorScanMessages::Code(problem.messageNumber)
                      << u'\t' << ErrorScanMessages::Message(problem.messageNumber) << u'\t'
                      << problem.entry << u'\n';
    }
    // Flushed before the summary goes to the UI, so the table is written out first.
    context.Out().flush();
    const QString count = problems->empty()
        ? QStringLiteral("No errors found.")
        : QStringLiteral("%1 problem(s) found.").arg(problems->size());
    // With --fail-on-problems, a non-empty result becomes an error that carries the count, which
    // the help text ties to exit status 1. Otherwise the count is shown as a notice and the
    // command succeeds.
    if (!problems->empty() && context.IsSet(FailOption))
        throw CliError(count);
    context.Ui().Message(
        count, QStringLiteral("Notice"), Interaction::Icon::Information, Interaction::Buttons::Ok);
}

void CheckCommands::Stats(CommandContext &context)
{
    OpenSorted(context);
    const std::optional<IndexStatistics> statistics = StatisticsReport::Compute(context.Session());
    if (!statistics)
        throw CliError(QStringLiteral("the statistics were stopped"));
    for (const QString &line : StatisticsReport::NameValues(*statistics))
        context.Out() << line << u'\n';
}

void CheckCommands::Proof(CommandContext &context)
{
    // The report name is required and checked before the index is opened. --from and --to are
    // passed on unchecked, and Collect decides what an empty bound means.
    const QString output = context.Value(OutputOption);
    if (output.isEmpty())
        throw CliError(QStringLiteral("proof: name the report with -o REPORT.rtf"));
    ProofingReport::Options options;
    options.fromPage = context.Value(FromOption);
    options.toPage = context.Value(ToOption);
    options.recordNumbers = context.IsSet(NumbersOption);
    // Proof reads the view cursor returned here, not the sorted one.
    IndexData &view = context.OpenIndex(context.Positional(0));
    const std::optional<std::vector<ProofingReport::Item>> items = ProofingReport::Collect(
        view, context.SortingRules().EntryLocators(), options, context.Ui());
    if (!items)
        throw CliError(QStringLiteral("the proofing report was stopped"));
    // The report's fonts come from the index style, and its colours for ignored and hidden text
    // from the program settings.
    const ProofingReport::RtfLook look { context.Style().AltFont1, context.Style().AltFont2,
        context.Settings().IgnoredTextColor, context.Settings().HiddenTextColor };
    if (!ProofingReport::WriteRtf(*items, options, look, output)) {
        throw CliError(QStringLiteral("TAV Index could not create the Proofing Report. Please make "
                                      "sure that the file is not already open in your word "
                                      "processor."));
    }
    // On success, only the report's path is printed.
    context.Out() << output << u'\n';
}

void CheckCommands::MergeOrphans(CommandContext &context)
{
    // Without --level the level is 1, Main <- Sub1. "x" fails the number test and "4" fails the
    // range, so both are refused before the index is opened.
    int level = 1;
    if (context.IsSet(LevelOption)) {
        bool number = false;
        level = context.Value(LevelOption).toInt(&number);
        if (!number || level < 1 || level > 3)
            throw CliError(QStringLiteral("--level: give 1, 2 or 3"));
    }
    OpenSorted(context);
    const std::optional<OrphanSubheadingMerge::Result> result
        = OrphanSubheadingMerge::Run(context.Session(), level);
    if (!result)
        throw CliError(QStringLiteral("the merge was stopped"));
    // Only the modified value of the result is reported.
    context.Out() << OrphanSubheadingMerge::ResultText(result->modified) << u'\n';
}

} // namespace tav
