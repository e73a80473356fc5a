/*
 * Fills in the defaults that depend on the environment. Each folder is built by appending to the
 * one before it: for a documents folder "D/", the backups folder becomes "D/TAV Index/Backups/".
 * The window width is the full screen width, and the height comes from DefaultWindowHeight.
 */
#include "shell/ProgramSettings.h"

#include <cmath>

namespace tav {

ProgramSettings ProgramSettings::Defaults(const SettingsEnvironment &environment)
{
    ProgramSettings settings;
    settings.MyDocuments = environment.documentsFolder;
    settings.IndexesFolder = environment.documentsFolder + QStringLiteral("TAV Index/");
    settings.BackupsFolder = settings.IndexesFolder + QStringLiteral("Backups/");
    settings.TemplatesFolder = settings.IndexesFolder + QStringLiteral("Templates/");
    settings.UserDictionary = settings.TemplatesFolder + QStringLiteral("UserDictionary.dic");
    settings.MainDictionary = environment.dictionaryFolder + QStringLiteral("en_US.dic");
    settings.WindowWidth = environment.screenWidthTwips;
    settings.WindowHeight = DefaultWindowHeight(environment.screenHeightTwips);
    return settings;
}

int ProgramSettings::DefaultWindowHeight(int screenHeightTwips)
{
    // std::lround rounds halves away from zero. For example, 15000 twips gives 13200, and 11 twips
    // (9.68) gives 10.
    return static_cast<int>(std::lround(0.88 * screenHeightTwips));
}

} // namespace tav
