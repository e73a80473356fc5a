#pragma once

class QTextStream;

namespace tav {

class IndexData;

// The records of a cursor, in its order, as a table with a header line: record number, the
// four headings and the locator, and with keys the sort and page keys.
class RecordTable
{
public:
    static void Write(IndexData &records, QTextStream &out, bool withKeys);
};

} // namespace tav
