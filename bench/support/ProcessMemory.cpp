/*
 * Reads this process's current and peak resident set sizes from the kernel's per-process status
 * file, looking up one labelled field each time. Both return 0 when the file cannot be opened or
 * the field is absent.
 */
#include "bench/support/ProcessMemory.h"

#include <QByteArray>
#include <QFile>

namespace tav::bench {

qint64 ProcessMemory::ResidentKiB()
{
    return StatusField("VmRSS:");
}

qint64 ProcessMemory::PeakResidentKiB()
{
    return StatusField("VmHWM:");
}

qint64 ProcessMemory::StatusField(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Lines read "VmHWM:	  123456 kB".
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace tav::bench
