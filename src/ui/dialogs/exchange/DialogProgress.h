#pragma once

#include "storage/Interaction.h"

#include <QElapsedTimer>

class QLabel;
class QProgressBar;

namespace tav {

// The user as work running inside a dialog reaches them: messages and choices go to the
// program's own interaction, progress shows in the dialog's gauge and counter as well, and
// the dialog's Cancel button stops the work as Escape does.
class DialogProgress : public Interaction
{
public:
    // The gauge and counter are redrawn at most this often while the work runs (ms).
    static constexpr int ShowInterval = 100;

    // counterText: the counter's text, with %1 for the count of steps done.
    DialogProgress(Interaction &base, QProgressBar &gauge, QLabel &counter, QString counterText);

    void RequestCancel() { m_cancelled = true; }

    Answer Message(const QString &text, const QString &title, Icon icon, Buttons buttons) override;
    QString ChooseFile(const FileDialog &dialog) override;
    void BeginBusy(const QString &statusText, qint64 maximum) override;
    void Progress(qint64 value) override;
    void EndBusy() override;
    bool CancelRequested() override;
    void ClearCancel() override;
    int ChooseItem(const QString &title, const QStringList &items) override;

private:
    void Show(qint64 value);

    Interaction &m_base;
    QProgressBar &m_gauge;
    QLabel &m_counter;
    QString m_counterText;
    QElapsedTimer m_sinceShown;
    qint64 m_maximum = 0;
    qint64 m_steps = 0;
    bool m_cancelled = false;
};

} // namespace tav
