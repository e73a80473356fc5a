#pragma once

#include "checks/ErrorScan.h"

#include <optional>

namespace tav {

class IndexSession;
struct ProgramSettings;

// The error scan of the open index, as the Tools menu and the command-line tool start it:
// over the current view in sorted order, with the index's own options added to the checks
// chosen.
class IndexErrorScan
{
public:
    static const QString SortByPageNotice;

    // The checks as stored in the program settings.
    static ErrorScanOptions ChosenChecks(const ProgramSettings &settings);
    static void StoreChoices(const ErrorScanOptions &options, ProgramSettings &settings);

    // Nothing when the scan was refused (told to the user) or cancelled.
    static std::optional<ScanProblems> Run(IndexSession &session, ErrorScanOptions options);
};

} // namespace tav
