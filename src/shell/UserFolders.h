#pragma once

#include "shell/ProgramSettings.h"

#include <QString>

namespace tav {

// Where the program keeps its settings file and where the user's documents are. The desktop
// program and the command-line tool take both from the system, so they share one settings
// file; tests name scratch folders instead, so they never touch the user's files.
class UserFolders
{
public:
    static QString SettingsFileName(); // "TAV Index Pro.ini"

    // Both folders with or without a trailing "/".
    UserFolders(const QString &applicationDataFolder, const QString &documentsFolder);
    // The per-user application-data folder (falling back on the program's folder) and the
    // documents folder (falling back on "Documents" in the home folder).
    static UserFolders FromSystem();

    const QString &ApplicationDataFolder() const { return m_applicationData; }
    const QString &DocumentsFolder() const { return m_documents; }
    QString SettingsFilePath() const;
    // The defaults of the settings for these folders and a screen of that size.
    SettingsEnvironment Environment(int screenWidthTwips = 0, int screenHeightTwips = 0) const;

    // Runs once per user, while the settings file does not say "Initialized": writes the
    // default folders into "File Locations" and creates them, with an empty user
    // dictionary. Every step that fails is skipped, so the program still starts; false when
    // the settings file could not be opened.
    bool Prepare() const;

private:
    QString m_applicationData;
    QString m_documents;
};

} // namespace tav
