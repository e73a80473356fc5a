/*
 * Runs the file-level maintenance commands: backup, restore, merge, compact, repair, snapshot,
 * revert, save as, rename and delete. Each handler builds a CliShell over the context and passes
 * the result of each file operation to shell.Require. Merge and Revert wrap their change in an
 * EditStep, which is committed only after Require returns, so the change becomes a single undo
 * step. On success, each handler prints a one-line summary, several of them with the record count
 * of the session's view.
 */
#include "cli/MaintenanceCommands.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CliShell.h"
#include "cli/CommandContext.h"
#include "shell/BackupRestore.h"
#include "shell/IndexCompaction.h"
#include "shell/IndexDeleteRename.h"
#include "shell/IndexFileSet.h"
#include "shell/IndexMerge.h"
#include "shell/Snapshots.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"

#include <QFileInfo>
#include <QTextStream>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// The option name for saveas; its value picks which records are kept.
const QString GroupedOption = u"grouped"_s;

// The name shown for the index positional in each command's usage.
QString Index()
{
    return u"FILE.tvx"_s;
}

// Puts the arguments in CliCommand's member order; options and synopsis default to empty for the
// commands that take no options.
CliCommand Command(const QString &name, const QStringList &positionals, const QString &summary,
    void (*run)(CommandContext &), const QList<QCommandLineOption> &options = {},
    const QString &synopsis = QString())
{
    return CliCommand { name, positionals, options, synopsis, summary, run };
}

// Counts the records in the session's current view, which is the figure the summaries print.
int RecordCount(IndexSession &session)
{
    return session.ViewIndex().RecordCount();
}

// Sets the view's filter to the records --grouped names.
void FilterView(IndexData &view, const QString &which)
{
    // "marked" and "unmarked" filter on the marked flag, and "deleted" and "undeleted" filter on
    // the deleted flag. For example, "unmarked" sets the marked filter to MustNotMatch. Any other
    // word throws and names saveas.
    if (which == u"marked"_s || which == u"unmarked"_s)
        view.SetFilterMarked(which == u"marked"_s ? IndexData::MustMatch : IndexData::MustNotMatch);
    else if (which == u"deleted"_s || which == u"undeleted"_s)
        view.SetFilterDeleted(
            which == u"deleted"_s ? IndexData::MustMatch : IndexData::MustNotMatch);
    else
        throw CliError(u"saveas: --grouped takes marked, unmarked, deleted or undeleted, not '"_s
            + which + u"'"_s);
    // The view is reopened after the filter is set, so the cursor holds only the grouped records.
    view.OpenDynaset(IndexData::View);
}

} // namespace

QList<CliCommand> MaintenanceCommands::Commands()
{
    return {
        Command(u"backup"_s, { Index(), u"DEST.tvx"_s },
            u"copies an index to a backup file (an existing one is replaced only with --yes)"_s,
            &MaintenanceCommands::Backup),
        Command(u"restore"_s, { u"SOURCE.tvx"_s, u"DEST.tvx"_s },
            u"copies a backup to an index file (an existing one is replaced only with --yes)"_s,
            &MaintenanceCommands::Restore),
        Command(u"merge"_s, { Index(), u"OTHER.tvx"_s },
            u"adds every record of OTHER.tvx to the index, which it only reads"_s,
            &MaintenanceCommands::Merge),
        Command(u"compact"_s, { Index() }, u"rewrites an index without its unused space"_s,
            &MaintenanceCommands::Compact),
        Command(u"repair"_s, { Index() },
            u"rebuilds an index from every record that can still be read"_s,
            &MaintenanceCommands::Repair),
        Command(u"snapshot"_s, { Index() },
            u"writes every record to the snapshot file beside the index (.snp)"_s,
            &MaintenanceCommands::Snapshot),
        Command(u"revert"_s, { Index() },
            u"replaces every record with those of the snapshot (needs --yes)"_s,
            &MaintenanceCommands::Revert),
        Command(u"saveas"_s, { Index(), u"NEW.tvx"_s },
            u"saves the index under a new name; with --grouped only those records, renumbered"_s,
            &MaintenanceCommands::SaveAs,
            { QCommandLineOption(GroupedOption, QString(), u"WHICH"_s) },
            u"[--grouped marked|unmarked|deleted|undeleted]"_s),
        Command(u"rename"_s, { Index(), u"NEW.tvx"_s },
            u"renames an index with its lock, TXT and RTF files"_s, &MaintenanceCommands::Rename),
        Command(u"delete"_s, { Index() },
            u"deletes an index and every file beside it of the same name (needs --yes)"_s,
            &MaintenanceCommands::Delete),
    };
}

void MaintenanceCommands::Backup(CommandContext &context)
{
    CliShell shell(context);
    shell.Require(
        BackupRestore(shell.Files()).Backup(context.Positional(0), context.Positional(1)));
    context.Out() << "backed up " << context.Positional(0) << " to " << context.Positional(1)
                  << '\n';
}

void MaintenanceCommands::Restore(CommandContext &context)
{
    CliShell shell(context);
    shell.Require(
        BackupRestore(shell.Files()).Restore(context.Positional(0), context.Positional(1)));
    // The count is read from the session after Restore has run, so it describes the restored file.
    context.Out() << "restored " << context.Positional(0) << " to " << context.Positional(1) << " ("
                  << RecordCount(shell.Session()) << " records)\n";
}

void MaintenanceCommands::Merge(CommandContext &context)
{
    CliShell shell(context);
    shell.Open(context.Positional(0));
    // The count is taken before the merge so the summary can print the difference; 120 records
    // before and 150 after prints "merged 30".
    const int before = RecordCount(shell.Session());
    // The step is opened before the merge and sized by the UndoSteps setting. If Require throws,
    // Commit is never reached.
    EditStep step(*shell.Session().ViewIndex().DatabaseObject(), context.Ui(), QString(),
        shell.Session().Settings().UndoSteps);
    step.DescribeByCount(QStringLiteral("Merge"));
    shell.Require(IndexMerge(shell.Files()).Merge(context.Positional(1)));
    step.Commit();
    context.Out() << "merged " << RecordCount(shell.Session()) - before << " records from "
                  << context.Positional(1) << '\n';
}

void MaintenanceCommands::Compact(CommandContext &context)
{
    CliShell shell(context);
    shell.Open(context.Positional(0));
    shell.Require(IndexCompaction(shell.Files()).Compact());
    context.Out() << "compacted " << context.Positional(0) << '\n';
}

void MaintenanceCommands::Repair(CommandContext &context)
{
    CliShell shell(context);
    shell.Require(IndexCompaction(shell.Files()).Repair(context.Positional(0)));
    // The messages name what could not be read; the summary says whether anything was lost.
    const bool lost = shell.Messages().size() > 1;
    context.Out() << "repaired " << context.Positional(0)
                  << (lost ? u" with unreadable parts left out: "_s + shell.Messages().first()
                           : QString())
                  << '\n';
}

void MaintenanceCommands::Snapshot(CommandContext &context)
{
    CliShell shell(context);
    shell.Open(context.Positional(0));
    shell.Require(Snapshots(shell.Files()).Snapshot());
    context.Out() << "snapshot of " << RecordCount(shell.Session()) << " records written to "
                  << shell.Session().ViewIndex().SnapshotPath() << '\n';
}

void MaintenanceCommands::Revert(CommandContext &context)
{
    CliShell shell(context);
    shell.Open(context.Positional(0));
    const QString snapshot = shell.Session().ViewIndex().SnapshotPath();
    // Checked before the EditStep is opened, so a missing snapshot fails without starting an undo
    // step.
    if (!QFileInfo::exists(snapshot))
        throw CliError(snapshot + u": there is no snapshot to revert to"_s);
    EditStep step(*shell.Session().ViewIndex().DatabaseObject(), context.Ui(), QString(),
        shell.Session().Settings().UndoSteps);
    step.DescribeByCount(QStringLiteral("Revert"));
    shell.Require(Snapshots(shell.Files()).Revert());
    step.Commit();
    context.Out() << RecordCount(shell.Session()) << " records restored from " << snapshot << '\n';
}

void MaintenanceCommands::SaveAs(CommandContext &context)
{
    CliShell shell(context);
    shell.Open(context.Positional(0));
    if (context.IsSet(GroupedOption)) {
        // The filter is applied and the save question is answered Yes in advance, so SaveAs writes
        // only the grouped records without prompting.
        FilterView(shell.Session().ViewIndex(), context.Value(GroupedOption));
        context.Ui().AnswerYesTo(u"Do you wish to save only the grouped records?"_s);
    }
    shell.Require(shell.Files().SaveAs(context.Positional(1)));
    // With --grouped, the count is that of the filtered view.
    context.Out() << "saved " << context.Positional(0) << " as " << context.Positional(1) << " ("
                  << RecordCount(shell.Session()) << " records)\n";
}

void MaintenanceCommands::Rename(CommandContext &context)
{
    CliShell shell(context);
    shell.Require(
        IndexDeleteRename(shell.Files()).Rename(context.Positional(0), context.Positional(1)));
    context.Out() << "renamed " << context.Positional(0) << " to " << context.Positional(1) << '\n';
}

void MaintenanceCommands::Delete(CommandContext &context)
{
    CliShell shell(context);
    // The files are counted before they are deleted. The count includes the index itself, so 3
    // existing files print "and 2 file(s) beside it".
    const qsizetype count = IndexFileSet::ExistingFiles(context.Positional(0)).size();
    shell.Require(IndexDeleteRename(shell.Files()).Delete(context.Positional(0)));
    context.Out() << "deleted " << context.Positional(0) << " and " << count - 1
                  << " file(s) beside it\n";
}

} // namespace tav
