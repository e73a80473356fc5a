#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace tav {

// Work that a dialog or handler must not do inside its own event, posted as a short command
// text ("r", "a", "t", "update status", ...) to the main window, which runs it from its
// own event loop turn, outside the handler that posted it. A command posted again before it
// ran runs once; unknown commands are ignored.
class DeferredCommands : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QString &argument)>;

    explicit DeferredCommands(QObject *parent = nullptr);

    // The command text is name or name + ":" + argument; name alone selects the handler.
    void Register(const QString &name, Handler handler);
    void Post(const QString &command);
    // Runs the pending commands now, in the order posted.
    void RunPending();
    bool HasPending() const { return !m_pending.isEmpty(); }

private:
    QHash<QString, Handler> m_handlers;
    QStringList m_pending;
};

} // namespace tav
