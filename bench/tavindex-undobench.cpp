// Figures for the undo history: Undo and Redo of a large import and of a large delete, a
// committed cell edit with its history step in a large index, and what the history holds on
// disk. Every run makes the same records (fixed seed) in a scratch folder that is removed
// afterwards.

#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "commands/history/UndoCommand.h"
#include "exchange/Exporter.h"
#include "exchange/Importer.h"
#include "generation/IndexStyle.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "storage/UndoHistory.h"
#include "text/Sorting.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

using tav::IndexData;
using tav::UndoCommand;
using tav::bench::BenchReport;
using tav::bench::Clock;

// Times the undo history of large indexes and reports what it holds on disk. ImportAndDelete
// exports a filled source index as text and imports it into an empty target inside one committed
// EditStep. It then undoes and redoes that step, deletes every record inside a second step, and
// undoes and redoes that one too. CellEdits times up to three hundred committed Main edits, each
// in its own step, and reports the median and the slowest. main runs the import and delete once
// per size, then the cell edits once at a million records.
QString Milliseconds(double seconds)
{
    // Two decimals in milliseconds, so 0.012345 seconds prints as "12.35 ms".
    return QStringLiteral("%1 ms").arg(seconds * 1000.0, 0, 'f', 2);
}

QString HistorySize(IndexData &index)
{
    // The history's stored bytes and the whole database file's size are both divided by 1024
    // before BenchReport::MiB, so the two figures sit side by side in the same unit.
    const qint64 bytes = tav::UndoHistory(*index.DatabaseObject()).StoredBytes();
    return QStringLiteral("%1 (file %2)")
        .arg(BenchReport::MiB(bytes / 1024),
            BenchReport::MiB(QFileInfo(index.DatabaseName()).size() / 1024));
}

// Times Undo and then Redo of the newest step.
void WalkBackAndForth(
    IndexData &index, tav::Sorting &sorting, tav::Interaction &quiet, const QString &what)
{
    // Undo runs before Redo, so Redo reapplies exactly what Undo took back, and the index ends as
    // it was before the walk; each direction builds a fresh UndoCommand.
    for (const auto direction : { UndoCommand::Direction::Undo, UndoCommand::Direction::Redo }) {
        const Clock::time_point start = Clock::now();
        const UndoCommand::Result result
            = UndoCommand(*index.DatabaseObject(), sorting, quiet).Run(direction);
        BenchReport::Figure(
            QStringLiteral("%1 of %2").arg(UndoCommand::ActionName(direction), what),
            QStringLiteral("%1 records in %2")
                .arg(result.changes.records.size())
                .arg(Milliseconds(BenchReport::SecondsSince(start))));
    }
}

void ImportAndDelete(int count, const QTemporaryDir &folder)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    const std::optional<QString> sourcePath = tav::bench::RecordFiller::NewFilledIndex(
        folder, QStringLiteral("source.tvx"), count, QStringLiteral("records made"));
    const std::optional<QString> targetPath
        = BenchReport::NewIndex(folder, QStringLiteral("target.tvx"));
    // Without a filled source or an empty target there is nothing to import, so this size gives no
    // figures.
    if (!sourcePath || !targetPath)
        return;
    tav::Sorting sorting;
    tav::bench::QuietInteraction quiet;
    const tav::IndexStyle style;
    const QString entries = folder.filePath(QStringLiteral("entries.txt"));
    {
        // The source lives only in this block, so it is released once the text file is written and
        // before the target is filled.
        IndexData source(sorting);
        source.SetDatabaseName(*sourcePath);
        source.OpenDynaset(IndexData::View);
        tav::Exporter(quiet).Run(source,
            tav::ExportOptions::ForFormat(tav::ExportOptions::Format::Text), style, {}, entries);
    }
    IndexData target(sorting);
    target.SetDatabaseName(*targetPath);
    tav::Database &db = *target.DatabaseObject();

    tav::ImportRequest request;
    request.path = entries;
    request.firstLineHasNames = true;
    Clock::time_point start = Clock::now();
    {
        // The step opens before the import and commits after it, so the whole import is one
        // history step for WalkBackAndForth, and its recording is part of the timed figure.
        tav::EditStep step(db, quiet, QStringLiteral("Import"));
        tav::Importer(quiet).Run(target, style, request);
        step.Commit();
    }
    BenchReport::Figure(QStringLiteral("import with its history step"),
        Milliseconds(BenchReport::SecondsSince(start)));
    BenchReport::Figure(QStringLiteral("history after the import"), HistorySize(target));
    WalkBackAndForth(target, sorting, quiet, QStringLiteral("the import"));

    // After the Redo the target is opened for viewing, so RecordCount counts the records the Redo
    // put back.
    target.OpenDynaset(IndexData::View);
    const int records = target.RecordCount();
    start = Clock::now();
    {
        // One step covers every delete in the loop, so a single Undo restores all the records.
        tav::EditStep step(db, quiet, tav::EditStep::Counted(QStringLiteral("Delete"), records));
        // From the end, where taking a record out of the cursor moves no others.
        while (target.RecordCount() > 0) {
            target.MoveLast();
            target.Delete();
        }
        step.Commit();
    }
    BenchReport::Figure(QStringLiteral("delete of %1 records with its history step").arg(records),
        Milliseconds(BenchReport::SecondsSince(start)));
    BenchReport::Figure(QStringLiteral("history after the delete"), HistorySize(target));
    WalkBackAndForth(target, sorting, quiet, QStringLiteral("the delete"));
}

void CellEdits(int count, const QTemporaryDir &folder)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    const std::optional<QString> path = tav::bench::RecordFiller::NewFilledIndex(
        folder, QStringLiteral("large.tvx"), count, QStringLiteral("records made"));
    if (!path)
        return;
    tav::Sorting sorting;
    tav::bench::QuietInteraction quiet;
    IndexData index(sorting);
    index.SetDatabaseName(*path);
    index.SetUserInitials(QStringLiteral("BEN"));
    constexpr int Edits = 300;
    std::vector<double> times;
    // The stride spreads the edits over the index: with count 1,000,000, edit 2 finds record 1 +
    // 15838 = 15839. A record that is not found is skipped, so times can hold fewer than Edits
    // entries.
    for (int edit = 0; edit < Edits; ++edit) {
        if (!index.FindRecord(1 + (edit * 7919) % count))
            continue;
        const Clock::time_point start = Clock::now();
        tav::EditStep step(*index.DatabaseObject(), quiet, QStringLiteral("Edit Main"));
        index.SetMain(QStringLiteral("edited heading %1").arg(edit));
        step.Commit();
        times.push_back(BenchReport::SecondsSince(start));
    }
    // After sorting, times[size / 2] is the median (the upper middle for an even count) and back()
    // is the slowest; the empty check guards both reads.
    std::sort(times.begin(), times.end());
    if (times.empty())
        return;
    BenchReport::Figure(QStringLiteral("cell edit with its history step, median"),
        Milliseconds(times[times.size() / 2]));
    BenchReport::Figure(
        QStringLiteral("cell edit with its history step, slowest"), Milliseconds(times.back()));
    // Edits is the number of attempts, while Steps().size() shows how many steps the history
    // actually kept.
    BenchReport::Figure(QStringLiteral("history after %1 edits (%2 kept)")
                            .arg(Edits)
                            .arg(tav::UndoHistory(*index.DatabaseObject()).Steps().size()),
        HistorySize(index));
}

} // namespace

int main(int argc, char *argv[])
{
    // The sizes are those of the import and the delete; the cell edits always run in an index
    // of a million records, where the target for them is set.
    const std::optional<QList<int>> sizes = BenchReport::Sizes(argc, argv, "tavindex-undobench");
    if (!sizes)
        return 2;
    for (const int count : *sizes) {
        // Each size gets its own scratch folder, removed at the end of its iteration.
        QTemporaryDir folder;
        ImportAndDelete(count, folder);
    }
    QTemporaryDir folder;
    CellEdits(1000000, folder);
    return 0;
}
