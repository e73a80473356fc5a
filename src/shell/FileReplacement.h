#pragma once

#include <QString>

namespace tav {

// A new version of a file, made under a temporary name in the same folder and put in place
// of the old one in a single step, so that the old file stays whole and openable until the
// new one is complete and on disk. Dropped without Commit, the temporary file is removed.
class FileReplacement
{
public:
    explicit FileReplacement(QString targetPath);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Not created yet: the caller makes the new file there.
    const QString &TemporaryPath() const { return m_temporary; }
    const QString &TargetPath() const { return m_target; }

    // Writes the new file through to the disk and renames it over the target, whose
    // left-over engine files go first (a stale log would otherwise be read into the new
    // file). The new file must be closed. Throws FileError; the target is then unchanged.
    void Commit();

private:
    void RemoveTemporary();

    QString m_target;
    QString m_temporary;
    bool m_committed = false;
};

} // namespace tav
