#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tav {

// The lock an open index holds from opening to closing: the file with the extension "ldb"
// beside it, naming the process that holds it. A lock left by a process that has ended is
// taken over, so a crash never keeps an index shut; a lock of a running process, this one
// included, keeps every other open of that index out.
class IndexLock
{
public:
    enum class State {
        Free, // nobody held it (Acquire: now this object holds it)
        Held, // a running process holds it
        Unavailable, // no lock can be made there, such as in a folder that cannot be written
    };

    IndexLock();
    ~IndexLock();
    IndexLock(const IndexLock &) = delete;
    IndexLock &operator=(const IndexLock &) = delete;

    static QString LockFilePath(const QString &indexPath);
    // Tells who holds the lock of an index without keeping it.
    static State Probe(const QString &indexPath);

    // Releases any lock this object holds, then takes the lock of indexPath.
    State Acquire(const QString &indexPath);
    // Releases the lock and removes its file.
    void Release();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace tav
