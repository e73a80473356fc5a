// Figures for the record layer at realistic sizes: bulk adding, opening the sorted and
// page-ordered views, the query plans behind them, reading in order, random positioning,
// finding by sort key, and memory; then the view commands on the same index. Every run makes the
// same records (fixed seed) in a scratch folder that is removed afterwards.

#include "bench/generator/IndexGenerator.h"
#include "bench/support/BenchReport.h"
#include "bench/support/ProcessMemory.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "bench/support/ViewBench.h"
#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/Statement.h"
#include "text/Sorting.h"

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

namespace {

using tav::IndexData;
using tav::bench::BenchReport;
using tav::bench::Clock;
using tav::bench::GeneratedRecord;
using tav::bench::IndexGenerator;
using tav::bench::ProcessMemory;
using tav::bench::QuietInteraction;
using tav::bench::RecordFiller;

constexpr int Samples = 10000; // random look-ups averaged per figure

QString Micros(double seconds, int count)
{
    // Mean per operation: 0.05 s over 10,000 samples gives 5.0 µs.
    return QStringLiteral("%1 µs").arg(seconds * 1e6 / count, 0, 'f', 1);
}

// The plan of the query the cursor runs for a view: its record numbers in view order.
void ExplainView(IndexData &index, const QString &viewName)
{
    // Replaces the leading "SELECT *" of the cursor's record source, so "SELECT * FROM t ORDER BY
    // k" becomes "SELECT [Record] FROM t ORDER BY k". This needs RecordSource to begin with
    // exactly "SELECT *".
    const QString keysetQuery = QStringLiteral("SELECT [Record]")
        + index.RecordSource().mid(QStringLiteral("SELECT *").size());
    tav::Statement plan
        = index.DatabaseObject()->Prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + keysetQuery);
    QStringList steps;
    // Column 3 of each EXPLAIN QUERY PLAN row is its detail text; each row is one step of the
    // plan.
    while (plan.Step())
        steps.append(plan.Text(3));
    // A TEMP B-TREE step means SQLite sorts the rows itself instead of walking an index in order.
    const bool sortsInMemory = steps.join(u' ').contains(QStringLiteral("TEMP B-TREE"));
    BenchReport::Figure(QStringLiteral("plan of the %1 view").arg(viewName),
        steps.join(QStringLiteral("; "))
            + (sortsInMemory ? QStringLiteral("  [SORTS IN MEMORY]")
                             : QStringLiteral("  [index order, no sort]")));
}

void ReadAll(IndexData &index, int count)
{
    const Clock::time_point start = Clock::now();
    qint64 characters = 0;
    // Main and Page are read from every row so each is really fetched; the character total shows
    // the loop did that work.
    for (index.MoveFirst(); !index.EndOfFile(); index.MoveNext())
        characters += index.Main().size() + index.Page().size();
    const double seconds = BenchReport::SecondsSince(start);
    BenchReport::Figure(QStringLiteral("read all in sorted order (Main, Page)"),
        BenchReport::Rate(count, seconds) + QStringLiteral(", %1 characters").arg(characters));
}

void RandomPositions(IndexData &index, int count, std::mt19937_64 &random)
{
    Clock::time_point start = Clock::now();
    for (int i = 0; i < Samples; ++i) {
        // Positions run from 0 to count − 1, while the bookmarks below are record numbers from 1
        // to count; count must be at least 1.
        index.SetAbsolutePosition(static_cast<int>(random() % static_cast<unsigned>(count)));
        (void)index.Main();
    }
    BenchReport::Figure(QStringLiteral("SetAbsolutePosition + read, random"),
        Micros(BenchReport::SecondsSince(start), Samples));

    // The first bookmark builds the record-to-position map; it is timed on its own.
    start = Clock::now();
    index.SetBookmark(QStringLiteral("1"));
    BenchReport::Figure(QStringLiteral("first SetBookmark (builds position map)"),
        QStringLiteral("%1 ms").arg(BenchReport::SecondsSince(start) * 1e3, 0, 'f', 1));
    QStringList bookmarks;
    // The bookmark strings are made before the clock starts, so only SetBookmark and the read are
    // timed.
    for (int i = 0; i < Samples; ++i)
        bookmarks.append(QString::number(1 + random() % static_cast<unsigned>(count)));
    start = Clock::now();
    for (const QString &bookmark : bookmarks) {
        index.SetBookmark(bookmark);
        (void)index.Main();
    }
    BenchReport::Figure(QStringLiteral("SetBookmark + read, random"),
        Micros(BenchReport::SecondsSince(start), Samples));
}

void FindHeadings(IndexData &index, const QStringList &headings, std::mt19937_64 &random)
{
    QStringList wanted;
    // Headings are drawn with repeats from the generator's list, which must not be empty.
    for (int i = 0; i < Samples; ++i)
        wanted.append(headings[static_cast<qsizetype>(random() % headings.size())]);
    int landed = 0;
    const Clock::time_point start = Clock::now();
    for (const QString &main : wanted) {
        // A find counts as landed only when the record it stops on has exactly the wanted Main
        // heading.
        if (index.FindBySortKey(QStringLiteral(">="), main, QString(), QString(), QString())
            && index.Main() == main)
            ++landed;
    }
    BenchReport::Figure(QStringLiteral("FindBySortKey >= a random main heading"),
        Micros(BenchReport::SecondsSince(start), Samples)
            + QStringLiteral(" (%1 of %2 landed on the heading)").arg(landed).arg(Samples));
}

void BenchmarkSize(int count)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    QTemporaryDir folder;
    const std::optional<QString> created
        = BenchReport::NewIndex(folder, QStringLiteral("bench.tvx"));
    if (!created)
        return;
    const QString path = *created;
    int status = 0;
    tav::Sorting sorting;
    IndexGenerator generator;

    // The same records twice: one by one into a fresh file, then as a bulk add.
    const QString plainPath = folder.filePath(QStringLiteral("plain.tvx"));
    // The plain file gets a new generator, which yields the same records that generator then gives
    // the bulk add, and its key indexes are not suspended.
    if (IndexData::CreateIndexDatabase(plainPath, status)) {
        IndexGenerator sameRecords;
        BenchReport::Figure(QStringLiteral("AddEntry, transactions of %1, keys included")
                                .arg(RecordFiller::BatchSize),
            BenchReport::Rate(
                count, RecordFiller::Add(plainPath, sorting, sameRecords, count, false)));
    }
    // The bulk add fills path, the index measured in everything that follows.
    BenchReport::Figure(QStringLiteral("the same as a bulk add (key indexes rebuilt)"),
        BenchReport::Rate(count, RecordFiller::Add(path, sorting, generator, count, true)));
    BenchReport::Figure(QStringLiteral("index file size"),
        BenchReport::MiB(
            (QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size()) / 1024));

    // Taken before the IndexData exists, so the second figure shows what opening the sorted view
    // added.
    const qint64 residentBefore = ProcessMemory::ResidentKiB();
    IndexData index(sorting);
    index.SetDatabaseName(path);

    index.SetSortMode(IndexData::Sorted);
    Clock::time_point start = Clock::now();
    // Only OpenDynaset is timed; the sort mode was set beforehand.
    index.OpenDynaset(IndexData::View);
    BenchReport::Figure(QStringLiteral("open sorted view"),
        QStringLiteral("%1 s (%2 records)")
            .arg(BenchReport::SecondsSince(start), 0, 'f', 3)
            .arg(index.RecordCount()));
    BenchReport::Figure(QStringLiteral("resident memory before opening / with view"),
        BenchReport::MiB(residentBefore) + QStringLiteral(" / ")
            + BenchReport::MiB(ProcessMemory::ResidentKiB()));
    ExplainView(index, QStringLiteral("sorted"));

    ReadAll(index, count);
    // Seeded with count, so each size draws its own repeatable sequence. RandomPositions and
    // FindHeadings share it, so their order decides which samples each gets.
    std::mt19937_64 random(count);
    RandomPositions(index, count, random);
    FindHeadings(index, generator.MainHeadings(), random);

    index.SetSortMode(IndexData::PageOrdered);
    start = Clock::now();
    // The sort mode was changed first; this opens the page-ordered view on the same file.
    index.OpenDynaset(IndexData::View);
    BenchReport::Figure(QStringLiteral("open page-ordered view"),
        QStringLiteral("%1 s").arg(BenchReport::SecondsSince(start), 0, 'f', 3));
    ExplainView(index, QStringLiteral("page-ordered"));

    // Rebuilding every key, as a change of the sorting settings does.
    QuietInteraction quiet;
    start = Clock::now();
    // The quiet interaction means nothing is shown while the keys are rebuilt.
    IndexData::ResortIndex(path, sorting, quiet);
    BenchReport::Figure(
        QStringLiteral("ResortIndex, transactions of %1").arg(RecordFiller::BatchSize),
        BenchReport::Rate(count, BenchReport::SecondsSince(start))
            + QStringLiteral(", %1 s").arg(BenchReport::SecondsSince(start), 0, 'f', 2));
    // The same under a language, whose keys are collation weights.
    tav::SortSettings swedish = sorting.Settings();
    swedish.language = QStringLiteral("sv");
    // After this resort, the file at path holds keys built under sv, and the view figures at the
    // end are taken on them.
    sorting.SetSettings(swedish);
    start = Clock::now();
    IndexData::ResortIndex(path, sorting, quiet);
    BenchReport::Figure(QStringLiteral("ResortIndex under language sv"),
        BenchReport::Rate(count, BenchReport::SecondsSince(start))
            + QStringLiteral(", %1 s").arg(BenchReport::SecondsSince(start), 0, 'f', 2));

    // VmHWM counts from the start of the process, so it includes the records KeyBuilding held,
    // made before any size.
    BenchReport::Figure(QStringLiteral("peak resident memory so far (VmHWM)"),
        BenchReport::MiB(ProcessMemory::PeakResidentKiB()));

    tav::bench::ViewBench::Run(path, folder.path());
}

// Sort and page keys of generated records, with no option and with every option on.
void KeyBuilding(int count)
{
    IndexGenerator generator;
    std::vector<GeneratedRecord> records;
    // Every record is made before any timing, so only key building is measured; all 200,000 sit in
    // memory at once.
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.push_back(generator.Next());

    tav::SortSettings everything = tav::SortSettings::ForMethod(tav::SortSettings::WordByWordCms);
    // The "every option on" setup adds four number and name options, 27 ignored words and 50
    // translations to WordByWordCms.
    everything.arabic = everything.roman = everything.dates = everything.nameIndex = true;
    for (int i = 0; i < 25; ++i)
        everything.ignoreWords.append(QStringLiteral("word%1").arg(i));
    everything.ignoreWords.append({ QStringLiteral("the"), QStringLiteral("of") });
    for (int i = 0; i < 50; ++i)
        everything.translations.append(
            { QStringLiteral("Abbr%1").arg(i), QStringLiteral("Long %1").arg(i) });
    tav::SortSettings swedish = tav::SortSettings::ForMethod(tav::SortSettings::WordByWordCms);
    swedish.language = QStringLiteral("sv");
    // japanese copies swedish and differs only in language.
    tav::SortSettings japanese = swedish;
    japanese.language = QStringLiteral("ja");
    const std::pair<QString, tav::SortSettings> setups[] = {
        { QStringLiteral("method 4, no option"),
            tav::SortSettings::ForMethod(tav::SortSettings::WordByWordCms) },
        { QStringLiteral("every option on"), everything },
        { QStringLiteral("method 4, language sv"), swedish },
        { QStringLiteral("method 4, language ja"), japanese },
    };
    BenchReport::Print(QStringLiteral("Key building, %1 records, two levels").arg(count));
    for (const auto &[label, settings] : setups) {
        // A new Sorting for each setup, so no settings carry over from the previous one.
        tav::Sorting sorting;
        sorting.SetSettings(settings);
        qint64 characters = 0;
        const Clock::time_point start = Clock::now();
        for (const GeneratedRecord &r : records) {
            // Key lengths are summed so every key is used and the total shows in the figure.
            characters += sorting.MakeSortKey(r.main, r.sub1, r.sub2, r.sub3, r.page).size();
            characters += sorting.MakePageKey(r.page).size();
        }
        BenchReport::Figure(QStringLiteral("MakeSortKey + MakePageKey, ") + label,
            BenchReport::Rate(count, BenchReport::SecondsSince(start))
                + QStringLiteral(", %1 key characters").arg(characters));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Sizes yields nothing for unusable arguments, and the program then exits with status 2.
    const std::optional<QList<int>> sizes = BenchReport::Sizes(argc, argv, "tavindex-bench");
    if (!sizes)
        return 2;
    // Key building runs once on 200,000 records before any size, whatever sizes are given.
    KeyBuilding(200000);
    for (const int size : *sizes)
        BenchmarkSize(size);
    return 0;
}
