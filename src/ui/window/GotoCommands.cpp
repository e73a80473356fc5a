/*
 * Wires the Search menu's go-to commands to their actions and carries each one out on the open
 * index's grid. Bind lets a command run only while an index is open with a grid, and runs it
 * inside GuardedCommand so a thrown error becomes a message. Each command first commits the grid's
 * pending edits, then finds a record number in the sorted or view index and passes it to
 * ShowRecord, which goes through ViewRefresh. m_remembered holds the record Return To Last goes
 * back to; AppendNew sets it, and zero means none.
 */
#include "ui/window/GotoCommands.h"

#include "commands/search/EntryPages.h"
#include "commands/search/GotoEntry.h"
#include "commands/search/GotoLocator.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/UserMessages.h"
#include "shell/ViewModes.h"
#include "shell/ViewRefresh.h"
#include "shell/ViewWindow.h"
#include "storage/IndexData.h"
#include "ui/common/QtInteraction.h"
#include "ui/dialogs/BrowseDialog.h"
#include "ui/dialogs/FieldsDialog.h"
#include "ui/dialogs/GotoLocatorDialog.h"
#include "ui/dialogs/PagesListDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/preview/PreviewPane.h"
#include "ui/window/GridPane.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"
#include "ui/window/ViewCommandWindow.h"
#include "ui/window/WorkingArea.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

GotoCommands::GotoCommands(ViewCommandWindow &window, ViewWindow &view)
    : QObject(window.Widget())
    , m_window(window)
    , m_view(view)
{
    Bind(Command::GotoEntry, [this] { AskGotoEntry(); });
    Bind(Command::Browse, [this] { Browse(); });
    Bind(Command::GotoLocator, [this] { AskGotoLocator(); });
    Bind(Command::FindAllPages, [this] { FindAllPages(); });
    Bind(Command::ReturnToLast, [this] { ReturnToLast(); });
    Bind(Command::AppendNew, [this] { AppendNew(); });
    // Go to Locator has a second shortcut beside the one the settings give it.
    auto *locator = new QShortcut(QKeySequence(u"Ctrl+J"_s), window.Widget());
    // The extra shortcut triggers the same action, so it passes through the checks Bind adds.
    connect(locator, &QShortcut::activated, m_window.Actions().Action(Command::GotoLocator),
        &QAction::trigger);
}

void GotoCommands::Bind(Command command, const std::function<void()> &work)
{
    connect(m_window.Actions().Action(command), &QAction::triggered, this, [this, work] {
        // Both checks are made when the action fires, so a command chosen with no index or grid
        // does nothing, silently.
        if (m_window.Session().IsOpen() && m_window.Grid())
            GuardedCommand::Run(m_window.Ui(), work);
    });
}

void GotoCommands::RememberCurrent()
{
    // A current record of zero leaves the record remembered earlier in place.
    if (const qint32 current = m_view.CurrentRecord(); current != 0)
        m_remembered = current;
}

bool GotoCommands::ShowRecord(qint32 record)
{
    return ViewRefresh(m_window.Session(), m_view).GotoRecord(QString::number(record));
}

void GotoCommands::AskGotoEntry()
{
    m_window.CommitGrid();
    // Four fields, the main heading and three subheadings; a cancelled dialog gives nothing and
    // the command ends.
    const auto headings = FieldsDialog::Ask(m_window.Widget(), u"Goto"_s,
        { { u"&Main:"_s, {} }, { u"Sub&1:"_s, {} }, { u"Sub&2:"_s, {} }, { u"Sub&3:"_s, {} } });
    if (headings)
        SeekEntry(*headings);
}

void GotoCommands::Browse()
{
    m_window.CommitGrid();
    // Each line the dialog reports is split into headings and sought at once. The callback has its
    // own guard, so an error in one seek is shown as a message and does not reach the dialog's
    // event loop.
    BrowseDialog dialog(
        [this](const QString &line) {
            GuardedCommand::Run(
                m_window.Ui(), [this, &line] { SeekEntry(GotoEntry::SplitHeadings(line)); });
        },
        m_window.Widget());
    dialog.exec();
}

void GotoCommands::SeekEntry(const QStringList &headings)
{
    IndexSession &session = m_window.Session();
    const qint32 record = GotoEntry::Find(session.SortedIndex(), session.SortingRules(), headings);
    // Zero is the finder's answer for no match.
    if (record == 0) {
        UserMessages::Notice(m_window.Ui(), u"No Match was found."_s);
        return;
    }
    ShowRecord(record);
}

void GotoCommands::AskGotoLocator()
{
    m_window.CommitGrid();
    ProgramSettings &settings = m_window.Settings();
    // The stored view choice preselects the dialog; the int setting is cast back to the dialog's
    // enum.
    const auto request = GotoLocatorDialog::Ask(m_window.Widget(), settings.SaveGotoLocOptions,
        static_cast<GotoLocatorDialog::ViewChoice>(settings.GotoLocOption));
    if (!request)
        return;
    // The remember flag is stored either way, but the view only when remembering, so unticking the
    // box keeps the earlier stored choice.
    settings.SaveGotoLocOptions = request->remember;
    if (request->remember)
        settings.GotoLocOption = static_cast<int>(request->view);
    IndexSession &session = m_window.Session();
    // The view chosen stays, whether or not the page is found in it.
    if (request->view == GotoLocatorDialog::ViewChoice::AsEntered)
        ViewModes(session, m_view).SetViewMode(ViewModes::AsEntered);
    else if (request->view == GotoLocatorDialog::ViewChoice::PageOrdered)
        ViewModes(session, m_view).SetViewMode(ViewModes::PageOrdered);
    // The search runs on the view index as it is after any view change above.
    const qint32 record
        = GotoLocator::Find(session.ViewIndex(), session.SortingRules().EntryLocators(),
            { request->page, request->chapter, request->volume });
    if (record == 0) {
        UserMessages::Notice(m_window.Ui(), u"The specified locator was not found."_s);
        return;
    }
    // The grid's cursor moves to the row's last cell only when the record was actually shown.
    if (ShowRecord(record))
        m_window.Grid()->Grid().LastCell();
}

void GotoCommands::FindAllPages()
{
    m_window.CommitGrid();
    IndexSession &session = m_window.Session();
    IndexData &view = session.ViewIndex();
    // An empty view has no entry to list pages for.
    if (view.RecordCount() == 0)
        return;
    // The entry comes from the preview's current record, while the page to preselect comes from
    // the grid's current record below.
    const qint32 entry = m_window.Working().Preview().CurRec();
    const QList<EntryPages::Page> pages = EntryPages::Of(session.SortedIndex(), entry);
    if (pages.isEmpty())
        return;
    // When the grid's current record is not in the view, an empty page is looked up, so no
    // particular page is preselected.
    const QString currentPage = view.FindRecord(m_view.CurrentRecord()) ? view.Page() : QString();
    QStringList texts;
    for (const EntryPages::Page &page : pages)
        texts.append(page.text);
    const auto picked
        = PagesListDialog::Ask(m_window.Widget(), texts, EntryPages::IndexOf(pages, currentPage));
    // picked indexes pages, since texts was built from it in the same order.
    if (picked && ShowRecord(pages[*picked].record))
        m_window.Grid()->Grid().LastCell();
}

void GotoCommands::ReturnToLast()
{
    // A search or replacement under way owns the grid.
    if (m_window.Ui().IsBusy())
        return;
    m_window.CommitGrid();
    // Nothing happens if no record was remembered or if the view no longer contains it.
    if (m_remembered == 0 || !m_window.Session().ViewIndex().Contains(m_remembered))
        return;
    TAVGrid &grid = m_window.Grid()->Grid();
    // The record shows on the second row, with the one before it above for context.
    const QString current = QString::number(m_remembered);
    // Walk with -1 gives the record one step before the remembered one, and that record becomes
    // the top row.
    grid.ShowRecords(grid.Walk(current, -1), current);
    grid.FirstCell();
    grid.FocusCurrentCell();
}

void GotoCommands::AppendNew()
{
    m_window.CommitGrid();
    // The row current before the append is remembered, so Return To Last comes back to it.
    RememberCurrent();
    TAVGrid &grid = m_window.Grid()->Grid();
    // Focus moves only when the grid actually started a new row.
    if (grid.Append())
        grid.FocusCurrentCell();
}

} // namespace tav
