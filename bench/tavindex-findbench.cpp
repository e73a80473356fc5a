// Figures for Find and Replace: all matches of a plain word and of a pattern in every field,
// Replace All over a tenth of the records with its Undo, and SQLite's instr over the same
// columns as the floor. Every run makes the same records (fixed seed) in a scratch folder
// that is removed afterwards.

#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "bench/support/SqliteFloor.h"
#include "commands/history/UndoCommand.h"
#include "commands/search/FindReplace.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QTemporaryDir>

namespace {

using tav::FindReplace;
using tav::IndexData;
using tav::SearchSettings;
using tav::bench::BenchReport;
using tav::bench::Clock;

QString Seconds(double seconds)
{
    // Shows three decimals, because single finds can take far less than a second.
    return QStringLiteral("%1 s").arg(seconds, 0, 'f', 3);
}

// Only the search text and mode are set; the other settings keep their defaults. Callers change
// matchCase or replaceWith afterwards where needed.
SearchSettings Search(const QString &findWhat, tav::PatternMatching::Mode mode)
{
    SearchSettings settings;
    settings.findWhat = findWhat;
    settings.mode = mode;
    return settings;
}

void TimeFind(FindReplace &finder, const SearchSettings &settings, const QString &label)
{
    finder.SetSettings(settings);
    // The clock starts after SetSettings, so only the search itself is timed. A result without a
    // value is shown as 0 records.
    const Clock::time_point start = Clock::now();
    const auto records = finder.MatchingRecords();
    BenchReport::Figure(label,
        QStringLiteral("%1 records in %2")
            .arg(records ? records->size() : 0)
            .arg(Seconds(BenchReport::SecondsSince(start))));
}

void Run(int count, const QTemporaryDir &folder)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    const std::optional<QString> path = tav::bench::RecordFiller::NewFilledIndex(
        folder, QStringLiteral("find.tvx"), count, QStringLiteral("records made"));
    if (!path)
        return;
    // The floor and the finder look for the same word, so their counts and times can be compared.
    const QString word = QStringLiteral("an");
    qint64 floorMatches = 0;
    // InstrScan returns its seconds and writes the number of matching records into floorMatches.
    const double floor = tav::bench::SqliteFloor::InstrScan(*path, word, floorMatches);
    BenchReport::Figure(QStringLiteral("floor: SQLite instr over headings and page"),
        QStringLiteral("%1 records in %2").arg(floorMatches).arg(Seconds(floor)));

    tav::Sorting sorting;
    tav::bench::QuietInteraction quiet;
    IndexData view(sorting);
    view.SetDatabaseName(*path);
    view.SetUserInitials(QStringLiteral("BEN"));
    view.OpenDynaset(IndexData::View);
    FindReplace finder(view, quiet);
    // The word is searched first with match case and then with the default case setting, so both
    // costs show.
    SearchSettings plain = Search(word, tav::PatternMatching::Mode::Plain);
    plain.matchCase = true;
    TimeFind(finder, plain, QStringLiteral("find a word in every field (match case)"));
    TimeFind(finder, Search(word, tav::PatternMatching::Mode::Plain),
        QStringLiteral("find a word in every field"));
    TimeFind(finder, Search(QStringLiteral("<[a-m]*~n"), tav::PatternMatching::Mode::Patterns),
        QStringLiteral("find a pattern in every field"));

    // Replace All over the first tenth of the records.
    QList<qint32> tenth;
    // Walks the view from its first record and stops at count / 10 records or at the end. For
    // example, 1000000 records give 100000 record numbers. Below 10 records the list is empty.
    for (view.MoveFirst(); !view.EndOfFile() && tenth.size() < count / 10; view.MoveNext())
        tenth.append(view.Record());
    SearchSettings replace = Search(QStringLiteral("e"), tav::PatternMatching::Mode::Plain);
    replace.replaceWith = QStringLiteral("E");
    replace.matchCase = true;
    finder.SetSettings(replace);
    finder.LimitTo(tenth);
    // Planning the changes and writing them are timed apart.
    Clock::time_point start = Clock::now();
    const auto changes = finder.PlanReplaceAll();
    const double planned = BenchReport::SecondsSince(start);
    // With no planned changes the function returns, and neither Replace All nor its Undo is
    // reported.
    if (!changes)
        return;
    start = Clock::now();
    const tav::RecordChanges written = finder.Apply(*changes);
    const double applied = BenchReport::SecondsSince(start);
    BenchReport::Figure(QStringLiteral("Replace All"),
        QStringLiteral("%1 matches in %2 records: list of changes %3, written %4")
            .arg(finder.ReplaceCount())
            .arg(written.records.size())
            .arg(Seconds(planned), Seconds(applied)));
    start = Clock::now();
    // The undo runs on the same database object the replace wrote through, so it reverses the
    // Replace All just applied.
    const auto undone = tav::UndoCommand(*view.DatabaseObject(), sorting, quiet)
                            .Run(tav::UndoCommand::Direction::Undo);
    BenchReport::Figure(QStringLiteral("Undo of the Replace All"),
        QStringLiteral("%1 records in %2")
            .arg(undone.changes.records.size())
            .arg(Seconds(BenchReport::SecondsSince(start))));
}

} // namespace

int main(int argc, char *argv[])
{
    // EachSize calls Run once for each size given on the command line.
    return BenchReport::EachSize(argc, argv, "tavindex-findbench", Run);
}
