/*
 * Connects four menu actions to the commands that edit the index style and produce its output.
 * Each one runs through GuardedCommand::Run with the session's Interaction. Most first call
 * IsOpen, which also commits the grid. Style edits from the dialogs take effect through
 * StyleChange::Confirm, and a change may bring up a one-time notice about cross-references at the
 * bottom. Alternative fonts are applied and saved as soon as the options dialog reports them.
 * Print draft builds an IndexDraft once and hands it to ReportPrinter, either on a print preview
 * or on a device the caller supplies.
 */
#include "ui/window/IndexOutputCommands.h"

#include "generation/IndexConfiguration.h"
#include "generation/UserStyles.h"
#include "shell/GeneratedIndex.h"
#include "shell/IndexDraft.h"
#include "shell/IndexSession.h"
#include "shell/IndexWindow.h"
#include "shell/ProgramSettings.h"
#include "shell/StyleChange.h"
#include "storage/Configuration.h"
#include "storage/IndexData.h"
#include "ui/dialogs/ReportPrinter.h"
#include "ui/dialogs/options/IndexOptionsDialog.h"
#include "ui/dialogs/options/PageSetupDialog.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tav {

using namespace Qt::Literals::StringLiterals;

IndexOutputCommands::IndexOutputCommands(
    MainActions &actions, IndexSession &session, QString settingsPath, QWidget *window)
    : QObject(window)
    , m_session(session)
    , m_settingsPath(std::move(settingsPath))
    , m_window(window)
{
    // The member-function pointer is captured by value, so each action calls its own command
    // through the guard, with the session's Interaction.
    const auto bind = [this, &actions](Command command, void (IndexOutputCommands::*work)()) {
        connect(actions.Action(command), &QAction::triggered, this, [this, work] {
            GuardedCommand::Run(m_session.Ui(), [this, work] { (this->*work)(); });
        });
    };
    bind(Command::IndexOptions, &IndexOutputCommands::EditIndexOptions);
    bind(Command::PageSetup, &IndexOutputCommands::EditPageSetup);
    bind(Command::EditPrint, &IndexOutputCommands::EditOrPrint);
    bind(Command::PrintDraft, &IndexOutputCommands::PrintDraft);
}

// Has a side effect: when an index is open it commits the grid, so the command works on what was
// last typed; false when no index is open.
bool IndexOutputCommands::IsOpen()
{
    if (!m_session.IsOpen())
        return false;
    if (IndexWindow *window = m_session.Window())
        window->CommitGrid();
    return true;
}

void IndexOutputCommands::EditIndexOptions()
{
    if (!IsOpen())
        return;
    // The store and the user styles exist only while the dialog runs and are rebuilt each time the
    // command is used.
    Configuration settingsStore;
    UserStyles userStyles(settingsStore, m_settingsPath);
    IndexOptionsDialog dialog(m_session.Style(), userStyles, m_session.Ui(), m_window);
    // Fonts reported by the dialog are applied and saved at once, whether or not the dialog is
    // later accepted.
    connect(&dialog, &IndexOptionsDialog::AlternativeFontsChosen, this,
        &IndexOutputCommands::SetAlternativeFonts);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Worked out before Confirm, so the comparison is between the style in force and the edited
    // one.
    const bool bottomNotice = StyleChange::NeedsBottomNotice(m_session.Style(), dialog.Edited());
    StyleChange::Confirm(m_session, dialog.Edited());
    if (bottomNotice && !m_session.Settings().DontShowBottomXrefNotice)
        ShowBottomNotice();
}

// Puts both fonts into the session's style, saves the style into the index's configuration, and
// applies it with the configuration-changed notice.
void IndexOutputCommands::SetAlternativeFonts(const QString &first, const QString &second)
{
    IndexStyle &style = m_session.Style();
    style.AltFont1 = first;
    style.AltFont2 = second;
    IndexConfiguration(m_session.ConfigurationStore())
        .Save(m_session.ViewIndex().DatabaseObject(), style);
    m_session.ApplyStyle(IndexData::ResortNotice::ConfigurationChanged);
}

void IndexOutputCommands::ShowBottomNotice()
{
    QMessageBox notice(QMessageBox::Information, u"Notice"_s, StyleChange::BottomNoticeText(),
        QMessageBox::Ok, m_window);
    // The checkbox is a child of the message box, which deletes it; it starts from the stored
    // setting.
    auto *dontShow = new QCheckBox(u"Do not show this notice again."_s, &notice);
    dontShow->setChecked(m_session.Settings().DontShowBottomXrefNotice);
    notice.setCheckBox(dontShow);
    // The choice is stored only when exec returns Ok.
    if (notice.exec() == QMessageBox::Ok)
        m_session.Settings().DontShowBottomXrefNotice = dontShow->isChecked();
}

void IndexOutputCommands::EditPageSetup()
{
    if (!IsOpen())
        return;
    PageSetupDialog dialog(m_session.Style(), m_window);
    if (dialog.exec() == QDialog::Accepted)
        StyleChange::Confirm(m_session, dialog.Edited());
}

// When no index is open, nothing happens; the beep tells the user that the generated file could
// not be opened.
void IndexOutputCommands::EditOrPrint()
{
    if (!m_session.IsOpen())
        return;
    if (!GeneratedIndex(m_session).OpenInWordProcessor())
        QApplication::beep();
}

void IndexOutputCommands::Print(QPagedPaintDevice &device, const IndexDraft &draft)
{
    // Prints the draft's texts at their levels, under the index's name.
    ReportPrinter(device, m_session.ViewIndex().NameOnly())
        .PrintIndented(draft.texts, draft.levels);
}

// Prints without a preview, on a device the caller supplies.
bool IndexOutputCommands::PrintDraftOn(QPagedPaintDevice &device)
{
    if (!IsOpen())
        return false;
    const std::optional<IndexDraft> draft = IndexDraft::Build(m_session);
    if (!draft)
        return false;
    Print(device, *draft);
    return true;
}

void IndexOutputCommands::PrintDraft()
{
    if (!IsOpen())
        return;
    // Made once: the preview asks for its pages again at every change of page or zoom.
    const std::optional<IndexDraft> draft = IndexDraft::Build(m_session);
    if (!draft)
        return;
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, m_window);
    preview.setWindowTitle(u"Print draft"_s);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
        [this, &draft](QPrinter *target) { Print(*target, *draft); });
    preview.exec();
}

} // namespace tav
