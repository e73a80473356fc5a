#pragma once

#include "commands/search/FindReplace.h"
#include "storage/RecordChanges.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace tav {

class IndexData;
class Interaction;

// The main window as the Find/Replace dialog sees it: the view it searches, the grid that
// shows each match, and the refreshes that follow a replacement.
class FindReplaceHost
{
public:
    virtual ~FindReplaceHost() = default;

    // The view of the open index; null while none is open.
    virtual IndexData *View() = 0;
    virtual Interaction &Ui() = 0;
    // Stores the row being typed, so that the search sees it.
    virtual void CommitGrid() = 0;
    virtual qint32 CurrentRecord() = 0;
    // The text of the grid's current cell, without its formatting codes.
    virtual QString CurrentCellText() = 0;
    // Makes the record current with the field's cell, or the first cell when that column
    // is hidden.
    virtual void ShowMatch(qint32 record, int field) = 0;
    // Shows the group of these records.
    virtual void ShowGroup(const QList<qint32> &records) = 0;
    // Records were changed by a replacement: the view is opened again and the grid, the
    // preview and the Undo command show them anew.
    virtual void RecordsChanged(const RecordChanges &changes) = 0;
    // Shows what Replace All would change; true to go ahead.
    virtual bool ConfirmReplacements(const std::vector<FindReplace::FieldChange> &changes) = 0;
};

} // namespace tav
