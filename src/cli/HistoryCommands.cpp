/*
 * Runs the undo, redo and history commands on an index file. Undo and Redo both go through Walk,
 * which reruns one UndoCommand in a single direction and prints one line for each step it
 * completes. The command's notices are collected instead of being shown, so they can become the
 * error text when a step is refused. History reads the UndoHistory directly and drops it first if
 * it is damaged. It then prints one tab-separated row per step, marking each step undone, current
 * or done.
 */
#include "cli/HistoryCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CollectingInteraction.h"
#include "cli/CommandContext.h"
#include "commands/history/UndoCommand.h"
#include "storage/HistoryNotices.h"
#include "storage/IndexData.h"
#include "storage/UndoHistory.h"

#include <QTextStream>

namespace tav {

namespace {

// The option name that undo and redo share; Commands registers it with the value name N.
const QString StepsOption = QStringLiteral("steps");

// Gives the number of steps that --steps asks for, or 1 when the option is absent. Text that is
// not a number, or a number below 1 such as "0" or "-2", throws; "--steps 3" gives 3.
int StepCount(const CommandContext &context)
{
    if (!context.IsSet(StepsOption))
        return 1;
    bool number = false;
    const int steps = context.Value(StepsOption).toInt(&number);
    if (!number || steps < 1)
        throw CliError(QStringLiteral("--steps: give a whole number of 1 or more"));
    return steps;
}

// Walks the history one step at a time, printing each step as it is done; fails with the
// reason when not even one step could be done or a step had to be refused.
void Walk(CommandContext &context, UndoCommand::Direction direction)
{
    // The option is checked before the index is opened, so a bad --steps fails without touching
    // the file.
    const int steps = StepCount(context);
    IndexData &index = context.OpenIndex(context.Positional(0));
    // Notices from the undo machinery are gathered here and not shown at once, so they can later
    // be joined into the CliError message.
    CollectingInteraction notices(context.Ui());
    UndoCommand command(*index.DatabaseObject(), context.SortingRules(), notices);
    for (int done = 0; done < steps; ++done) {
        // The caption is read before Run moves the history's position, so it names the step that
        // is about to be done.
        const QString caption = command.Caption(direction);
        const UndoCommand::Result result = command.Run(direction);
        // When no step was done, there are two cases. With --steps 5 and only 2 undoable steps,
        // the third pass stops with NothingToDo after 2 lines have been printed, and Walk returns
        // quietly. A refusal, or finding nothing to do on the very first pass, throws with the
        // collected notices joined by spaces.
        if (result.stepsDone == 0) {
            if (done > 0 && result.stopped == UndoHistory::Status::NothingToDo)
                return;
            throw CliError(notices.Notices().join(u' '));
        }
        // Each line is the step's caption, a tab, then the number of records that the step
        // changed.
        context.Out() << caption << u'\t' << result.changes.records.size() << u'\n';
    }
}

} // namespace

QList<CliCommand> HistoryCommands::Commands()
{
    const QList<QCommandLineOption> stepsOption
        = { QCommandLineOption(StepsOption, QString(), QStringLiteral("N")) };
    return {
        CliCommand { QStringLiteral("undo"), { QStringLiteral("FILE.tvx") }, stepsOption,
            QStringLiteral("[--steps N]"),
            QStringLiteral("undo the last N steps of the undo history (1 when not given)"),
            &HistoryCommands::Undo },
        CliCommand { QStringLiteral("redo"), { QStringLiteral("FILE.tvx") }, stepsOption,
            QStringLiteral("[--steps N]"), QStringLiteral("redo the next N undone steps"),
            &HistoryCommands::Redo },
        CliCommand { QStringLiteral("history"), { QStringLiteral("FILE.tvx") }, {}, QString(),
            QStringLiteral("list the undo history: step, time, description, records, state"),
            &HistoryCommands::History },
    };
}

void HistoryCommands::Undo(CommandContext &context)
{
    Walk(context, UndoCommand::Direction::Undo);
}

void HistoryCommands::Redo(CommandContext &context)
{
    Walk(context, UndoCommand::Direction::Redo);
}

void HistoryCommands::History(CommandContext &context)
{
    // The index is opened only to reach its database object; the history is read straight from it.
    IndexData &index = context.OpenIndex(context.Positional(0));
    UndoHistory history(*index.DatabaseObject());
    // A damaged history is dropped, and the user is told, before the steps are read, so the
    // listing reflects the history after the drop.
    if (history.DropIfDamaged())
        HistoryNotices::Damaged(context.Ui());
    const QList<UndoStep> steps = history.Steps();
    // The step that an undo would take next; its number marks the one row shown as "current".
    const std::optional<UndoStep> current = history.NextUndo();
    context.Out() << "Step\tTime\tDescription\tRecords\tState\n";
    for (const UndoStep &step : steps) {
        // An undone step is always "undone". Otherwise only the step whose number matches NextUndo
        // is "current", and every other step is "done".
        const QString state = step.undone               ? QStringLiteral("undone")
            : current && current->number == step.number ? QStringLiteral("current")
                                                        : QStringLiteral("done");
        context.Out() << step.number << u'\t' << step.time.toString(Qt::ISODate) << u'\t'
                      << step.description << u'\t' << step.records << u'\t' << state << u'\n';
    }
}

} // namespace tav
