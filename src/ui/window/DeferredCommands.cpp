/*
 * Queues command texts and runs them on a later event-loop turn through handlers registered by
 * name; Post arms one zero-delay timer per batch and RunPending dispatches each text.
 */
#include "ui/window/DeferredCommands.h"

#include <QTimer>

namespace tav {

DeferredCommands::DeferredCommands(QObject *parent)
    : QObject(parent)
{
}

void DeferredCommands::Register(const QString &name, Handler handler)
{
    m_handlers.insert(name, std::move(handler));
}

void DeferredCommands::Post(const QString &command)
{
    if (m_pending.contains(command))
        return;
    // Only the post that finds the queue empty arms the timer, so one batch gets one RunPending.
    if (m_pending.isEmpty())
        QTimer::singleShot(0, this, &DeferredCommands::RunPending);
    m_pending.append(command);
}

void DeferredCommands::RunPending()
{
    // Taken out first: a command may post another, which then gets a turn of its own.
    const QStringList commands = std::exchange(m_pending, {});
    for (const QString &command : commands) {
        // Split at the first colon: "r:5" calls handler "r" with "5", while "update status" gets
        // an empty argument.
        const qsizetype colon = command.indexOf(u':');
        const QString name = colon < 0 ? command : command.left(colon);
        const auto handler = m_handlers.constFind(name);
        if (handler != m_handlers.cend())
            (*handler)(colon < 0 ? QString() : command.mid(colon + 1));
    }
}

} // namespace tav
