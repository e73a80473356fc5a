#pragma once

#include "ShellFixture.h"

#include "shell/HeadlessViewWindow.h"
#include "storage/IndexData.h"

namespace tav::test {

// A record with headings and a locator; no flags, initials or dates.
TestRecord Heading(const QString &main, const QString &sub1 = {}, const QString &sub2 = {},
    const QString &sub3 = {}, const QString &page = {});

// A grid without a window that counts what the view commands ask of it.
class FakeViewWindow : public HeadlessViewWindow
{
public:
    void CommitGrid() override { ++commits; }
    void BeginViewChange() override { ++changesBegun; }
    void EndViewChange() override { ++changesEnded; }
    void ViewModeShown(int viewMode) override { shownMode = viewMode; }
    void Beep() override { ++beeps; }

    int commits = 0;
    int changesBegun = 0;
    int changesEnded = 0;
    int shownMode = -1;
    int beeps = 0;
};

// An open index of given records, its grid, and the record numbers its cursors hold.
class ViewFixture : public ShellFixture
{
protected:
    // Creates the index and opens it in the session.
    void Open(const QList<TestRecord> &records);
    void Reopen();
    QList<qint32> ViewRecords();
    QList<qint32> SortedRecords();
    // Changes a record through a cursor of its own, as another command does.
    template <typename Change> void ChangeRecord(qint32 record, Change change);

    QString path;
    FakeViewWindow grid;
};

template <typename Change> void ViewFixture::ChangeRecord(qint32 record, Change change)
{
    IndexData other(session.SortingRules());
    other.SetDatabaseName(path);
    ASSERT_TRUE(other.FindRecord(record));
    change(other);
}

} // namespace tav::test
