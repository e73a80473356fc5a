/*
 * Connects Tools menu actions to handlers that commit the grid, reset the cancel state and then
 * run a command-layer utility. Some utilities run directly over the view; others run from a modal
 * dialog whose run callback the handler installs. Those callbacks capture the handler's locals by
 * reference, so they are used only while exec() runs. Results pass through Show, which applies
 * changes when a utility reports it is done. Add Prefix, Add Suffix and Change Page Number refuse
 * without a selection; the other tools take no selection.
 */
#include "ui/window/RecordUtilityCommands.h"

#include "commands/utilities/AffixCommand.h"
#include "commands/utilities/DeletedRecordRemoval.h"
#include "commands/utilities/DuplicateRemoval.h"
#include "commands/utilities/LocatorLabels.h"
#include "commands/utilities/MaidenNameEntries.h"
#include "commands/utilities/PageNumberChange.h"
#include "commands/utilities/PageRenumbering.h"
#include "commands/utilities/Repagination.h"
#include "commands/utilities/Version5Formatting.h"
#include "shell/IndexSession.h"
#include "storage/Interaction.h"
#include "ui/common/WaitCursor.h"
#include "ui/dialogs/utilities/AffixDialog.h"
#include "ui/dialogs/utilities/LocatorLabelsDialog.h"
#include "ui/dialogs/utilities/RenumberPagesDialog.h"
#include "ui/dialogs/utilities/RepaginateDialog.h"
#include "ui/grid/TAVGrid.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

#include <utility>

namespace tav {

RecordUtilityCommands::RecordUtilityCommands(MainActions &actions, IndexSession &session,
    std::function<TAVGrid *()> grid, std::function<ViewWindow &()> view, QWidget *dialogs)
    : QObject(dialogs)
    , m_session(session)
    , m_grid(std::move(grid))
    , m_view(std::move(view))
    , m_dialogs(dialogs)
{
    const auto on = [this, &actions](Command command, std::function<void()> work) {
        connect(actions.Action(command), &QAction::triggered, this,
            [this, work = std::move(work)] { GuardedCommand::Run(m_session.Ui(), work); });
    };
    on(Command::AddPrefix, [this] { AddAffix(true); });
    on(Command::AddSuffix, [this] { AddAffix(false); });
    on(Command::ChangePageNumber, [this] { ChangePageNumber(); });
    on(Command::RenumberPages, [this] { RenumberPages(); });
    on(Command::Repaginate, [this] { Repaginate(); });
    on(Command::VolumeChapterLabels, [this] { VolumeChapterLabels(); });
    // Duplicate removal and deleted-record removal are given the view window and are not passed to
    // Show. The maiden names and Version 5 formatting results below are passed to Show.
    on(Command::RemoveDuplicates, [this] {
        RunOnView([this] { return DuplicateRemoval(m_session, m_session.Ui(), m_view()).Run(); });
    });
    on(Command::RemoveDeleted, [this] {
        RunOnView(
            [this] { return DeletedRecordRemoval(m_session, m_session.Ui(), m_view()).Run(); });
    });
    on(Command::MaidenNames, [this] {
        RunOnView([this] {
            UtilityResult result = MaidenNameEntries(m_session, m_session.Ui()).Run();
            Show(result);
            return result;
        });
    });
    on(Command::ConvertVersion5Formatting, [this] {
        RunOnView([this] {
            UtilityResult result = Version5Formatting(m_session, m_session.Ui()).Run();
            Show(result);
            return result;
        });
    });
}

TAVGrid *RecordUtilityCommands::Commit()
{
    TAVGrid *grid = m_grid();
    if (!m_session.IsOpen() || !grid)
        return nullptr;
    grid->CommitAll(false);
    // The session's cancel state is reset before every utility starts.
    m_session.Ui().ClearCancel();
    return grid;
}

std::vector<RecordId> RecordUtilityCommands::SelectionOf(const TAVGrid &grid)
{
    std::vector<RecordId> ids;
    for (const QString &bookmark : grid.Selection().MarkedRecs())
        ids.emplace_back(bookmark.toInt());
    return ids;
}

bool RecordUtilityCommands::Show(const UtilityResult &result)
{
    // Changes are applied only when the utility reports Done. The returned bool goes back to the
    // dialog's run callback and is false only for Refused.
    if (result.Done())
        m_session.ApplyRecordChanges(result.changes);
    return result.outcome != UtilityResult::Outcome::Refused;
}

void RecordUtilityCommands::RunOnView(const std::function<UtilityResult()> &run)
{
    if (!Commit())
        return;
    WaitCursor wait;
    run();
}

void RecordUtilityCommands::AddAffix(bool prefix)
{
    TAVGrid *grid = Commit();
    if (!grid)
        return;
    // The refusal is reported through the command layer before any dialog opens.
    if (grid->Selection().IsEmpty()) {
        AffixCommand::RefuseWithoutSelection(m_session.Ui());
        return;
    }
    const AffixCommand::Kind kind
        = prefix ? AffixCommand::Kind::Prefix : AffixCommand::Kind::Suffix;
    AffixDialog dialog(AffixCommand::Verb(kind), m_dialogs);
    // The selection is read again each time the dialog runs the callback, not just once when the
    // dialog opens.
    dialog.SetRun([&] {
        WaitCursor wait;
        return Show(AffixCommand(m_session, m_session.Ui())
                        .Run(kind, SelectionOf(*grid), dialog.Field(), dialog.Text()));
    });
    dialog.exec();
}

void RecordUtilityCommands::ChangePageNumber()
{
    TAVGrid *grid = Commit();
    if (!grid)
        return;
    if (grid->Selection().IsEmpty()) {
        PageNumberChange::RefuseWithoutSelection(m_session.Ui());
        return;
    }
    bool ok = false;
    const QString page = QInputDialog::getText(m_dialogs, QStringLiteral("Change Page Number"),
        QStringLiteral("Please enter the new page number."), QLineEdit::Normal, QString(), &ok);
    // Cancel ends the command. An empty text confirmed with OK is still passed to the command.
    if (!ok)
        return;
    WaitCursor wait;
    Show(PageNumberChange(m_session, m_session.Ui()).Run(SelectionOf(*grid), page));
}

void RecordUtilityCommands::RenumberPages()
{
    if (!Commit())
        return;
    RenumberPagesDialog dialog(m_dialogs);
    dialog.SetRun([&] {
        const UtilityResult result
            = PageRenumbering(m_session, m_session.Ui()).Run(dialog.Values());
        // Of the page tools, only renumbering beeps on a refused input.
        if (result.outcome == UtilityResult::Outcome::Refused)
            QApplication::beep();
        return Show(result);
    });
    dialog.exec();
}

void RecordUtilityCommands::Repaginate()
{
    if (!Commit())
        return;
    RepaginateDialog dialog(m_dialogs);
    dialog.SetRun(
        [&] { return Show(Repagination(m_session, m_session.Ui()).Run(dialog.Values())); });
    dialog.exec();
}

void RecordUtilityCommands::VolumeChapterLabels()
{
    TAVGrid *grid = Commit();
    if (!grid)
        return;
    // Only this tool commits a second time, passing true, after the ordinary commit in Commit.
    grid->CommitAll(true);
    LocatorLabelsDialog dialog(m_dialogs);
    dialog.SetRun([&] {
        // The dialog shows its working state before the utility starts.
        dialog.ShowWorking();
        return Show(LocatorLabels(m_session, m_session.Ui())
                        .Run(dialog.Action(), dialog.Part(), dialog.Label()));
    });
    dialog.exec();
}

} // namespace tav
