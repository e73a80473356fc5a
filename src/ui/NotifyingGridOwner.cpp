/*
 * Extends the grid's records owner so that each blank record appended by the base also calls the
 * window's callback; an empty callback is skipped.
 */
#include "ui/NotifyingGridOwner.h"

namespace tav {

NotifyingGridOwner::NotifyingGridOwner(IndexData &view, std::function<void()> recordAdded)
    : RecordsGridOwner(view)
    , m_recordAdded(std::move(recordAdded))
{
}

void NotifyingGridOwner::AppendBlank()
{
    RecordsGridOwner::AppendBlank();
    if (m_recordAdded)
        m_recordAdded();
}

} // namespace tav
