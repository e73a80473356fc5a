/*
 * Keeps a busy gauge alive for the walk's lifetime and checks for a cancel before each record.
 */
#include "commands/ScanWalk.h"

namespace tav {

ScanWalk::ScanWalk(Interaction &ui, const QString &statusText, qint64 count)
    : m_ui(ui)
    , m_busy(ui, statusText, count)
{
}

bool ScanWalk::Continue(qint64 position)
{
    if (position % ProgressStep == 0)
        m_busy.Progress(position);
    return !m_ui.CancelRequested();
}

} // namespace tav
