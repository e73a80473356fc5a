#pragma once

#include <functional>

#include <sys/types.h>

namespace tav::test {

// Another copy of the program, forked from the test: it runs start, tells the test whether
// that succeeded and then waits until the test lets it go; it then runs finish, unless it is
// to end as a crash would, without cleaning up.
class ForkedCopy
{
public:
    ForkedCopy(const std::function<bool()> &start, const std::function<void()> &finish);
    ~ForkedCopy();
    ForkedCopy(const ForkedCopy &) = delete;
    ForkedCopy &operator=(const ForkedCopy &) = delete;

    // True when start succeeded in the other process.
    bool Started() const { return m_started; }
    // Lets the other process finish (or end at once, as in a crash) and waits for its end;
    // true when it ended normally.
    bool End(bool crash = false);

private:
    pid_t m_child = -1;
    int m_toParent[2] = { -1, -1 };
    int m_toChild[2] = { -1, -1 };
    bool m_started = false;
};

} // namespace tav::test
