// Figures for the checks before publishing: the error scan with every check beside a plain
// sorted read of the same records, the statistics, and the check of a cross-reference just
// typed. Every run makes the same records (fixed seed) in a scratch folder that is removed
// afterwards.

#include "bench/support/BenchReport.h"
#include "bench/support/QuietInteraction.h"
#include "bench/support/RecordFiller.h"
#include "checks/ErrorScan.h"
#include "checks/IndexStatistics.h"
#include "checks/ScanRecordReader.h"
#include "checks/TypedCrossReferenceCheck.h"
#include "storage/IndexData.h"
#include "storage/SortedRecordReader.h"
#include "text/Sorting.h"

#include <QTemporaryDir>

#include <vector>

namespace {

using tav::IndexData;
using tav::bench::BenchReport;
using tav::bench::Clock;

QString Seconds(double seconds)
{
    // Shows two decimals, enough for scans measured in seconds.
    return QStringLiteral("%1 s").arg(seconds, 0, 'f', 2);
}

void Measure(int count, const QTemporaryDir &folder)
{
    BenchReport::Print(QStringLiteral("N = %1").arg(count));
    const std::optional<QString> path = tav::bench::RecordFiller::NewFilledIndex(
        folder, QStringLiteral("scan.tvx"), count, QStringLiteral("records made"));
    if (!path)
        return;
    tav::Sorting sorting;
    tav::bench::QuietInteraction quiet;
    IndexData sorted(sorting);
    sorted.SetDatabaseName(*path);
    sorted.SetSortMode(IndexData::Sorted);
    // The same sorted view serves the plain read, the scan's reading and the cross-reference
    // checks.
    sorted.OpenDynaset(IndexData::View);

    Clock::time_point start = Clock::now();
    qint64 read = 0;
    // The plain read only counts each record it is handed, as the baseline for the scan's reading
    // time.
    tav::SortedRecordReader::Visit(sorted, [&read](qint32, const QString &, const QString &) {
        ++read;
        return true;
    });
    BenchReport::Figure(QStringLiteral("plain sorted read"),
        BenchReport::Rate(read, BenchReport::SecondsSince(start)));

    start = Clock::now();
    // Reading the records for the scan is timed apart from the checks. With no records the size
    // ends before the scan.
    const std::optional<tav::ScanRecords> records = tav::ScanRecordReader::Read(sorted, quiet);
    const double reading = BenchReport::SecondsSince(start);
    if (!records)
        return;
    start = Clock::now();
    // The ErrorScan is built inside the timed part, so its setup counts as checking time.
    tav::ErrorScan scan(quiet, sorting.EntryLocators(), {});
    scan.ScanForErrors(*records);
    const double checking = BenchReport::SecondsSince(start);
    BenchReport::Figure(QStringLiteral("error scan, every check"),
        QStringLiteral("%1 (reading %2, checks %3; %4 problems; goal at 1M < 5 s)")
            .arg(Seconds(reading + checking), Seconds(reading), Seconds(checking))
            .arg(scan.ErrorCount()));

    start = Clock::now();
    const tav::IndexStatistics statistics
        = tav::IndexStatistics::Compute(*records, sorting.EntryLocators(), 3);
    // The statistics figure shows its own time and that time plus the shared reading time.
    BenchReport::Figure(QStringLiteral("statistics"),
        QStringLiteral("%1 (with reading %2; %3 lines; goal at 1M < 2 s)")
            .arg(Seconds(BenchReport::SecondsSince(start)),
                Seconds(BenchReport::SecondsSince(start) + reading))
            .arg(statistics.lines));

    // Targets spread over the index: existing headings, and the same with a letter changed.
    std::vector<double> checks;
    // The step is about a fiftieth of the records and at least 1, so about 50 records are sampled.
    // For example, 1000000 records give a step of 20000 and 100 checks, two for each sampled
    // record.
    for (size_t i = 0; i < records->size(); i += std::max<size_t>(1, records->size() / 50)) {
        for (const QString &target :
            { (*records)[i].headings[0], (*records)[i].headings[0] + u'q' }) {
            start = Clock::now();
            tav::TypedCrossReferenceCheck::Check(sorted, QStringLiteral("see ") + target);
            // Times are kept in milliseconds for the median and the worst case.
            checks.push_back(BenchReport::SecondsSince(start) * 1000.0);
        }
    }
    BenchReport::Figure(QStringLiteral("typed cross-reference check"),
        QStringLiteral("median %1 ms, worst %2 ms over %3 (goal at 1M < 5 ms)")
            .arg(BenchReport::Median(checks), 0, 'f', 3)
            .arg(*std::max_element(checks.begin(), checks.end()), 0, 'f', 3)
            .arg(checks.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<QList<int>> sizes = BenchReport::Sizes(argc, argv, "tavindex-scanbench");
    if (!sizes)
        return 2;
    for (const int count : *sizes) {
        // Each size gets a new scratch folder, which is removed when the loop iteration ends.
        QTemporaryDir folder;
        Measure(count, folder);
    }
    return 0;
}
