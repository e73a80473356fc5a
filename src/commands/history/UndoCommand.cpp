/*
 * Walks the undo history through UndoHistory one step at a time, in either direction. The walk
 * stops at the first step that is not Done and tells the user why through HistoryNotices. It
 * returns the count of steps done and the sorted union of the record ids they touched. Caption
 * previews the next step without applying it.
 */
#include "commands/history/UndoCommand.h"

#include "storage/Database.h"
#include "storage/HistoryNotices.h"

#include <algorithm>
#include <iterator>

namespace tav {

UndoCommand::UndoCommand(Database &db, Sorting &sorting, Interaction &ui)
    : m_db(db)
    , m_sorting(sorting)
    , m_ui(ui)
{
}

QString UndoCommand::ActionName(Direction direction)
{
    return direction == Direction::Undo ? QStringLiteral("Undo") : QStringLiteral("Redo");
}

QString UndoCommand::Caption(Direction direction)
{
    UndoHistory history(m_db);
    const auto step = direction == Direction::Undo ? history.NextUndo() : history.NextRedo();
    return step ? ActionName(direction) + u' ' + step->description : QString();
}

UndoCommand::Result UndoCommand::Run(Direction direction, int steps)
{
    Result result;
    UndoHistory history(m_db);
    std::vector<RecordId> touched;
    // With steps of zero or less, nothing runs and stopped stays Done.
    while (result.stepsDone < steps) {
        const UndoHistory::Outcome outcome
            = direction == Direction::Undo ? history.Undo(m_sorting) : history.Redo(m_sorting);
        if (outcome.status != UndoHistory::Status::Done) {
            result.stopped = outcome.status;
            if (outcome.status == UndoHistory::Status::Conflict)
                HistoryNotices::Conflict(m_ui, ActionName(direction), outcome.step.description);
            else if (outcome.status == UndoHistory::Status::Damaged)
                HistoryNotices::Damaged(m_ui);
            else
                HistoryNotices::Nothing(m_ui, ActionName(direction));
            break;
        }
        ++result.stepsDone;
        std::vector<RecordId> merged;
        // std::set_union needs both ranges sorted and gives a sorted result that merges shared
        // ids: {2,5} and {5,9} give {2,5,9}.
        std::set_union(touched.begin(), touched.end(), outcome.records.begin(),
            outcome.records.end(), std::back_inserter(merged));
        touched.swap(merged);
    }
    // Records touched by steps done before a stop are still reported.
    result.changes.records = std::move(touched);
    return result;
}

} // namespace tav
