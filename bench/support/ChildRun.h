#pragma once

#include <QString>
#include <QStringList>

namespace tav::bench {

// One run of another program, started with an argument list (no shell) under GNU time
// (Debian package "time"), with its wall time and its own peak memory.
struct ChildRun
{
    bool Started = false;
    int ExitCode = -1;
    double Seconds = 0;
    qint64 PeakResidentKiB = 0;

    // Runs program with arguments, standard output and error sent to logPath.
    static ChildRun Run(
        const QString &program, const QStringList &arguments, const QString &logPath);
    // Runs the same times times: the median wall time and the highest peak, or the first
    // failed run as it was.
    static ChildRun Median(
        const QString &program, const QStringList &arguments, const QString &logPath, int times);
};

} // namespace tav::bench
