#pragma once

#include "checks/ReadLocator.h"
#include "checks/ScanCheck.h"

namespace tav {

class Locators;

// The locators of each entry read together: more of them than the set maximum, a range
// that ends before it starts, a range suspiciously large for a typing slip, and a page that
// a range of the same entry already covers.
class LocatorListCheck : public ScanCheck
{
public:
    LocatorListCheck(Locators &locators, int maxLocators, bool ignoreDuplicatePages)
        : m_locators(locators)
        , m_maxLocators(maxLocators)
        , m_ignoreDuplicatePages(ignoreDuplicatePages)
    {
    }

    bool Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems) override;

private:
    void CheckEntry(const ScanRecords &records, size_t first, size_t end, ScanProblems &problems);
    // The number of the first finding among the locators, 0 for none.
    static int FirstFinding(const std::vector<ReadLocator> &locators);

    Locators &m_locators;
    int m_maxLocators;
    bool m_ignoreDuplicatePages;
};

} // namespace tav
