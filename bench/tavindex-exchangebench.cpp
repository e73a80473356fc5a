// Figures for the exchange of entries at realistic sizes: a generated index exported as CSV,
// tab-separated text, CINDEX and MACREX, and each file imported into a new index, with the
// rates of both, read against the floor: SQLite alone copying the same rows into a new file
// and building its key indexes; the CSV import also as the window runs it, as one undo step.
// Every run makes the same records (fixed seed) in a scratch folder that is removed
// afterwards; the CSV import, the bulk add and the floor are medians of runs.

#include "bench/generator/IndexGenerator.h"
#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "bench/support/SqliteFloor.h"
#include "exchange/Exporter.h"
#include "exchange/Importer.h"
#include "generation/IndexStyle.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using tav::IndexData;
using tav::bench::BenchReport;
using tav::bench::Clock;

// "123456 records/s (1.23 s) (goal >= 100000/s: met)"
QString Goal(qint64 count, double seconds, qint64 goal)
{
    // The goal counts as met only when the time is positive, which also keeps the division from
    // running on zero; for example 300000 records in 2 s gives 150000/s, which meets a goal of
    // 150000.
    const bool met = seconds > 0 && count / seconds >= goal;
    return BenchReport::Rate(count, seconds)
        + QStringLiteral(" (goal >= %1/s: %2)")
              .arg(goal)
              .arg(met ? QStringLiteral("met") : QStringLiteral("MISSED"));
}

// Describes one exported file under test. CSV and tab-separated text share the Text format and
// differ only by extension. The extension names the file and decides whether the import is
// repeated.
struct Format
{
    tav::ExportOptions::Format format;
    QString name;
    QString extension;
};

// The window's import: one step of the undo history, which records every record added.
void BenchmarkUndoableImport(const QTemporaryDir &folder, tav::Sorting &sorting,
    const tav::IndexStyle &style, const QString &file)
{
    // An empty optional means no index could be made, and the figure is skipped.
    const std::optional<QString> targetPath
        = BenchReport::NewIndex(folder, QStringLiteral("import-undoable.tvx"));
    if (!targetPath)
        return;
    tav::bench::QuietInteraction quiet;
    // The count and the time are declared outside the block so they outlive the target index,
    // which is closed before its file is removed.
    qint64 added = 0;
    double seconds = 0;
    {
        IndexData target(sorting);
        target.SetDatabaseName(*targetPath);
        tav::ImportRequest request;
        request.path = file;
        request.firstLineHasNames = true;
        // The clock starts before the EditStep is built, so opening and committing the undo step
        // are part of the time, as they are in the window.
        const Clock::time_point start = Clock::now();
        tav::EditStep step(*target.DatabaseObject(), quiet, QStringLiteral("Import"));
        added = tav::Importer(quiet).Run(target, style, request).added;
        step.Commit();
        seconds = BenchReport::SecondsSince(start);
        target.SetDatabaseName(QString());
    }
    // The file is removed only after the block has destroyed the IndexData that used it.
    QFile::remove(*targetPath);
    // The goal is the same 150000/s as the repeated CSV import, so the two figures can be read
    // side by side.
    BenchReport::Figure(QStringLiteral("import of CSV as one undo step (the window's)"),
        Goal(added, seconds, 150000));
}

void BenchmarkSize(int count)
{
    BenchReport::Print(
        QStringLiteral("N = %1 (medians of %2 runs)").arg(count).arg(BenchReport::Runs()));
    QTemporaryDir folder;
    // The record layer's own rate bounds every import.
    const std::optional<QString> sourcePath
        = tav::bench::RecordFiller::NewFilledIndex(folder, QStringLiteral("source.tvx"), count,
            QStringLiteral("bulk add of the records to export (one run)"));
    // Without a source index there is nothing to export, so this size prints no further figures.
    if (!sourcePath)
        return;
    tav::Sorting sorting;
    const int runs = BenchReport::Runs();
    std::vector<double> bulkAdds;
    for (int i = 0; i < runs; ++i) {
        const std::optional<QString> path
            = BenchReport::NewIndex(folder, QStringLiteral("bulk%1.tvx").arg(i));
        if (!path)
            return;
        // Each run starts a new generator, so every run adds the same records.
        tav::bench::IndexGenerator generator;
        // Add returns the seconds taken, which become one sample for the median.
        bulkAdds.push_back(tav::bench::RecordFiller::Add(*path, sorting, generator, count, true));
        QFile::remove(*path);
    }
    const double bulkAdd = BenchReport::Median(bulkAdds);
    BenchReport::Figure(
        QStringLiteral("bulk add (AddEntries, key indexes rebuilt)"), Goal(count, bulkAdd, 200000));

    std::vector<double> floors;
    for (int i = 0; i < runs; ++i) {
        // Each floor run gets its own file, which is deleted right after, so no run copies into an
        // existing file.
        const QString target = folder.filePath(QStringLiteral("floor%1.tvx").arg(i));
        floors.push_back(tav::bench::SqliteFloor::BulkInsert(*sourcePath, target));
        QFile::remove(target);
    }
    const double floor = BenchReport::Median(floors);
    BenchReport::Figure(QStringLiteral("floor: SQLite alone, bulk insert + key indexes"),
        BenchReport::Rate(count, floor));

    tav::bench::QuietInteraction quiet;
    const tav::IndexStyle style;
    // The two Text entries are told apart only by extension. DelimitedFormat::ForPath later reads
    // the delimiter from that path.
    const Format formats[] = {
        { tav::ExportOptions::Format::Text, QStringLiteral("CSV"), QStringLiteral("csv") },
        { tav::ExportOptions::Format::Text, QStringLiteral("tab-separated text"),
            QStringLiteral("tsv") },
        { tav::ExportOptions::Format::Cindex, QStringLiteral("CINDEX"), QStringLiteral("dat") },
        { tav::ExportOptions::Format::Macrex, QStringLiteral("MACREX"), QStringLiteral("mbk") },
    };
    for (const Format &format : formats) {
        const QString file = folder.filePath(QStringLiteral("entries.") + format.extension);
        {
            // The source is opened inside a block so it is closed before the imports start.
            IndexData source(sorting);
            source.SetDatabaseName(*sourcePath);
            source.OpenDynaset(IndexData::View);
            const Clock::time_point start = Clock::now();
            const tav::ExportOutcome exported = tav::Exporter(quiet).Run(
                source, tav::ExportOptions::ForFormat(format.format), style, {}, file);
            // The file size is divided by 1024 to get KiB for MiB. For example, 52428800 bytes
            // become 51200 KiB.
            BenchReport::Figure(QStringLiteral("export as %1").arg(format.name),
                BenchReport::Rate(exported.records, BenchReport::SecondsSince(start))
                    + QStringLiteral(", %1").arg(BenchReport::MiB(QFileInfo(file).size() / 1024)));
        }
        // The main import is measured several times, the others once.
        const bool delimited = format.format == tav::ExportOptions::Format::Text;
        const bool text = format.extension == u"csv";
        std::vector<double> imports;
        qint64 added = 0;
        for (int i = 0; i < (text ? runs : 1); ++i) {
            const std::optional<QString> targetPath = BenchReport::NewIndex(
                folder, QStringLiteral("import-%1-%2.tvx").arg(format.extension).arg(i));
            if (!targetPath)
                return;
            IndexData target(sorting);
            target.SetDatabaseName(*targetPath);
            tav::ImportRequest request;
            request.path = file;
            // Only the two Text formats are read with a line of field names; CINDEX and MACREX
            // files are read without one.
            request.firstLineHasNames = delimited;
            request.format = tav::DelimitedFormat::ForPath(file, {});
            const Clock::time_point start = Clock::now();
            // added keeps the last run's count; every run reads the same file into a new index.
            added = tav::Importer(quiet).Run(target, style, request).added;
            imports.push_back(BenchReport::SecondsSince(start));
            target.SetDatabaseName(QString());
            QFile::remove(*targetPath);
        }
        // For formats run once, the median is that single time.
        const double seconds = BenchReport::Median(imports);
        BenchReport::Figure(QStringLiteral("import of %1 (new index)").arg(format.name),
            text ? Goal(added, seconds, 150000) : BenchReport::Rate(added, seconds));
        // The ratio compares times and is skipped when the floor took no measurable time. For
        // example, a 3.0 s import against a 1.2 s floor prints "2.5x".
        if (text && floor > 0) {
            BenchReport::Figure(QStringLiteral("import of CSV / floor (time)"),
                QStringLiteral("%1x").arg(seconds / floor, 0, 'f', 1));
        }
        if (text)
            BenchmarkUndoableImport(folder, sorting, style, file);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // An empty optional means the arguments could not be used; the program exits with status 2
    // without measuring.
    const std::optional<QList<int>> sizes
        = BenchReport::Sizes(argc, argv, "tavindex-exchangebench");
    if (!sizes)
        return 2;
    for (const int size : *sizes)
        BenchmarkSize(size);
    return 0;
}
