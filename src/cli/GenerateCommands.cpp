/*
 * Opens the index, picks the output path from -o or from the index path and style, runs
 * IndexGeneration in file mode through IndexFileGenerator, saves the index configuration and
 * prints the path written. A failed generation becomes a one-line CliError built from the
 * generator's status.
 */
#include "cli/GenerateCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "generation/IndexConfiguration.h"
#include "generation/IndexFileGenerator.h"
#include "generation/IndexGeneration.h"
#include "storage/Configuration.h"
#include "storage/IndexData.h"

#include <QTextStream>

namespace tav {

namespace {

// The short name; Commands also gives it the long name "output".
const QString OutputOption = QStringLiteral("o");

} // namespace

QList<CliCommand> GenerateCommands::Commands()
{
    return {
        CliCommand { QStringLiteral("generate"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption(
                { OutputOption, QStringLiteral("output") }, QString(), QStringLiteral("OUT")) },
            QStringLiteral("[-o OUT]"),
            QStringLiteral("write the finished index in the style's output format (default: "
                           "beside the index, with the style's file extension) and print its "
                           "path"),
            &GenerateCommands::Generate },
    };
}

void GenerateCommands::Generate(CommandContext &context)
{
    const QString indexPath = context.Positional(0);
    IndexData &index = context.OpenIndex(indexPath);
    IndexStyle &style = context.Style();
    // Without -o the file goes beside the index, with the extension of the style's output format.
    const QString path = context.IsSet(OutputOption)
        ? context.Value(OutputOption)
        : IndexFileGenerator::DefaultOutputPath(indexPath, style);
    IndexGeneration generator(style, context.SortingRules(), context.Ui());
    // The generator is set up for file output before IndexFileGenerator::Generate runs with it.
    generator.SetUp(IndexGeneration::OpMode::File);
    // simplified() collapses the failure message's line breaks and runs of spaces, so the error
    // prints as one line.
    if (!IndexFileGenerator::Generate(generator, index, style, path))
        throw CliError(
            IndexFileGenerator::FailureMessage(generator.Status(), generator.StatusText())
                .simplified());
    // The index keeps the news that its generated file is up to date.
    IndexConfiguration(context.Session().ConfigurationStore()).Save(index.DatabaseObject(), style);
    // The path is printed only after the configuration has been saved, so a printed path means
    // both steps succeeded.
    context.Out() << path << u'\n';
}

} // namespace tav
