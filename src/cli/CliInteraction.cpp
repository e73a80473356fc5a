#include "cli/CliInteraction.h"

#include <algorithm>

namespace tav {

namespace {

// A message of several lines becomes one line, so every message is one line of the log.
QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text.simplified();
}

} // namespace

CliInteraction::CliInteraction(bool assumeYes, std::FILE *messages, bool showProgress)
    : m_assumeYes(assumeYes)
    , m_messages(messages)
    , m_showProgress(showProgress)
{
}

Interaction::Answer CliInteraction::Message(
    const QString &text, const QString &title, Icon /*icon*/, Buttons buttons)
{
    if (m_answeredQuestions.contains(text))
        return buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    switch (buttons) {
    case Buttons::Ok:
        if (m_holdMessages)
            m_heldMessages.append(title + QStringLiteral(": ") + OneLine(text));
        else
            WriteLine(title + QStringLiteral(": ") + OneLine(text));
        return Answer::Ok;
    case Buttons::OkCancel:
        if (m_assumeYes)
            return Answer::Ok;
        break;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        if (m_assumeYes)
            return Answer::Yes;
        break;
    }
    // The refusal is not written here: the command that asked fails with one line that
    // quotes the question, and two lines for one failure would be one too many.
    m_unansweredQuestion = OneLine(text);
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

void CliInteraction::BeginBusy(const QString &statusText, qint64 maximum)
{
    m_busyText = statusText;
    m_maximum = maximum;
    m_shownPercent = -1;
    ShowPercent(0);
}

void CliInteraction::Progress(qint64 value)
{
    if (m_maximum > 0)
        ShowPercent(static_cast<int>(std::clamp<qint64>(value * 100 / m_maximum, 0, 100)));
}

void CliInteraction::EndBusy()
{
    if (m_showProgress && m_shownPercent >= 0) {
        // Clears the gauge line so that what follows starts on a clean line.
        std::fputs("\r\033[K", m_messages);
        std::fflush(m_messages);
    }
    m_busyText.clear();
    m_maximum = 0;
    m_shownPercent = -1;
}

void CliInteraction::ShowPercent(int percent)
{
    // Redrawn only when the figure changes: a million records must not mean a million writes.
    if (!m_showProgress || percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    const QString line = QStringLiteral("\r%1 %2%").arg(m_busyText).arg(percent);
    std::fputs(line.toUtf8().constData(), m_messages);
    std::fflush(m_messages);
}

void CliInteraction::WriteLine(const QString &line)
{
    std::fputs((line + u'\n').toUtf8().constData(), m_messages);
    std::fflush(m_messages);
}

} // namespace tav
