/*
 * Tracks running copies through lock files in a "Running copies" folder, one per process and named
 * after its process id. Register creates this process's file and holds its lock for as long as the
 * object lives. OthersRunning then probes every other lock file in the folder, skipping the one
 * Register recorded.
 */
#include "shell/RunningCopies.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

RunningCopies::RunningCopies(const QString &applicationDataFolder)
    : m_folder(QDir(applicationDataFolder).filePath(u"Running copies"_s))
{
}

RunningCopies::~RunningCopies() = default;

bool RunningCopies::Register()
{
    QDir().mkpath(m_folder);
    m_ownFile
        = QDir(m_folder).filePath(QString::number(QCoreApplication::applicationPid()) + u".lock"_s);
    m_own = std::make_unique<QLockFile>(m_ownFile);
    // A stale time of 0 means a lock never goes stale because of its age, so another copy can take
    // this lock only once this process has ended.
    m_own->setStaleLockTime(0);
    if (m_own->tryLock(0))
        return true;
    m_own.reset();
    m_ownFile.clear();
    return false;
}

bool RunningCopies::OthersRunning() const
{
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList({ u"*.lock"_s }, QDir::Files)) {
        const QString path = folder.filePath(name);
        if (path == m_ownFile)
            continue;
        // A copy runs as long as it holds its lock; a copy's age says nothing.
        QLockFile probe(path);
        probe.setStaleLockTime(0);
        // Only LockFailedError, a lock held by a live process, counts as running; other errors are
        // ignored. A successful tryLock takes over the file of a copy that ended, and the probe
        // removes it again when it goes out of scope.
        if (!probe.tryLock(0) && probe.error() == QLockFile::LockFailedError)
            return true;
    }
    return false;
}

} // namespace tav
