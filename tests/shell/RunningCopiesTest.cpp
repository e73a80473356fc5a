/*
 * Checks that RunningCopies counts other copies of the program across processes. This process
 * registers in a temporary directory, then a forked child registers there as a second copy. The
 * parent must see others running only while that child is alive; the child ends without releasing
 * its registration, as after a crash.
 */
#include "shell/RunningCopies.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace tav;

TEST(RunningCopies, AnotherCopyCountsWhileItRunsAndNotAfterItEnded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RunningCopies copies(dir.path());
    ASSERT_TRUE(copies.Register());
    EXPECT_FALSE(copies.OthersRunning()) << "this copy is not another one";

    // The two pipes order the steps: the child reports its registration, then waits for the
    // parent's go-ahead before it exits.
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other copy, which ends without letting go of its registration, as a crash does.
        RunningCopies other(dir.path());
        char signal = other.Register() ? 'r' : 'x';
        if (write(toParent[1], &signal, 1) != 1 || read(toChild[0], &signal, 1) != 1)
            _exit(1);
        _exit(0);
    }
    char signal = 0;
    ASSERT_EQ(read(toParent[0], &signal, 1), 1);
    ASSERT_EQ(signal, 'r');
    EXPECT_TRUE(copies.OthersRunning());
    ASSERT_EQ(write(toChild[1], "e", 1), 1);
    // Waiting for the child ensures it has ended before the last check.
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(copies.OthersRunning());
}
