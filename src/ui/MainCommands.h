#pragma once

#include "ui/Command.h"

#include <QObject>

class QWidget;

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
    // parent: the main window, whose caption tells of the default template's import.
    MainCommands(MainActions &actions, IndexFiles &files, ProgramSettingsFile &settingsFile,
        QWidget *parent);

    // New (automatic: the command line's "/n"): a new index, which takes the default
    // template when there is one, the caption saying so meanwhile.
    void NewIndex(bool automatic);
    // Save: the program settings and the open index's style and working state.
    void Save();
    // Generate: the finished index beside the index file, named by the style's extension.
    void Generate();

private:
    // The open index with the grid's edits stored, or null when none is open.
    IndexSession *CommittedSession();
    void ImportDefaultTemplate();
    void Bind(Command command, std::function<void()> work);
    void RunGuarded(const std::function<void()> &work);

    MainActions &m_actions;
    IndexFiles &m_files;
    ProgramSettingsFile &m_settingsFile;
};

} // namespace tav
