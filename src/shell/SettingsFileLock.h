#pragma once

#include <QLockFile>
#include <QString>

namespace tav {

// Held while a copy of the program reads, changes and writes the settings file back, so
// that another copy doing the same in between cannot make one of the changes vanish.
class SettingsFileLock
{
public:
    explicit SettingsFileLock(const QString &settingsPath);

    // False when another copy held the file for longer than a moment; the caller then
    // goes ahead unguarded rather than losing its change.
    bool IsLocked() const { return m_locked; }

private:
    QLockFile m_lock;
    bool m_locked;
};

} // namespace tav
