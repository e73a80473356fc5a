/*
 * Each of the four actions runs its handler through GuardedCommand::Run with the session's
 * interaction. With a grid selection, Copy and Cut pass the marked records' ids to
 * RecordClipboardCommand and put both the private and the plain text on the clipboard. Paste
 * decodes records from either form, hands them to RecordClipboardCommand::Paste, applies the
 * resulting changes to the session and selects the added records. Without a selection, or when the
 * clipboard holds only text, the work goes to the current cell through CopyCell and PasteIntoCell.
 * m_grid is called anew for every command.
 */
#include "ui/window/RecordClipboardCommands.h"

#include "commands/edit/RecordClipboardCommand.h"
#include "commands/edit/RecordClipboardText.h"
#include "shell/IndexSession.h"
#include "storage/Interaction.h"
#include "ui/common/WaitCursor.h"
#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridBookmarks.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace tav {

RecordClipboardCommands::RecordClipboardCommands(
    MainActions &actions, IndexSession &session, std::function<TAVGrid *()> grid, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_grid(std::move(grid))
{
    const auto on = [this, &actions](Command command, std::function<void()> work) {
        connect(actions.Action(command), &QAction::triggered, this,
            [this, work = std::move(work)] { GuardedCommand::Run(m_session.Ui(), work); });
    };
    on(Command::Copy, [this] { Copy(false); });
    on(Command::Cut, [this] { Copy(true); });
    on(Command::Paste, [this] { Paste(false); });
    on(Command::PasteAsRecords, [this] { Paste(true); });
}

TAVGrid *RecordClipboardCommands::OpenGrid() const
{
    TAVGrid *grid = m_grid();
    // While no index is open, callers receive null and do nothing.
    return m_session.IsOpen() ? grid : nullptr;
}

void RecordClipboardCommands::Copy(bool cut)
{
    TAVGrid *grid = OpenGrid();
    if (!grid)
        return;
    if (grid->Selection().IsEmpty()) {
        CopyCell(*grid, cut);
        return;
    }
    // Pending row edits are stored first, so the copied records hold what the grid shows.
    grid->CommitAll(false);
    const std::vector<RecordId> ids = GridBookmarks::Ids(grid->Selection().MarkedRecs());
    RecordClipboardCommand command(m_session, m_session.Ui());
    RecordClipboardCommand::Copied copied;
    RecordBatch::Result result;
    {
        WaitCursor wait;
        copied = cut ? command.Cut(ids, result) : command.Copy(ids);
    }
    // QClipboard::setMimeData takes ownership of this object. The clipboard is filled whether or
    // not the cut succeeded.
    auto *data = new QMimeData;
    data->setData(RecordClipboardText::MimeType(), copied.privateText.toUtf8());
    data->setText(copied.plainText);
    QGuiApplication::clipboard()->setMimeData(data);
    // The selection is cleared and the changes applied only when the cut went through.
    if (cut && result.done) {
        grid->SelectBookmarks({});
        m_session.ApplyRecordChanges(result.changes);
    }
}

void RecordClipboardCommands::Paste(bool fromPlainText)
{
    TAVGrid *grid = OpenGrid();
    if (!grid)
        return;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    std::vector<IndexRecord> records;
    // Paste as Records reads only plain text, and Paste reads only the program's own type.
    if (data && fromPlainText && data->hasText())
        records = RecordClipboardText::FromPlain(data->text());
    else if (data && !fromPlainText && data->hasFormat(RecordClipboardText::MimeType()))
        records = RecordClipboardText::FromPrivate(
            QString::fromUtf8(data->data(RecordClipboardText::MimeType())));
    // Plain Paste with no records but some text falls back to the cell. Paste as Records with no
    // usable text gets the notice.
    if (records.empty() && !fromPlainText && data && data->hasText()) {
        PasteIntoCell(*grid);
        return;
    }
    if (records.empty()) {
        m_session.Ui().Message(fromPlainText
                ? QStringLiteral("The clipboard holds no text to make records of.")
                : QStringLiteral("The clipboard holds no records. To make records of text copied "
                                 "from another program, use Paste as Records."),
            QStringLiteral("Notice"), Interaction::Icon::Information);
        return;
    }
    grid->CommitAll(false);
    RecordBatch::Result result;
    {
        WaitCursor wait;
        result = RecordClipboardCommand(m_session, m_session.Ui()).Paste(std::move(records));
    }
    // When the batch did not complete, nothing is applied and the selection is left as it was.
    if (!result.done)
        return;
    m_session.ApplyRecordChanges(result.changes);
    QStringList bookmarks;
    // The added ids become bookmarks in their text form, so the new records end up selected.
    for (const RecordId id : result.added)
        bookmarks.append(id.ToString());
    grid->SelectBookmarks(bookmarks);
}

void RecordClipboardCommands::CopyCell(TAVGrid &grid, bool cut)
{
    // The open edit box's selection goes with its formats, as the box's own keys take it.
    if (grid.Editing()) {
        // While the grid is editing, its edit box must exist as a child; the box's own copy and
        // cut then keep the formats.
        TAVTextBox *box = grid.findChild<TAVTextBox *>();
        if (cut)
            box->cut();
        else
            box->copy();
        return;
    }
    const int col = grid.FieldNo();
    // Outside the edit box, only the buffered text of the current column goes on the clipboard, as
    // plain text.
    QGuiApplication::clipboard()->setText(grid.Buffer().BufferedData(col));
    if (!cut)
        return;
    // A cut from a cell that takes no text still copies, but it only beeps and leaves the cell
    // unchanged.
    if (!CellTakesText(grid)) {
        grid.Beep();
        return;
    }
    // The row is stored when it is left, as after typing, and is then one step of Undo.
    grid.Buffer().Edit(col, QString());
    grid.viewport()->update();
}

void RecordClipboardCommands::PasteIntoCell(TAVGrid &grid)
{
    if (!CellTakesText(grid)) {
        grid.Beep();
        return;
    }
    // The edit box cleans pasted text as typed text is cleaned (tabs and line breaks become
    // spaces); without one open, the text replaces the whole cell and the row is stored.
    const bool wasEditing = grid.Editing();
    if (!wasEditing)
        grid.OpenEditBox();
    TAVTextBox *box = grid.Editing() ? grid.findChild<TAVTextBox *>() : nullptr;
    if (!box)
        return;
    // Selecting everything in a freshly opened box makes the paste replace the whole cell.
    if (!wasEditing)
        box->selectAll();
    box->paste();
    // Only a box opened here is committed; a box the user had already opened stays open.
    if (!wasEditing)
        grid.CommitAll(false);
}

bool RecordClipboardCommands::CellTakesText(const TAVGrid &grid)
{
    const int col = grid.FieldNo();
    // Relies on the heading columns through Page being numbered contiguously from Main.
    return col >= DataEntryColumns::Main && col <= DataEntryColumns::Page && grid.AllowEdit()
        && grid.Columns().ColAllowEdit(col);
}

} // namespace tav
