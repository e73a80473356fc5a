#pragma once

#include <QTimer>

#include <functional>

namespace tav {

// The timer that scrolls a grid while the pointer, marking rows, is held above or below its
// rows. Each tick runs the step chosen last; a step that fails stops the ticking, so a failure
// reported in a message box is not reported again by ticks arriving meanwhile.
class GridAutoScroll
{
public:
    enum class Step { OneBack, PageBack, OneForward, PageForward };
    static constexpr int IntervalMs = 250;

    // tick scrolls by the step and answers whether scrolling goes on.
    explicit GridAutoScroll(std::function<bool(Step)> tick);

    // Starts ticking, or changes the step of the running ticks.
    void Run(Step step);
    void Stop();
    bool IsRunning() const { return m_running; }
    // One tick now; nothing while stopped.
    void Tick();

private:
    std::function<bool(Step)> m_tick;
    QTimer m_timer;
    Step m_step = Step::OneForward;
    bool m_running = false;
    bool m_ticking = false;
};

} // namespace tav
