#pragma once

#include <QString>
#include <QStringList>

namespace tav {

struct ProgramSettings;

// What the program does once its window is first shown: create a new index ("/n" on the
// command line), open the index the command line names, or reopen the last index used.
struct StartupRequest
{
    bool newIndex = false;
    QString openPath;

    bool IsEmpty() const { return !newIndex && openPath.isEmpty(); }
    // The request as another running copy receives it: "/n", or the path made absolute
    // here, since the other copy runs in another folder.
    QString HandOffText() const;

    // The request to the copy that holds the index at path to bring its window to the front,
    // and the path such a request names (empty for any other request).
    static QString ShowHolderText(const QString &path);
    static QString ShowHolderPath(const QString &request);

    // The arguments after the program's name, joined as one command line with the double
    // quotes removed (a file manager may quote a path with spaces).
    static StartupRequest FromCommandLine(const QStringList &arguments);
    // The command line's request or, without one, the last index when the settings ask for
    // it, no other copy of the program runs (it would hold that index) and the file exists.
    static StartupRequest Resolve(
        const QStringList &arguments, const ProgramSettings &settings, bool otherCopyRunning);
};

} // namespace tav
