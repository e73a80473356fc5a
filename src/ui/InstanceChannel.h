#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace tav {

// How running copies of the program find one another: each copy listens on a local socket
// in a folder private to the user, in the first free one of a few slots. A copy that finds
// another listening knows it is not alone (it cascades its window and leaves the last index
// to the first copy), and a start with a file on its command line hands that request to the
// first copy instead of opening a second window.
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
    // Takes the first free slot; copies found listening on the slots before it count as
    // other running copies. False when no slot could be taken.
    bool Listen();
    bool OtherCopyRunning() const { return m_otherCopyRunning; }
    bool IsListening() const;

Q_SIGNALS:
    void RequestReceived(const QString &request);

private:
    QString SlotName(int slot) const;
    static bool Answers(const QString &name);
    void Accept();

    QString m_folder;
    QLocalServer *m_server = nullptr;
    bool m_otherCopyRunning = false;
};

} // namespace tav
