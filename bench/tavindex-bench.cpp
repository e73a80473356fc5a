// Figures for the record layer at realistic sizes: bulk adding, opening the sorted and
// page-ordered views, the query plans behind them, reading in order, random positioning,
// finding by sort key, and memory. Every run makes the same records (fixed seed) in a
// scratch folder that is removed afterwards.

#include "bench/IndexGenerator.h"
#include "bench/ProcessMemory.h"
#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/KeyIndexes.h"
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
using tav::bench::GeneratedRecord;
using tav::bench::IndexGenerator;
using tav::bench::ProcessMemory;
using Clock = std::chrono::steady_clock;

constexpr int BatchSize = 2000; // records per transaction, as bulk work commits
constexpr int Samples = 10000; // random look-ups averaged per figure
const QList<int> DefaultSizes = { 10000, 100000, 1000000 };

// Long operations report to nobody here: the figures are the point.
class QuietInteraction : public tav::Interaction
{
public:
    Answer Message(const QString &, const QString &, Icon, Buttons) override { return Answer::Ok; }
    QString ChooseFile(const FileChoice &) override { return {}; }
    int ChooseItem(const QString &, const QStringList &) override { return -1; }
    void BeginBusy(const QString &, qint64) override { }
    void Progress(qint64) override { }
    void EndBusy() override { }
    bool CancelRequested() override { return false; }
    void ClearCancel() override { }
};

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Print(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void Figure(const QString &label, const QString &value)
{
    Print(QStringLiteral("  %1 %2").arg(label, -46).arg(value));
}

QString Rate(qint64 count, double seconds)
{
    return QStringLiteral("%1 records/s (%2 s)")
        .arg(seconds > 0 ? static_cast<qint64>(count / seconds) : 0)
        .arg(seconds, 0, 'f', 2);
}

QString Micros(double seconds, int count)
{
    return QStringLiteral("%1 µs").arg(seconds * 1e6 / count, 0, 'f', 1);
}

QString MiB(qint64 kib)
{
    return QStringLiteral("%1 MiB").arg(kib / 1024.0, 0, 'f', 1);
}

// The plan of the query the cursor runs for a view: its record numbers in view order.
void ExplainView(IndexData &index, const QString &viewName)
{
    const QString keysetQuery = QStringLiteral("SELECT [Record]")
        + index.RecordSource().mid(QStringLiteral("SELECT *").size());
    tav::Statement plan
        = index.DatabaseObject()->Prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + keysetQuery);
    QStringList steps;
    while (plan.Step())
        steps.append(plan.Text(3));
    const bool sortsInMemory = steps.join(u' ').contains(QStringLiteral("TEMP B-TREE"));
    Figure(QStringLiteral("plan of the %1 view").arg(viewName),
        steps.join(QStringLiteral("; "))
            + (sortsInMemory ? QStringLiteral("  [SORTS IN MEMORY]")
                             : QStringLiteral("  [index order, no sort]")));
}

// Adds count generated records in transactions; returns the seconds spent in AddEntry.
// A bulk add writes with the key indexes suspended, as an import does, and includes
// rebuilding them.
double AddRecords(
    const QString &path, tav::Sorting &sorting, IndexGenerator &generator, int count, bool bulk)
{
    IndexData index(sorting);
    index.SetDatabaseName(path);
    std::optional<tav::KeyIndexes::Suspension> suspension;
    const Clock::time_point suspended = Clock::now();
    if (bulk)
        suspension.emplace(*index.DatabaseObject(), IndexData::IndexTableName);
    double seconds = SecondsSince(suspended);
    std::vector<GeneratedRecord> batch;
    batch.reserve(BatchSize);
    for (int added = 0; added < count; added += static_cast<int>(batch.size())) {
        // Records are made outside the timed part, a batch at a time so a million of them
        // never sit in memory at once.
        batch.clear();
        for (int i = 0; i < BatchSize && added + i < count; ++i)
            batch.push_back(generator.Next());
        const Clock::time_point start = Clock::now();
        index.StartTransaction();
        for (const GeneratedRecord &record : batch) {
            int status = 0;
            if (!index.AddEntry(
                    record.main, record.sub1, record.sub2, record.sub3, record.page, status))
                Print(QStringLiteral("  AddEntry failed - Code: %1").arg(status));
        }
        index.EndTransaction();
        seconds += SecondsSince(start);
    }
    const Clock::time_point rebuilt = Clock::now();
    suspension.reset();
    return seconds + SecondsSince(rebuilt);
}

void ReadAll(IndexData &index, int count)
{
    const Clock::time_point start = Clock::now();
    qint64 characters = 0;
    for (index.MoveFirst(); !index.EndOfFile(); index.MoveNext())
        characters += index.Main().size() + index.Page().size();
    const double seconds = SecondsSince(start);
    Figure(QStringLiteral("read all in sorted order (Main, Page)"),
        Rate(count, seconds) + QStringLiteral(", %1 characters").arg(characters));
}

void RandomPositions(IndexData &index, int count, std::mt19937_64 &random)
{
    Clock::time_point start = Clock::now();
    for (int i = 0; i < Samples; ++i) {
        index.SetAbsolutePosition(static_cast<int>(random() % static_cast<unsigned>(count)));
        (void)index.Main();
    }
    Figure(
        QStringLiteral("SetAbsolutePosition + read, random"), Micros(SecondsSince(start), Samples));

    // The first bookmark builds the record-to-position map; it is timed on its own.
    start = Clock::now();
    index.SetBookmark(QStringLiteral("1"));
    Figure(QStringLiteral("first SetBookmark (builds position map)"),
        QStringLiteral("%1 ms").arg(SecondsSince(start) * 1e3, 0, 'f', 1));
    QStringList bookmarks;
    for (int i = 0; i < Samples; ++i)
        bookmarks.append(QString::number(1 + random() % static_cast<unsigned>(count)));
    start = Clock::now();
    for (const QString &bookmark : bookmarks) {
        index.SetBookmark(bookmark);
        (void)index.Main();
    }
    Figure(QStringLiteral("SetBookmark + read, random"), Micros(SecondsSince(start), Samples));
}

void FindHeadings(IndexData &index, const QStringList &headings, std::mt19937_64 &random)
{
    QStringList wanted;
    for (int i = 0; i < Samples; ++i)
        wanted.append(headings[static_cast<qsizetype>(random() % headings.size())]);
    int landed = 0;
    const Clock::time_point start = Clock::now();
    for (const QString &main : wanted) {
        if (index.FindBySortKey(QStringLiteral(">="), main, QString(), QString(), QString())
            && index.Main() == main)
            ++landed;
    }
    Figure(QStringLiteral("FindBySortKey >= a random main heading"),
        Micros(SecondsSince(start), Samples)
            + QStringLiteral(" (%1 of %2 landed on the heading)").arg(landed).arg(Samples));
}

void BenchmarkSize(int count)
{
    Print(QStringLiteral("N = %1").arg(count));
    QTemporaryDir folder;
    if (!folder.isValid()) {
        Print(QStringLiteral("  no scratch folder: %1").arg(folder.errorString()));
        return;
    }
    const QString path = folder.filePath(QStringLiteral("bench.tvx"));
    int status = 0;
    if (!IndexData::CreateIndexDatabase(path, status)) {
        Print(QStringLiteral("  cannot create the index - Code: %1").arg(status));
        return;
    }
    tav::Sorting sorting;
    IndexGenerator generator;

    // The same records twice: one by one into a fresh file, then as a bulk add.
    const QString plainPath = folder.filePath(QStringLiteral("plain.tvx"));
    if (IndexData::CreateIndexDatabase(plainPath, status)) {
        IndexGenerator sameRecords;
        Figure(QStringLiteral("AddEntry, transactions of %1, keys included").arg(BatchSize),
            Rate(count, AddRecords(plainPath, sorting, sameRecords, count, false)));
    }
    Figure(QStringLiteral("the same as a bulk add (key indexes rebuilt)"),
        Rate(count, AddRecords(path, sorting, generator, count, true)));
    Figure(QStringLiteral("index file size"),
        MiB((QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size()) / 1024));

    const qint64 residentBefore = ProcessMemory::ResidentKiB();
    IndexData index(sorting);
    index.SetDatabaseName(path);

    index.SetSortMode(IndexData::Sorted);
    Clock::time_point start = Clock::now();
    index.OpenDynaset(IndexData::View);
    Figure(QStringLiteral("open sorted view"),
        QStringLiteral("%1 s (%2 records)")
            .arg(SecondsSince(start), 0, 'f', 3)
            .arg(index.RecordCount()));
    Figure(QStringLiteral("resident memory before opening / with view"),
        MiB(residentBefore) + QStringLiteral(" / ") + MiB(ProcessMemory::ResidentKiB()));
    ExplainView(index, QStringLiteral("sorted"));

    ReadAll(index, count);
    std::mt19937_64 random(count);
    RandomPositions(index, count, random);
    FindHeadings(index, generator.MainHeadings(), random);

    index.SetSortMode(IndexData::PageOrdered);
    start = Clock::now();
    index.OpenDynaset(IndexData::View);
    Figure(QStringLiteral("open page-ordered view"),
        QStringLiteral("%1 s").arg(SecondsSince(start), 0, 'f', 3));
    ExplainView(index, QStringLiteral("page-ordered"));

    // Rebuilding every key, as a change of the sorting settings does.
    QuietInteraction quiet;
    start = Clock::now();
    IndexData::ResortIndex(path, sorting, quiet);
    Figure(QStringLiteral("ResortIndex, transactions of %1").arg(BatchSize),
        Rate(count, SecondsSince(start)));

    Figure(QStringLiteral("peak resident memory so far (VmHWM)"),
        MiB(ProcessMemory::PeakResidentKiB()));
}

// Sort and page keys of generated records, with no option and with every option on.
void KeyBuilding(int count)
{
    IndexGenerator generator;
    std::vector<GeneratedRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i)
        records.push_back(generator.Next());

    tav::SortSettings everything = tav::SortSettings::ForMethod(tav::SortSettings::WordByWordCms);
    everything.arabic = everything.roman = everything.dates = everything.nameIndex = true;
    for (int i = 0; i < 25; ++i)
        everything.ignoreWords.append(QStringLiteral("word%1").arg(i));
    everything.ignoreWords.append({ QStringLiteral("the"), QStringLiteral("of") });
    for (int i = 0; i < 50; ++i)
        everything.translations.append(
            { QStringLiteral("Abbr%1").arg(i), QStringLiteral("Long %1").arg(i) });
    const std::pair<QString, tav::SortSettings> setups[] = {
        { QStringLiteral("method 4, no option"),
            tav::SortSettings::ForMethod(tav::SortSettings::WordByWordCms) },
        { QStringLiteral("every option on"), everything },
    };
    Print(QStringLiteral("Key building, %1 records, two levels").arg(count));
    for (const auto &[label, settings] : setups) {
        tav::Sorting sorting;
        sorting.SetSettings(settings);
        qint64 characters = 0;
        const Clock::time_point start = Clock::now();
        for (const GeneratedRecord &r : records) {
            characters += sorting.MakeSortKey(r.main, r.sub1, r.sub2, r.sub3, r.page).size();
            characters += sorting.MakePageKey(r.page).size();
        }
        Figure(QStringLiteral("MakeSortKey + MakePageKey, ") + label,
            Rate(count, SecondsSince(start))
                + QStringLiteral(", %1 key characters").arg(characters));
    }
}

std::optional<QList<int>> ParseSizes(const QString &text)
{
    QList<int> sizes;
    for (const QString &part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int size = part.trimmed().toInt(&ok);
        if (!ok || size <= 0)
            return std::nullopt;
        sizes.append(size);
    }
    if (sizes.isEmpty())
        return std::nullopt;
    return sizes;
}

} // namespace

int main(int argc, char *argv[])
{
    QList<int> sizes = DefaultSizes;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        std::optional<QList<int>> chosen;
        if (argument == u"--sizes" && i + 1 < argc)
            chosen = ParseSizes(QString::fromLocal8Bit(argv[++i]));
        else if (argument.startsWith(QStringLiteral("--sizes=")))
            chosen = ParseSizes(argument.mid(8));
        if (!chosen) {
            std::fputs("usage: tavindex-bench [--sizes 10000,100000,1000000]\n", stderr);
            return 2;
        }
        sizes = *chosen;
    }
    KeyBuilding(200000);
    for (const int size : sizes)
        BenchmarkSize(size);
    return 0;
}
