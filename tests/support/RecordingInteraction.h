#pragma once

#include "storage/Interaction.h"

#include <QList>
#include <QString>

#include <deque>

namespace tav::test {

// Records every message and busy call; answers questions from a script (Ok when empty).
class RecordingInteraction : public Interaction
{
public:
    struct ShownMessage
    {
        QString text;
        QString title;
        Icon icon;
        Buttons buttons;
    };

    Answer Message(const QString &text, const QString &title, Icon icon, Buttons buttons) override;
    QString ChooseFile(const FileDialog &dialog) override;
    void BeginBusy(const QString &statusText, qint64 maximum) override;
    void Progress(qint64 value) override;
    void EndBusy() override;
    bool CancelRequested() override;
    void ClearCancel() override { cancelAfterProgressCalls = -1; }
    int ChooseItem(const QString &title, const QStringList &items) override;

    std::deque<Answer> scriptedAnswers;
    QList<ShownMessage> messages;
    // Paths the file dialogs return in turn (an empty one cancels; none left cancels too).
    std::deque<QString> scriptedFiles;
    QList<FileDialog> dialogs;
    QStringList busyTexts;
    qint64 lastMaximum = 0;
    qint64 lastProgress = 0;
    int progressCalls = 0;
    bool busy = false;
    // When >= 0, CancelRequested turns true once this many Progress calls have been made.
    int cancelAfterProgressCalls = -1;
    // Positions the list choices return in turn (none left cancels); the lists offered.
    std::deque<int> scriptedItems;
    QList<QStringList> itemChoices;
};

} // namespace tav::test
