#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace tav {

// How a start of the program reaches a copy that already runs: each running copy listens on
// a local socket in a folder private to the user, in the first free one of a few slots, and
// a start with a file on its command line hands that request to the first copy that answers
// instead of opening a second window. (Whether other copies run at all is told by
// RunningCopies.)
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr int Slots = 8;
    static constexpr int ReplyTimeout = 3000; // ms

    // folder: where the sockets live; the user's runtime folder when empty.
    explicit InstanceChannel(QString folder = QString(), QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Gives request (see StartupRequest::HandOffText) to the first copy that answers; true
    // once that copy has taken it.
    bool HandOff(const QString &request);
    // Sends request to every copy that listens, this one included, without waiting for
    // answers, so that a copy busy with a dialog holds up nobody.
    void Broadcast(const QString &request);
    // Takes the first slot no copy answers on. False when none could be taken.
    bool Listen();
    bool IsListening() const;

Q_SIGNALS:
    void RequestReceived(const QString &request);

private:
    QString SlotName(int slot) const;
    static bool Answers(const QString &name);
    // Connects socket to the copy in slot and writes request to it; false when no copy
    // answers there or the request could not be written.
    bool Send(QLocalSocket &socket, int slot, const QString &request, int writeTimeout) const;
    void Accept();

    QString m_folder;
    QLocalServer *m_server = nullptr;
};

} // namespace tav
