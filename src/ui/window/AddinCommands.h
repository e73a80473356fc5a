#pragma once

#include "shell/AddinChannel.h"
#include "shell/AddinHost.h"

#include <QList>
#include <QObject>

class QTimer;

namespace tav {

class IndexFiles;
class Interaction;
class ViewCommandWindow;
class ViewWindow;

// Tools > Add-ins: starts the add-in chosen and, while it runs, looks at its interface file
// every second and carries out what it asks of the window.
class AddinCommands : public QObject, private AddinHost
{
public:
    AddinCommands(
        ViewCommandWindow &window, ViewWindow &view, IndexFiles &files, QList<Addin> addins);

    void Start(int item);
    AddinChannel &Channel() { return m_channel; }

private:
    void Poll();
    Interaction &Ui();

    QString IndexPath() override;
    void ShowView(View view) override;
    void OpenIndex(const QString &path) override;
    void OpenMostRecent() override;
    void CloseIndex() override;
    void SetWindowState(WindowState state) override;

    ViewCommandWindow &m_window;
    ViewWindow &m_view;
    IndexFiles &m_files;
    QList<Addin> m_addins;
    AddinChannel m_channel;
    QTimer *m_timer;
};

} // namespace tav
