#include "bench/support/ChildRun.h"

#include "bench/support/BenchReport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

namespace tav::bench {

ChildRun ChildRun::Run(const QString &program, const QStringList &arguments, const QString &logPath)
{
    ChildRun run;
    std::vector<QByteArray> words { program.toLocal8Bit() };
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray log = logPath.toLocal8Bit();
    posix_spawn_file_actions_addopen(
        &actions, STDOUT_FILENO, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    run.Started = true;
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) == child) {
        run.Seconds = BenchReport::SecondsSince(start);
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.PeakResidentKiB = usage.ru_maxrss; // KiB on Linux
    }
    return run;
}

} // namespace tav::bench
