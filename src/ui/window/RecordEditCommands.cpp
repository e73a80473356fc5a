/*
 * Wires the record editing actions to handlers that build a RecordEditCommand request from the
 * grid and show its result. Most handlers get the grid, commit its open row, and then take record
 * ids from the selection or from the current row. Field-bound kinds also take a field, chosen in
 * the picker or read from the caret's column. Run executes the request, hands the changes to the
 * session, and reselects any added records when the command began from a selection.
 * PropagateHeading calls HeadingPropagation directly instead, and Collect Pages keeps its result
 * in a member that Paste Pages reads later.
 */
#include "ui/window/RecordEditCommands.h"

#include "commands/edit/HeadingPropagation.h"
#include "generation/IndexStyle.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "storage/ViewRecordIds.h"
#include "ui/common/WaitCursor.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GridBookmarks.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"

#include <QAction>
#include <QKeySequence>

#include <algorithm>
#include <utility>

namespace tav {

namespace {

// Grid field number of the Main column; the record number's column is 1.
constexpr int MainGridField = 2;

} // namespace

RecordEditCommands::RecordEditCommands(
    MainActions &actions, IndexSession &session, std::function<TAVGrid *()> grid, QWidget *dialogs)
    : QObject(dialogs)
    , m_actions(actions)
    , m_session(session)
    , m_grid(std::move(grid))
    , m_dialogs(dialogs)
{
    // Each connected action runs its handler inside GuardedCommand with the session's interaction
    // object, so every handler below is reached through that wrapper when an action fires.
    const auto on = [this, &actions](Command command, std::function<void()> work) {
        connect(actions.Action(command), &QAction::triggered, this,
            [this, work = std::move(work)] { GuardedCommand::Run(m_session.Ui(), work); });
    };
    on(Command::Mark, [this] { Flag(Kind::Mark); });
    on(Command::Unmark, [this] { Flag(Kind::Unmark); });
    on(Command::Delete, [this] { Flag(Kind::Delete); });
    on(Command::Undelete, [this] { Flag(Kind::Undelete); });
    on(Command::Duplicate, [this] { Duplicate(Kind::Duplicate); });
    on(Command::DuplicateSwap, [this] { Duplicate(Kind::DuplicateSwap); });
    on(Command::DuplicateSwapCombine, [this] { Duplicate(Kind::DuplicateSwapCombine); });
    on(Command::SwapMainSub1, [this] { Swap(); });
    on(Command::Combine, [this] { AtField(Kind::Combine, QStringLiteral("Combine")); });
    on(Command::Promote, [this] { AtField(Kind::Promote, QStringLiteral("Promote")); });
    on(Command::Demote, [this] { AtField(Kind::Demote, QStringLiteral("Demote")); });
    on(Command::ShiftLeftToMain,
        [this] { AtField(Kind::ShiftLeftToMain, QStringLiteral("Shift Left To Main")); });
    on(Command::ShiftLeft, [this] { Shift(Kind::ShiftLeft, QStringLiteral("Promote")); });
    on(Command::ShiftRight, [this] { Shift(Kind::ShiftRight, QStringLiteral("Demote")); });
    on(Command::DuplicateEntry, [this] { DuplicateRun(HeadingDuplicate::Scope::Entry); });
    on(Command::DuplicateHeading, [this] { DuplicateRun(HeadingDuplicate::Scope::Heading); });
    on(Command::DuplicateMainHeading,
        [this] { DuplicateRun(HeadingDuplicate::Scope::MainHeading); });
    on(Command::ConvertCrossReference, [this] { ConvertCrossReference(); });
    on(Command::CollectPages, [this] { CollectPages(); });
    on(Command::PastePages, [this] { PastePages(); });

    // Keyboard only: the key works while an edit box has the focus, which takes no shortcut
    // of its own with Ctrl and Alt held.
    auto *propagate = new QAction(this);
    // Both Enter keys are mapped, the main Return key and the keypad Enter, so either one
    // propagates.
    propagate->setShortcuts({ QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Return),
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Enter) });
    // The window context lets the shortcut fire while any widget in the window has the focus,
    // including the grid's edit box.
    propagate->setShortcutContext(Qt::WindowShortcut);
    // The action appears in no menu, so adding it to the window is what makes its shortcut
    // reachable.
    dialogs->addAction(propagate);
    connect(propagate, &QAction::triggered, this,
        [this] { GuardedCommand::Run(m_session.Ui(), [this] { PropagateHeading(); }); });
}

TAVGrid *RecordEditCommands::Prepare(RecordEditCommand::Request &request)
{
    TAVGrid *grid = m_grid();
    if (!m_session.IsOpen() || !grid)
        return nullptr;
    // The commit comes before the ids are read, so the command sees the row as stored rather than
    // text still being typed.
    grid->CommitAll(false);
    const GridSelection &selection = grid->Selection();
    // A selection takes precedence over the current row. With neither, the handler gets null and
    // does nothing.
    if (!selection.IsEmpty()) {
        request.records = GridBookmarks::Ids(selection.MarkedRecs());
    } else if (!grid->Current().isEmpty()) {
        request.records = GridBookmarks::Ids({ grid->Current() });
    } else {
        return nullptr;
    }
    return grid;
}

TAVGrid *RecordEditCommands::PrepareCurrent(RecordEditCommand::Request &request)
{
    TAVGrid *grid = m_grid();
    if (!m_session.IsOpen() || !grid)
        return nullptr;
    grid->CommitAll(false);
    if (grid->Current().isEmpty())
        return nullptr;
    request.records = GridBookmarks::Ids({ grid->Current() });
    return grid;
}

int RecordEditCommands::CaretField(const TAVGrid &grid) const
{
    // Worked example: with Main at grid field 2, the Main column (2) gives 1, the page column (6)
    // gives 5, and the record number column (1) gives 0 instead of a negative number.
    const int field = grid.FieldNo() - MainGridField + 1;
    return field >= 1 ? field : 0;
}

std::optional<FieldPickerDialog::Choice> RecordEditCommands::Pick(const QString &operation)
{
    const ProgramSettings &settings = m_session.Settings();
    // Only "Promote" seeds the picker with the promote separator. Every other operation name,
    // including Combine, Demote and the shifts, gets the demote separator.
    const QString with = operation == QStringLiteral("Promote") ? settings.PromoteSeparator
                                                                : settings.DemoteSeparator;
    return FieldPickerDialog::Ask(
        m_dialogs, operation, m_session.Style().SubheadingLevels, with, m_session.Ui());
}

RecordBatch::Result RecordEditCommands::Run(
    TAVGrid &grid, const RecordEditCommand::Request &request, bool hadSelection)
{
    RecordBatch::Result result;
    {
        // The wait cursor is scoped to the command alone and is gone before the changes are
        // applied to the view.
        WaitCursor wait;
        result = RecordEditCommand(m_session).Run(request);
    }
    // When the command is not done, nothing is applied and the selection stays as it was.
    if (!result.done)
        return result;
    m_session.ApplyRecordChanges(result.changes);
    // Added records replace the selection only when the command began from a selection. Starting
    // from a single current row leaves the grid's selection alone.
    if (!result.added.empty() && hadSelection)
        grid.SelectBookmarks(GridBookmarks::Of(result.added));
    return result;
}

void RecordEditCommands::Flag(Kind kind)
{
    TAVGrid *grid = m_grid();
    if (!m_session.IsOpen() || !grid)
        return;
    // Flag does not use Prepare, so it never falls back to the current row and never commits an
    // edit. An empty selection or an open edit box only beeps.
    if (grid->Selection().IsEmpty() || grid->Editing()) {
        grid->Beep();
        return;
    }
    RecordEditCommand::Request request;
    request.kind = kind;
    request.records = GridBookmarks::Ids(grid->Selection().MarkedRecs());
    Run(*grid, request, true);
}

void RecordEditCommands::Duplicate(Kind kind)
{
    RecordEditCommand::Request request;
    request.kind = kind;
    TAVGrid *grid = Prepare(request);
    if (!grid)
        return;
    const bool hadSelection = !grid->Selection().IsEmpty();
    // Only the combining duplicate needs a field: it comes from the picker when there is a
    // selection, otherwise from the caret. Cancelling the picker ends the command with nothing
    // run.
    if (kind == Kind::DuplicateSwapCombine) {
        if (hadSelection) {
            const auto choice = Pick(QStringLiteral("Combine"));
            if (!choice)
                return;
            request.field = choice->field;
        } else {
            request.field = CaretField(*grid);
        }
    }
    // A selection made upwards is copied from its last record back to its first.
    if (hadSelection && grid->Selection().MarkDirection() != GridSelection::Down)
        std::reverse(request.records.begin(), request.records.end());
    Run(*grid, request, hadSelection);
}

void RecordEditCommands::Swap()
{
    RecordEditCommand::Request request;
    request.kind = Kind::Swap;
    if (TAVGrid *grid = Prepare(request))
        Run(*grid, request, !grid->Selection().IsEmpty());
}

void RecordEditCommands::AtField(Kind kind, const QString &operation)
{
    RecordEditCommand::Request request;
    request.kind = kind;
    TAVGrid *grid = Prepare(request);
    if (!grid)
        return;
    const bool hadSelection = !grid->Selection().IsEmpty();
    if (hadSelection) {
        const auto choice = Pick(operation);
        if (!choice)
            return;
        request.field = choice->field;
        // Only Promote and Demote carry the picker's separator text. Combine and Shift Left to
        // Main use just the field.
        if (kind == Kind::Promote || kind == Kind::Demote)
            request.with = choice->with;
    } else {
        request.field = CaretField(*grid);
        // atCaret is set only on this path, where the field comes from the caret's column rather
        // than the picker.
        request.atCaret = true;
    }
    Run(*grid, request, hadSelection);
}

void RecordEditCommands::Shift(Kind kind, const QString &operation)
{
    RecordEditCommand::Request request;
    request.kind = kind;
    TAVGrid *grid = Prepare(request);
    if (!grid)
        return;
    // The picker is shown even with no selection. The operation name only chooses the separator it
    // starts with, because the handler never copies that separator into the request.
    const auto choice = Pick(operation);
    if (!choice)
        return;
    request.field = choice->field;
    Run(*grid, request, !grid->Selection().IsEmpty());
}

void RecordEditCommands::DuplicateRun(HeadingDuplicate::Scope scope)
{
    RecordEditCommand::Request request;
    request.kind = scope == HeadingDuplicate::Scope::Entry ? Kind::DuplicateEntry
        : scope == HeadingDuplicate::Scope::Heading        ? Kind::DuplicateHeading
                                                           : Kind::DuplicateMainHeading;
    TAVGrid *grid = PrepareCurrent(request);
    if (!grid)
        return;
    // For a main heading the caret is first moved to the first cell, so the field is read from
    // that column rather than from where the user left the caret.
    if (scope == HeadingDuplicate::Scope::MainHeading)
        grid->FirstCell();
    request.field = CaretField(*grid);
    // A heading copy needs the caret in a heading column, 1 up to one below PageField. The record
    // number column (0) or the page column beeps.
    if (scope == HeadingDuplicate::Scope::Heading
        && (request.field < 1 || request.field >= RecordEditCommand::PageField)) {
        grid->Beep();
        return;
    }
    // The copies replace the selection, whatever was selected before.
    if (!Run(*grid, request, true).done || scope == HeadingDuplicate::Scope::Entry)
        return;
    // Only Heading and Main Heading reach this point. After grouping, the grid is fetched again
    // and checked for null before all its rows are selected.
    m_actions.Action(Command::GroupSelection)->trigger();
    if (TAVGrid *shown = m_grid())
        shown->SelectAll();
}

void RecordEditCommands::ConvertCrossReference()
{
    RecordEditCommand::Request request;
    request.kind = Kind::ConvertCrossReference;
    TAVGrid *grid = PrepareCurrent(request);
    if (!grid)
        return;
    // hadSelection is false, so the copies do not become the selection. The grid is moved to the
    // first copy instead.
    const RecordBatch::Result result = Run(*grid, request, false);
    if (!result.done)
        return;
    // The cross-reference is gone; its place is taken by the first of the copies.
    const QString first = result.added.front().ToString();
    grid->ShowRecords(first, first);
}

void RecordEditCommands::CollectPages()
{
    TAVGrid *grid = m_grid();
    if (!m_session.IsOpen() || !grid)
        return;
    // Select Entry widens the selection to the current entry before it is read. If the selection
    // is still empty, the earlier collection is kept.
    m_actions.Action(Command::SelectEntry)->trigger();
    const QStringList selected = grid->Selection().MarkedRecs();
    if (selected.isEmpty())
        return;
    // Each successful collection replaces the previous one completely.
    m_collectedPages
        = PageCollection::Collect(m_session.Records().Read(GridBookmarks::Ids(selected)));
}

void RecordEditCommands::PastePages()
{
    // The member starts from empty text, so Paste Pages does nothing until Collect Pages has
    // gathered something.
    if (m_collectedPages.IsEmpty())
        return;
    RecordEditCommand::Request request;
    request.kind = Kind::PastePages;
    request.pages = m_collectedPages.Text();
    TAVGrid *grid = PrepareCurrent(request);
    // After a successful paste the grid moves to its last row.
    if (grid && Run(*grid, request, false).done)
        grid->LastRow();
}

void RecordEditCommands::PropagateHeading()
{
    TAVGrid *grid = m_grid();
    // The handler works only while an edit box is open on a current row. Any other state returns
    // silently, without the beep used below.
    if (!m_session.IsOpen() || !grid || !grid->Editing() || grid->Current().isEmpty())
        return;
    const int level = CaretField(*grid);
    // Only heading levels can propagate: 1 up to one below PageField. For example, the page column
    // gives 5 and beeps if PageField is 5.
    if (level < 1 || level >= RecordEditCommand::PageField) {
        grid->Beep();
        return;
    }
    const RecordId current = GridBookmarks::Ids({ grid->Current() }).front();
    // The records to change are found by the headings as they were before the edit; the new
    // text is read as the row stored it, cleaned as every typed cell is.
    const std::optional<IndexRecord> before = m_session.Records().Read(current);
    // This commit between the two reads is what makes before and after differ.
    grid->CommitAll(false);
    const std::optional<IndexRecord> after = m_session.Records().Read(current);
    if (!before || !after)
        return;
    RecordBatch::Result result;
    {
        WaitCursor wait;
        // The new heading is taken at index level − 1, so level 2 reads headings[1]. Candidate
        // records are passed in the order they appear in the view.
        result = HeadingPropagation(m_session, m_session.Ui())
                     .Run(*before, level, after->headings[size_t(level - 1)],
                         ViewRecordIds::InViewOrder(m_session.ViewIndex()));
    }
    if (!result.done)
        return;
    m_session.ApplyRecordChanges(result.changes);
    // After a successful propagation the caret moves to the next cell.
    grid->NextCell();
}

} // namespace tav
