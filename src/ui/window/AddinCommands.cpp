/*
 * Lets an external add-in drive the main window. The constructor lists the add-ins under Tools >
 * Add-ins, and Start opens the channel for the chosen one and starts a timer. On each tick, Poll
 * lets the channel handle the add-in's requests, which call back into the AddinHost methods here;
 * these map the requests onto the session, view, index files and window. The timer runs only while
 * the channel reports itself active.
 */
#include "ui/window/AddinCommands.h"

#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "shell/ViewModes.h"
#include "ui/common/QtInteraction.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"
#include "ui/window/ViewCommandWindow.h"

#include <QTimer>
#include <QWidget>

namespace tav {

// Parented to the window's widget, so this object is destroyed with the window.
AddinCommands::AddinCommands(
    ViewCommandWindow &window, ViewWindow &view, IndexFiles &files, QList<Addin> addins)
    : QObject(window.Widget())
    , m_window(window)
    , m_view(view)
    , m_files(files)
    , m_addins(std::move(addins))
    , m_channel(*this, window.Settings())
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(AddinChannel::PollInterval);
    connect(m_timer, &QTimer::timeout, this, &AddinCommands::Poll);
    QStringList captions;
    // Captions keep the order of m_addins, so the item number that AddinChosen sends indexes
    // m_addins directly.
    for (const Addin &addin : m_addins)
        captions.append(addin.caption);
    m_window.Actions().SetAddins(captions);
    connect(&m_window.Actions(), &MainActions::AddinChosen, this, &AddinCommands::Start);
}

void AddinCommands::Start(int item)
{
    // Out-of-range items, negative ones included, are ignored.
    if (item < 0 || item >= m_addins.size())
        return;
    QString error;
    if (!m_channel.Start(m_addins.at(item), error)) {
        Ui().Message(error, QStringLiteral("Add-ins"), Interaction::Icon::Warning);
        return;
    }
    // Polling starts only after the channel has started; on failure the user sees the channel's
    // error and no timer runs.
    m_timer->start();
}

void AddinCommands::Poll()
{
    // Off while one batch is carried out, so that a dialog it opens never lets the next
    // tick start another.
    m_timer->stop();
    // turn stays Unchanged unless the guarded call assigns it, and then no refusal message
    // appears.
    AddinChannel::Turn turn = AddinChannel::Turn::Unchanged;
    GuardedCommand::Run(Ui(), [&] { turn = m_channel.Poll(); });
    if (turn == AddinChannel::Turn::Refused) {
        Ui().Message(QStringLiteral("The add-in's interface file \"%1\" was changed so "
                                    "that others may write to it; the add-in was "
                                    "not answered.")
                         .arg(m_channel.Path()),
            QStringLiteral("Add-ins"), Interaction::Icon::Warning);
    }
    // The timer is restarted only while the channel is still active, so an add-in that has
    // finished stops the polling.
    if (m_channel.Active())
        m_timer->start();
}

Interaction &AddinCommands::Ui()
{
    return m_window.Ui();
}

QString AddinCommands::IndexPath()
{
    return m_window.Session().Path();
}

void AddinCommands::ShowView(View view)
{
    // Requests to change the view are dropped while no index is open.
    if (!m_window.Session().IsOpen())
        return;
    // Indexed by the View value: 0 gives As Entered, 1 Sorted, 2 Page Ordered and 3 Grouped.
    static const int modes[]
        = { ViewModes::AsEntered, ViewModes::Sorted, ViewModes::PageOrdered, ViewModes::Grouped };
    ViewModes(m_window.Session(), m_view).SetViewMode(modes[int(view)]);
}

void AddinCommands::OpenIndex(const QString &path)
{
    m_files.OpenIndex(path, false);
}

void AddinCommands::OpenMostRecent()
{
    m_files.OpenRecentFile(1);
}

void AddinCommands::CloseIndex()
{
    m_files.CloseIndex();
}

void AddinCommands::SetWindowState(WindowState state)
{
    QWidget *window = m_window.Widget();
    switch (state) {
    case WindowState::Minimized:
        window->showMinimized();
        break;
    case WindowState::Maximized:
        window->showMaximized();
        break;
    case WindowState::Normal:
        window->showNormal();
        break;
    }
}

} // namespace tav
