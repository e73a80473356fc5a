/*
 * Turns an open-command string and a file name into a program and its arguments, then starts it
 * detached. The first word of the split string is the program; the file goes in place of each
 * "%1", or at the end when no "%1" appears.
 */
#include "ui/window/WordProcessorLaunch.h"

#include <QProcess>

namespace tav {

using namespace Qt::Literals::StringLiterals;

std::optional<WordProcessorLaunch::Command> WordProcessorLaunch::For(
    const QString &openString, const QString &file)
{
    // splitCommand honours quoting, so a quoted program path that contains spaces stays one part.
    QStringList parts = QProcess::splitCommand(openString);
    if (parts.isEmpty())
        return std::nullopt;
    Command command { parts.takeFirst(), {} };
    bool named = false;
    for (QString part : parts) {
        if (part.contains(u"%1"_s)) {
            part.replace(u"%1"_s, file);
            named = true;
        }
        command.arguments.append(part);
    }
    // For example, "writer --view" gives the arguments "--view" and then the file.
    if (!named)
        command.arguments.append(file);
    return command;
}

bool WordProcessorLaunch::Start(const QString &openString, const QString &file)
{
    const std::optional<Command> command = For(openString, file);
    // False both for an empty open string and for a start that QProcess reports as failed.
    return command && QProcess::startDetached(command->program, command->arguments);
}

} // namespace tav
