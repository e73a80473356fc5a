/*
 * Times filling an index file with generated records. Add opens an IndexData on the file and, for
 * a bulk add, suspends its key indexes. It then alternates untimed generation of a batch with a
 * timed transaction of AddEntry calls, and also counts the time spent setting up and ending the
 * suspension. NewFilledIndex makes a fresh index file, fills it in bulk from a new generator and
 * prints the rate under its label.
 */
#include "bench/support/RecordFiller.h"

#include "bench/generator/IndexGenerator.h"
#include "bench/support/BenchReport.h"
#include "storage/IndexData.h"
#include "storage/KeyIndexes.h"
#include "text/Sorting.h"

#include <optional>
#include <vector>

namespace tav::bench {

double RecordFiller::Add(
    const QString &path, Sorting &sorting, IndexGenerator &generator, int count, bool bulk)
{
    IndexData index(sorting);
    index.SetDatabaseName(path);
    std::optional<KeyIndexes::Suspension> suspension;
    // Setting up the suspension falls inside this timed span, so its cost is part of a bulk
    // figure; for a plain add the span is close to nothing.
    const Clock::time_point suspended = Clock::now();
    if (bulk)
        suspension.emplace(*index.DatabaseObject(), IndexData::IndexTableName);
    double seconds = BenchReport::SecondsSince(suspended);
    std::vector<GeneratedRecord> batch;
    batch.reserve(BatchSize);
    // added grows by the size of the batch just written, so 4,500 records run as batches of 2,000,
    // 2,000 and 500.
    for (int added = 0; added < count; added += static_cast<int>(batch.size())) {
        // Records are made outside the timed part, a batch at a time so a million of them
        // never sit in memory at once.
        batch.clear();
        for (int i = 0; i < BatchSize && added + i < count; ++i)
            batch.push_back(generator.Next());
        const Clock::time_point start = Clock::now();
        index.StartTransaction();
        for (const GeneratedRecord &record : batch) {
            // A failed add is printed and the batch goes on; the print falls inside the timed
            // span.
            int status = 0;
            if (!index.AddEntry(
                    record.main, record.sub1, record.sub2, record.sub3, record.page, status))
                BenchReport::Print(QStringLiteral("  AddEntry failed - Code: %1").arg(status));
        }
        index.EndTransaction();
        seconds += BenchReport::SecondsSince(start);
    }
    const Clock::time_point rebuilt = Clock::now();
    // Ending the suspension is timed too; for a plain add the optional is empty and reset does
    // nothing.
    suspension.reset();
    return seconds + BenchReport::SecondsSince(rebuilt);
}

std::optional<QString> RecordFiller::NewFilledIndex(
    const QTemporaryDir &folder, const QString &fileName, int count, const QString &label)
{
    // When no file can be made, nothing is filled or timed.
    const std::optional<QString> path = BenchReport::NewIndex(folder, fileName);
    if (!path)
        return std::nullopt;
    Sorting sorting;
    IndexGenerator generator;
    BenchReport::Figure(
        label, BenchReport::Rate(count, Add(*path, sorting, generator, count, true)));
    return path;
}

} // namespace tav::bench
