#pragma once

#include "storage/Interaction.h"

#include <QElapsedTimer>

#include <memory>

class QWidget;

namespace tav {

class BusyDisplay;
class BusyInputFilter;

// The user as the desktop program reaches them: modal message boxes and file dialogs over
// the main window, and the busy indicator in its status bar (status text, gauge, the Esc
// hint once the operation shows it can be cancelled, and the hourglass). While busy, pending
// window events run at most every 50 ms, user input is held off and Escape sets the cancel
// flag.
class QtInteraction : public Interaction
{
public:
    static constexpr int EventInterval = 50; // ms

    QtInteraction(QWidget *parent, BusyDisplay &statusBar);
    ~QtInteraction() override;

    Answer Message(const QString &text, const QString &title, Icon icon, Buttons buttons) override;
    QString ChooseFile(const FileDialog &dialog) override;
    void BeginBusy(const QString &statusText, qint64 maximum) override;
    void Progress(qint64 value) override;
    void EndBusy() override;
    bool CancelRequested() override;
    void ClearCancel() override { m_cancel = false; }
    int ChooseItem(const QString &title, const QStringList &items) override;

    bool IsBusy() const { return m_busyDepth > 0; }

private:
    void LetEventsRun();

    QWidget *m_parent;
    BusyDisplay &m_statusBar;
    std::unique_ptr<BusyInputFilter> m_filter;
    QElapsedTimer m_sinceEvents;
    int m_busyDepth = 0;
    bool m_cancel = false;
};

} // namespace tav
