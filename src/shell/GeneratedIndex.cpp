/*
 * Writes the finished index for the open session and opens it in the configured word processor.
 * Generate sets up a file-mode IndexGeneration from the session's style, sorting rules and comma
 * setting, then passes it with the sorted index to IndexFileGenerator. OpenInWordProcessor commits
 * pending grid edits, regenerates when needed, checks the file exists and launches the command.
 * Each failure path shows its own notice.
 */
#include "shell/GeneratedIndex.h"

#include "generation/IndexFileGenerator.h"
#include "generation/IndexGeneration.h"
#include "shell/IndexSession.h"
#include "shell/IndexWindow.h"
#include "shell/ProgramSettings.h"
#include "shell/WordProcessorLaunch.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"

#include <QFileInfo>

namespace tav {

using namespace Qt::Literals::StringLiterals;

GeneratedIndex::GeneratedIndex(IndexSession &session)
    : m_session(session)
{
}

QString GeneratedIndex::Path() const
{
    // Worked out from the session's path and style on every call, so it follows a changed style or
    // path.
    return IndexFileGenerator::DefaultOutputPath(m_session.Path(), m_session.Style());
}

void GeneratedIndex::Notice(const QString &text)
{
    m_session.Ui().Message(text, u"Notice"_s, Interaction::Icon::Information);
}

bool GeneratedIndex::Generate()
{
    IndexGeneration generator(m_session.Style(), m_session.SortingRules(), m_session.Ui());
    generator.SetUp(IndexGeneration::OpMode::File);
    generator.SetMoveCommasInsideQuotes(m_session.Settings().CommasInsideQuotes);
    if (IndexFileGenerator::Generate(generator, m_session.SortedIndex(), m_session.Style(), Path()))
        return true;
    // The message is built from the generator's own status and text, so it says why the run
    // stopped.
    Notice(IndexFileGenerator::FailureMessage(generator.Status(), generator.StatusText()));
    return false;
}

bool GeneratedIndex::OpenInWordProcessor()
{
    // Grid edits are committed first, so they count in the IndexHasChanged test below.
    if (IndexWindow *window = m_session.Window())
        window->CommitGrid();
    const QString command = m_session.Settings().WordProcessorOpenString;
    // A command of only whitespace counts as no word processor.
    if (command.trimmed().isEmpty()) {
        Notice(WordProcessorLaunch::NoWordProcessorNotice());
        return false;
    }
    const QString path = Path();
    // A failed generation has shown its own notice; an earlier file is still worth opening.
    if (m_session.ViewIndex().IndexHasChanged() || !QFileInfo::exists(path))
        Generate();
    // Checked again after generation, because a failed first generation leaves no file.
    if (!QFileInfo::exists(path)) {
        Notice(u"You have not generated your index yet. Select 'Generate' from the 'Index' menu "
               "to generate your index."_s);
        return false;
    }
    QString error;
    if (WordProcessorLaunch::Start(command, path, &error))
        return true;
    // error holds the text Start filled in when the launch failed.
    m_session.Ui().Message(
        WordProcessorLaunch::FailureMessage(error), u"Error"_s, Interaction::Icon::Critical);
    return false;
}

} // namespace tav
