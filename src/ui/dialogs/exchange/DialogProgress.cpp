#include "ui/dialogs/exchange/DialogProgress.h"

#include <QLabel>
#include <QProgressBar>

#include <utility>

namespace tav {

namespace {

// The gauge counts in thousandths: a source of several gigabytes does not fit its int range.
constexpr int GaugeSteps = 1000;

} // namespace

DialogProgress::DialogProgress(
    Interaction &base, QProgressBar &gauge, QLabel &counter, QString counterText)
    : m_base(base)
    , m_gauge(gauge)
    , m_counter(counter)
    , m_counterText(std::move(counterText))
{
    m_gauge.setRange(0, GaugeSteps);
}

Interaction::Answer DialogProgress::Message(
    const QString &text, const QString &title, Icon icon, Buttons buttons)
{
    return m_base.Message(text, title, icon, buttons);
}

QString DialogProgress::ChooseFile(const FileDialog &dialog)
{
    return m_base.ChooseFile(dialog);
}

int DialogProgress::ChooseItem(const QString &title, const QStringList &items)
{
    return m_base.ChooseItem(title, items);
}

void DialogProgress::BeginBusy(const QString &statusText, qint64 maximum)
{
    m_base.BeginBusy(statusText, maximum);
    m_maximum = maximum;
    m_steps = 0;
    m_sinceShown.start();
    Show(0);
}

void DialogProgress::Progress(qint64 value)
{
    ++m_steps;
    // The base lets window events run, so what is set here is drawn within its interval.
    if (m_sinceShown.hasExpired(ShowInterval)) {
        Show(value);
        m_sinceShown.start();
    }
    m_base.Progress(value);
}

void DialogProgress::EndBusy()
{
    Show(m_maximum);
    m_base.EndBusy();
}

bool DialogProgress::CancelRequested()
{
    // The base is asked first: it lets the events run that may click Cancel.
    const bool escaped = m_base.CancelRequested();
    return escaped || m_cancelled;
}

void DialogProgress::ClearCancel()
{
    m_cancelled = false;
    m_base.ClearCancel();
}

void DialogProgress::Show(qint64 value)
{
    m_gauge.setValue(
        m_maximum > 0 ? int(qBound<qint64>(0, value, m_maximum) * GaugeSteps / m_maximum) : 0);
    m_counter.setText(m_counterText.arg(m_steps));
}

} // namespace tav
