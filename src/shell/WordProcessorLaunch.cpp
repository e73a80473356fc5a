/*
 * Turns the word processor's open string into a program and an argument list, and starts that
 * program without waiting for it. For does the splitting and the "%1" substitution. Start builds
 * on For and turns each kind of failure into an error text.
 */
#include "shell/WordProcessorLaunch.h"

#include <QProcess>

namespace tav {

using namespace Qt::Literals::StringLiterals;

std::optional<WordProcessorLaunch::Command> WordProcessorLaunch::For(
    const QString &openString, const QString &file)
{
    // Quotes group words, so the open string "writer" -p "%1" splits into three parts: writer, -p
    // and %1.
    QStringList parts = QProcess::splitCommand(openString);
    if (parts.isEmpty())
        return std::nullopt;
    Command command { parts.takeFirst(), {} };
    bool named = false;
    // Taken by value, so the replacement does not change parts. Every "%1" inside a part is
    // replaced, so "--file=%1" becomes "--file=" followed by the file.
    for (QString part : parts) {
        if (part.contains(u"%1"_s)) {
            part.replace(u"%1"_s, file);
            named = true;
        }
        command.arguments.append(part);
    }
    // With writer -p and file a.doc, the program is writer and the arguments are -p and a.doc.
    if (!named)
        command.arguments.append(file);
    return command;
}

bool WordProcessorLaunch::Start(const QString &openString, const QString &file, QString *error)
{
    const std::optional<Command> command = For(openString, file);
    if (!command) {
        if (error)
            *error = u"No program is named."_s;
        return false;
    }
    QProcess process;
    process.setProgram(command->program);
    process.setArguments(command->arguments);
    if (process.startDetached())
        return true;
    if (error) {
        *error = process.errorString();
        // errorString can be empty, so a fixed text stands in for it.
        if (error->isEmpty())
            *error = u"The program could not be started."_s;
    }
    return false;
}

QString WordProcessorLaunch::NoWordProcessorNotice()
{
    return u"No word processor has been specified. Please choose Options | Program Options and "
           "click the Word Processor tab to specify your word processor"_s;
}

QString WordProcessorLaunch::FailureMessage(const QString &error)
{
    return u"An error occured while trying to load your word processor. The error was:\r\n"_s
        + error;
}

} // namespace tav
