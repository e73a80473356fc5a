/*
 * Wires the Edit menu's Select Entry, Select Heading and Select Record actions to methods that add
 * records around the grid's current row to its selection. Entry and heading selection refuse while
 * no index is open or headings are sorted by page, commit the row, bookmark the current record in
 * the view index and append the run EntryRun::Around finds for the chosen heading levels. A failed
 * run clears the whole selection, beeps and reports an error naming the command.
 */
#include "ui/window/EntrySelectCommands.h"

#include "commands/edit/SortByPageRefusal.h"
#include "shell/EntryRun.h"
#include "shell/IndexSession.h"
#include "shell/UserMessages.h"
#include "storage/IndexData.h"
#include "ui/common/WaitCursor.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/MainActions.h"

#include <QAction>

#include <exception>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// Grid field numbers of the heading columns: Main is 2, Sub3 is 5.
constexpr int MainField = 2;
constexpr int Sub3Field = 5;

} // namespace

EntrySelectCommands::EntrySelectCommands(
    MainActions &actions, IndexSession &session, std::function<TAVGrid *()> grid, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_grid(std::move(grid))
{
    // The menu's Select Entry adds to the existing selection instead of replacing it.
    connect(actions.Action(Command::SelectEntry), &QAction::triggered, this,
        [this] { SelectEntry(false); });
    // The menu's Select Heading starts the selection afresh.
    connect(actions.Action(Command::SelectHeading), &QAction::triggered, this,
        [this] { SelectHeading(true); });
    connect(actions.Action(Command::SelectRecord), &QAction::triggered, this,
        &EntrySelectCommands::SelectRecord);
}

void EntrySelectCommands::SelectEntry(bool replace)
{
    if (RefusedWhileSortedByPage(u"Select Entry"_s))
        return;
    SelectRun(EntryRun::Entry, replace, u"Select Entry"_s);
}

void EntrySelectCommands::SelectHeading(bool replace)
{
    TAVGrid *grid = m_grid();
    if (!grid || RefusedWhileSortedByPage(u"Select Heading"_s))
        return;
    const int field = grid->FieldNo();
    if (field < MainField || field > Sub3Field) {
        grid->Beep();
        return;
    }
    // Heading levels counted from Main: the caret in Main (field 2) gives 1 level, in Sub3 (field
    // 5) gives 4.
    SelectRun(field - MainField + 1, replace, u"Select Heading"_s);
}

void EntrySelectCommands::SelectRecord()
{
    TAVGrid *grid = PreparedGrid(false);
    // Select Record needs no run: only the current record is appended, and a refused append beeps.
    if (!grid || grid->Current().isEmpty())
        return;
    if (!grid->AppendToSelection({ grid->Current() }))
        grid->Beep();
}

bool EntrySelectCommands::RefusedWhileSortedByPage(const QString &commandName)
{
    // A closed index counts as refused without consulting SortByPageRefusal, so callers need no
    // separate open check.
    return !m_session.IsOpen()
        || SortByPageRefusal::Refused(m_session, m_session.Ui(), commandName);
}

TAVGrid *EntrySelectCommands::PreparedGrid(bool replace)
{
    TAVGrid *grid = m_grid();
    if (!grid || !m_session.IsOpen())
        return nullptr;
    // The headings compared are the stored ones, so the row's edits are stored first.
    grid->CommitAll(replace);
    return grid;
}

void EntrySelectCommands::SelectRun(int levels, bool replace, const QString &commandName)
{
    TAVGrid *grid = PreparedGrid(replace);
    if (!grid || grid->Current().isEmpty())
        return;
    bool selected = false;
    try {
        const WaitCursor hourglass;
        IndexData &view = m_session.ViewIndex();
        // The view's bookmark is set to the current record before Around reads the run from the
        // view.
        view.SetBookmark(grid->Current());
        selected = grid->AppendToSelection(EntryRun::Around(view, levels));
    } catch (const std::exception &) {
        selected = false;
    }
    if (selected)
        return;
    // No command may work on part of the records the user asked for.
    grid->UnselectAllRows();
    grid->Beep();
    UserMessages::Error(m_session.Ui(), commandName + u" failed."_s);
}

} // namespace tav
