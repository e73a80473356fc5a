#pragma once

#include "ui/window/Command.h"

#include <QObject>

#include <functional>

namespace tav {

class IndexFiles;
class IndexSession;
class MainActions;
class ProgramSettingsFile;

// Runs the main window's file, maintenance and generation commands through the library
// calls the command-line tool makes too. Failures raised by the libraries are shown, never
// passed on into the event loop.
class MainCommands : public QObject
{
    Q_OBJECT

public:
    MainCommands(MainActions &actions, IndexFiles &files, ProgramSettingsFile &settingsFile,
        QObject *parent = nullptr);

    // Save: the program settings and the open index's style and working state.
    void Save();
    // Generate: the finished index beside the index file, named by the style's extension.
    void Generate();

private:
    // The open index with the grid's edits stored, or null when none is open.
    IndexSession *CommittedSession();
    void Bind(Command command, std::function<void()> work);
    void RunGuarded(const std::function<void()> &work);

    MainActions &m_actions;
    IndexFiles &m_files;
    ProgramSettingsFile &m_settingsFile;
};

} // namespace tav
