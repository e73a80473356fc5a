#pragma once

#include <QStringList>

namespace tav {

class IndexData;

// The records of a view that belong with its current record: the run of records next to it,
// in the view's order, whose headings are the same as its own down to a level, compared
// exactly as stored (case and codes included). With all four levels the run is the record's
// entry; with fewer, every entry under its heading at that level.
//
// The run is found from the current record itself, walking back to its first record and then
// forward to its last, so only the run's records are read however large the view is. A search
// by sort key would not do: keys ignore case, so the first record with the key may be a
// differently written heading, and outside the sorted view it need not be next to the run.
class EntryRun
{
public:
    static constexpr int Entry = 4;

    // The bookmarks of the run around the view's current record, in view order, comparing
    // Main to the given level (1 = Main only ... 4 = Main to Sub3). Empty when the view has no
    // current record. The view is left on the record it started from.
    static QStringList Around(IndexData &view, int levels);
};

} // namespace tav
