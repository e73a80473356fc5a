/*
 * Runs the add and records commands. Add reads the four heading texts and the locator from --main
 * to --page and refuses a tab in any heading. It then adds one record inside an undo step named
 * "Add record" and prints that record's number. Records opens the view in the order that --view
 * names and writes it through RecordTable, adding the key and flag columns only when they are
 * asked for.
 */
#include "cli/RecordCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "cli/RecordTable.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"

#include <QTextStream>

namespace tav {

namespace {

const QString ViewOption = QStringLiteral("view");
const QString KeysOption = QStringLiteral("keys");
const QString FlagsOption = QStringLiteral("flags");

// Only the first four texts are headings; the fifth is the locator, which the tab check skips.
constexpr int HeadingLevels = 4;

// The heading levels and the locator, in the order of their options and of the table.
const QStringList &TextOptions()
{
    // Positions 0 to 3 are the headings and position 4 is the locator; Add passes them to AddEntry
    // in this order.
    static const QStringList names = { QStringLiteral("main"), QStringLiteral("sub1"),
        QStringLiteral("sub2"), QStringLiteral("sub3"), QStringLiteral("page") };
    return names;
}

// Makes one value option per text, each shown with the value name T.
QList<QCommandLineOption> AddOptions()
{
    QList<QCommandLineOption> options;
    for (const QString &name : TextOptions())
        options.append(QCommandLineOption(name, QString(), QStringLiteral("T")));
    return options;
}

} // namespace

QList<CliCommand> RecordCommands::Commands()
{
    return {
        CliCommand { QStringLiteral("add"), { QStringLiteral("FILE.tvx") }, AddOptions(),
            QStringLiteral("[--main T] [--sub1 T] [--sub2 T] [--sub3 T] [--page T]"),
            QStringLiteral("add one record and print its record number"), &RecordCommands::Add },
        CliCommand { QStringLiteral("records"), { QStringLiteral("FILE.tvx") },
            { QCommandLineOption(ViewOption, QString(), QStringLiteral("V")),
                QCommandLineOption(KeysOption), QCommandLineOption(FlagsOption) },
            QStringLiteral("[--view entered|sorted|page] [--keys] [--flags]"),
            QStringLiteral("list the records in a view, tab-separated, with a header line"),
            &RecordCommands::Records },
    };
}

void RecordCommands::Add(CommandContext &context)
{
    QStringList texts;
    for (const QString &name : TextOptions())
        texts.append(context.Value(name));
    // The levels are stored joined by tabs, so a tab inside a heading would silently move
    // the rest of its text to the next level.
    for (int level = 0; level < HeadingLevels; ++level) {
        if (texts[level].contains(u'\t'))
            throw CliError(
                QStringLiteral("--%1: a heading cannot hold a tab").arg(TextOptions()[level]));
    }
    const QString path = context.Positional(0);
    IndexData &index = context.OpenIndex(path);
    // The step is opened before AddEntry and committed only when AddEntry succeeds; a failure
    // throws before Commit.
    EditStep step(*index.DatabaseObject(), context.Ui(), QStringLiteral("Add record"));
    int status = 0;
    if (!index.AddEntry(texts[0], texts[1], texts[2], texts[3], texts[4], status))
        throw CliError(
            QStringLiteral("%1: the record could not be added - Code: %2").arg(path).arg(status));
    step.Commit();
    // After AddEntry, the cursor's current record number is printed as the new record's number.
    context.Out() << index.Record() << u'\n';
}

void RecordCommands::Records(CommandContext &context)
{
    // An unknown view name is rejected before the index is opened.
    const int sortMode = CommandContext::SortModeOf(context.Value(ViewOption));
    const RecordTable::Columns columns { context.IsSet(KeysOption), context.IsSet(FlagsOption) };
    IndexData &index = context.OpenIndex(context.Positional(0));
    // The sort mode is set before the dynaset is opened, so the records come in the requested
    // order.
    index.SetSortMode(sortMode);
    index.OpenDynaset(IndexData::View);

    RecordTable::Write(index, context.Out(), columns);
}

} // namespace tav
