#pragma once

#include <QString>

#include <optional>

class QTemporaryDir;

namespace tav {
class Sorting;
}

namespace tav::bench {

class IndexGenerator;

// Fills an index file with generated records in transactions of BatchSize, as bulk work
// commits.
class RecordFiller
{
public:
    static constexpr int BatchSize = 2000;

    // Adds count records from generator to the index at path and returns the seconds spent
    // adding them. A bulk add goes through AddEntries (keys built on a second thread) with
    // the key indexes suspended, as an import does, and includes rebuilding them.
    static double Add(
        const QString &path, Sorting &sorting, IndexGenerator &generator, int count, bool bulk);

    // A new index fileName in folder holding count generated records added in bulk, with the
    // rate printed under label; nothing (after a line saying why) when it cannot be made.
    static std::optional<QString> NewFilledIndex(
        const QTemporaryDir &folder, const QString &fileName, int count, const QString &label);
};

} // namespace tav::bench
