#pragma once

#include <QString>

namespace tav {
class Sorting;
}

namespace tav::bench {

// Figures of index generation over an index of generated records: reading every record in
// sorted order (the floor any generator stands on), generating RTF and the text preset, and
// makeindex over the same entries when it is installed.
class GenerationBenchmark
{
public:
    // indexPath holds count records made by an IndexGenerator with its default seed; output
    // files go to folder.
    static void Run(const QString &folder, const QString &indexPath, Sorting &sorting, int count);

private:
    static void ReadSorted(const QString &indexPath, Sorting &sorting, int count);
    static void Generate(
        const QString &folder, const QString &indexPath, Sorting &sorting, int count, int preset);
    static void Makeindex(const QString &folder, int count);
};

} // namespace tav::bench
