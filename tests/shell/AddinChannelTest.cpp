/*
 * Tests the add-in channel, through which an outside program sends "CMD:" lines in a shared file
 * and reads back "RSP:" answers. RecordingHost stands in for the main window and logs each action
 * the channel asks of it. The tests cover answering lines directly, limits on line count and
 * length, refusing a file others can write, and a full exchange with a Python script started by
 * the channel. They end with reading registered add-ins from a settings file.
 */
#include "shell/AddinChannel.h"
#include "shell/AddinHost.h"
#include "shell/AddinList.h"
#include "shell/ProgramSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace Qt::Literals::StringLiterals;

// Writes down what the add-in had the window do.
class RecordingHost : public AddinHost
{
public:
    // Each window action is logged as short text so tests can compare the order of calls.
    QString IndexPath() override { return path; }
    void ShowView(View view) override { calls.append(u"view %1"_s.arg(int(view))); }
    void OpenIndex(const QString &file) override { calls.append(u"open "_s + file); }
    void OpenMostRecent() override { calls.append(u"recent"_s); }
    void CloseIndex() override { calls.append(u"close"_s); }
    void SetWindowState(WindowState state) override
    {
        calls.append(u"window %1"_s.arg(int(state)));
    }

    QString path = u"/idx/book.tvx"_s;
    QStringList calls;
};

class AddinChannelTest : public ::testing::Test
{
protected:
    // The channel file is placed in the test's temporary directory, and the indexes folder is set
    // for QueryIndexDir to report.
    AddinChannelTest()
        : channel(host, settings)
    {
        settings.IndexesFolder = u"/idx/"_s;
        channel.SetPath(dir.filePath(u"addin.interface"_s));
    }

    // complete is cleared first so a test can tell that Answer set it.
    QStringList Answer(const QStringList &lines, bool &complete)
    {
        complete = false;
        return channel.Answer(lines, complete);
    }

    QTemporaryDir dir;
    RecordingHost host;
    ProgramSettings settings;
    AddinChannel channel;
};

TEST_F(AddinChannelTest, EachLineIsAnsweredInItsPlace)
{
    // Every line gets an answer in its own place, an empty line gets an empty answer, and a final
    // empty line ends the reply. The "CMD:" prefix and command names are case-sensitive. Open
    // splits at the first "=", so "/a=b/c.tvx" is opened whole.
    const struct
    {
        QStringList lines;
        QStringList answers;
        QStringList calls;
    } cases[] = {
        { { u"CMD:QueryIndexPath"_s, u"CMD:View Sorted"_s },
            { u"RSP:QueryIndexPath=/idx/book.tvx"_s, u"RSP:View Sorted=Okay"_s, {} },
            { u"view 1"_s } },
        { { u"CMD:Open=/a=b/c.tvx"_s }, { u"RSP:Open=Okay"_s, {} }, { u"open /a=b/c.tvx"_s } },
        { { u"cmd:View Sorted"_s, u""_s, u"CMD:view sorted"_s, u"junk"_s },
            { u"RSP:Unknown Command"_s, {}, u"RSP:Unknown Command"_s, u"RSP:Unknown Command"_s,
                {} },
            {} },
        { { u"CMD:QueryIndexDir"_s, u"CMD:WindowMinimize"_s, u"CMD:Close"_s },
            { u"RSP:QueryIndexDir=/idx/"_s, u"RSP:WindowMinimize=Okay"_s, u"RSP:Close=Okay"_s, {} },
            { u"window 0"_s, u"close"_s } },
        // Only index files can be opened, and a huge line is never looked at.
        { { u"CMD:Open=/etc/passwd"_s, u"CMD:View Sorted"_s + QString(5000, u'x') },
            { u"RSP:Open=Not an index file"_s, u"RSP:Line Too Long"_s, {} }, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').left(80).toStdString());
        host.calls.clear();
        bool complete = true;
        EXPECT_EQ(Answer(c.lines, complete), c.answers);
        EXPECT_FALSE(complete);
        EXPECT_EQ(host.calls, c.calls);
    }
}

// 500 commands get MostLinesPerTurn answers, then "Too Many Commands", then the closing empty
// line. Only the answered commands reach the host. A later Complete sets complete after the Close
// before it is carried out.
TEST_F(AddinChannelTest, AFloodIsAnsweredInPartAndCompleteEndsTheExchange)
{
    bool complete = false;
    const QStringList answers = Answer(QStringList(500, u"CMD:View Grouped"_s), complete);
    ASSERT_EQ(answers.size(), AddinChannel::MostLinesPerTurn + 2);
    EXPECT_EQ(answers.at(AddinChannel::MostLinesPerTurn), u"RSP:Too Many Commands"_s);
    EXPECT_EQ(host.calls.size(), AddinChannel::MostLinesPerTurn);

    host.calls.clear();
    Answer({ u"CMD:Close"_s, u"CMD:Complete"_s }, complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ(host.calls, QStringList { u"close"_s });
}

// Open creates the file readable and writable by its owner only. Once the file is also writable by
// others, Poll refuses it without acting on the Close inside, and the channel stops being active.
TEST_F(AddinChannelTest, AFileOthersCanWriteIsNeverRead)
{
    QString error;
    ASSERT_TRUE(channel.Open(error)) << error.toStdString();
    EXPECT_EQ(QFile::permissions(channel.Path()),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser);
    QFile file(channel.Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("CMD:Close\r\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::WriteOther);
    EXPECT_EQ(channel.Poll(), AddinChannel::Turn::Refused);
    EXPECT_FALSE(channel.Active());
    EXPECT_TRUE(host.calls.isEmpty());
}

// A real add-in: a script that takes turns with the program through the interface file.
TEST_F(AddinChannelTest, AScriptDrivesTheProgramThroughTheInterfaceFile)
{
    const QString script = dir.filePath(u"addin.py"_s);
    const QString log = script + u".log"_s;
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(#!/usr/bin/env python3
import os, sys, time
path = sys.argv[1]
assert os.environ["TAVINDEX_ADDIN_FILE"] == path

def turn(commands):
    with open(path, "w", newline="") as f:
        f.write("".join(c + "\r\n" for c in commands))
    for _ in range(200):
        time.sleep(0.05)
        with open(path, newline="") as f:
            text = f.read()
        if text.startswith("RSP:"):
            return text.split("\r\n")
    sys.exit("no answer")

# The answers end in an empty line: "RSP:...\r\nRSP:...\r\n\r\n".
answers = turn(["CMD:QueryIndexPath", "CMD:View Sorted"])
with open(sys.argv[0] + ".log", "w") as f:
    f.write("|".join(answers))
with open(path, "w") as f:
    f.write("CMD:WindowMaximize\r\nCMD:Complete\r\n")
)");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    settings.IndexesFolder.clear();
    QString error;
    ASSERT_TRUE(channel.Start({ u"Test add-in"_s, script }, error)) << error.toStdString();

    QElapsedTimer clock;
    clock.start();
    AddinChannel::Turn turn = AddinChannel::Turn::Unchanged;
    // Polls every 20 ms for up to 20 seconds, failing at once if a turn is refused.
    while (turn != AddinChannel::Turn::Complete && clock.elapsed() < 20000) {
        QThread::msleep(20);
        turn = channel.Poll();
        ASSERT_NE(turn, AddinChannel::Turn::Refused);
    }
    EXPECT_EQ(turn, AddinChannel::Turn::Complete);
    // After Complete the interface file is removed, and View Sorted and WindowMaximize have
    // reached the host as view 1 and window 1.
    EXPECT_FALSE(QFile::exists(channel.Path()));
    EXPECT_EQ(host.calls, (QStringList { u"view 1"_s, u"window 1"_s }));
    QFile answers(log);
    ASSERT_TRUE(answers.open(QIODevice::ReadOnly));
    // The answer text ends in "\r\n\r\n", so splitting it in the script leaves two empty items and
    // the log ends in "||".
    EXPECT_EQ(answers.readAll(), "RSP:QueryIndexPath=/idx/book.tvx|RSP:View Sorted=Okay||");
}

// Each "menu" key with a number under a registered add-in's section becomes an item that runs that
// add-in's exe path. "menux" is skipped, and an add-in without an exe path gives no items.
TEST(AddinListTest, EveryMenuCaptionOfARegisteredAddinIsAnItem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"settings.ini"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Add-ins]\r\nA=Weaver\r\nB=Broken\r\n[Add-ins\\Weaver]\r\nexe path=/opt/w/weave\r\n"
               "menu0=Weave\r\nmenu3=Unweave\r\nmenux=No\r\n[Add-ins\\Broken]\r\nmenu0=Nothing "
               "to run\r\n");
    file.close();
    EXPECT_EQ(AddinList::Read(path),
        (QList<Addin> { { u"Weave"_s, u"/opt/w/weave"_s }, { u"Unweave"_s, u"/opt/w/weave"_s } }));
}

} // namespace
} // namespace tav
