#include "cli/CheckCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "commands/ErrorScanMessages.h"
#include "commands/IndexErrorScan.h"
#include "commands/StatisticsReport.h"

#include <QTextStream>

#include <algorithm>

namespace tav {

namespace {

const QString ChecksOption = QStringLiteral("checks");
const QString FailOption = QStringLiteral("fail-on-problems");

// The names --checks takes, each with the option it turns on.
const struct
{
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
    if (!context.IsSet(ChecksOption))
        return options;
    for (const auto &name : CheckNames)
        options.*name.check = false;
    const QStringList chosen = context.Value(ChecksOption).split(u',', Qt::SkipEmptyParts);
    for (const QString &one : chosen) {
        const auto known = std::find_if(std::begin(CheckNames), std::end(CheckNames),
            [&](const auto &name) { return one.trimmed() == QString::fromUtf16(name.name); });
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
    if (context.Style().SortByPage)
        throw CliError(IndexErrorScan::SortByPageNotice);
    // The tool is never cancelled, and the one refusal is ruled out above.
    const std::optional<ScanProblems> problems = IndexErrorScan::Run(context.Session(), options);
    if (!problems)
        throw CliError(QStringLiteral("the error scan was stopped"));
    context.Out() << "Record\tProblem\tMessage\tEntry\n";
    for (const ErrorScanProblem &problem : *problems) {
        context.Out() << problem.record << u'\t' << ErrorScanMessages::Code(problem.messageNumber)
                      << u'\t' << ErrorScanMessages::Message(problem.messageNumber) << u'\t'
                      << problem.entry << u'\n';
    }
    context.Out().flush();
    const QString count = problems->empty()
        ? QStringLiteral("No errors found.")
        : QStringLiteral("%1 problem(s) found.").arg(problems->size());
    if (!problems->empty() && context.IsSet(FailOption))
        throw CliError(count);
    context.Ui().Message(
        count, QStringLiteral("Notice"), Interaction::Icon::Information, Interaction::Buttons::Ok);
}

} // namespace tav

namespace tav {

void CheckCommands::Stats(CommandContext &context)
{
    OpenSorted(context);
    const std::optional<IndexStatistics> statistics = StatisticsReport::Compute(context.Session());
    if (!statistics)
        throw CliError(QStringLiteral("the statistics were stopped"));
    for (const QString &line : StatisticsReport::NameValues(*statistics))
        context.Out() << line << u'\n';
}

} // namespace tav
