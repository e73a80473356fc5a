#pragma once

#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"

#include <QString>

namespace tav {

class CommandContext;
class CliInteraction;

// The file commands of the program as one run of the tool uses them: the settings file of
// the user (for the list of open indexes that keeps the tool and the program off each
// other's open index), one session, and the outcome of each step as one line.
class CliShell
{
public:
    explicit CliShell(CommandContext &context);
    ~CliShell();
    CliShell(const CliShell &) = delete;
    CliShell &operator=(const CliShell &) = delete;

    IndexSession &Session() { return m_session; }
    IndexFiles &Files() { return m_files; }

    // Opens the index for the command, or throws CliError with the reason.
    void Open(const QString &path);
    // Throws CliError with what the step told the user, when it did not succeed.
    void Require(bool succeeded) const;
    // The messages the steps showed, one line each.
    const QStringList &Messages() const;

private:
    CliInteraction &m_ui;
    ProgramSettings m_settings;
    IndexSession m_session;
    IndexFiles m_files;
};

} // namespace tav
