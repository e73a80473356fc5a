#pragma once

#include <QString>

#include <functional>

namespace tav {

class IndexData;

// Reads the records a cursor holds in sort-key order in one pass over the key index, for
// checks that look at every record in turn: walking the cursor would look each row up by
// its number, and the checks need no more than the headings and the page.
class SortedRecordReader
{
public:
    // Calls visit with the number, the packed headings (tab-separated) and the Page of each
    // record of records' cursor, in sort-key order. Stops, returning false, when visit
    // returns false.
    using Visitor = std::function<bool(qint32 record, const QString &entry, const QString &page)>;
    static bool Visit(const IndexData &records, const Visitor &visit);
    // The same in record order, the order the records were entered in.
    static bool VisitEntered(const IndexData &records, const Visitor &visit);

private:
    static bool VisitInOrder(const IndexData &records, const QString &order, const Visitor &visit);
};

} // namespace tav
