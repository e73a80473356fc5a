#pragma once

#include "checks/ScanCheck.h"

namespace tav {

// Records that cannot make a proper entry: a subheading without the heading above it, a
// locator without any heading, formatting codes opened and not closed (or the reverse), and
// brackets that do not pair.
class EntryFormCheck : public ScanCheck
{
public:
    bool Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems) override;

private:
    static bool HasIllegalForm(const ScanRecord &record);
    // The first column (1 to 5) whose codes or brackets do not pair; 0 when all do.
    static int FirstUnbalancedCodes(const ScanRecord &record);
    static int FirstUnbalancedBrackets(const ScanRecord &record);
    static QString EntryText(const ScanRecord &record);
};

} // namespace tav
