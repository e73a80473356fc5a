#include "ui/window/FindReplaceCommands.h"

#include "commands/search/GotoEntry.h"
#include "commands/search/GotoLocator.h"
#include "shell/IndexSession.h"
#include "shell/SelectionGroups.h"
#include "shell/ViewRefresh.h"
#include "shell/ViewWindow.h"
#include "storage/IndexData.h"
#include "text/SortCodes.h"
#include "ui/common/QtInteraction.h"
#include "ui/dialogs/FieldsDialog.h"
#include "ui/dialogs/FindReplaceDialog.h"
#include "ui/grid/DataEntryColumns.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GridPane.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"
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
    Bind(Command::GotoEntry, [this] { AskGotoEntry(); });
    Bind(Command::GotoLocator, [this] { AskGotoLocator(); });
}

void FindReplaceCommands::Bind(Command command, const std::function<void()> &work)
{
    connect(m_window.Actions().Action(command), &QAction::triggered, this, [this, work] {
        if (m_window.Session().IsOpen())
            GuardedCommand::Run(m_window.Ui(), work);
    });
}

bool FindReplaceCommands::ShowRecord(qint32 record)
{
    return ViewRefresh(m_window.Session(), m_view).GotoRecord(QString::number(record));
}

void FindReplaceCommands::AskGotoEntry()
{
    m_window.CommitGrid();
    const auto headings = FieldsDialog::Ask(m_window.Widget(), u"Goto"_s,
        { { u"&Main:"_s, {} }, { u"Sub&1:"_s, {} }, { u"Sub&2:"_s, {} }, { u"Sub&3:"_s, {} } });
    if (!headings)
        return;
    IndexSession &session = m_window.Session();
    const qint32 record = GotoEntry::Find(session.SortedIndex(), session.SortingRules(), *headings);
    if (record == 0) {
        Ui().Message(u"No Match was found."_s, u"Notice"_s, Interaction::Icon::Information);
        return;
    }
    ShowRecord(record);
}

void FindReplaceCommands::AskGotoLocator()
{
    m_window.CommitGrid();
    const auto texts = FieldsDialog::Ask(m_window.Widget(), u"Goto Locator"_s,
        { { u"&Page number:"_s, {} }, { u"&Chapter label:"_s, {} }, { u"&Volume label:"_s, {} } });
    if (!texts)
        return;
    IndexSession &session = m_window.Session();
    const qint32 record
        = GotoLocator::Find(session.ViewIndex(), session.SortingRules().EntryLocators(),
            { texts->value(0), texts->value(1), texts->value(2) });
    if (record == 0) {
        Ui().Message(
            u"The specified locator was not found."_s, u"Notice"_s, Interaction::Icon::Information);
        return;
    }
    GridPane *pane = m_window.Grid();
    if (ShowRecord(record) && pane)
        pane->Grid().LastCell();
}

FindReplaceCommands::~FindReplaceCommands() = default;

FindReplaceDialog &FindReplaceCommands::Dialog()
{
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
    return SortCodes::RemoveFormatCodes(grid.Buffer().BufferedData(grid.FieldNo()));
}

void FindReplaceCommands::ShowMatch(qint32 record, int field)
{
    GridPane *pane = m_window.Grid();
    if (!pane)
        return;
    TAVGrid &grid = pane->Grid();
    grid.ShowRecords(QString(), QString::number(record));
    // Grid columns are numbered as the record's fields + 1.
    const int column = field + 1;
    const GridColumns &columns = grid.Columns();
    for (int position = 1; position <= columns.GridCols(); ++position) {
        if (columns.ColOrder(position) == column && columns.ColVisible(column)) {
            grid.MoveToGivenColumn(position);
            return;
        }
    }
    grid.FirstCell();
}

void FindReplaceCommands::ShowGroup(const QList<qint32> &records)
{
    m_view.SelectRecords(records);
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
    return box.exec() == QMessageBox::Ok;
}

} // namespace tav
