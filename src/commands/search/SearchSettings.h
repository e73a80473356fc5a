#pragma once

#include "storage/IndexData.h"
#include "text/PatternMatching.h"

#include <QString>

#include <vector>

namespace tav {

// What Find and Replace looks for, where, and what it puts in its place.
struct SearchSettings
{
    enum class Direction {
        All, // from the first record on
        Down, // from the current record on
        Up, // from the current record back
    };

    QString findWhat;
    QString replaceWith;
    PatternMatching::Mode mode = PatternMatching::Mode::Plain;
    bool matchCase = false;
    // A plain replacement takes the letter case of the text it replaces.
    bool maintainCase = false;
    // A replacement replaces the whole field rather than the match.
    bool wholeField = false;
    Direction direction = Direction::All;
    // Format code letters ("biupscf") every matched character must be shown in, so that text
    // is found by its formatting; empty for any formatting.
    QString formats;
    // The fields searched in each record, in order, as the record layer numbers them.
    std::vector<int> fields = { IndexData::ColMain, IndexData::ColSub1, IndexData::ColSub2,
        IndexData::ColSub3, IndexData::ColPage };
};

} // namespace tav
