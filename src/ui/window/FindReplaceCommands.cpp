/*
 * Binds Find/Replace and Find Next to a dialog created on first use, and serves as that dialog's
 * host: it hands over the open index's view, the current record and cell text, shows matches and
 * groups in the grid, applies record changes to the session and asks before Replace All. Both
 * actions do nothing while no index is open and run through GuardedCommand.
 */
#include "ui/window/FindReplaceCommands.h"

#include "shell/IndexSession.h"
#include "shell/SelectionGroups.h"
#include "shell/ViewWindow.h"
#include "storage/IndexData.h"
#include "text/SortCodes.h"
#include "ui/common/QtInteraction.h"
#include "ui/dialogs/FindReplaceDialog.h"
#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GridPane.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"
#include "ui/window/RecordFieldShow.h"
#include "ui/window/ViewCommandWindow.h"

#include <QAction>
#include <QMessageBox>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// More lines would make the list of changes too long to read in a message box.
constexpr size_t ListedChanges = 500;

const QStringList &FieldNames()
{
    // Looked up by field minus IndexData::ColMain; a field outside these five gives an empty name
    // through QStringList::value.
    static const QStringList names = { u"Main"_s, u"Sub1"_s, u"Sub2"_s, u"Sub3"_s, u"Page"_s };
    return names;
}

} // namespace

FindReplaceCommands::FindReplaceCommands(ViewCommandWindow &window, ViewWindow &view)
    : QObject(window.Widget())
    , m_window(window)
    , m_view(view)
{
    Bind(Command::FindReplace, [this] { Dialog().Open(); });
    Bind(Command::FindNext, [this] { Dialog().FindNextFromWindow(); });
}

void FindReplaceCommands::Bind(Command command, const std::function<void()> &work)
{
    // The open check happens at trigger time, so a trigger while no index is open simply does
    // nothing.
    connect(m_window.Actions().Action(command), &QAction::triggered, this, [this, work] {
        if (m_window.Session().IsOpen())
            GuardedCommand::Run(m_window.Ui(), work);
    });
}

FindReplaceCommands::~FindReplaceCommands() = default;

FindReplaceDialog &FindReplaceCommands::Dialog()
{
    // Created on first use and parented to the window widget, so Qt deletes it with the window;
    // every later call reuses the same dialog.
    if (!m_dialog)
        m_dialog = new FindReplaceDialog(*this, m_window.Widget());
    return *m_dialog;
}

IndexData *FindReplaceCommands::View()
{
    return m_window.Session().IsOpen() ? &m_window.Session().ViewIndex() : nullptr;
}

Interaction &FindReplaceCommands::Ui()
{
    return m_window.Ui();
}

void FindReplaceCommands::CommitGrid()
{
    m_window.CommitGrid();
}

qint32 FindReplaceCommands::CurrentRecord()
{
    return m_view.CurrentRecord();
}

QString FindReplaceCommands::CurrentCellText()
{
    GridPane *pane = m_window.Grid();
    if (!pane)
        return QString();
    TAVGrid &grid = pane->Grid();
    // Read from the grid's edit buffer, so unsaved typing in the current cell counts, with format
    // codes stripped.
    return SortCodes::RemoveFormatCodes(grid.Buffer().BufferedData(grid.FieldNo()));
}

void FindReplaceCommands::ShowMatch(qint32 record, int field)
{
    GridPane *pane = m_window.Grid();
    if (!pane)
        return;
    RecordFieldShow::Show(pane->Grid(), record, field);
}

void FindReplaceCommands::ShowGroup(const QList<qint32> &records)
{
    m_view.SelectRecords(records);
    // The records are selected in the view first, then grouped from that selection.
    SelectionGroups(m_window.Session(), m_view).GroupSelected();
}

void FindReplaceCommands::RecordsChanged(const RecordChanges &changes)
{
    if (!changes.IsEmpty())
        m_window.Session().ApplyRecordChanges(changes);
}

bool FindReplaceCommands::ConfirmReplacements(const std::vector<FindReplace::FieldChange> &changes)
{
    QStringList lines;
    // At most 500 changes are listed: 620 changes give 500 lines plus "...", while the question
    // still states 620.
    for (size_t i = 0; i < changes.size() && i < ListedChanges; ++i) {
        const FindReplace::FieldChange &change = changes[i];
        lines << u"%1 %2: %3 -> %4"_s.arg(change.record)
                     .arg(FieldNames().value(change.field - IndexData::ColMain), change.before,
                         change.after);
    }
    if (changes.size() > ListedChanges)
        lines << u"..."_s;
    QMessageBox box(QMessageBox::Question, u"Please Confirm"_s,
        u"Replace All will change %1 fields. Go ahead?"_s.arg(changes.size()),
        QMessageBox::Ok | QMessageBox::Cancel, m_window.Widget());
    box.setDetailedText(lines.join(u'\n'));
    // Only Ok confirms; Cancel or closing the box returns false.
    return box.exec() == QMessageBox::Ok;
}

} // namespace tav
