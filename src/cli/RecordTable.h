#pragma once

#include <QtGlobal>

#include <functional>

class QTextStream;

namespace tav {

class IndexData;

// The records of a cursor, in its order, as a table with a header line: record number, the
// four headings and the locator, then the columns asked for. When include is given, only
// the records it accepts are written.
class RecordTable
{
public:
    struct Columns
    {
        bool keys = false; // the sort and page keys
        bool flags = false; // Marked and Deleted (1 or 0), creator, editor and both dates
    };

    static void Write(IndexData &records, QTextStream &out, Columns columns,
        const std::function<bool(qint32 record)> &include = {});
};

} // namespace tav
