/*
 * Test double for Interaction that appends every call to a public list for later inspection. Each
 * question is answered by popping the front of its scripted deque. When a script is empty, the
 * answer falls back to Ok, an empty path or -1. A test fills the scripts and sets
 * cancelAfterProgressCalls before driving the code under test.
 */
#include "support/RecordingInteraction.h"

namespace tav::test {

Interaction::Answer RecordingInteraction::Message(
    const QString &text, const QString &title, Icon icon, Buttons buttons)
{
    messages.append({ text, title, icon, buttons });
    if (scriptedAnswers.empty())
        return Answer::Ok;
    const Answer answer = scriptedAnswers.front();
    scriptedAnswers.pop_front();
    return answer;
}

QString RecordingInteraction::ChooseFile(const FileDialog &dialog)
{
    dialogs.append(dialog);
    if (scriptedFiles.empty())
        return QString();
    const QString path = scriptedFiles.front();
    scriptedFiles.pop_front();
    return path;
}

void RecordingInteraction::BeginBusy(const QString &statusText, qint64 maximum)
{
    busyTexts.append(statusText);
    lastMaximum = maximum;
    busy = true;
}

void RecordingInteraction::Progress(qint64 value)
{
    lastProgress = value;
    ++progressCalls;
}

void RecordingInteraction::EndBusy()
{
    busy = false;
}

bool RecordingInteraction::CancelRequested()
{
    // With the default -1 this never cancels. With 3, it turns true on the third Progress call and
    // stays true until ClearCancel or a lower count.
    return cancelAfterProgressCalls >= 0 && progressCalls >= cancelAfterProgressCalls;
}

int RecordingInteraction::ChooseItem(const QString & /*title*/, const QStringList &items)
{
    itemChoices.append(items);
    if (scriptedItems.empty())
        return -1;
    const int item = scriptedItems.front();
    scriptedItems.pop_front();
    return item;
}

} // namespace tav::test
