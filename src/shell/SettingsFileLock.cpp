/*
 * Takes a lock file beside the settings file for the object's lifetime, waiting up to two seconds
 * for another copy to let it go.
 */
#include "shell/SettingsFileLock.h"

namespace tav {

namespace {

constexpr int WaitMs = 2000;

} // namespace

SettingsFileLock::SettingsFileLock(const QString &settingsPath)
    : m_lock(settingsPath + QStringLiteral(".lock"))
    , m_locked(m_lock.tryLock(WaitMs))
{
}

} // namespace tav
