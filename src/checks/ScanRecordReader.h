#pragma once

#include "checks/ScanCheck.h"

#include <optional>

namespace tav {

class IndexData;

// Reads the records of a sorted cursor, with their headings and pages, for the checks.
class ScanRecordReader
{
public:
    // Nothing when the user cancelled.
    static std::optional<ScanRecords> Read(const IndexData &sorted, Interaction &ui);
};

} // namespace tav
