#pragma once

#include "checks/ErrorScanOptions.h"
#include "checks/ScanCheck.h"

namespace tav {

class Locators;

// One error scan: the chosen checks run in a fixed order over the records of the current
// view in sorted order, and the problems they found, in that order.
class ErrorScan
{
public:
    ErrorScan(Interaction &ui, Locators &locators, ErrorScanOptions options)
        : m_ui(ui)
        , m_locators(locators)
        , m_options(options)
    {
    }

    // Runs the chosen checks; false when the user cancelled (the problems found so far are
    // kept, and the records are never changed).
    bool ScanForErrors(const ScanRecords &records);

    const ScanProblems &Problems() const { return m_problems; }
    int ErrorCount() const { return int(m_problems.size()); }
    // Takes a problem off the list (the results window's Delete).
    void RemoveProblem(int position);

private:
    Interaction &m_ui;
    Locators &m_locators;
    ErrorScanOptions m_options;
    ScanProblems m_problems;
};

} // namespace tav
