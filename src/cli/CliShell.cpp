#include "cli/CliShell.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"
#include "shell/UserFolders.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

ProgramSettings SettingsOf(const UserFolders &folders, const QString &initials)
{
    ProgramSettings settings = ProgramSettings::Defaults(folders.Environment());
    settings.Initials = initials;
    return settings;
}

} // namespace

CliShell::CliShell(CommandContext &context)
    : m_ui(context.Ui())
    , m_settings(SettingsOf(UserFolders::FromSystem(), context.Value(u"initials"_s)))
    , m_session(m_ui, m_settings, UserFolders::FromSystem().SettingsFilePath())
    , m_files(m_session)
{
    m_ui.HoldMessages();
    m_session.SetRefusalsQuietAtStart(false);
}

CliShell::~CliShell()
{
    m_files.CloseIndex();
}

void CliShell::Open(const QString &path)
{
    Require(m_files.OpenIndex(path, true));
}

void CliShell::Require(bool succeeded) const
{
    if (succeeded)
        return;
    if (!m_ui.UnansweredQuestion().isEmpty())
        throw CliError(m_ui.UnansweredQuestion() + u" Not done: confirm with --yes."_s);
    if (!Messages().isEmpty())
        throw CliError(Messages().last());
    throw CliError(u"nothing was done"_s);
}

const QStringList &CliShell::Messages() const
{
    return m_ui.HeldMessages();
}

} // namespace tav
