/*
 * Gives a running command its arguments, its output and one IndexSession, built on the default
 * program settings with the initials taken from --initials. OpenIndex checks that the file exists,
 * takes the lock, and loads the records, clearing the session if loading fails. SaveStyle writes
 * the session's style into the index and then puts it into effect.
 */
#include "cli/CommandContext.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "generation/IndexConfiguration.h"
#include "shell/UserFolders.h"
#include "storage/AppError.h"
#include "storage/IndexData.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace tav {

namespace {

// Only the initials differ from the defaults for the user's environment.
ProgramSettings SettingsOf(const UserFolders &folders, const QString &initials)
{
    ProgramSettings settings = ProgramSettings::Defaults(folders.Environment());
    settings.Initials = initials;
    return settings;
}

} // namespace

// m_session is built on m_settings, so m_settings must stay declared before it, because members
// are initialised in declaration order.
CommandContext::CommandContext(
    const QCommandLineParser &parser, CliInteraction &ui, QTextStream &out)
    : m_parser(parser)
    , m_ui(ui)
    , m_out(out)
    , m_settings(SettingsOf(UserFolders::FromSystem(), parser.value(QStringLiteral("initials"))))
    , m_session(m_ui, m_settings, UserFolders::FromSystem().SettingsFilePath())
{
}

CommandContext::~CommandContext() = default;

QString CommandContext::Positional(int index) const
{
    // QList::value returns an empty QString for an index past the end, so a missing optional
    // argument never throws.
    return m_parser.positionalArguments().value(index);
}

qsizetype CommandContext::PositionalCount() const
{
    return m_parser.positionalArguments().size();
}

bool CommandContext::IsSet(const QString &option) const
{
    return m_parser.isSet(option);
}

QString CommandContext::Value(const QString &option) const
{
    return m_parser.value(option);
}

int CommandContext::SortModeOf(const QString &view)
{
    // "--view sorted" gives Sorted; any other word, including "Sorted" written with a capital,
    // throws.
    if (view.isEmpty() || view == u"entered")
        return IndexData::AsEntered;
    if (view == u"sorted")
        return IndexData::Sorted;
    if (view == u"page")
        return IndexData::PageOrdered;
    throw CliError(QStringLiteral("unknown view '%1': use entered, sorted or page").arg(view));
}

IndexData &CommandContext::OpenIndex(const QString &path)
{
    // Checked here because the record layer would otherwise report a missing file with the
    // same words as a damaged one.
    if (!QFileInfo(path).isFile())
        throw CliError(QStringLiteral("%1: no such index file").arg(path));
    // When acquiring finds the lock held, the command is refused only if a probe shows that
    // another copy of the program holds it.
    if (m_session.Lock().Acquire(path) == IndexLock::State::Held)
        RefuseIfOpenElsewhere(path);
    try {
        m_session.OpenRecords(path, IndexSession::EmptyIndex::StaysEmpty);
    } catch (const AppError &error) {
        // The session is cleared before the error is rethrown, and the record layer's description
        // gets the path in front of it, as in "a.tvx: ...".
        m_session.Clear();
        throw CliError(path + QStringLiteral(": ") + error.Description());
    }
    return m_session.ViewIndex();
}

void CommandContext::SaveStyle()
{
    IndexConfiguration(m_session.ConfigurationStore())
        .Save(m_session.ViewIndex().DatabaseObject(), m_session.Style());
    // The style is already saved in the index when a false result from ApplyStyle is reported as a
    // cancelled resort.
    if (!m_session.ApplyStyle(IndexData::ResortNotice::ConfigurationChanged))
        throw CliError(QStringLiteral("%1: the resort was cancelled").arg(m_session.Path()));
}

void CommandContext::RefuseIfOpenElsewhere(const QString &path)
{
    if (IndexLock::Probe(path) == IndexLock::State::Held)
        throw CliError(
            QStringLiteral("The file '%1' is already open in another window.").arg(path));
}

} // namespace tav
