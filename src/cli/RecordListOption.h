#pragma once

#include "storage/RecordId.h"

#include <QString>

#include <vector>

namespace tav {

class RecordStore;

// A list of record numbers as typed: "1,4-9,12", in the order given.
class RecordListOption
{
public:
    // The records named, each of which the index holds. Throws CliError naming the option
    // for an empty list, a part that is no number or range, a range that runs backwards, a
    // record named twice or one that does not exist.
    static std::vector<RecordId> Parse(
        const QString &option, const QString &text, const RecordStore &records);
};

} // namespace tav
