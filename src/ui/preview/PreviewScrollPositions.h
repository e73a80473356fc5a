#pragma once

#include "ui/common/ScrollBarSetting.h"
#include "ui/common/SevenPositionBar.h"

namespace tav {

// The preview's scroll bar. Proportional, it runs over the sorted records and rests on the
// position of the record the window starts at; a new value one away from the resting one is a
// line, two away a page, 0 the top and any other value a jump to that record. Otherwise it is
// a bar of seven positions (SevenPositionBar).
class PreviewScrollPositions
{
public:
    using Action = ScrollAction;
    using Bar = ScrollBarSetting;

    // The bar after the window was filled.
    static Bar Resting(bool proportional, int recordCount, int startPosition, bool atFirstRecord,
        bool atLastRecord);
    static Action ActionFor(bool proportional, int resting, int value);
};

} // namespace tav
