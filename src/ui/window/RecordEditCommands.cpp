#include "ui/window/RecordEditCommands.h"

#include "generation/IndexStyle.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "ui/common/WaitCursor.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GridBookmarks.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"

#include <QAction>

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
    , m_session(session)
    , m_grid(std::move(grid))
    , m_dialogs(dialogs)
{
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
}

TAVGrid *RecordEditCommands::Prepare(RecordEditCommand::Request &request)
{
    TAVGrid *grid = m_grid();
    if (!m_session.IsOpen() || !grid)
        return nullptr;
    grid->CommitAll(false);
    const GridSelection &selection = grid->Selection();
    if (!selection.IsEmpty()) {
        request.records = GridBookmarks::Ids(selection.MarkedRecs());
    } else if (!grid->Current().isEmpty()) {
        request.records = GridBookmarks::Ids({ grid->Current() });
    } else {
        return nullptr;
    }
    return grid;
}

int RecordEditCommands::CaretField(const TAVGrid &grid) const
{
    const int field = grid.FieldNo() - MainGridField + 1;
    return field >= 1 ? field : 0;
}

std::optional<FieldPickerDialog::Choice> RecordEditCommands::Pick(const QString &operation)
{
    const ProgramSettings &settings = m_session.Settings();
    const QString with = operation == QStringLiteral("Promote") ? settings.PromoteSeparator
                                                                : settings.DemoteSeparator;
    return FieldPickerDialog::Ask(
        m_dialogs, operation, m_session.Style().SubheadingLevels, with, m_session.Ui());
}

void RecordEditCommands::Run(
    TAVGrid &grid, const RecordEditCommand::Request &request, bool hadSelection)
{
    RecordBatch::Result result;
    {
        WaitCursor wait;
        result = RecordEditCommand(m_session).Run(request);
    }
    if (!result.done)
        return;
    m_session.ApplyRecordChanges(result.changes);
    if (!result.added.empty() && hadSelection)
        grid.SelectBookmarks(GridBookmarks::Of(result.added));
}

void RecordEditCommands::Flag(Kind kind)
{
    TAVGrid *grid = m_grid();
    if (!m_session.IsOpen() || !grid)
        return;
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
        if (kind == Kind::Promote || kind == Kind::Demote)
            request.with = choice->with;
    } else {
        request.field = CaretField(*grid);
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
    const auto choice = Pick(operation);
    if (!choice)
        return;
    request.field = choice->field;
    Run(*grid, request, !grid->Selection().IsEmpty());
}

} // namespace tav
