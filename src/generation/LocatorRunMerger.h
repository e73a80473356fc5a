#pragma once

#include "generation/ParsedLocator.h"

#include <vector>

namespace tav {

// Merges a heading's parsed locators, in page order, into runs: 3, 4, 5 become 3-5,
// 10-15 and 12-20 become 10-20. Locators in different volumes or chapters, or with other
// page prefixes or suffixes, are never merged.
class LocatorRunMerger
{
public:
    // Returns the merged list; outOfOrder is set when a single page came before the page it
    // follows, which only stale sort keys produce (the page is dropped).
    static std::vector<ParsedLocator> Merge(
        std::vector<ParsedLocator> &&locators, bool &outOfOrder);

private:
    static bool CanMerge(const ParsedLocator &current, const ParsedLocator &next);
    static void TakeEnd(ParsedLocator &current, const ParsedLocator &from, bool fromRangeEnd);
    // True when next was absorbed into current (or dropped); false when it must be appended.
    static bool Absorb(ParsedLocator &current, const ParsedLocator &next, bool &outOfOrder);
};

} // namespace tav
