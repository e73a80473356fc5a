// Figures for the record editing commands and the record clipboard: each command on a
// selection of 100,000 records spread over a large index, then Undo of its step. Every run
// makes the same records (fixed seed) in a scratch folder that is removed afterwards.

#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "commands/edit/HeadingShift.h"
#include "commands/edit/HeadingSwap.h"
#include "commands/edit/RecordBatch.h"
#include "commands/edit/RecordClipboardText.h"
#include "commands/history/UndoCommand.h"
#include "storage/IndexData.h"
#include "storage/RecordStore.h"
#include "storage/UndoHistory.h"
#include "text/Sorting.h"

#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using tav::RecordBatch;
using tav::RecordId;
using tav::bench::BenchReport;
using tav::bench::Stopwatch;

// At most this many records are selected, however large the index is.
constexpr int Selected = 100000;

class EditBench
{
public:
    EditBench(const QString &path)
    {
        m_index.SetDatabaseName(path);
        // Store passes the same initials to each RecordStore it builds.
        m_index.SetUserInitials(QStringLiteral("BEN"));
    }

    // Every step-th record up to the selection's size, as a selection spread over the index.
    std::vector<RecordId> Selection(int count) const
    {
        std::vector<RecordId> ids;
        // With 250,000 records step is 2 and the ids are 1, 3, …, 199,999, a full 100,000. With
        // 150,000 step is 1, so the selection is records 1 to 100,000 and is not spread. With
        // 50,000 it is every record.
        const int step = std::max(1, count / Selected);
        for (int number = 1; number <= count && int(ids.size()) < Selected; number += step)
            ids.push_back(RecordId(number));
        return ids;
    }

    // Times the command, then Undo of its step.
    void Measure(const QString &name, const std::function<RecordBatch::Result(RecordBatch &)> &run)
    {
        // Each command gets a fresh batch with the default undo depth.
        RecordBatch batch(Db(), Store(), m_quiet, tav::UndoHistory::DefaultDepth);
        Stopwatch watch;
        const RecordBatch::Result result = run(batch);
        // The command's time is read before Undo starts, and the stopwatch then restarts for Undo
        // alone.
        const QString done = watch.Text();
        watch.Restart();
        const tav::UndoCommand::Result undone
            = tav::UndoCommand(Db(), m_sorting, m_quiet).Run(tav::UndoCommand::Direction::Undo);
        BenchReport::Figure(name,
            QStringLiteral("%1 records in %2, undo of %3 in %4")
                .arg(result.changes.records.size())
                .arg(done)
                .arg(undone.changes.records.size())
                .arg(watch.Text()));
    }

    // A new RecordStore on each call, over the same database and sorting.
    tav::RecordStore Store() { return tav::RecordStore(Db(), m_sorting, QStringLiteral("BEN")); }
    tav::Database &Db() { return *m_index.DatabaseObject(); }

private:
    tav::Sorting m_sorting;
    tav::bench::QuietInteraction m_quiet;
    // m_sorting is declared before m_index because m_index is built from it, and members are
    // constructed in declaration order.
    tav::IndexData m_index { m_sorting };
};

void Run(int count, const QTemporaryDir &folder)
{
    BenchReport::Print(
        QStringLiteral("N = %1, %2 records selected").arg(count).arg(std::min(count, Selected)));
    const std::optional<QString> path = tav::bench::RecordFiller::NewFilledIndex(
        folder, QStringLiteral("edit.tvx"), count, QStringLiteral("records made"));
    if (!path)
        return;
    EditBench bench(*path);
    const std::vector<RecordId> ids = bench.Selection(count);
    using Flag = tav::RecordStore::Flag;
    const QString none;
    bench.Measure(QStringLiteral("Mark"), [&](RecordBatch &batch) {
        return batch.SetFlag(ids, Flag::Marked, true, QStringLiteral("Mark"));
    });
    bench.Measure(QStringLiteral("Delete"), [&](RecordBatch &batch) {
        // Delete only sets the Deleted flag on the records, while Cut below goes through Remove.
        return batch.SetFlag(ids, Flag::Deleted, true, QStringLiteral("Delete"));
    });
    // The swap settings are made once, outside every timed command.
    const tav::HeadingSwap swap(tav::SwapOptions {
        { QStringLiteral("of"), QStringLiteral("the") }, true, { QStringLiteral("of") }, false });
    bench.Measure(QStringLiteral("Duplicate"), [&](RecordBatch &batch) {
        return batch.AddCopies(ids, QStringLiteral("Duplicate"), none, {});
    });
    bench.Measure(QStringLiteral("Swap"), [&](RecordBatch &batch) {
        return batch.Rewrite(ids, QStringLiteral("Swap"), none,
            [&](tav::IndexRecord &r) { swap.Apply(r, tav::HeadingSwap::Mode::MainSub1); });
    });
    bench.Measure(QStringLiteral("Promote"), [&](RecordBatch &batch) {
        return batch.Rewrite(ids, QStringLiteral("Promote"), none,
            [](tav::IndexRecord &r) { tav::HeadingShift::Raise(r, 2, QStringLiteral(", ")); });
    });
    bench.Measure(QStringLiteral("Shift Left"), [&](RecordBatch &batch) {
        return batch.Rewrite(ids, QStringLiteral("Shift Left"), none,
            [](tav::IndexRecord &r) { tav::HeadingShift::ShiftLeft(r, 2); });
    });

    // Copy goes through no RecordBatch, so it is timed here directly instead of through Measure;
    // the stopwatch runs from its construction.
    const Stopwatch watch;
    // Reading the selected records and turning them into clipboard text are timed together.
    const QString copied = tav::RecordClipboardText::Private(bench.Store().Read(ids));
    BenchReport::Figure(QStringLiteral("Copy"),
        QStringLiteral("%1 records, %2 characters in %3")
            .arg(ids.size())
            .arg(copied.size())
            .arg(watch.Text()));
    bench.Measure(QStringLiteral("Cut"),
        [&](RecordBatch &batch) { return batch.Remove(ids, QStringLiteral("Cut")); });
    // Paste adds the records held in copied, the text made by Copy above, and its step is undone
    // like the others.
    bench.Measure(QStringLiteral("Paste"), [&](RecordBatch &batch) {
        return batch.AddRecords(
            tav::RecordClipboardText::FromPrivate(copied), QStringLiteral("Paste"), none);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchReport::EachSize(argc, argv, "tavindex-editbench", Run);
}
