/*
 * Starts another program under /usr/bin/time with posix_spawn, waits for it, and collects its exit
 * code, its wall time and the peak resident size that time writes to a side file. Median repeats
 * Run and reduces the runs to one result.
 */
#include "bench/support/ChildRun.h"

#include "bench/support/BenchReport.h"

#include <QFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

extern char **environ;

namespace tav::bench {

ChildRun ChildRun::Run(const QString &program, const QStringList &arguments, const QString &logPath)
{
    ChildRun run;
    // The kernel's figure for our own child would include this process's peak, which a
    // child inherits through exec; GNU time starts the program from a small process of its
    // own and reports the program's peak alone.
    const QString peakPath = logPath + QStringLiteral(".peak");
    // words owns the bytes and argv holds pointers into them, so words must not change once the
    // pointers are taken. argv[0] is an absolute path because posix_spawn does not search PATH.
    std::vector<QByteArray> words { QByteArrayLiteral("/usr/bin/time"), QByteArrayLiteral("-f"),
        QByteArrayLiteral("%M"), QByteArrayLiteral("-o"), peakPath.toLocal8Bit(),
        program.toLocal8Bit() };
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray log = logPath.toLocal8Bit();
    // The child's standard output opens the log file, created or truncated with owner-only
    // permissions. Standard error is then duplicated onto it, so both streams end up in logPath.
    posix_spawn_file_actions_addopen(
        &actions, STDOUT_FILENO, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn returns with Started false and ExitCode -1.
    if (spawned != 0)
        return run;
    run.Started = true;
    int status = 0;
    if (waitpid(child, &status, 0) == child) {
        run.Seconds = BenchReport::SecondsSince(start);
        // A child ended by a signal reports -1. If waitpid fails, Seconds stays 0 and ExitCode
        // stays -1.
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    QFile peak(peakPath);
    if (peak.open(QIODevice::ReadOnly)) {
        // A failing program makes time write a status line before the figure.
        const QList<QByteArray> lines = peak.readAll().trimmed().split('\n');
        run.PeakResidentKiB = lines.last().trimmed().toLongLong();
    }
    return run;
}

ChildRun ChildRun::Median(
    const QString &program, const QStringList &arguments, const QString &logPath, int times)
{
    std::vector<double> seconds;
    ChildRun median;
    for (int i = 0; i < times; ++i) {
        const ChildRun run = Run(program, arguments, logPath);
        // The first failed run is returned as it is, and the successful runs before it are
        // discarded.
        if (!run.Started || run.ExitCode != 0)
            return run;
        seconds.push_back(run.Seconds);
        // median takes the latest run's fields but keeps the highest peak seen over all runs. With
        // times of 0 or less, the result stays unstarted, with Seconds 0.
        median = run;
        median.PeakResidentKiB = std::max(median.PeakResidentKiB, run.PeakResidentKiB);
    }
    median.Seconds = BenchReport::Median(seconds);
    return median;
}

} // namespace tav::bench
