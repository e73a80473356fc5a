#pragma once

#include "shell/IndexFiles.h"

#include <QString>

namespace tav {

class CommandContext;
class CliInteraction;

// The file commands of the program as one run of the tool uses them, on the command's
// session: the settings file of the user (for the list of open indexes that keeps the tool
// and the program off each other's open index) and the outcome of each step as one line.
class CliShell
{
public:
    explicit CliShell(CommandContext &context);
    ~CliShell();
    CliShell(const CliShell &) = delete;
    CliShell &operator=(const CliShell &) = delete;

    IndexSession &Session() { return m_files.Session(); }
    IndexFiles &Files() { return m_files; }

    // Opens the index for the command, or throws CliError with the reason.
    void Open(const QString &path);
    // Throws CliError with what the step told the user, when it did not succeed.
    void Require(bool succeeded) const;
    // The messages the steps showed, one line each.
    const QStringList &Messages() const;

private:
    CliInteraction &m_ui;
    IndexFiles m_files;
};

} // namespace tav
