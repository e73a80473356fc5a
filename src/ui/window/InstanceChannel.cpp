/*
 * Passes requests between running copies of the program as single lines of UTF-8 text over
 * QLocalSocket. A copy that takes a request answers "ok\n". Socket names come from slots 1 to
 * Slots in m_folder. Listen takes the first slot on which nothing answers. HandOff tries the slots
 * in order until a copy accepts, and Broadcast writes to every slot without reading any answer.
 * Accept serves each connection once a whole line has arrived, emitting RequestReceived before it
 * answers.
 */
#include "ui/window/InstanceChannel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace tav {

namespace {

constexpr int ConnectTimeout = 500; // ms
const QByteArray Accepted = QByteArrayLiteral("ok\n");

} // namespace

InstanceChannel::InstanceChannel(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
    if (m_folder.isEmpty()) {
        // Private to the user (mode 0700), so no other account can listen in their place.
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
}

InstanceChannel::~InstanceChannel() = default;

QString InstanceChannel::SlotName(int slot) const
{
    // Example: slot 3 gives the file "tavindex-3" inside m_folder.
    return QDir(m_folder).filePath(QStringLiteral("tavindex-%1").arg(slot));
}

bool InstanceChannel::Answers(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    // True when something accepts the connection within ConnectTimeout; that slot is then in use
    // by another copy.
    return socket.waitForConnected(ConnectTimeout);
}

bool InstanceChannel::Send(
    QLocalSocket &socket, int slot, const QString &request, int writeTimeout) const
{
    socket.connectToServer(SlotName(slot));
    if (!socket.waitForConnected(ConnectTimeout))
        return false;
    // The newline marks the end of the request; the listener reads only up to the first one, so
    // any text after an embedded newline would be lost.
    socket.write(request.toUtf8() + '\n');
    return socket.waitForBytesWritten(writeTimeout);
}

bool InstanceChannel::HandOff(const QString &request)
{
    for (int slot = 1; slot <= Slots; ++slot) {
        QLocalSocket socket;
        if (!Send(socket, slot, request, ReplyTimeout))
            continue;
        // Keeps waiting until a whole line has arrived or a wait of ReplyTimeout passes with no
        // new data; each chunk that arrives starts a new wait.
        while (!socket.canReadLine() && socket.waitForReadyRead(ReplyTimeout)) { }
        // A copy that answers anything else, or nothing, is passed over for the next slot.
        if (socket.readLine() == Accepted)
            return true;
    }
    return false;
}

void InstanceChannel::Broadcast(const QString &request)
{
    for (int slot = 1; slot <= Slots; ++slot) {
        QLocalSocket socket;
        if (Send(socket, slot, request, ConnectTimeout))
            socket.disconnectFromServer();
    }
}

bool InstanceChannel::Listen()
{
    // Calling it again while already listening keeps the slot already taken.
    if (IsListening())
        return true;
    for (int slot = 1; slot <= Slots; ++slot) {
        const QString name = SlotName(slot);
        // A slot on which something answers belongs to another running copy.
        if (Answers(name))
            continue;
        // A socket file nobody answers on was left by a copy that ended without closing.
        QLocalServer::removeServer(name);
        auto *server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        // If listening fails, the server is discarded and the next slot is tried.
        if (!server->listen(name)) {
            delete server;
            continue;
        }
        m_server = server;
        connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::Accept);
        return true;
    }
    return false;
}

bool InstanceChannel::IsListening() const
{
    return m_server && m_server->isListening();
}

void InstanceChannel::Accept()
{
    // Drains every pending connection, since one signal may stand for several connections.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto serve = [this, socket] {
            // Does nothing until a whole line is there; readyRead calls it again as more data
            // arrives.
            if (!socket->canReadLine())
                return;
            // chopped(1) drops the newline that ends the request.
            const QString request = QString::fromUtf8(socket->readLine()).chopped(1);
            // Taken before the answer goes out, so the other copy may end at once.
            Q_EMIT RequestReceived(request);
            socket->write(Accepted);
            socket->flush();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, serve);
        // The request may have come with the connection, before readyRead could be heard.
        serve();
    }
}

} // namespace tav
