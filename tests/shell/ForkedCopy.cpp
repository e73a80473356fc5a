/*
 * Runs a second process for tests: the forked child runs start, writes 's' or 'x' to the parent
 * over one pipe, then blocks on the other pipe until End writes 'c' to exit at once or 'f' to run
 * finish first.
 */
#include "ForkedCopy.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tav::test {

ForkedCopy::ForkedCopy(const std::function<bool()> &start, const std::function<void()> &finish)
{
    if (pipe(m_toParent) != 0 || pipe(m_toChild) != 0)
        return;
    m_child = fork();
    if (m_child == 0) {
        char signal = start() ? 's' : 'x';
        if (write(m_toParent[1], &signal, 1) != 1 || read(m_toChild[0], &signal, 1) != 1)
            _exit(1);
        if (signal == 'c')
            _exit(0);
        finish();
        _exit(0);
    }
    char signal = 0;
    // False when a pipe or the fork failed, the child sent nothing, or start returned false.
    m_started = m_child > 0 && read(m_toParent[0], &signal, 1) == 1 && signal == 's';
}

ForkedCopy::~ForkedCopy()
{
    End();
    for (const int fd : { m_toParent[0], m_toParent[1], m_toChild[0], m_toChild[1] }) {
        if (fd >= 0)
            close(fd);
    }
}

bool ForkedCopy::End(bool crash)
{
    if (m_child <= 0)
        return false;
    const char signal = crash ? 'c' : 'f';
    int status = 0;
    const bool told = write(m_toChild[1], &signal, 1) == 1;
    waitpid(m_child, &status, 0);
    m_child = -1;
    return told && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace tav::test
