/*
 * Walks the locators once and grows the last entry of the result. Each locator that shares that
 * entry's volume, chapter, first-page prefix and first-page suffix is offered to Absorb, which
 * extends it, replaces it or drops the locator. Anything else starts a new entry. Only neighbours
 * are ever joined, so the list must arrive in page order.
 */
#include "generation/LocatorRunMerger.h"

namespace tav {

bool LocatorRunMerger::CanMerge(const ParsedLocator &current, const ParsedLocator &next)
{
    return current.Volume == next.Volume && current.Chapter == next.Chapter
        && current.Page1Prefix == next.Page1Prefix && current.Page1Suffix == next.Page1Suffix;
}

// A single that takes an end becomes a range, and its repeat count is reset to 0.
void LocatorRunMerger::TakeEnd(ParsedLocator &current, const ParsedLocator &from, bool fromRangeEnd)
{
    if (fromRangeEnd) {
        current.Page2Val = from.Page2Val;
        current.Page2 = from.Page2;
        current.Page2Prefix = from.Page2Prefix;
        current.Page2Suffix = from.Page2Suffix;
    } else {
        current.Page2Val = from.Page1Val;
        current.Page2 = from.Page1;
        current.Page2Prefix = from.Page1Prefix;
        current.Page2Suffix = from.Page1Suffix;
    }
    if (!current.IsRange) {
        current.IsRange = true;
        current.Count = 0;
    }
}

bool LocatorRunMerger::Absorb(ParsedLocator &current, const ParsedLocator &next, bool &outOfOrder)
{
    // Values are compared wide so that a page at the top of the integer range cannot wrap.
    const qint64 c1 = current.Page1Val;
    const qint64 c2 = current.Page2Val;
    const qint64 n1 = next.Page1Val;
    const qint64 n2 = next.Page2Val;
    if (!current.IsRange && !next.IsRange) {
        if (n1 == c1)
            return true;
        // Example: 3 then 4 makes 3-4 here; a following 5 equals c2 + 1 in the range-and-single
        // case and extends it to 3-5.
        if (n1 == c1 + 1) {
            TakeEnd(current, next, false);
            return true;
        }
        if (n1 < c1) {
            outOfOrder = true;
            return true;
        }
        return false;
    }
    if (!current.IsRange) {
        // A range covering the single page replaces it, so 12 then 10-15 becomes 10-15.
        if (n1 <= c1 && c1 <= n2) {
            current = next;
            return true;
        }
        if (n1 == c1 + 1) {
            TakeEnd(current, next, true);
            return true;
        }
        return false;
    }
    if (!next.IsRange) {
        if (c1 <= n1 && n1 <= c2)
            return true;
        if (n1 == c2 + 1) {
            TakeEnd(current, next, false);
            return true;
        }
        // A page before the range can only come from stale keys; it is dropped silently.
        return n1 <= c2 + 1;
    }
    // An overlapping range moves the end only when it reaches further: 10-15 with 12-20 gives
    // 10-20, and with 11-13 it stays 10-15.
    if (c1 <= n1 && n1 <= c2) {
        if (n2 > c2)
            TakeEnd(current, next, true);
        return true;
    }
    if (n1 == c2 + 1) {
        TakeEnd(current, next, true);
        return true;
    }
    return false;
}

std::vector<ParsedLocator> LocatorRunMerger::Merge(
    std::vector<ParsedLocator> &&locators, bool &outOfOrder)
{
    std::vector<ParsedLocator> merged;
    merged.reserve(locators.size());
    for (ParsedLocator &next : locators) {
        if (!merged.empty() && CanMerge(merged.back(), next)
            && Absorb(merged.back(), next, outOfOrder))
            continue;
        merged.push_back(std::move(next));
    }
    return merged;
}

} // namespace tav
