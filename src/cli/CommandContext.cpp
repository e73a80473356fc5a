#include "cli/CommandContext.h"

#include "cli/CliError.h"
#include "cli/CliInteraction.h"
#include "generation/IndexStyleLoader.h"
#include "storage/AppError.h"
#include "storage/IndexData.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace tav {

CommandContext::CommandContext(
    const QCommandLineParser &parser, CliInteraction &ui, QTextStream &out)
    : m_parser(parser)
    , m_ui(ui)
    , m_out(out)
{
}

CommandContext::~CommandContext() = default;

QString CommandContext::Positional(int index) const
{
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
    if (view.isEmpty() || view == u"entered")
        return IndexData::AsEntered;
    if (view == u"sorted")
        return IndexData::Sorted;
    if (view == u"page")
        return IndexData::PageOrdered;
    throw CliError(QStringLiteral("unknown view '%1': use entered, sorted or page").arg(view));
}

std::unique_ptr<IndexData> CommandContext::OpenIndex(const QString &path)
{
    // Checked here because the record layer would otherwise report a missing file with the
    // same words as a damaged one.
    if (!QFileInfo(path).isFile())
        throw CliError(QStringLiteral("%1: no such index file").arg(path));
    if (m_lock.Acquire(path) == IndexLock::State::Held)
        RefuseIfOpenElsewhere(path);
    auto index = std::make_unique<IndexData>(m_sorting);
    try {
        index->SetDatabaseName(path);
    } catch (const AppError &error) {
        throw CliError(path + QStringLiteral(": ") + error.Description());
    }
    index->SetUserInitials(m_parser.value(QStringLiteral("initials")));
    IndexStyleLoader::LoadAndApply(index->DatabaseObject(), m_style, m_sorting, m_ui);
    return index;
}

void CommandContext::RefuseIfOpenElsewhere(const QString &path)
{
    if (IndexLock::Probe(path) == IndexLock::State::Held)
        throw CliError(QStringLiteral("The file '%1' is already open. Please use your Windows "
                                      "Taskbar to work with this index.")
                           .arg(path));
}

} // namespace tav
