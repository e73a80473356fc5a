#pragma once

#include "checks/ErrorScanProblem.h"
#include "checks/ScanRecord.h"

#include <vector>

namespace tav {

class Interaction;

using ScanRecords = std::vector<ScanRecord>;
using ScanProblems = std::vector<ErrorScanProblem>;

// One check of the error scan: a pass over the records in sorted order that adds the
// problems it finds. Returns false when the user cancelled it.
class ScanCheck
{
public:
    virtual ~ScanCheck() = default;
    virtual bool Run(const ScanRecords &records, Interaction &ui, ScanProblems &problems) = 0;

protected:
    // The shown text of a field or path: formatting codes gone, empty parts closed up.
    static QString ShownText(const QString &text);
};

} // namespace tav
