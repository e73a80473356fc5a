#pragma once

#include <QString>

namespace tav {

class Interaction;
struct ProgramSettings;

// Loads and saves the program settings in their file ("TAV Index Pro.ini"), with the
// warnings the user sees when the file cannot be made, read or written.
class ProgramSettingsFile
{
public:
    ProgramSettingsFile(QString path, Interaction &ui);

    const QString &Path() const { return m_path; }

    // Reads every entry into settings, whose values are the defaults of missing entries
    // (which are then written into the file). The list of open indexes is emptied first
    // unless another copy of the program is running, since only a running copy can hold an
    // index open. False, with a warning, when anything failed.
    bool LoadProgramSettings(ProgramSettings &settings, bool otherCopyRunning);
    // Writes every entry but the list of open indexes and the entries of the folder
    // preparation. False, with a warning, when the file could not be made or written.
    bool SaveProgramSettings(const ProgramSettings &settings);

private:
    void Warn(const QString &text);

    QString m_path;
    Interaction &m_ui;
};

} // namespace tav
