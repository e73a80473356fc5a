// Figures for the exchange of entries at realistic sizes: a generated index exported as
// delimited text, CINDEX and MACREX, and each file imported into a new index, with the rates
// of both. Every run makes the same records (fixed seed) in a scratch folder that is removed
// afterwards.

#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "exchange/Exporter.h"
#include "exchange/Importer.h"
#include "generation/IndexStyle.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using tav::IndexData;
using tav::bench::BenchReport;
using tav::bench::Clock;

struct Format
{
    tav::ExportOptions::Format format;
    QString name;
    QString extension;
};

void BenchmarkSize(int count)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    QTemporaryDir folder;
    // The record layer's own rate bounds every import.
    const std::optional<QString> sourcePath
        = tav::bench::RecordFiller::NewFilledIndex(folder, QStringLiteral("source.tvx"), count,
            QStringLiteral("AddEntry as a bulk add (for comparison)"));
    if (!sourcePath)
        return;
    tav::Sorting sorting;

    tav::bench::QuietInteraction quiet;
    const tav::IndexStyle style;
    const Format formats[] = {
        { tav::ExportOptions::Format::Text, QStringLiteral("delimited text"),
            QStringLiteral("txt") },
        { tav::ExportOptions::Format::Cindex, QStringLiteral("CINDEX"), QStringLiteral("dat") },
        { tav::ExportOptions::Format::Macrex, QStringLiteral("MACREX"), QStringLiteral("mbk") },
    };
    for (const Format &format : formats) {
        const QString file = folder.filePath(QStringLiteral("entries.") + format.extension);
        {
            IndexData source(sorting);
            source.SetDatabaseName(*sourcePath);
            source.OpenDynaset(IndexData::View);
            const Clock::time_point start = Clock::now();
            const tav::ExportOutcome exported = tav::Exporter(quiet).Run(
                source, tav::ExportOptions::ForFormat(format.format), style, {}, file);
            BenchReport::Figure(QStringLiteral("export as %1").arg(format.name),
                BenchReport::Rate(exported.records, BenchReport::SecondsSince(start))
                    + QStringLiteral(", %1").arg(BenchReport::MiB(QFileInfo(file).size() / 1024)));
        }
        const std::optional<QString> targetPath = BenchReport::NewIndex(
            folder, QStringLiteral("import-") + format.extension + QStringLiteral(".tvx"));
        if (!targetPath)
            return;
        IndexData target(sorting);
        target.SetDatabaseName(*targetPath);
        tav::ImportRequest request;
        request.path = file;
        request.firstLineHasNames = format.format == tav::ExportOptions::Format::Text;
        const Clock::time_point start = Clock::now();
        const tav::ImportOutcome imported = tav::Importer(quiet).Run(target, style, request);
        BenchReport::Figure(QStringLiteral("import of %1 (new index)").arg(format.name),
            BenchReport::Rate(imported.added, BenchReport::SecondsSince(start)));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<QList<int>> sizes
        = BenchReport::Sizes(argc, argv, "tavindex-exchangebench");
    if (!sizes)
        return 2;
    for (const int size : *sizes)
        BenchmarkSize(size);
    return 0;
}
