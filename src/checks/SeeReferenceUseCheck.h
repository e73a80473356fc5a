#pragma once

#include "checks/ScanCheck.h"

namespace tav {

// "see" sends the reader elsewhere, so an entry that holds one can have neither locators
// nor subheadings of its own (that is what "see also" is for).
class SeeReferenceUseCheck : public ScanCheck
{
public:
    bool Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems) override;

private:
    static void CheckEntry(
        const ScanRecords &records, size_t first, size_t end, ScanProblems &problems);
};

} // namespace tav
