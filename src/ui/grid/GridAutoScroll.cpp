#include "ui/grid/GridAutoScroll.h"

namespace tav {

GridAutoScroll::GridAutoScroll(std::function<bool(Step)> tick)
    : m_tick(std::move(tick))
{
    // Single shots, armed again after a tick has done its work: a tick never overtakes the
    // one before it, however long that took.
    m_timer.setSingleShot(true);
    m_timer.setInterval(IntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
}

void GridAutoScroll::Run(Step step)
{
    m_step = step;
    if (m_running)
        return;
    m_running = true;
    m_timer.start();
}

void GridAutoScroll::Stop()
{
    m_running = false;
    m_timer.stop();
}

void GridAutoScroll::Tick()
{
    if (!m_running || m_ticking)
        return;
    // The timer waits while the step runs, so that a message box it shows sees no further
    // ticks; a stop asked for meanwhile holds.
    m_timer.stop();
    m_ticking = true;
    const bool goOn = m_tick(m_step);
    m_ticking = false;
    if (goOn && m_running)
        m_timer.start();
    else
        m_running = false;
}

} // namespace tav
