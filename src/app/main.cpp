#include "shell/RunningCopies.h"
#include "shell/UserFolders.h"
#include "ui/window/InstanceChannel.h"
#include "ui/window/MainWindow.h"
#include "ui/window/StartupRequest.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TAV Index"));
    QApplication::setApplicationVersion(QStringLiteral(TAV_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tavindex.svg")));
    // Lets the desktop match the window with its menu entry (and so with its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("tavindex"));

    const QStringList arguments = QApplication::arguments().mid(1);
    tav::InstanceChannel channel;
    // A file opened while the program runs goes to the running copy, which may hold it.
    const QString request = tav::StartupRequest::FromCommandLine(arguments).HandOffText();
    if (!request.isEmpty() && channel.HandOff(request))
        return 0;
    channel.Listen();

    const tav::UserFolders folders = tav::UserFolders::FromSystem();
    tav::RunningCopies copies(folders.ApplicationDataFolder());
    const bool otherCopyRunning = copies.OthersRunning();
    copies.Register();
    tav::MainWindow window(folders, arguments, otherCopyRunning);
    QObject::connect(&channel, &tav::InstanceChannel::RequestReceived, &window,
        [&window](const QString &handed) { window.PostCommand(QStringLiteral("o:") + handed); });
    window.show();
    return QApplication::exec();
}
