/*
 * Measures index generation over an existing index file and prints one figure line per
 * measurement. Run first reads every record in sorted order, then generates RTF and plain text
 * from the same index, each through its own IndexData and a QuietInteraction. Last, it feeds
 * makeindex the same records, regenerated by a default-seeded IndexGenerator, as a reference.
 * Memory figures come from ProcessMemory, whose peak is reset before each generation so that one
 * preset's peak does not carry into the next.
 */
#include "bench/GenerationBenchmark.h"

#include "bench/BenchReport.h"
#include "bench/IndexGenerator.h"
#include "bench/MakeindexInput.h"
#include "bench/ProcessMemory.h"
#include "generation/IndexGeneration.h"
#include "generation/IndexStyle.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tav::bench {

namespace {

using Report = BenchReport;

// Reads the process's peak resident size after a ResetPeak and shows it with its growth over the
// earlier size, both in MiB. For example, a peak of 307200 KiB over a start of 102400 KiB reads
// "300.0 MiB (200.0 MiB above the start)".
QString PeakDuring(qint64 before)
{
    const qint64 peak = ProcessMemory::PeakResidentKiB();
    return Report::MiB(peak)
        + QStringLiteral(" (%1 above the start)").arg(Report::MiB(peak - before));
}

} // namespace

void GenerationBenchmark::Run(
    const QString &folder, const QString &indexPath, Sorting &sorting, int count)
{
    // The plain sorted read comes first so its time can be set against the generation times that
    // follow. Each step prints its own line, and a step that fails returns without stopping the
    // later ones.
    ReadSorted(indexPath, sorting, count);
    Generate(folder, indexPath, sorting, count, PresetRtf);
    Generate(folder, indexPath, sorting, count, PresetText);
    Makeindex(folder, count);
}

void GenerationBenchmark::ReadSorted(const QString &indexPath, Sorting &sorting, int count)
{
    IndexData index(sorting);
    index.SetDatabaseName(indexPath);
    const Clock::time_point start = Clock::now();
    index.OpenDynaset(IndexData::Generation);
    // The character total is printed so the reads produce a result that is used; it also shows how
    // much text the pass covered.
    qint64 characters = 0;
    for (index.MoveFirst(); !index.EndOfFile(); index.MoveNext())
        characters += index.Entry().size() + index.Page().size();
    Report::Figure(QStringLiteral("open and read all sorted (Entry, Page)"),
        Report::Rate(count, Report::SecondsSince(start))
            + QStringLiteral(", %1 characters").arg(characters));
}

void GenerationBenchmark::Generate(
    const QString &folder, const QString &indexPath, Sorting &sorting, int count, int preset)
{
    IndexStyle style;
    style.Codes.PresetCode = preset;
    // The RTF preset keeps its own codes. Any other preset gets two and four spaces for the
    // subheading levels and a plain hyphen for the en dash, so the text output stays ASCII.
    if (preset != PresetRtf) {
        style.Codes.Sub1On = QStringLiteral("  ");
        style.Codes.Sub2On = QStringLiteral("    ");
        style.Codes.Endash = QStringLiteral("-");
    }
    IndexData index(sorting);
    index.SetDatabaseName(indexPath);
    QuietInteraction quiet;
    IndexGeneration generator(style, sorting, quiet);
    generator.SetUp(IndexGeneration::OpMode::File);
    generator.SetRecords(&index);
    // The output name follows the preset, so the RTF and text runs write different files in
    // folder.
    const QString output = folder
        + (preset == PresetRtf ? QStringLiteral("/bench.rtf") : QStringLiteral("/bench.txt"));
    generator.SetFilename(output);

    // The peak is reset and the resident size read just before the timed call, so the memory line
    // covers generation and not the setup above.
    ProcessMemory::ResetPeak();
    const qint64 before = ProcessMemory::ResidentKiB();
    const Clock::time_point start = Clock::now();
    generator.Generate();
    const double seconds = Report::SecondsSince(start);
    const QString label = preset == PresetRtf ? QStringLiteral("generate RTF")
                                              : QStringLiteral("generate Text (ASCII)");
    // A nonzero Status means generation failed. The line then carries StatusText instead of a
    // rate, and no memory line is printed.
    if (generator.Status() != 0) {
        Report::Figure(label, QStringLiteral("failed: ") + generator.StatusText());
        return;
    }
    // The output size is taken from the file on disk in whole KiB. For example, 5300000 bytes
    // gives 5175 KiB, which prints as 5.1 MiB.
    Report::Figure(label,
        Report::Rate(count, seconds)
            + QStringLiteral(", %1").arg(Report::MiB(QFileInfo(output).size() / 1024)));
    Report::Figure(QStringLiteral("  peak resident memory while generating"), PeakDuring(before));
}

void GenerationBenchmark::Makeindex(const QString &folder, int count)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("makeindex"));
    if (program.isEmpty()) {
        Report::Figure(QStringLiteral("makeindex"), QStringLiteral("not installed"));
        return;
    }
    const QString idx = folder + QStringLiteral("/bench.idx");
    QFile input(idx);
    if (!input.open(QIODevice::WriteOnly)) {
        Report::Figure(QStringLiteral("makeindex"), QStringLiteral("cannot write its input"));
        return;
    }
    IndexGenerator records;
    // By Run's precondition, a fresh IndexGenerator with its default seed yields the same records,
    // in the same order, as those in the index, so makeindex sees the same entries as the
    // generator.
    for (int i = 0; i < count; ++i)
        input.write(MakeindexInput::Lines(records.Next()));
    input.close();

    // GNU time reports the peak of makeindex itself; the resident set a child inherits from
    // this process before it starts makeindex would otherwise count as makeindex's.
    const QString time = QStandardPaths::findExecutable(QStringLiteral("time"));
    const QString peakFile = folder + QStringLiteral("/makeindex-peak.txt");
    // With GNU time the command becomes "time -f %M -o peakFile makeindex -q bench.idx", and %M,
    // the peak resident size in KiB, lands in peakFile. Without time, takeFirst below removes
    // makeindex from the list and starts it directly.
    QStringList arguments { program, QStringLiteral("-q"), QStringLiteral("bench.idx") };
    if (!time.isEmpty())
        arguments = QStringList {
            QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), peakFile
        } + arguments;
    QProcess makeindex;
    // Its default safety setting refuses to write by an absolute path.
    makeindex.setWorkingDirectory(folder);
    const Clock::time_point start = Clock::now();
    makeindex.start(time.isEmpty() ? arguments.takeFirst() : time, arguments);
    // waitForFinished(-1) waits with no time limit. If the process does not finish or exits
    // nonzero, its standard error is printed instead of a rate.
    const bool finished = makeindex.waitForFinished(-1);
    const double seconds = Report::SecondsSince(start);
    if (!finished || makeindex.exitCode() != 0) {
        Report::Figure(QStringLiteral("makeindex"),
            QStringLiteral("failed: ") + QString::fromLocal8Bit(makeindex.readAllStandardError()));
        return;
    }
    const QString ind = folder + QStringLiteral("/bench.ind");
    Report::Figure(QStringLiteral("makeindex -q on the same entries"),
        Report::Rate(count, seconds)
            + QStringLiteral(", %1").arg(Report::MiB(QFileInfo(ind).size() / 1024)));
    QFile peak(peakFile);
    // The file holds the %M figure in KiB, which MiB converts. When the file cannot be opened, as
    // when time was not found, the line says the peak was not measured.
    Report::Figure(QStringLiteral("  peak resident memory of makeindex"),
        peak.open(QIODevice::ReadOnly) ? Report::MiB(peak.readAll().trimmed().toLongLong())
                                       : QStringLiteral("not measured (no GNU time)"));
}

} // namespace tav::bench
