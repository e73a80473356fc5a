#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tav {

// Which copies of the desktop program are running: each registers itself while it runs with
// a lock file of its own in a folder of the application-data folder. Start-up asks whether
// another copy runs before it empties the list of open indexes (only a running copy can
// hold an index open) and before it opens the last index by itself.
class RunningCopies
{
public:
    explicit RunningCopies(const QString &applicationDataFolder);
    ~RunningCopies();
    RunningCopies(const RunningCopies &) = delete;
    RunningCopies &operator=(const RunningCopies &) = delete;

    // Registers this copy until the object goes; false when no lock file can be made.
    bool Register();
    // True while another registered copy runs. The lock files of copies that ended without
    // going away properly are removed on the way.
    bool OthersRunning() const;

private:
    QString m_folder;
    QString m_ownFile;
    std::unique_ptr<QLockFile> m_own;
};

} // namespace tav
