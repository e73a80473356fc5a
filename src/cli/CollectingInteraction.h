#pragma once

#include "storage/Interaction.h"

#include <QStringList>

namespace tav {

// Keeps back the notices (messages with only an OK button) of one operation and passes
// everything else on, so that a command can turn what the operation told the user into its
// own output: one line on failure, warnings beside a summary on success.
class CollectingInteraction : public Interaction
{
public:
    explicit CollectingInteraction(Interaction &user);

    Answer Message(const QString &text, const QString &title, Icon icon, Buttons buttons) override;
    QString ChooseFile(const FileDialog &dialog) override { return m_user.ChooseFile(dialog); }
    void BeginBusy(const QString &statusText, qint64 maximum) override
    {
        m_user.BeginBusy(statusText, maximum);
    }
    void Progress(qint64 value) override { m_user.Progress(value); }
    void EndBusy() override { m_user.EndBusy(); }
    bool CancelRequested() override { return m_user.CancelRequested(); }
    void ClearCancel() override { m_user.ClearCancel(); }
    int ChooseItem(const QString &title, const QStringList &items) override
    {
        return m_user.ChooseItem(title, items);
    }

    // The notices kept back, in order, each as one line.
    const QStringList &Notices() const { return m_notices; }
    // Shows the notices kept back, except those given, to the user after all.
    void PassOn(const QStringList &except);

private:
    struct Notice
    {
        QString text;
        QString title;
        Icon icon;
    };

    Interaction &m_user;
    QList<Notice> m_kept;
    QStringList m_notices;
};

} // namespace tav
