/*
 * Wraps IndexFiles on the command's session. The constructor makes the interaction hold messages
 * instead of writing them, and Require turns a failed step into a CliError carrying the refused
 * question, the last held message, or a fallback. The destructor closes the index.
 */
#include "cli/CliShell.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "cli/CommandContext.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

CliShell::CliShell(CommandContext &context)
    : m_ui(context.Ui())
    , m_files(context.Session())
{
    m_ui.HoldMessages();
    context.Session().SetRefusalsQuietAtStart(false);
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
    // A refused question takes precedence over held messages, because CliInteraction does not
    // write the refusal itself.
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
