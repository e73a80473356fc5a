#include "shell/RunningCopies.h"

#include "ForkedCopy.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tav;
using tav::test::ForkedCopy;

TEST(RunningCopies, AnotherCopyCountsWhileItRunsAndNotAfterItEnded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RunningCopies copies(dir.path());
    ASSERT_TRUE(copies.Register());
    EXPECT_FALSE(copies.OthersRunning()) << "this copy is not another one";

    // The other copy, which ends without letting go of its registration, as a crash does.
    RunningCopies other(dir.path());
    ForkedCopy copy([&] { return other.Register(); }, [] {});
    ASSERT_TRUE(copy.Started());
    EXPECT_TRUE(copies.OthersRunning());
    copy.End(true);
    EXPECT_FALSE(copies.OthersRunning());
}
