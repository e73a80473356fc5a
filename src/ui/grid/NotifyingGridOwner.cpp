/*
 * Wraps the records owner so that each stored row becomes one step of the undo history, and so the
 * window hears what the grid did. BeginRowStore and EndRowStore nest, and only the outermost pair
 * opens and commits an EditStep. Between them, AppendBlank and SaveField note whether a record was
 * added and which fields changed, and StepDescription turns that into the step's name. Each notice
 * is optional: one left unset is skipped.
 */
#include "ui/grid/NotifyingGridOwner.h"

#include "commands/edit/CellDrag.h"
#include "storage/IndexData.h"

namespace tav {

NotifyingGridOwner::NotifyingGridOwner(
    IndexData &view, Interaction &ui, int undoDepth, Notices notices)
    : RecordsGridOwner(view)
    , m_records(view)
    , m_ui(ui)
    , m_undoDepth(undoDepth)
    , m_notices(std::move(notices))
{
}

void NotifyingGridOwner::BeginRowStore()
{
    // Only the outermost begin opens a step and forgets what the previous row recorded; a nested
    // begin only raises the depth.
    if (m_storeDepth == 0) {
        m_addedRecord = false;
        m_storedFields.clear();
        m_step.emplace(*m_records.DatabaseObject(), m_ui, QString(), m_undoDepth);
    }
    ++m_storeDepth;
}

void NotifyingGridOwner::EndRowStore()
{
    // An end with no begin is ignored, and an inner end only counts down; the step is committed
    // when the depth returns to 0.
    if (m_storeDepth == 0 || --m_storeDepth > 0)
        return;
    // The step ends here whether its commit succeeds or not; a failed one rolls back.
    RecordChanges changes;
    try {
        // The description is set just before the commit, so it covers every store made for the
        // row.
        m_step->SetDescription(StepDescription());
        changes = m_step->Commit();
    } catch (...) {
        m_step.reset();
        throw;
    }
    m_step.reset();
    // The window is told of a recorded step only when the commit reports changes.
    if (!changes.IsEmpty())
        Tell(m_notices.stepRecorded);
}

QString NotifyingGridOwner::StepDescription() const
{
    // An added record names the step first. Exactly one changed field names its column, for
    // example "Edit Main"; no changed fields, or several, give "Edit record".
    if (m_addedRecord)
        return QStringLiteral("Add record");
    if (m_storedFields.size() == 1)
        return QStringLiteral("Edit ") + ColumnCaption(m_storedFields.first());
    return QStringLiteral("Edit record");
}

void NotifyingGridOwner::AppendBlank()
{
    RecordsGridOwner::AppendBlank();
    m_addedRecord = true;
    Tell(m_notices.recordAdded);
}

void NotifyingGridOwner::SaveField(int field, const QString &text)
{
    // The field counts as changed only when its text reads back differently, so an unchanged or
    // refused store does not name the step; the fieldStored notice is sent either way.
    const QString before = QueryField(field);
    RecordsGridOwner::SaveField(field, text);
    if (QueryField(field) != before)
        m_storedFields.append(field);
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

void NotifyingGridOwner::DragRecordsOut(const QStringList &bookmarks)
{
    if (m_notices.dragRecordsOut)
        m_notices.dragRecordsOut(bookmarks);
}

bool NotifyingGridOwner::TakesDrop(int fromField, int toField)
{
    // A drop is taken only when CellDrag counts both the source and the target fields as text
    // fields.
    return CellDrag::IsTextField(fromField) && CellDrag::IsTextField(toField);
}

void NotifyingGridOwner::DropCell(const GridCellDrop &drop)
{
    if (m_notices.dropCell)
        m_notices.dropCell(drop);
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
