/*
 * Builds a temporary name beside the target and lets the caller write the new file there. Commit
 * flushes that file, clears the target's engine files and renames the temporary over the target.
 * Unless Commit got as far as the rename, the destructor removes the temporary and its engine
 * files. Failures carry the errno value and the system's text for it in a FileError.
 */
#include "shell/FileReplacement.h"

#include "shell/FileError.h"
#include "shell/IndexFileSet.h"
#include "shell/IndexPath.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

[[noreturn]] void FailWithErrno(const QString &what)
{
    // errno is saved before the message is built, because building the message could change it.
    const int number = errno;
    throw FileError(number, what + u": "_s + QString::fromLocal8Bit(std::strerror(number)));
}

void Sync(const QString &path)
{
    // fsync needs a descriptor, and a read-only one is enough to flush the file's data.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        FailWithErrno(path);
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0)
        FailWithErrno(path);
}

} // namespace

FileReplacement::FileReplacement(QString targetPath)
    : m_target(IndexPath::Normalized(targetPath))
{
    const QFileInfo target(m_target);
    // The temporary lies in the target's own folder, so the rename stays inside one file system.
    // Example: "/data/books.tav" gives "/data/.books.tav.", then the first 12 characters of a
    // fresh UUID, then ".tmp".
    m_temporary = target.path() + u"/."_s + target.fileName() + u'.'
        + QUuid::createUuid().toString(QUuid::Id128).left(12) + u".tmp"_s;
}

FileReplacement::~FileReplacement()
{
    if (!m_committed)
        RemoveTemporary();
}

void FileReplacement::RemoveTemporary()
{
    QFile::remove(m_temporary);
    for (const QString &engineFile : IndexFileSet::EngineFiles(m_temporary))
        QFile::remove(engineFile);
}

void FileReplacement::Commit()
{
    if (!QFileInfo::exists(m_temporary))
        throw FileError(ENOENT, u"The new file was not made."_s);
    // Refused with EBUSY while a "-wal" file lies beside the temporary, because the rename below
    // moves only the main file.
    if (QFileInfo::exists(m_temporary + u"-wal"_s))
        throw FileError(EBUSY, u"The new file is still open."_s);
    Sync(m_temporary);
    // Each existing engine file of the target must be removed. One that cannot be removed stops
    // the commit with EACCES before the rename.
    for (const QString &engineFile : IndexFileSet::EngineFiles(m_target)) {
        if (QFileInfo::exists(engineFile) && !QFile::remove(engineFile))
            throw FileError(EACCES, engineFile + u": the file could not be removed."_s);
    }
    // On POSIX, std::rename replaces an existing target in one step.
    if (std::rename(
            QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData())
        != 0)
        FailWithErrno(m_target);
    // Set right after the rename, so the destructor leaves the files alone even if the folder sync
    // below does nothing.
    m_committed = true;
    // The new name should survive a power loss as well as the new contents; the file is in
    // place either way, so a folder that cannot be synced is no failure.
    const int folder
        = ::open(QFile::encodeName(QFileInfo(m_target).path()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace tav
