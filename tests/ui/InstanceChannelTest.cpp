// A start with a file hands the file to the copy that runs. The first copy runs in a thread of its
// own, as another process would, so a hand-off can wait for its answer.

#include "ui/window/InstanceChannel.h"

#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// A copy of the program whose channel listens in a thread and records what it is handed.
class RunningCopy
{
public:
    explicit RunningCopy(const QString &folder)
    {
        m_thread.start();
        m_channel = new InstanceChannel(folder);
        m_channel->moveToThread(&m_thread);
        QObject::connect(m_channel, &InstanceChannel::RequestReceived, m_channel,
            [this](const QString &request) {
                QMutexLocker lock(&m_mutex);
                m_requests.append(request);
            });
        QMetaObject::invokeMethod(
            m_channel, [this] { m_listening = m_channel->Listen(); }, Qt::BlockingQueuedConnection);
    }
    ~RunningCopy()
    {
        QMetaObject::invokeMethod(
            m_channel, [this] { delete m_channel; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    bool Listening() const { return m_listening; }
    QStringList Requests()
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }

private:
    QThread m_thread;
    InstanceChannel *m_channel = nullptr;
    bool m_listening = false;
    QMutex m_mutex;
    QStringList m_requests;
};

TEST(InstanceChannelTest, LaterCopyFindsTheFirstAndHandsOverItsFile)
{
    QTemporaryDir folder;
    InstanceChannel alone(folder.path());
    EXPECT_FALSE(alone.HandOff(u"/tmp/book.tvx"_s)) << "nobody to take it";

    RunningCopy first(folder.path());
    ASSERT_TRUE(first.Listening());

    InstanceChannel second(folder.path());
    EXPECT_TRUE(second.HandOff(u"/tmp/my book.tvx"_s));
    EXPECT_TRUE(second.HandOff(u"/n"_s));
    EXPECT_EQ(first.Requests(), (QStringList { u"/tmp/my book.tvx"_s, u"/n"_s }));

    // A second copy that runs takes the next slot; requests still go to the first.
    ASSERT_TRUE(second.Listen());
    InstanceChannel third(folder.path());
    EXPECT_TRUE(third.HandOff(u"/tmp/other.tvx"_s));
    EXPECT_EQ(first.Requests().size(), 3);
}

TEST(InstanceChannelTest, BroadcastReachesEveryCopyThatRuns)
{
    // A copy refused an index asks them all; only the one that holds it comes forward.
    QTemporaryDir folder;
    RunningCopy first(folder.path());
    RunningCopy second(folder.path());
    ASSERT_TRUE(first.Listening() && second.Listening());
    InstanceChannel(folder.path()).Broadcast(u"/tmp/book.tvx"_s);
    for (RunningCopy *copy : { &first, &second }) {
        for (int wait = 0; wait < 100 && copy->Requests().isEmpty(); ++wait)
            QThread::msleep(10);
        EXPECT_EQ(copy->Requests(), QStringList { u"/tmp/book.tvx"_s });
    }
}

TEST(InstanceChannelTest, SocketLeftByAnEndedCopyIsTakenOver)
{
    QTemporaryDir folder;
    QFile stale(folder.filePath(u"tavindex-1"_s));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    InstanceChannel channel(folder.path());
    ASSERT_TRUE(channel.Listen());
    RunningCopy next(folder.path());
    ASSERT_TRUE(next.Listening());
    EXPECT_FALSE(QFile::exists(folder.filePath(u"tavindex-3"_s))) << "slot 2 was free";
}

} // namespace

} // namespace tav
