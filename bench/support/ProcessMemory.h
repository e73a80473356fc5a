#pragma once

#include <QtGlobal>

namespace tav::bench {

// The memory of this process as the kernel counts it, in KiB (0 where it is not known).
class ProcessMemory
{
public:
    // Resident set now (VmRSS).
    static qint64 ResidentKiB();
    // Highest resident set so far (VmHWM).
    static qint64 PeakResidentKiB();

private:
    static qint64 StatusField(const char *name);
};

} // namespace tav::bench
