/*
 * Loads and saves the program settings while holding the settings-file lock, creating the file
 * first when it is missing. Loading reads every key through a StyleKeyReader and takes the first
 * error the reader collected. It then clears or reads the open-index list. Saving writes each key
 * that SavedWithSettings allows. Failures become warnings through Interaction: loading texts call
 * the problem not critical, and saving texts call operation unreliable.
 */
#include "shell/ProgramSettingsFile.h"

#include "generation/StyleKeyReader.h"
#include "shell/OpenIndexList.h"
#include "shell/ProgramSettingKeys.h"
#include "shell/ProgramSettings.h"
#include "shell/SettingsFileLock.h"
#include "storage/AppError.h"
#include "storage/Configuration.h"
#include "storage/Interaction.h"

#include <QFile>

#include <optional>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString NotCritical = u" Although this is not a critical problem, the program's "
                            u"configuration will be undefined until this problem is fixed. "
                            u"Please refer to your User's Guide for support information."_s;
const QString Unreliable = u" The programs operation will be unreliable until this problem is "
                           u"fixed. You should exit TAV Index and call for support."_s;

// The message gives the error as "(number) description" between the fixed opening and closing
// sentences.
QString LoadErrorMessage(const AppError &error)
{
    return u"The following error occured during loading of the program's configuration:\r\n\r\n("_s
        + QString::number(error.Number()) + u") "_s + error.Description()
        + u"\r\n\r\nProgram operation may not be as expected."_s;
}

// This is true when the file already exists, which is left untouched, or when an empty one could
// be created.
bool CreateIfMissing(const QString &path)
{
    return QFile::exists(path) || Configuration().Create(path);
}

} // namespace

ProgramSettingsFile::ProgramSettingsFile(QString path, Interaction &ui)
    : m_path(std::move(path))
    , m_ui(ui)
{
}

void ProgramSettingsFile::Warn(const QString &text)
{
    m_ui.Message(text, u"Warning"_s, Interaction::Icon::Warning);
}

bool ProgramSettingsFile::LoadProgramSettings(ProgramSettings &settings, bool otherCopyRunning)
{
    // The lock is held for the whole load, so no other copy changes the file between reading the
    // keys and resetting the open-index list.
    const SettingsFileLock lock(m_path);
    if (!CreateIfMissing(m_path)) {
        Warn(u"TAV Index was unable to create the program initialization file."_s + NotCritical);
        return false;
    }
    Configuration store;
    if (!store.OpenCfg(m_path)) {
        Warn(u"TAV Index was unable to open the program initialization file."_s + NotCritical);
        return false;
    }
    StyleKeyReader reader(store);
    for (const ProgramSettingKey &key : ProgramSettingKeys::All())
        key.Read(reader, settings);
    // The reader's error is kept first. An AppError from the open-index step is reported only when
    // reading had none, so the single warning shows the earliest failure.
    std::optional<AppError> failure = reader.FirstError();
    try {
        // With no other copy running, no index can be open, so any paths left in the entry are
        // cleared before the list is read.
        if (!otherCopyRunning)
            OpenIndexList::Write(store, {});
        // The list is read after any clearing, so it is empty whenever no other copy is running.
        settings.OpenIndexList = OpenIndexList::Read(store);
        store.CloseCfg();
    } catch (const AppError &error) {
        if (!failure)
            failure = error;
    }
    // settings keep every value already read, even when false is returned.
    if (failure) {
        Warn(LoadErrorMessage(*failure));
        return false;
    }
    return true;
}

bool ProgramSettingsFile::SaveProgramSettings(const ProgramSettings &settings)
{
    const SettingsFileLock lock(m_path);
    if (!CreateIfMissing(m_path)) {
        Warn(u"TAV Index was unable to create the program initialization file."_s + Unreliable);
        return false;
    }
    Configuration store;
    // written covers both opening and writing, so either failure leads to the same single warning.
    bool written = store.OpenCfg(m_path);
    if (written) {
        try {
            for (const ProgramSettingKey &key : ProgramSettingKeys::All()) {
                // The open-index list is not in the key table, so saving never touches it; only
                // OpenIndexList changes that entry.
                if (ProgramSettingKeys::SavedWithSettings(key))
                    key.Write(store, settings);
            }
            store.CloseCfg();
        } catch (const AppError &) {
            written = false;
        }
    }
    if (!written)
        Warn(u"TAV Index was unable to update the program initialization file."_s + Unreliable);
    return written;
}

} // namespace tav
