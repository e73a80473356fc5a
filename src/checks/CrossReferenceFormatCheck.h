#pragma once

#include "checks/ScanCheck.h"

namespace tav {

// Cross-references written so that they cannot work: "see" in italics or underlined, two
// references in one record, a reference in a heading instead of the Page, and an entry that
// has both a "see" and a "see also" reference.
class CrossReferenceFormatCheck : public ScanCheck
{
public:
    bool Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems) override;

private:
    static void CheckRecord(const ScanRecord &record, ScanProblems &problems);
};

} // namespace tav
