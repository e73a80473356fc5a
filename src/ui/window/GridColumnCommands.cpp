/*
 * Connects the View and Index menu actions that shape the grid's columns, and keeps their check
 * marks in line with the grid. The grid is fetched through m_grid on each call, and every entry
 * point returns early while it is null. Column toggles and level changes end by offering equal
 * widths. Equalize spreads the grid's width over its columns and then either scrolls back to the
 * first column and redraws, or only lays the columns out again. SetSubheadingLevels changes the
 * style and the sort rules together, then resorts and reloads the records.
 */
#include "ui/window/GridColumnCommands.h"

#include "generation/IndexStyle.h"
#include "shell/IndexSession.h"
#include "shell/UserMessages.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"
#include "ui/grid/DataEntryColumnOrder.h"
#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/EqualColumnWidths.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>

#include <array>
#include <utility>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;
using C = DataEntryColumns;

// The View menu's column toggles and the columns they show or hide.
constexpr std::array<std::pair<Command, int>, 5> ColumnToggles { {
    { Command::RecordNumbers, C::Record },
    { Command::Creator, C::Creator },
    { Command::Editor, C::Editor },
    { Command::DateCreated, C::Created },
    { Command::DateEdited, C::Edited },
} };

// The position in this array is the number of levels, so the command at index 2 sets two
// subheading levels.
constexpr std::array<Command, 4> LevelCommands { Command::SubheadingLevels0,
    Command::SubheadingLevels1, Command::SubheadingLevels2, Command::SubheadingLevels3 };

} // namespace

GridColumnCommands::GridColumnCommands(MainActions &actions, IndexSession &session,
    std::function<TAVGrid *()> grid, std::function<void()> setUpPreview, QObject *parent)
    : QObject(parent)
    , m_actions(actions)
    , m_session(session)
    , m_grid(std::move(grid))
    , m_setUpPreview(std::move(setUpPreview))
{
    // triggered passes the action's checked state after the click, so shown is the state the user
    // just chose.
    for (const auto &[command, col] : ColumnToggles) {
        QAction *action = m_actions.Action(command);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
            [this, col](bool shown) { ToggleColumn(col, shown); });
    }
    // The group is exclusive, so checking one level command unchecks the other three.
    auto *levels = new QActionGroup(this);
    for (size_t count = 0; count < LevelCommands.size(); ++count) {
        QAction *action = m_actions.Action(LevelCommands[count]);
        action->setCheckable(true);
        levels->addAction(action);
        connect(
            action, &QAction::triggered, this, [this, count] { SetSubheadingLevels(int(count)); });
    }
    connect(m_actions.Action(Command::EqualColumnWidths), &QAction::triggered, this,
        [this] { EqualizeWidths(false); });
    // An imported template may bring other levels; the index is open again by now.
    connect(m_actions.Action(Command::ImportIndexOptions), &QAction::triggered, this,
        &GridColumnCommands::ColumnsFollowLevels);
}

void GridColumnCommands::IndexOpened()
{
    TAVGrid *grid = m_grid();
    if (!grid)
        return;
    grid->ChangeColumns([](GridColumns &columns) {
        DataEntryColumnOrder::NormalizeOrder(columns);
        return true;
    });
    // An empty stored column order is taken as a default layout, which gets equal widths starting
    // from the first column.
    if (m_session.Style().ColumnOrder.isEmpty())
        Equalize(*grid, true);
    UpdateCheckMarks();
}

void GridColumnCommands::GridResized()
{
    TAVGrid *grid = m_grid();
    // Only widths that are already equal are kept equal on resize; widths the user sized by hand
    // stay as they are.
    if (grid && EqualColumnWidths::AreEqual(grid->Columns()))
        Equalize(*grid, false);
}

void GridColumnCommands::ToggleColumn(int col, bool shown)
{
    TAVGrid *grid = m_grid();
    if (!grid)
        return;
    if (shown)
        grid->ShowColumn(col);
    else
        grid->HideColumn(col);
    // Check marks are updated before the question, so the menu matches the grid even when the user
    // declines.
    UpdateCheckMarks();
    EqualizeWidths(true);
}

void GridColumnCommands::EqualizeWidths(bool ask)
{
    TAVGrid *grid = m_grid();
    if (!grid || !m_session.IsOpen())
        return;
    // With ask false, as from the Equal Column Widths command, the widths are equalized at once.
    if (ask
        && !UserMessages::Confirm(m_session.Ui(),
            u"The number of visible columns in the data entry grid has changed. Would you like "
            u"TAV Index to equalize column widths? It is recommended that you respond 'YES'."_s,
            u"Please respond."_s))
        return;
    Equalize(*grid, true);
}

void GridColumnCommands::Equalize(TAVGrid &grid, bool scrollToFirst)
{
    const QFontMetrics metrics(grid.font());
    const int headWidth = grid.Metrics().HeadWidth();
    // The row headings are as wide as the vertical scroll bar.
    EqualColumnWidths::Apply(grid.Columns(),
        { grid.width(), headWidth, headWidth,
            [&metrics](const QString &text) { return metrics.horizontalAdvance(text); } });
    // On resize the scroll position is kept and only the layout is redone; otherwise the first
    // column becomes the left one and the whole grid is redrawn.
    if (!scrollToFirst) {
        grid.LayoutColumns();
        return;
    }
    grid.Columns().SetLeftCol(1);
    grid.RedrawGrid();
}

void GridColumnCommands::SetSubheadingLevels(int levels)
{
    TAVGrid *grid = m_grid();
    if (!grid || !m_session.IsOpen())
        return;
    // The grid's pending edits are stored before the view is resorted beneath it.
    grid->CommitAll(false);
    IndexData &view = m_session.ViewIndex();
    // The style, the changed flag and the sorting rules all take the new count before the preview
    // and the columns are set up from them.
    m_session.Style().SubheadingLevels = levels;
    view.SetIndexHasChanged(true);
    m_session.SortingRules().SetSubheadingLevels(levels);
    m_setUpPreview();
    ColumnsFollowLevels();
    // The sort keys are built from as many heading levels as are in use. A failed or
    // cancelled resort still leaves the view opened again on the records as they are.
    Interaction &ui = m_session.Ui();
    GuardedCommand::Run(ui, [this, &ui] {
        IndexData::ResortIndex(m_session.Path(), m_session.SortingRules(), ui,
            IndexData::ResortNotice::ConfigurationChanged);
    });
    GuardedCommand::Run(ui, [this] { m_session.RefreshRecords(); });
    UpdateCheckMarks();
}

void GridColumnCommands::ColumnsFollowLevels()
{
    TAVGrid *grid = m_grid();
    if (!grid || !m_session.IsOpen())
        return;
    bool changed = false;
    const int levels = m_session.Style().SubheadingLevels;
    // The callback's answer is kept in changed, so equal widths are offered only when the levels
    // added or removed a column.
    grid->ChangeColumns([levels, &changed](GridColumns &columns) {
        changed = DataEntryColumnOrder::AdjustToLevels(columns, levels);
        return changed;
    });
    UpdateCheckMarks();
    if (changed)
        EqualizeWidths(true);
}

void GridColumnCommands::UpdateCheckMarks()
{
    TAVGrid *grid = m_grid();
    if (!grid)
        return;
    for (const auto &[command, col] : ColumnToggles)
        m_actions.Action(command)->setChecked(grid->Columns().ColVisible(col));
    const int levels = m_session.Style().SubheadingLevels;
    // A level count outside 0 to 3 leaves the group's earlier check mark in place.
    if (levels >= 0 && size_t(levels) < LevelCommands.size())
        m_actions.Action(LevelCommands[size_t(levels)])->setChecked(true);
}

} // namespace tav
