#pragma once

#include "storage/Interaction.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace tav {

// The user as the command-line tool knows it: messages go to standard error as one line
// each, questions are answered by the --yes flag, progress is a percentage on standard error
// only when a person is watching a terminal, and nothing ever asks to cancel.
class CliInteraction : public Interaction
{
public:
    CliInteraction(bool assumeYes, std::FILE *messages, bool showProgress);

    Answer Message(const QString &text, const QString &title, Icon icon, Buttons buttons) override;
    // Files are named on the command line; a dialog is a file the command lacks, so it is
    // cancelled.
    QString ChooseFile(const FileDialog &) override { return QString(); }
    void BeginBusy(const QString &statusText, qint64 maximum) override;
    void Progress(qint64 value) override;
    void EndBusy() override;
    bool CancelRequested() override { return false; }
    void ClearCancel() override { }
    // A table is named on the command line, never chosen on the way.
    int ChooseItem(const QString &, const QStringList &) override { return -1; }

    // The last question that was refused for want of --yes, empty when there was none.
    const QString &UnansweredQuestion() const { return m_unansweredQuestion; }

    // From now on messages are kept ("title: text", one line each) instead of written, so a
    // command can report its outcome in a line of its own.
    void HoldMessages() { m_holdMessages = true; }
    const QStringList &HeldMessages() const { return m_heldMessages; }
    // A question the command line itself has answered: it gets Yes without --yes.
    void AnswerYesTo(const QString &question) { m_answeredQuestions.append(question); }

private:
    void WriteLine(const QString &line);
    void ShowPercent(int percent);

    bool m_assumeYes;
    std::FILE *m_messages;
    bool m_showProgress;
    QString m_unansweredQuestion;
    bool m_holdMessages = false;
    QStringList m_heldMessages;
    QStringList m_answeredQuestions;
    QString m_busyText;
    qint64 m_maximum = 0;
    int m_shownPercent = -1;
};

} // namespace tav
