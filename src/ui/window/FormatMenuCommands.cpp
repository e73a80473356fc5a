/*
 * Connects each Format menu action in MenuKinds to one formatting kind and runs it, guarded, in
 * the open index's grid. Run picks the target: an open edit box is formatted in place, a record
 * selection goes through FormatCommand on a field the user picks, and otherwise the current cell's
 * buffered text changes. Attributes on an empty cell, or a Page cell the settings let formatting
 * replace, open the edit box with the attribute switched on.
 */
#include "ui/window/FormatMenuCommands.h"

#include "commands/format/FormatCommand.h"
#include "generation/IndexStyle.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "ui/common/WaitCursor.h"
#include "ui/dialogs/FieldPickerDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TextBoxFormatting.h"
#include "ui/window/GridBookmarks.h"
#include "ui/window/GridPane.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"

#include <QAction>

#include <utility>

namespace tav {

namespace {

using Kind = FormatChange::Kind;

// Grid field numbers of the text columns; the record number's column is 1.
constexpr int MainGridField = 2;
constexpr int PageGridField = 6;

// Pairs each menu command with its kind; the constructor connects exactly these commands.
const std::pair<Command, Kind> MenuKinds[] = {
    { Command::Bold, Kind::Bold },
    { Command::Italic, Kind::Italic },
    { Command::Underline, Kind::Underline },
    { Command::Superscript, Kind::Superscript },
    { Command::Subscript, Kind::Subscript },
    { Command::SmallCaps, Kind::SmallCaps },
    { Command::AltFont1, Kind::AltFont1 },
    { Command::AltFont2, Kind::AltFont2 },
    { Command::IgnoreText, Kind::IgnoreText },
    { Command::HideText, Kind::HideText },
    { Command::Plain, Kind::Plain },
    { Command::Lowercase, Kind::Lowercase },
    { Command::Uppercase, Kind::Uppercase },
    { Command::ChangeCase, Kind::ChangeCase },
    { Command::TitleCase, Kind::TitleCase },
    { Command::FirstLetterLower, Kind::FirstLetterLower },
    { Command::FirstLetterUpper, Kind::FirstLetterUpper },
};

// The attributes a page may be typed in after its old text is cleared.
bool StartsANewPage(Kind kind)
{
    switch (kind) {
    case Kind::Bold:
    case Kind::Italic:
    case Kind::Underline:
    case Kind::Superscript:
    case Kind::Subscript:
    case Kind::SmallCaps:
        return true;
    default:
        return false;
    }
}

} // namespace

FormatMenuCommands::FormatMenuCommands(
    MainActions &actions, IndexSession &session, std::function<GridPane *()> pane, QWidget *dialogs)
    : QObject(dialogs)
    , m_session(session)
    , m_pane(std::move(pane))
    , m_dialogs(dialogs)
{
    for (const auto &[command, kind] : MenuKinds) {
        // The init-capture copies kind, since lambdas cannot capture a structured binding before
        // C++20.
        connect(actions.Action(command), &QAction::triggered, this, [this, kind = kind] {
            GuardedCommand::Run(m_session.Ui(), [this, kind] { Run(kind); });
        });
    }
}

void FormatMenuCommands::Run(Kind kind)
{
    GridPane *pane = m_pane();
    if (!m_session.IsOpen() || !pane)
        return;
    TAVGrid &grid = pane->Grid();
    // An open edit box takes priority over a selection, and a selection over the current cell.
    if (grid.Editing())
        TextBoxFormatting::Apply(pane->EditBox(), kind);
    else if (!grid.Selection().IsEmpty())
        OnSelection(*pane, kind);
    else
        InCell(*pane, kind);
}

void FormatMenuCommands::OnSelection(GridPane &pane, Kind kind)
{
    TAVGrid &grid = pane.Grid();
    // Pending edits are committed without clearing the selection, so the marked records stay
    // marked.
    grid.CommitAll(false);
    const auto choice = FieldPickerDialog::Ask(
        m_dialogs, QString(), m_session.Style().SubheadingLevels, QString(), m_session.Ui());
    // Cancelling the field picker changes nothing.
    if (!choice)
        return;
    FormatCommand::Request request;
    request.kind = kind;
    request.records = GridBookmarks::Ids(grid.Selection().MarkedRecs());
    request.field = choice->field;
    RecordBatch::Result result;
    {
        WaitCursor wait;
        result = FormatCommand(m_session).Run(request);
    }
    if (result.done)
        m_session.ApplyRecordChanges(result.changes);
}

void FormatMenuCommands::InCell(GridPane &pane, Kind kind)
{
    TAVGrid &grid = pane.Grid();
    const int col = grid.FieldNo();
    // Only the text columns 2 to 6 (Main to Page), in an editable grid and column, can be
    // formatted; the record number column beeps.
    if (col < MainGridField || col > PageGridField || !grid.AllowEdit()
        || !grid.Columns().ColAllowEdit(col)) {
        grid.Beep();
        return;
    }
    const QString text = grid.Buffer().BufferedData(col);
    // Non-attribute kinds rewrite the buffered text at once; an unchanged result skips the edit
    // and repaint.
    if (!FormatChange::IsAttribute(kind)) {
        const QString changed = FormatChange::Apply(kind, text);
        if (changed != text) {
            grid.Buffer().Edit(col, changed);
            grid.viewport()->update();
        }
        return;
    }
    // The page is typed again in the new format when the user asks formatting to replace it.
    const bool retypePage
        = col == PageGridField && !text.isEmpty() && m_session.Settings().FormatReplacesPage;
    if (retypePage)
        grid.Buffer().Edit(col, QString());
    if (text.isEmpty() || retypePage) {
        grid.OpenEditBox();
        // The edit box may fail to open; on a retyped page only the kinds StartsANewPage accepts
        // are switched on, so HideText leaves an empty box.
        if (grid.Editing() && (!retypePage || StartsANewPage(kind)))
            TextBoxFormatting::SwitchOn(pane.EditBox(), kind);
        return;
    }
    // A non-empty cell that is not retyped gets the attribute applied to its whole buffered text.
    grid.Buffer().Edit(col, FormatChange::Apply(kind, text));
    grid.viewport()->update();
}

} // namespace tav
