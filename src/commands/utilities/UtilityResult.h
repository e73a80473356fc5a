#pragma once

#include "storage/RecordChanges.h"
#include "storage/RecordId.h"

#include <vector>

namespace tav {

// What a record utility did. Only Done changes records; the others leave the index as it
// was and tell the caller whether to keep its dialog open (Refused: settings it cannot take).
struct UtilityResult
{
    enum class Outcome {
        Done,
        Refused, // the input cannot be used; the user was told why
        Declined, // the user answered No to the question
        Cancelled, // stopped with the cancel flag
    };

    Outcome outcome = Outcome::Refused;
    RecordChanges changes;
    std::vector<RecordId> added; // records the utility made, in the order it made them
    qint64 count = 0; // what the utility counts: duplicates removed, records changed

    bool Done() const { return outcome == Outcome::Done; }
    static UtilityResult Of(Outcome outcome) { return UtilityResult { outcome, {}, {}, 0 }; }
};

} // namespace tav
