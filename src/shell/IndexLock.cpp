#include "shell/IndexLock.h"

#include "shell/IndexPath.h"

#include <QLockFile>

namespace tav {

namespace {

// Only a lock whose process has ended counts as left over: an index stays open for hours,
// so the age of the lock file says nothing.
std::unique_ptr<QLockFile> TryLock(const QString &indexPath, IndexLock::State &state)
{
    auto lock = std::make_unique<QLockFile>(IndexLock::LockFilePath(indexPath));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        state = IndexLock::State::Free;
        return lock;
    }
    state = lock->error() == QLockFile::LockFailedError ? IndexLock::State::Held
                                                        : IndexLock::State::Unavailable;
    return nullptr;
}

} // namespace

IndexLock::IndexLock() = default;

IndexLock::~IndexLock() = default;

QString IndexLock::LockFilePath(const QString &indexPath)
{
    return IndexPath::WithExtension(IndexPath::Normalized(indexPath), QStringLiteral("ldb"));
}

IndexLock::State IndexLock::Probe(const QString &indexPath)
{
    State state = State::Free;
    TryLock(indexPath, state);
    return state;
}

IndexLock::State IndexLock::Acquire(const QString &indexPath)
{
    Release();
    State state = State::Free;
    m_lock = TryLock(indexPath, state);
    return state;
}

void IndexLock::Release()
{
    m_lock.reset();
}

} // namespace tav
