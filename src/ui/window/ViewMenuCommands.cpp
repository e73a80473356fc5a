/*
 * Connects the view commands of the main window's actions, the status bar's view-mode box and the
 * grid cell's pop-up to the view library. Each bound action goes through Run, which does nothing
 * while no index is open and runs the work under GuardedCommand. On failure, Run clears the
 * selection, shows rows from the start and updates the status; it then always syncs the view-mode
 * checks. Dialog commands ask first and hand the answers to ViewModes, SelectionGroups,
 * ViewFilter, ViewRefresh or ResortDialog, each built over the session and m_view for that one
 * call.
 */
#include "ui/window/ViewMenuCommands.h"

#include "generation/IndexStyle.h"
#include "shell/FilterSettings.h"
#include "shell/GroupMenuItem.h"
#include "shell/IndexSession.h"
#include "shell/ResortDialog.h"
#include "shell/SelectionGroups.h"
#include "shell/ViewFilter.h"
#include "shell/ViewModes.h"
#include "shell/ViewRefresh.h"
#include "storage/IndexData.h"
#include "ui/common/QtInteraction.h"
#include "ui/dialogs/FieldsDialog.h"
#include "ui/dialogs/QtFilterDialog.h"
#include "ui/dialogs/QtResortDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GridPane.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"
#include "ui/window/MainStatusBar.h"
#include "ui/window/ViewModeList.h"

#include <QAction>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

// The window widget is the parent of both this object and the mode list, so both are owned and
// deleted by it.
ViewMenuCommands::ViewMenuCommands(ViewCommandWindow &window)
    : QObject(window.Widget())
    , m_window(window)
    , m_view(window)
    , m_cellMenu(window.Actions())
    , m_modeList(new ViewModeList(window.Widget()))
{
    // Returns one closure per mode, so each action carries its own mode number into Run.
    const auto showMode = [this](int mode) {
        return [this, mode] { ViewModes(Session(), m_view).SetViewMode(mode); };
    };
    Bind(Command::AsEntered, showMode(ViewModes::AsEntered));
    Bind(Command::Sorted, showMode(ViewModes::Sorted));
    Bind(Command::PageOrdered, showMode(ViewModes::PageOrdered));
    // With rows marked, the group is those rows; without, the records of the row's Main.
    const auto grouped = [this] { SelectionGroups(Session(), m_view).Grouped(); };
    Bind(Command::Grouped, grouped);
    Bind(Command::GroupSelection, grouped);
    Bind(Command::Filtered, [this] { ShowFilter(); });
    Bind(Command::Refresh, [this] { ViewRefresh(Session(), m_view).Refresh(); });
    Bind(Command::Resort, [this] { ShowResort(); });
    Bind(Command::GotoRecord, [this] { AskGotoRecord(); });
    Bind(Command::GroupByText, [this] { AskGroupByText(); });
    Bind(Command::GroupByLocator, [this] { AskGroupByLocator(); });
    Bind(Command::GroupByVolume, [this] { AskGroupByVolume(); });

    // A choice in the list goes through Run like a menu item does, so a closed index, a failure
    // and the checks are handled the same way.
    connect(m_modeList, &ViewModeList::ModeChosen, this, [this](int mode) {
        Run([this, mode] { ViewModes(Session(), m_view).SetViewMode(mode); });
    });
    connect(&m_window.StatusBarWidget(), &MainStatusBar::BoxClicked, this,
        [this](MainStatusBar::Box box) {
            // Only the view-mode box opens the list; clicks on other boxes are ignored here.
            if (box == MainStatusBar::Box::ViewMode)
                ShowViewModeList();
        });
}

IndexSession &ViewMenuCommands::Session()
{
    return m_window.Session();
}

void ViewMenuCommands::Bind(Command command, std::function<void()> work)
{
    // work is moved into the slot, and each trigger passes that stored copy to Run.
    connect(m_window.Actions().Action(command), &QAction::triggered, this,
        [this, work = std::move(work)] { Run(work); });
}

void ViewMenuCommands::Run(const std::function<void()> &work)
{
    if (!Session().IsOpen())
        return;
    Interaction &ui = m_window.Ui();
    // GuardedCommand::Run reports failure with false. The reset is guarded as well, so a failure
    // while resetting is shown rather than escaping the slot.
    if (!GuardedCommand::Run(ui, work)) {
        GuardedCommand::Run(ui, [this] {
            m_view.SelectRecords({});
            m_view.ShowRecords(0, 0);
        });
        m_window.UpdateStatus();
    }
    // A checkable item toggles itself when chosen, also when the view it names was shown
    // already or could not be shown.
    ShowViewState();
}

void ViewMenuCommands::ShowViewState()
{
    m_view.ShowViewModeChecks();
}

void ViewMenuCommands::GroupOnMain(const QString &main)
{
    // The work runs inside Run, before GroupOnMain returns, so capturing main by reference is
    // enough.
    Run([this, &main] { ViewModes(Session(), m_view).GroupOnMain(main); });
}

void ViewMenuCommands::ShowViewModeList()
{
    // The box is empty while no index is open.
    if (!Session().IsOpen())
        return;
    const MainStatusBar &bar = m_window.StatusBarWidget();
    const QRect box = bar.BoxGeometry(MainStatusBar::Box::ViewMode);
    // The list opens above the box: its bottom left sits at the box's left edge on the top of the
    // status bar, and it is at least as wide as the box.
    m_modeList->Open(bar.mapToGlobal(QPoint(box.left(), 0)), box.width());
}

void ViewMenuCommands::ShowCellMenu(const QPoint &globalPosition)
{
    GridPane *pane = m_window.Grid();
    if (!pane)
        return;
    TAVGrid &grid = pane->Grid();
    // Selected text is only taken from the text box while the grid is editing; otherwise the group
    // item gets an empty string.
    const auto *box = grid.Editing() ? grid.findChild<TAVTextBox *>() : nullptr;
    const GroupMenuItem group = GroupMenuItem::ForCell(Session().ViewIndex().Grouped(),
        grid.Selection().MarkedRecsCount(), box ? box->SelText() : QString());
    m_cellMenu.Show(globalPosition, group, [this](const QString &pattern) {
        // The pattern the menu passes is grouped on right away inside Run, while the reference is
        // still valid.
        Run([this, &pattern] { ViewModes(Session(), m_view).GroupByText(pattern); });
    });
}

void ViewMenuCommands::ShowFilter()
{
    IndexSession &session = Session();
    // The dialog starts from the index style's filter settings. An empty result means it was
    // cancelled, and nothing changes.
    const auto settings = QtFilterDialog::Ask(
        m_window.Widget(), FilterSettings::FromStyle(session.Style()), m_window.Ui());
    if (settings)
        ViewFilter(session, m_view).Accept(*settings);
}

void ViewMenuCommands::ShowResort()
{
    IndexSession &session = Session();
    // The keys are rebuilt in the file; a row being typed is stored first so it gets its key.
    m_view.CommitGrid();
    const auto method = QtResortDialog::Ask(m_window.Widget(), session.Style().SortMethod);
    if (!method)
        return;
    session.Ui().ClearCancel();
    ResortDialog(session, m_view).Accept(*method);
}

void ViewMenuCommands::AskGotoRecord()
{
    const auto texts
        = FieldsDialog::Ask(m_window.Widget(), u"Goto Record"_s, { { u"&Record:"_s, {} } });
    // The record text is trimmed before the lookup; an empty entry is still passed on.
    if (texts)
        ViewRefresh(Session(), m_view).GotoRecord(texts->value(0).trimmed());
}

void ViewMenuCommands::AskGroupByText()
{
    const auto texts
        = FieldsDialog::Ask(m_window.Widget(), u"Group by Text"_s, { { u"&Text:"_s, {} } });
    // The text is passed as typed, without trimming, so leading and trailing spaces are part of
    // the pattern.
    if (texts)
        ViewModes(Session(), m_view).GroupByText(texts->value(0));
}

void ViewMenuCommands::AskGroupByLocator()
{
    const auto texts = FieldsDialog::Ask(m_window.Widget(), u"Group by Locator"_s,
        { { u"&Page:"_s, {} }, { u"Page &To:"_s, {} }, { u"&Volume:"_s, {} },
            { u"&Chapter:"_s, {} } });
    // Without a first page there is no range to look for.
    if (!texts || texts->value(0).trimmed().isEmpty())
        return;
    Session().Ui().ClearCancel();
    // The four fields go in dialog order (page, page to, volume, chapter), each trimmed; only the
    // first must be non-empty.
    SelectionGroups(Session(), m_view)
        .GroupByLocator({ texts->value(0).trimmed(), texts->value(1).trimmed(),
            texts->value(2).trimmed(), texts->value(3).trimmed() });
}

void ViewMenuCommands::AskGroupByVolume()
{
    SelectionGroups groups(Session(), m_view);
    // The dialog is pre-filled with the current record's volume and chapter. The same groups
    // object then does the grouping.
    const VolumeChapter current = groups.VolumeChapterOfCurrent();
    const auto texts = FieldsDialog::Ask(m_window.Widget(), u"Group by Volume/Chapter"_s,
        { { u"&Volume:"_s, current.volume }, { u"&Chapter:"_s, current.chapter } });
    if (!texts)
        return;
    Session().Ui().ClearCancel();
    // Either field may be empty after trimming; both are passed on as they are.
    groups.GroupByVolumeChapter({ texts->value(0).trimmed(), texts->value(1).trimmed() });
}

} // namespace tav
