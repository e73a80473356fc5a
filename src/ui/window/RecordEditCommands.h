#pragma once

#include "commands/edit/HeadingDuplicate.h"
#include "commands/edit/PageCollection.h"
#include "commands/edit/RecordEditCommand.h"
#include "ui/dialogs/FieldPickerDialog.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tav {

class IndexSession;
class MainActions;
class TAVGrid;

// The Edit menu's and the grid pop-up menu's record editing commands in the window: each
// runs the command layer's command on the grid's selection, or on the current record when
// nothing is selected, and shows what changed. Mark, Unmark, Delete and Undelete need a
// selection and a closed edit box; otherwise they only beep. Duplicate Entry, Duplicate
// Heading, Duplicate Main Heading, Convert Cross-reference, Paste Pages and the propagation
// of a heading change (Ctrl+Alt+Enter in an open edit box) work on the current record; the
// pages Collect Pages gathers are kept for Paste Pages until the program ends.
class RecordEditCommands : public QObject
{
public:
    // grid gives the open index's grid (null while none is open); dialogs is the window the
    // field picker belongs to.
    RecordEditCommands(MainActions &actions, IndexSession &session, std::function<TAVGrid *()> grid,
        QWidget *dialogs);

private:
    using Kind = RecordEditCommand::Kind;

    void Flag(Kind kind);
    void Duplicate(Kind kind);
    void Swap();
    // Combine, Promote, Demote and Shift Left to Main: the field picker with a selection,
    // else the caret's column.
    void AtField(Kind kind, const QString &operation);
    // Shift Left and Shift Right always ask for the field.
    void Shift(Kind kind, const QString &operation);
    // Copies of the current record's entry or heading, selected afterwards; a heading's
    // copies are then shown as a group, all selected.
    void DuplicateRun(HeadingDuplicate::Scope scope);
    void ConvertCrossReference();
    void CollectPages();
    void PastePages();
    // Carries the open edit box's new heading to every record of the view under the old one.
    void PropagateHeading();

    // The grid with its row committed, and the records to work on: the selection, or the
    // current record; null while no index is open or no record is current.
    TAVGrid *Prepare(RecordEditCommand::Request &request);
    // The grid with its row committed and the current record as the one to work on; null
    // while no index is open or no record is current.
    TAVGrid *PrepareCurrent(RecordEditCommand::Request &request);
    std::optional<FieldPickerDialog::Choice> Pick(const QString &operation);
    // The caret's field by level (1 Main to 5 Page), or 0 in another column.
    int CaretField(const TAVGrid &grid) const;
    // Runs the request and shows its changes; the copies a duplicate made replace the
    // selection that was their source.
    RecordBatch::Result Run(
        TAVGrid &grid, const RecordEditCommand::Request &request, bool hadSelection);

    MainActions &m_actions;
    IndexSession &m_session;
    std::function<TAVGrid *()> m_grid;
    QWidget *m_dialogs;
    PageCollection m_collectedPages = PageCollection::FromText(QString());
};

} // namespace tav
