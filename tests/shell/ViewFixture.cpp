/*
 * Builds index files for the shell tests and reads back their cursors. Open writes the given
 * records to an index file and opens it. Reopen opens that same path again after a test has closed
 * it. The record readers walk the session's view and sorted cursors.
 */
#include "ViewFixture.h"

#include "storage/IndexData.h"

namespace tav::test {

namespace {

// Leaves the cursor past its last row, and the list follows the cursor's current order and filter.
QList<qint32> CursorRecords(IndexData &records)
{
    QList<qint32> numbers;
    for (records.MoveFirst(); !records.EndOfFile(); records.MoveNext())
        numbers.append(records.CursorRecord());
    return numbers;
}

} // namespace

TestRecord Heading(const QString &main, const QString &sub1, const QString &sub2,
    const QString &sub3, const QString &page)
{
    TestRecord record;
    record.main = main;
    record.sub1 = sub1;
    record.sub2 = sub2;
    record.sub3 = sub3;
    record.page = page;
    return record;
}

void ViewFixture::Open(const QList<TestRecord> &records)
{
    path = MakeIndex(QStringLiteral("views.tvx"), records);
    Reopen();
}

void ViewFixture::Reopen()
{
    ASSERT_TRUE(files.OpenIndex(path, true));
}

QList<qint32> ViewFixture::ViewRecords()
{
    return CursorRecords(session.ViewIndex());
}

QList<qint32> ViewFixture::SortedRecords()
{
    return CursorRecords(session.SortedIndex());
}

} // namespace tav::test
