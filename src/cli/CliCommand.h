#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tav {

class CommandContext;

// One command of the tool: its name, what it takes, one line of help and the work itself.
struct CliCommand
{
    QString name;
    // Names of the positional arguments ("FILE.tvx"); all are required but the last
    // optionalPositionals of them.
    QStringList positionals;
    // Options beyond those every command takes.
    QList<QCommandLineOption> options;
    // The options as the help shows them ("[--view entered|sorted|page] [--keys]").
    QString optionSynopsis;
    QString summary;
    std::function<void(CommandContext &)> run;
    int optionalPositionals = 0;
};

} // namespace tav
