// Figures for the Format menu's commands on 100,000 selected records spread over a large
// index: each command on one field, then Undo of its step. Every run makes the same records
// (fixed seed) in a scratch folder that is removed afterwards.

#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "commands/format/FormatCommand.h"
#include "commands/history/UndoCommand.h"
#include "storage/IndexData.h"
#include "storage/RecordStore.h"
#include "storage/UndoHistory.h"
#include "text/Sorting.h"

#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

using tav::FormatChange;
using tav::FormatCommand;
using tav::RecordBatch;
using tav::RecordId;
using tav::bench::BenchReport;
using tav::bench::Stopwatch;

constexpr int Selected = 100000;

// Every step-th record up to the selection's size, as a selection spread over the index.
std::vector<RecordId> Selection(int count)
{
    std::vector<RecordId> ids;
    const int step = std::max(1, count / Selected);
    for (int number = 1; number <= count && int(ids.size()) < Selected; number += step)
        ids.push_back(RecordId(number));
    return ids;
}

void Run(int count, const QTemporaryDir &folder)
{
    BenchReport::Print(
        QStringLiteral("N = %1, %2 records selected").arg(count).arg(std::min(count, Selected)));
    const std::optional<QString> path = tav::bench::RecordFiller::NewFilledIndex(
        folder, QStringLiteral("format.tvx"), count, QStringLiteral("records made"));
    if (!path)
        return;
    tav::Sorting sorting;
    tav::IndexData index(sorting);
    index.SetDatabaseName(*path);
    index.SetUserInitials(QStringLiteral("BEN"));
    tav::Database &db = *index.DatabaseObject();
    tav::bench::QuietInteraction quiet;
    const std::vector<RecordId> ids = Selection(count);

    const struct
    {
        FormatChange::Kind kind;
        int field;
    } commands[] = {
        { FormatChange::Kind::Bold, 1 },
        { FormatChange::Kind::Italic, FormatCommand::PageField },
        { FormatChange::Kind::Plain, 1 },
        { FormatChange::Kind::Uppercase, 2 },
        { FormatChange::Kind::TitleCase, 1 },
    };
    for (const auto &command : commands) {
        RecordBatch batch(db, tav::RecordStore(db, sorting, QStringLiteral("BEN")), quiet,
            tav::UndoHistory::DefaultDepth);
        Stopwatch watch;
        const RecordBatch::Result result
            = FormatCommand::Run(batch, { command.kind, ids, command.field });
        const QString done = watch.Text();
        watch.Restart();
        const tav::UndoCommand::Result undone
            = tav::UndoCommand(db, sorting, quiet).Run(tav::UndoCommand::Direction::Undo);
        BenchReport::Figure(FormatChange::Name(command.kind),
            QStringLiteral("%1 records in %2, undo of %3 in %4")
                .arg(result.changes.records.size())
                .arg(done)
                .arg(undone.changes.records.size())
                .arg(watch.Text()));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchReport::EachSize(argc, argv, "tavindex-formatbench", Run);
}
