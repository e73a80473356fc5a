#pragma once

#include <QString>

namespace tav::bench {

// The least SQLite itself needs for the work a program step does, measured with the engine's
// C interface alone (no rows turned into program strings, no keys computed): the floor a
// figure of ours is read against.
class SqliteFloor
{
public:
    // Seconds to read every record of the index at path in sort-key order (record number,
    // entry and page), from an index over the key and both fields, so no row is looked up in
    // the table. The index is made first, untimed, in a scratch copy beside the file.
    static double SortedRead(const QString &path);

    // Seconds to copy every record of the index at source into a new file at target with the
    // same table, one prepared insert in one transaction, then to build the two key indexes.
    static double BulkInsert(const QString &source, const QString &target);

    // Seconds to find the records of the index at path whose headings or page contain word,
    // as SQLite's instr finds it, with the count of those records in matches.
    static double InstrScan(const QString &path, const QString &word, qint64 &matches);
};

} // namespace tav::bench
