// Generation side by side with makeindex: the same generated entries as an index file and
// as a makeindex ".idx" file, the wall time and peak memory of `tavindex-cli generate` (the
// default Indented RTF style with Combine Pages on and the Chicago run style) and of
// makeindex, and the time of merely reading every record in sorted order for scale.

#include "bench/generator/IndexGenerator.h"
#include "bench/support/BenchReport.h"
#include "bench/support/ChildRun.h"
#include "bench/support/MakeindexInput.h"
#include "bench/support/RecordFiller.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

using tav::IndexData;
using tav::bench::BenchReport;
using tav::bench::ChildRun;
using tav::bench::Clock;
using tav::bench::IndexGenerator;
using tav::bench::MakeindexInput;
using tav::bench::RecordFiller;

// The path of the command-line tool comes from the TAV_CLI_PATH macro supplied at build time.
const QString Cli = QStringLiteral(TAV_CLI_PATH);

QString Seconds(double seconds)
{
    return QStringLiteral("%1 s").arg(seconds, 0, 'f', 2);
}

// Runs the command-line tool; a failure is printed with its log and ends the size.
bool RunCli(const QStringList &arguments, const QString &log, ChildRun *figures = nullptr)
{
    // The child's figures are copied out even when it fails, so the caller always sees what was
    // measured.
    const ChildRun run = ChildRun::Run(Cli, arguments, log);
    if (figures)
        *figures = run;
    if (run.Started && run.ExitCode == 0)
        return true;
    // The figure names the failed subcommand by the first argument and points to the log; callers
    // return on false, ending this size.
    BenchReport::Figure(QStringLiteral("tavindex-cli %1 failed").arg(arguments.value(0)),
        QStringLiteral("see %1").arg(log));
    return false;
}

double ReadAllSorted(const QString &path)
{
    tav::Sorting sorting;
    IndexData index(sorting);
    index.SetDatabaseName(path);
    index.SetSortMode(IndexData::Sorted);
    // The clock starts before OpenDynaset, so building the sorted view is part of the time.
    const Clock::time_point start = Clock::now();
    index.OpenDynaset(IndexData::View);
    qint64 characters = 0;
    // The lengths of every field are added up so that each field is actually read.
    for (index.MoveFirst(); !index.EndOfFile(); index.MoveNext()) {
        characters += index.Main().size() + index.Sub1().size() + index.Sub2().size()
            + index.Sub3().size() + index.Page().size();
    }
    // Returns 0 when nothing was read, and callers then skip the ratio that divides by it.
    return characters > 0 ? BenchReport::SecondsSince(start) : 0;
}

int WriteMakeindexInput(const QString &path, int count)
{
    // Returns 0 entries when the file cannot be opened.
    std::FILE *file = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!file)
        return 0;
    // A new generator gives the same records that were added to the index, so both tools index the
    // same material.
    IndexGenerator sameRecords;
    int entries = 0;
    for (int i = 0; i < count; ++i)
        entries += MakeindexInput::Write(file, sameRecords.Next());
    std::fclose(file);
    return entries;
}

void CompareAt(int count, const QString &makeindex)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    QTemporaryDir folder;
    const QString index = folder.filePath(QStringLiteral("bench.tvx"));
    const QString log = folder.filePath(QStringLiteral("child.log"));
    int status = 0;
    // If the folder or the index cannot be made, the status code is printed and the size ends.
    if (!folder.isValid() || !IndexData::CreateIndexDatabase(index, status)) {
        BenchReport::Figure(QStringLiteral("cannot create the index"), QString::number(status));
        return;
    }
    tav::Sorting sorting;
    IndexGenerator generator;
    // The time Add returns is not reported; filling the index is only setup here.
    RecordFiller::Add(index, sorting, generator, count, true);
    const QStringList settings[] = {
        { QStringLiteral("Locators"), QStringLiteral("Combine Pages"), QStringLiteral("True") },
        { QStringLiteral("Locators"), QStringLiteral("Run Style"), QStringLiteral("3") },
    };
    // Each setting is applied as "style <index> set" plus its three words, before generation is
    // timed.
    for (const QStringList &setting : settings) {
        if (!RunCli(QStringList { QStringLiteral("style"), index, QStringLiteral("set") } + setting,
                log))
            return;
    }

    const double reading = ReadAllSorted(index);
    BenchReport::Figure(QStringLiteral("read all records in sorted order"), Seconds(reading));

    ChildRun ours;
    const QString output = folder.filePath(QStringLiteral("bench.rtf"));
    if (!RunCli({ QStringLiteral("generate"), index, QStringLiteral("-o"), output }, log, &ours))
        return;
    // Microseconds per record is the wall time times 1e6 over count. For example, 2.5 s for
    // 1000000 records gives 2.50 µs.
    BenchReport::Figure(QStringLiteral("tavindex-cli generate (RTF)"),
        Seconds(ours.Seconds)
            + QStringLiteral(", %1 µs/record, peak %2")
                  .arg(ours.Seconds * 1e6 / count, 0, 'f', 2)
                  .arg(BenchReport::MiB(ours.PeakResidentKiB)));
    if (reading > 0) {
        BenchReport::Figure(QStringLiteral("generate / read all"),
            QStringLiteral("%1x").arg(ours.Seconds / reading, 0, 'f', 2));
    }

    // An empty path means the executable was not found on the search path, and only this program's
    // figures are printed.
    if (makeindex.isEmpty()) {
        BenchReport::Figure(QStringLiteral("makeindex"),
            QStringLiteral("not installed (apt-get install texlive-binaries)"));
        return;
    }
    const QString idx = folder.filePath(QStringLiteral("bench.idx"));
    const int entries = WriteMakeindexInput(idx, count);
    // TeX tools refuse to write outside the working folder unless told where output goes.
    qputenv("TEXMFOUTPUT", QFile::encodeName(folder.path()));
    // The variable set just above is inherited by this child process; -q makes makeindex run
    // quietly.
    const ChildRun theirs = ChildRun::Run(makeindex, { QStringLiteral("-q"), idx }, log);
    if (!theirs.Started || theirs.ExitCode != 0) {
        BenchReport::Figure(QStringLiteral("makeindex failed"), QStringLiteral("see %1").arg(log));
        return;
    }
    BenchReport::Figure(QStringLiteral("makeindex (%1 entries)").arg(entries),
        Seconds(theirs.Seconds)
            + QStringLiteral(", peak %1").arg(BenchReport::MiB(theirs.PeakResidentKiB)));
    BenchReport::Figure(QStringLiteral("time: generate / makeindex"),
        QStringLiteral("%1x").arg(ours.Seconds / theirs.Seconds, 0, 'f', 2));
    // Peak memories are compared as a ratio of the KiB both child runs report.
    BenchReport::Figure(QStringLiteral("peak memory: generate / makeindex"),
        QStringLiteral("%1x").arg(
            double(ours.PeakResidentKiB) / theirs.PeakResidentKiB, 0, 'f', 2));
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<QList<int>> sizes = BenchReport::Sizes(argc, argv, "tavindex-genbench");
    if (!sizes)
        return 2;
    // makeindex is looked up once and reused for every size.
    const QString makeindex = QStandardPaths::findExecutable(QStringLiteral("makeindex"));
    for (const int size : *sizes)
        CompareAt(size, makeindex);
    return 0;
}
