#pragma once

#include "cli/CliCommand.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>

class QTextStream;

namespace tav {

// Finds the command named on the command line, checks its arguments, runs it and turns
// every failure into one line on standard error and a non-zero exit status.
class CliApplication
{
public:
    enum ExitStatus { Success = 0, Failure = 1, UsageError = 2 };

    explicit CliApplication(QList<CliCommand> commands);

    // arguments without the program name; out receives the command's output.
    int Run(const QStringList &arguments, QTextStream &out, std::FILE *errors,
        bool errorsOnTerminal) const;

    QString HelpText() const;

private:
    const CliCommand *Find(const QString &name) const;
    static int RunCommand(const CliCommand &command, const QStringList &arguments, QTextStream &out,
        std::FILE *errors, bool errorsOnTerminal);
    static QString Usage(const CliCommand &command);
    static void WriteErrorLine(std::FILE *errors, const QString &message);

    QList<CliCommand> m_commands;
};

} // namespace tav
