#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tav {

// Starting the word processor of the program settings on a file. Its open command is a
// program and its arguments, where "%1" stands for the file (the file goes last when no
// argument names it); the program is started directly with an argument list, never through
// a shell, so no file name can run anything.
class WordProcessorLaunch
{
public:
    struct Command
    {
        QString program;
        QStringList arguments;

        friend bool operator==(const Command &, const Command &) = default;
    };

    // The command that opens file, or none when openString names no program.
    static std::optional<Command> For(const QString &openString, const QString &file);
    // Starts it without waiting; false when there is no command or it could not start, with
    // the reason in error when one is asked for.
    static bool Start(const QString &openString, const QString &file, QString *error = nullptr);
    // The notice (title "Notice") when the program settings name no word processor.
    static QString NoWordProcessorNotice();
    // The message when it could not be started, with the reason.
    static QString FailureMessage(const QString &error);
};

} // namespace tav
