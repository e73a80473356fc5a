/*
 * Runs Tools > Spell Check and the underlining while typing. The menu action goes through
 * GuardedCommand. RunSpellCheck stores the grid's edits, switches to As Entered if the user
 * agrees, builds a checker for the session, drives a SpellCheckRun through the dialog, then
 * applies the stored changes and puts the view back at its earlier top and current records.
 * IndexOpened replaces the typing checker each time an index opens.
 */
#include "ui/window/SpellingCommands.h"

#include "commands/spelling/SpellCheckRun.h"
#include "commands/spelling/SpellChecker.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/ViewModes.h"
#include "shell/ViewWindow.h"
#include "ui/common/QtInteraction.h"
#include "ui/dialogs/SpellCheckDialog.h"
#include "ui/textbox/SpellingHighlighter.h"
#include "ui/textbox/TAVTextBox.h"
#include "ui/window/GuardedCommand.h"
#include "ui/window/MainActions.h"
#include "ui/window/ViewCommandWindow.h"

#include <QAction>

namespace tav {

// The window's widget is the parent, so Qt deletes these commands along with the window.
SpellingCommands::SpellingCommands(ViewCommandWindow &window, ViewWindow &view)
    : QObject(window.Widget())
    , m_window(window)
    , m_view(view)
{
    connect(m_window.Actions().Action(Command::SpellCheck), &QAction::triggered, this,
        [this] { GuardedCommand::Run(Ui(), [this] { RunSpellCheck(); }); });
}

SpellingCommands::~SpellingCommands() = default;

void SpellingCommands::IndexOpened(TAVTextBox &box)
{
    // The previous index's checker is released before the setting is read, so a stale checker is
    // not kept when the setting is off.
    m_typingChecker.reset();
    if (!m_window.Settings().SpellAsYouType)
        return;
    // Without a dictionary nothing is underlined; the Spell Check command says why.
    QString missing;
    m_typingChecker = SpellChecker::ForSession(m_window.Session(), missing);
    if (m_typingChecker) {
        // The highlighter is given the text box's document and a raw pointer to the checker, which
        // m_typingChecker owns.
        new SpellingHighlighter(
            box.document(), [checker = m_typingChecker.get()](const QString &word) {
                return checker->Knows(word);
            });
    }
}

Interaction &SpellingCommands::Ui()
{
    return m_window.Ui();
}

bool SpellingCommands::AsEnteredView()
{
    ViewModes modes(m_window.Session(), m_view);
    if (modes.ViewMode() == ViewModes::AsEntered)
        return true;
    const Interaction::Answer answer = Ui().Message(
        QStringLiteral("TAV Index must put your index into As Entered View to perform the "
                       "spelling check. Continue?"),
        QStringLiteral("Notice"), Interaction::Icon::Question, Interaction::Buttons::YesNo);
    // SetViewMode is tried only after Yes, and a failed switch also stops the check.
    return answer == Interaction::Answer::Yes && modes.SetViewMode(ViewModes::AsEntered);
}

void SpellingCommands::RunSpellCheck()
{
    IndexSession &session = m_window.Session();
    if (!session.IsOpen())
        return;
    // The grid's edits are stored before the view switch and the run, so the check sees them.
    m_window.CommitGrid();
    if (!AsEnteredView())
        return;
    QString missing;
    const auto checker = SpellChecker::ForSession(session, missing);
    if (!checker) {
        Ui().Message(missing, QStringLiteral("Spell Check"), Interaction::Icon::Warning);
        return;
    }
    // These are read before the run so the grid can return to the same place afterwards.
    const qint32 top = m_view.TopRecord();
    const qint32 current = m_view.CurrentRecord();
    SpellCheckRun run(session, *checker, Ui());
    SpellCheckDialog dialog(run, m_window.Settings().UserDictionary, m_window.Widget());
    // Begin reports whether any unknown word was found. With none, the dialog is never shown and
    // the run counts as finished.
    const bool anyUnknown = dialog.Begin();
    const bool finished = !anyUnknown || dialog.exec() == QDialog::Accepted;
    // Finish runs even after a cancelled dialog, so corrections made up to that point are kept.
    // They are applied to the session only when done is set.
    const RecordBatch::Result stored = run.Finish();
    if (stored.done)
        session.ApplyRecordChanges(stored.changes);
    m_view.ShowRecords(top, current);
    // The completion notice appears only when the dialog was accepted or there was nothing to
    // show.
    if (finished) {
        Ui().Message(QStringLiteral("The spelling check is complete."),
            QStringLiteral("Spell Check"), Interaction::Icon::Information);
    }
}

} // namespace tav
