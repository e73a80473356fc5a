/*
 * Turns the command line into a startup request, falls back to the last index when the settings
 * allow it, and encodes the requests sent to another running copy.
 */
#include "ui/window/StartupRequest.h"

#include "shell/ProgramSettings.h"

#include <QFileInfo>

namespace tav {

StartupRequest StartupRequest::FromCommandLine(const QStringList &arguments)
{
    QString line = arguments.join(u' ');
    // Every quote is removed, not only those around a path. For example, the arguments `"My` and
    // `Index.tav"` join into `My Index.tav`.
    line.remove(u'"');
    line = line.trimmed();
    StartupRequest request;
    // Any line that starts with /n asks for a new index. Any other non-empty line is taken as a
    // path.
    if (line.startsWith(QStringLiteral("/n")))
        request.newIndex = true;
    else
        request.openPath = line;
    return request;
}

QString StartupRequest::HandOffText() const
{
    if (newIndex)
        return QStringLiteral("/n");
    // absoluteFilePath resolves the path against this process's folder before it is handed off.
    return openPath.isEmpty() ? QString() : QFileInfo(openPath).absoluteFilePath();
}

namespace {

// A command line never starts with a control character, so no file request can look like it.
const QString ShowHolderMark = QStringLiteral("\x01show\t");

} // namespace

QString StartupRequest::ShowHolderText(const QString &path)
{
    return ShowHolderMark + path;
}

QString StartupRequest::ShowHolderPath(const QString &request)
{
    // Any request without the mark gives an empty path, so a caller can spot a show request by a
    // non-empty result.
    return request.startsWith(ShowHolderMark) ? request.mid(ShowHolderMark.size()) : QString();
}

StartupRequest StartupRequest::Resolve(
    const QStringList &arguments, const ProgramSettings &settings, bool otherCopyRunning)
{
    StartupRequest request = FromCommandLine(arguments);
    if (!request.IsEmpty())
        return request;
    const QString &last = settings.RecentFiles[0];
    // The file check comes last, after the settings flag, the empty test and the other-copy test.
    if (settings.AutoLoadLastIndex && !last.isEmpty() && !otherCopyRunning
        && QFileInfo(last).isFile())
        request.openPath = last;
    return request;
}

} // namespace tav
