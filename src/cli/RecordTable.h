#pragma once

#include <QtGlobal>

#include <functional>

class QTextStream;

namespace tav {

class IndexData;

// The records of a cursor, in its order, as a table with a header line: record number, the
// four headings and the locator, and with keys the sort and page keys. When include is
// given, only the records it accepts are written.
class RecordTable
{
public:
    static void Write(IndexData &records, QTextStream &out, bool withKeys,
        const std::function<bool(qint32 record)> &include = {});
};

} // namespace tav
