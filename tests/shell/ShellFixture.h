#pragma once

#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "shell/IndexWindow.h"
#include "shell/ProgramSettings.h"
#include "shell/UserFolders.h"
#include "support/RecordingInteraction.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav::test {

// Records what the file commands tell the window; its grid shows Main, Sub1 and Page.
class FakeIndexWindow : public IndexWindow
{
public:
    void CommitGrid() override { calls.append(QStringLiteral("commit")); }
    GridLayout::State GridState() override { return grid; }
    void IndexOpened() override { calls.append(QStringLiteral("opened")); }
    void IndexClosed() override { calls.append(QStringLiteral("closed")); }

    QStringList calls;
    GridLayout::State grid {
        { { QStringLiteral("Record"), 40, false }, { QStringLiteral("Main"), 200, true },
            { QStringLiteral("Sub1"), 150, true }, { QStringLiteral("Page"), 60, true } },
        { 1, 3, 2 }, 1
    };
};

// One record as the tests write and compare it.
struct TestRecord
{
    QString main, sub1, sub2, sub3, page;
    bool marked = false;
    bool deleted = false;
    QString owner, editor;
    QString created, edited; // "yyyy-MM-dd HH:mm:ss"

    bool operator==(const TestRecord &) const = default;
};

void PrintTo(const TestRecord &record, std::ostream *out);

// A scratch settings file and folders, the session of one copy of the program on them, and
// helpers that write and read index files directly.
class ShellFixture : public ::testing::Test
{
protected:
    ShellFixture();
    void SetUp() override;

    QString PathOf(const QString &name) const;
    // Creates an index holding the records (through its own connection, closed again).
    QString MakeIndex(const QString &name, const QList<TestRecord> &records);
    // The records of a closed index in record order, and their record numbers.
    QList<TestRecord> ReadRecords(const QString &path);
    QList<qint32> RecordNumbers(const QString &path);
    template <typename Read> auto EachRecord(const QString &path, Read read);
    // The titles and first words of the messages shown so far, then forgets them.
    QStringList TakeMessages();
    QByteArray FileBytes(const QString &path);

    QTemporaryDir dir;
    UserFolders folders;
    ProgramSettings settings;
    RecordingInteraction ui;
    FakeIndexWindow window;
    IndexSession session;
    IndexFiles files;
};

} // namespace tav::test
