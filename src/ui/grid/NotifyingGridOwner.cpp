#include "ui/grid/NotifyingGridOwner.h"

namespace tav {

NotifyingGridOwner::NotifyingGridOwner(IndexData &view, Notices notices)
    : RecordsGridOwner(view)
    , m_notices(std::move(notices))
{
}

void NotifyingGridOwner::AppendBlank()
{
    RecordsGridOwner::AppendBlank();
    Tell(m_notices.recordAdded);
}

void NotifyingGridOwner::SaveField(int field, const QString &text)
{
    RecordsGridOwner::SaveField(field, text);
    Tell(m_notices.fieldStored);
}

void NotifyingGridOwner::AfterRowChange()
{
    RecordsGridOwner::AfterRowChange();
    Tell(m_notices.rowChanged);
}

void NotifyingGridOwner::ShowContextMenu(const QPoint &globalPos)
{
    if (m_notices.contextMenu)
        m_notices.contextMenu(globalPos);
}

void NotifyingGridOwner::SelectEntry(bool add)
{
    if (m_notices.selectEntry)
        m_notices.selectEntry(add);
}

void NotifyingGridOwner::Resize()
{
    Tell(m_notices.resized);
}

void NotifyingGridOwner::Tell(const std::function<void()> &notice)
{
    if (notice)
        notice();
}

} // namespace tav
