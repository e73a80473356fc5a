#pragma once

#include "ui/window/Command.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tav {

class ImportExportCommands;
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
    ~MainCommands() override;

    // Save: the program settings and the open index's style and working state.
    void Save();
    // Generate: the finished index beside the index file, named by the style's extension.
    void Generate();

Q_SIGNALS:
    // A command's change of the records became a step of the undo history.
    void StepRecorded();
    // A generation wrote the finished index to path.
    void Generated(const QString &path);

private:
    // The open index with the grid's edits stored, or null when none is open.
    IndexSession *CommittedSession();
    void Bind(Command command, std::function<void()> work);
    // Runs work that changes records, true when it did, as one step of the open index's undo
    // history named by verb and the count of records touched ("Merge 240 records").
    void RunAsStep(const QString &verb, const std::function<bool()> &work);
    void RunGuarded(const std::function<void()> &work);

    MainActions &m_actions;
    IndexFiles &m_files;
    ProgramSettingsFile &m_settingsFile;
    std::unique_ptr<ImportExportCommands> m_exchange;
};

} // namespace tav
