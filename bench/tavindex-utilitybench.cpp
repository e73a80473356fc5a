// Figures for the record utilities over a large index: Renumber Pages, Remove Deleted
// Records and Remove Duplicate Records, each through the session as the window runs them,
// then Undo of its step. Every run makes the same records (fixed seed) in a scratch folder
// that is removed afterwards; one record in ten is flagged deleted and one in twenty is
// copied, so that there is something to remove.

#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "commands/history/UndoCommand.h"
#include "commands/utilities/DeletedRecordRemoval.h"
#include "commands/utilities/DuplicateRemoval.h"
#include "commands/utilities/PageRenumbering.h"
#include "shell/HeadlessViewWindow.h"
#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "storage/Database.h"
#include "storage/IndexData.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace {

using tav::UtilityResult;
using tav::bench::BenchReport;
using tav::bench::Stopwatch;

// Answers Yes to the utilities' questions.
class AgreeingInteraction : public tav::bench::QuietInteraction
{
public:
    Answer Message(const QString &, const QString &, Icon, Buttons buttons) override
    {
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
};

// Times the utility, then Undo of its step.
void Measure(tav::IndexSession &session, tav::Interaction &ui, const QString &name,
    const std::function<UtilityResult()> &run)
{
    Stopwatch watch;
    const UtilityResult result = run();
    const QString done = watch.Text();
    watch.Restart();
    const tav::UndoCommand::Result undone
        = tav::UndoCommand(*session.ViewIndex().DatabaseObject(), session.SortingRules(), ui)
              .Run(tav::UndoCommand::Direction::Undo);
    const QString undoTime = watch.Text();
    session.RefreshRecords();
    BenchReport::Figure(name,
        QStringLiteral("%1 records changed in %2, undo of %3 in %4")
            .arg(result.changes.records.size())
            .arg(done)
            .arg(undone.changes.records.size())
            .arg(undoTime));
}

void Run(int count, const QTemporaryDir &folder)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    const std::optional<QString> path = tav::bench::RecordFiller::NewFilledIndex(
        folder, QStringLiteral("utility.tvx"), count, QStringLiteral("records made"));
    if (!path)
        return;
    {
        const auto db = tav::Database::Open(*path);
        db->Execute(QStringLiteral("UPDATE [TAV Index v60] SET [Deleted] = -1 "
                                   "WHERE [Record] % 10 = 0"));
        db->Execute(QStringLiteral(
            "INSERT INTO [TAV Index v60] ([Entry],[Page],[Sort Key],[Page Key],[Selected],"
            "[Marked],[Deleted],[DateCreated],[DateEdited],[Owner],[Editor]) "
            "SELECT [Entry],[Page],[Sort Key],[Page Key],[Selected],[Marked],[Deleted],"
            "[DateCreated],[DateEdited],[Owner],[Editor] FROM [TAV Index v60] "
            "WHERE [Record] % 20 = 1"));
    }
    AgreeingInteraction ui;
    tav::ProgramSettings settings;
    tav::IndexSession session(
        ui, settings, QDir(folder.path()).filePath(QStringLiteral("bench.ini")));
    tav::IndexFiles files(session);
    tav::HeadlessViewWindow view;
    if (!files.OpenIndex(*path, true))
        return;
    BenchReport::Print(
        QStringLiteral("%1 records in the index").arg(session.ViewIndex().RecordCount()));

    Measure(session, ui, QStringLiteral("Renumber Pages (from 100, by 3)"), [&] {
        tav::PageRenumbering::Settings renumber;
        renumber.from = QStringLiteral("100");
        renumber.by = QStringLiteral("3");
        return tav::PageRenumbering(session, ui).Run(renumber);
    });
    Measure(session, ui, QStringLiteral("Remove Deleted Records"),
        [&] { return tav::DeletedRecordRemoval(session, ui, view).Run(); });
    Measure(session, ui, QStringLiteral("Remove Duplicate Records"),
        [&] { return tav::DuplicateRemoval(session, ui, view).Run(); });
    files.CloseIndex();
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchReport::EachSize(argc, argv, "tavindex-utilitybench", Run);
}
