#include "ui/window/CellDropCommand.h"

#include "commands/edit/CellDrag.h"
#include "shell/IndexSession.h"
#include "ui/grid/GridOwner.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GuardedCommand.h"

namespace tav {

void CellDropCommand::Run(IndexSession &session, TAVGrid &grid, const GridCellDrop &drop)
{
    GuardedCommand::Run(session.Ui(), [&] {
        grid.CommitAll(false);
        // The grid's fields are the record layer's columns, where Main to Page are 1 to 5 as
        // the command numbers them; an empty bookmark is the new-record row.
        const CellDrag::Request request { RecordId(drop.fromBookmark.toInt()), drop.fromField,
            RecordId(drop.toBookmark.toInt()), drop.toField, drop.swap };
        const RecordBatch::Result result = CellDrag(session, session.Ui()).Run(request);
        if (result.done)
            session.ApplyRecordChanges(result.changes);
    });
}

} // namespace tav
