/*
 * Tests IndexData, a cursor over the records table of an index file, from creation and opening
 * through writes, views, filters, finds, locator combining, resorting and failures. The fixture
 * creates an index file, sets the owner initials and opens the file. Add appends entries through
 * AddEntry, and OpenView sets a sort mode and optional group, then opens a View dynaset. ViewOrder
 * walks that view from first to end, collecting record numbers. Every IndexData shares one Sorting
 * whose settings shape the sort and page keys. Several tests open a second IndexData on the same
 * file to show that writes through one cursor reach the other.
 */
#include "storage/IndexData.h"

#include "storage/AppError.h"
#include "storage/KeyIndexes.h"
#include "storage/SqlError.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace tav;

namespace {

// A heading as UTF-8 texts: main heading, first subheading and page. Add passes empty second and
// third subheadings.
struct Heading
{
    const char *main;
    const char *sub1;
    const char *page;
};

class IndexDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("test.tvx"));
        int status = 0;
        // CreateIndexDatabase also reports through status, which the failure message shows.
        ASSERT_TRUE(IndexData::CreateIndexDatabase(path, status)) << status;
        // Four initials are stored as three, "ABC", in the owner and editor stamps.
        records.SetUserInitials(QStringLiteral("ABCD"));
        records.SetDatabaseName(path);
    }

    void Add(std::initializer_list<Heading> headings)
    {
        for (const Heading &h : headings) {
            int status = 0;
            ASSERT_TRUE(records.AddEntry(QString::fromUtf8(h.main), QString::fromUtf8(h.sub1),
                QString(), QString(), QString::fromUtf8(h.page), status))
                << status;
        }
    }

    QList<qint32> ViewOrder()
    {
        QList<qint32> order;
        for (records.MoveFirst(); !records.EndOfFile(); records.MoveNext())
            order.append(records.Record());
        return order;
    }

    // The group criteria go to SetSortMode before OpenDynaset, so the view opens already
    // restricted to the group.
    QList<qint32> OpenView(int mode, const SqlCriteria &group = {})
    {
        records.SetSortMode(mode, group);
        records.OpenDynaset(IndexData::View);
        return ViewOrder();
    }

    QTemporaryDir dir;
    QString path;
    Sorting sorting;
    IndexData records { sorting };
};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // Returns an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(IndexDataTest, NewIndexHasTheRecordsTableWithItsFieldsInOrder)
{
    const QStringList expected
        = { QStringLiteral("Record"), QStringLiteral("Entry"), QStringLiteral("Page"),
              QStringLiteral("Sort Key"), QStringLiteral("Page Key"), QStringLiteral("Selected"),
              QStringLiteral("Marked"), QStringLiteral("Deleted"), QStringLiteral("DateCreated"),
              QStringLiteral("DateEdited"), QStringLiteral("Owner"), QStringLiteral("Editor") };
    Statement columns = records.DatabaseObject()->Prepare(
        QStringLiteral("SELECT name FROM pragma_table_info('TAV Index v60') ORDER BY cid"));
    QStringList actual;
    while (columns.Step())
        actual.append(columns.Text(0));
    EXPECT_EQ(actual, expected);
    // FieldCount is 15, more than the 12 table columns, so only the first TableFieldCount names
    // are compared with the table.
    for (int i = 0; i < IndexData::TableFieldCount; ++i)
        EXPECT_EQ(IndexData::FieldName(i), expected[i]);
    EXPECT_EQ(IndexData::FieldCount, 15);
    EXPECT_EQ(records.NameOnly(), QStringLiteral("test.tvx"));
    EXPECT_TRUE(records.SnapshotPath().endsWith(QStringLiteral("/test.snp")));
}

TEST_F(IndexDataTest, FilesThatAreNoIndexAreRefusedAndLeftUntouched)
{
    // An empty name closes the fixture's file before its bytes are read for the truncated case.
    records.SetDatabaseName(QString());
    const QByteArray truncated = ReadAll(path).left(1500);
    // Tab-separated text, an empty file, 4096 filler bytes and the first 1500 bytes of a real
    // index.
    const QList<QByteArray> contents = {
        QByteArrayLiteral("Main\tSub1\tPage\r\nSmith\t\t12\r\n"),
        QByteArray(),
        QByteArray(4096, '\xA5'),
        truncated,
    };
    for (const QByteArray &content : contents) {
        const QString bad = dir.filePath(QStringLiteral("bad.tvx"));
        // Each case starts from a file that holds only its own content.
        QFile::remove(bad);
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        IndexData other(sorting);
        try {
            other.SetDatabaseName(bad);
            // SetDatabaseName must throw. Reaching this line fails the case and shows the first 20
            // bytes in hex.
            ADD_FAILURE() << "opened " << content.left(20).toHex().constData();
        } catch (const AppError &error) {
            EXPECT_EQ(error.Code(), 1001);
            EXPECT_EQ(error.Source(), QStringLiteral("IndexData"));
        }
        EXPECT_FALSE(other.IsOpen());
        EXPECT_TRUE(other.DatabaseName().isEmpty());
        // After a refusal the object is closed, its name is empty and the file is unchanged byte
        // for byte.
        EXPECT_EQ(ReadAll(bad), content);
    }
}

TEST_F(IndexDataTest, DatabaseWithoutRecordsTableGetsIt)
{
    const QString other = dir.filePath(QStringLiteral("bare.tvx"));
    {
        auto db = Database::Create(other);
        db->Execute(QStringLiteral("CREATE TABLE Unrelated (x)"));
    }
    IndexData records2(sorting);
    records2.SetDatabaseName(other);
    // Opening a valid database that lacks the records table creates that table under
    // IndexTableName.
    EXPECT_TRUE(records2.DatabaseObject()->TableExists(IndexData::IndexTableName));
}

TEST_F(IndexDataTest, AppendBlankAndAddEntryStoreNormalisedTextKeysAndStamps)
{
    int status = 0;
    ASSERT_TRUE(records.AppendBlank(status));
    // Three tabs join four empty parts: main heading and three subheadings. A blank row has empty
    // sort and page keys.
    EXPECT_EQ(records.Entry(), QStringLiteral("\t\t\t"));
    EXPECT_EQ(records.SortKey(), QString());
    EXPECT_EQ(records.PageKey(), QString());
    EXPECT_FALSE(records.Marked() || records.Selected() || records.Deleted());
    EXPECT_EQ(records.Owner(), QStringLiteral("ABC"));
    EXPECT_EQ(records.Editor(), QStringLiteral("ABC"));
    EXPECT_TRUE(records.Created().isValid());

    // The blank record was 1, so this is 2. An opening /b1 left unclosed gets /b0 at the end of
    // its part, and a trailing /b1 is dropped. The sort key lowercases each level without codes
    // and ends it with two spaces. The page key pads each number of 12-15 to five digits.
    ASSERT_TRUE(records.AddEntry(QStringLiteral("/b1Smith"), QStringLiteral("Jones/b1"), QString(),
        QString(), QStringLiteral("12-15"), status));
    EXPECT_EQ(records.Record(), 2);
    EXPECT_EQ(records.Main(), QStringLiteral("/b1Smith/b0"));
    EXPECT_EQ(records.Sub1(), QStringLiteral("Jones"));
    EXPECT_EQ(records.SortKey(), QStringLiteral("smith  jones  "));
    EXPECT_EQ(records.PageKey(), QStringLiteral("  00012 00015"));
    const auto slots = records.RecToPage();
    // RecToPage gives the record's fields as texts: slot 0 holds the record number and slot 5 the
    // page.
    EXPECT_EQ(slots[0], QStringLiteral("2"));
    EXPECT_EQ(slots[5], QStringLiteral("12-15"));
}

TEST_F(IndexDataTest, EntryWithFewerPartsReadsEmptySubheadings)
{
    Add({ { "Smith", "", "1" } });
    // Entry rewritten as a single part with no tabs. The missing subheadings then read as empty
    // strings.
    records.DatabaseObject()->Execute(
        QStringLiteral("UPDATE [TAV Index v60] SET Entry = 'Only main'"));
    records.MoveFirst();
    EXPECT_EQ(records.Main(), QStringLiteral("Only main"));
    EXPECT_EQ(records.Sub1(), QString());
    EXPECT_EQ(records.Sub3(), QString());
}

TEST_F(IndexDataTest, WritesFollowTheirStampRules)
{
    Add({ { "Smith", "", "9" } });
    // Old stamp values set directly in SQL, so any later stamp shows up as a new editor or date.
    records.DatabaseObject()->Execute(QStringLiteral(
        "UPDATE [TAV Index v60] SET Editor = 'OLD', DateEdited = '2000-01-01 00:00:00'"));
    records.MoveFirst();
    const auto stampUnchanged = [&] {
        return records.Editor() == QStringLiteral("OLD")
            && records.Edited().date() == QDate(2000, 1, 1);
    };

    records.SetMarked(true); // flags never stamp
    EXPECT_TRUE(records.Marked());
    EXPECT_TRUE(stampUnchanged());

    records.SaveField(IndexData::ColSub1, QStringLiteral("  spaced  ")); // no stamp, no trim
    EXPECT_EQ(records.Sub1(), QStringLiteral("  spaced  "));
    EXPECT_TRUE(stampUnchanged());

    records.SetKeepCreatorEditor(true);
    // Leading spaces are trimmed and the open /b1 is closed, yet the editor and date stay while
    // KeepCreatorEditor is set.
    records.SetFields(IndexData::ColPage, QStringLiteral("  /b1 44"));
    EXPECT_EQ(records.Page(), QStringLiteral("/b1 44/b0"));
    EXPECT_TRUE(stampUnchanged());
    records.SetKeepCreatorEditor(false);

    records.SetFields(IndexData::ColEditor, QStringLiteral("XY")); // DateEdited only
    EXPECT_EQ(records.Editor(), QStringLiteral("XY"));
    EXPECT_EQ(records.Edited().date(), QDate::currentDate());

    // SetMain trims its text and stamps the current initials, ABC, over the editor set just
    // before.
    records.SetMain(QStringLiteral("  Jones "));
    EXPECT_EQ(records.Main(), QStringLiteral("Jones"));
    // Untrimmed text keeps its leading space, which the word-by-word rules rank.
    EXPECT_EQ(records.SortKey(), QStringLiteral("jones  3 spaced   "));
    EXPECT_EQ(records.Editor(), QStringLiteral("ABC"));

    // 300 digits are cut to MaxPageLength, and the write marks the index as changed.
    records.SetFields(IndexData::ColPage, QString(300, u'7'));
    EXPECT_EQ(records.Page().size(), IndexData::MaxPageLength);
    EXPECT_TRUE(records.IndexHasChanged());
}

TEST_F(IndexDataTest, ViewsOrderRecordsAsEnteredSortedAndByPage)
{
    // Records 1 Zebra/5, 2 apple/30, 3 Mango/12, 4 apple/4 and 5 Émile/see Zola.
    Add({ { "Zebra", "", "5" }, { "apple", "", "30" }, { "Mango", "", "12" }, { "apple", "", "4" },
        { "Émile", "", "see Zola" } });
    EXPECT_EQ(OpenView(IndexData::AsEntered), (QList<qint32> { 1, 2, 3, 4, 5 }));
    // The two apples tie on sort key and fall back to page key, 4 before 30, so record 4 comes
    // before 2. Émile folds to emile and sorts before mango and zebra.
    EXPECT_EQ(OpenView(IndexData::Sorted), (QList<qint32> { 4, 2, 5, 3, 1 }));
    // "see Zola" has no number and comes first. Pages 4, 5, 12 and 30 then give records 4, 1, 3
    // and 2.
    EXPECT_EQ(OpenView(IndexData::PageOrdered), (QList<qint32> { 5, 4, 1, 3, 2 }));
    EXPECT_EQ(records.RecordCount(), 5);
    EXPECT_TRUE(records.RecordSource().startsWith(QStringLiteral("SELECT * FROM [TAV Index v60]")));

    // Neither order is sorted in memory: the plan reads an index.
    for (const QString &order : { QStringLiteral("[Sort Key],[Page Key],[Record]"),
             QStringLiteral("[Page Key],[Record]") }) {
        Statement plan = records.DatabaseObject()->Prepare(
            QStringLiteral("EXPLAIN QUERY PLAN SELECT [Record] FROM [TAV Index v60] ORDER BY ")
            + order);
        QString details;
        while (plan.Step())
            details += plan.Text(3) + u'\n';
        EXPECT_FALSE(details.contains(QStringLiteral("TEMP B-TREE"))) << details.toStdString();
    }
}

TEST_F(IndexDataTest, KeyIndexesComeBackAfterASuspensionOrAStopInBetween)
{
    // Counts the indexes SQLite lists for the records table, or gives -1 if the query returns no
    // row.
    const auto keyIndexCount = [&] {
        Statement count = records.DatabaseObject()->Prepare(QStringLiteral(
            "SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND tbl_name = ?"));
        count.Bind(1, IndexData::IndexTableName);
        return count.Step() ? count.Int64(0) : -1;
    };
    {
        // While the Suspension lives, the table has no indexes. Entries added in that time are
        // still indexed once it ends, giving two indexes.
        const KeyIndexes::Suspension suspension(
            *records.DatabaseObject(), IndexData::IndexTableName);
        Add({ { "b", "", "2" }, { "a", "", "1" } });
        EXPECT_EQ(keyIndexCount(), 0);
    }
    EXPECT_EQ(keyIndexCount(), 2);
    EXPECT_EQ(OpenView(IndexData::Sorted), (QList<qint32> { 2, 1 }));

    KeyIndexes::Drop(*records.DatabaseObject(), IndexData::IndexTableName); // as if stopped
    records.SetDatabaseName(QString());
    // Closing and reopening the file recreates both dropped indexes.
    records.SetDatabaseName(path);
    EXPECT_EQ(keyIndexCount(), 2);
}

TEST_F(IndexDataTest, RowsReadAheadNeverOutliveAChangeThroughAnotherCursor)
{
    for (int i = 0; i < 100; ++i)
        Add({ { "Heading", "", "1" } });
    OpenView(IndexData::AsEntered); // walks every row, reading them ahead
    IndexData other(sorting);
    other.SetDatabaseName(path);
    ASSERT_TRUE(other.FindRecord(50));
    // A second IndexData on the same file changes record 50.
    other.SetMain(QStringLiteral("Changed"));
    ASSERT_TRUE(records.FindRecord(50));
    // FindRecord must read the row anew rather than reuse the copy read ahead, and MoveNext
    // continues from 50 to 51.
    EXPECT_EQ(records.Main(), QStringLiteral("Changed"));
    records.MoveNext();
    EXPECT_EQ(records.Record(), 51);
}

TEST_F(IndexDataTest, GenerationWalkReadsRowsInKeyOrderFromTheKeyIndexAlone)
{
    // More records than one block read ahead, many with equal keys.
    for (int i = 0; i < 150; ++i) {
        int status = 0;
        ASSERT_TRUE(
            records.AddEntry(i % 3 ? QStringLiteral("Canals") : QStringLiteral("/i1Bath/i0"),
                i % 2 ? QStringLiteral("in York") : QString(), QString(), QString(),
                QString::number(150 - i % 7), status));
    }
    ASSERT_TRUE(records.FindRecord(90));
    // Marking record 90 makes one row differ in the Marked column, and both walks must report it
    // alike.
    records.SetMarked(true);
    const auto walk = [this](IndexData::DynasetKind kind) {
        records.OpenDynaset(kind);
        QStringList rows;
        for (records.MoveFirst(); !records.EndOfFile(); records.MoveNext()) {
            rows.append(QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(records.Record())
                            .arg(records.Entry(), records.Page(), records.SortKey())
                            .arg(records.Marked()));
        }
        return rows;
    };
    records.SetSortMode(IndexData::Sorted);
    const QStringList looked = walk(IndexData::View);
    // A Generation walk must give the same rows, in the same order, as the Sorted View.
    EXPECT_EQ(walk(IndexData::Generation), looked);

    Statement plan = records.DatabaseObject()->Prepare(
        QStringLiteral("EXPLAIN QUERY PLAN SELECT [Record],[Entry],[Page],[Sort Key],[Page Key] "
                       "FROM [TAV Index v60] ORDER BY [Sort Key],[Page Key],[Record]"));
    ASSERT_TRUE(plan.Step());
    // The first plan row must name a covering index, so the key index alone holds every column
    // this select reads.
    EXPECT_TRUE(plan.Text(3).contains(QStringLiteral("COVERING INDEX")))
        << plan.Text(3).toStdString();
    plan.Reset();

    // A change made in the middle of the walk shows in the rows after it.
    const qint32 last = looked.last().section(u'|', 0, 0).toInt();
    records.OpenDynaset(IndexData::Generation);
    records.MoveFirst();
    // Reads 70 of the 150 rows before the other cursor changes the last one's page.
    for (int i = 0; i < 70; ++i, records.MoveNext())
        (void)records.Entry();
    IndexData other(sorting);
    other.SetDatabaseName(path);
    ASSERT_TRUE(other.FindRecord(last));
    other.SetPage(QStringLiteral("999"));
    records.MoveLast();
    // MoveLast must show the new page 999, not a value read before the change.
    EXPECT_EQ(records.Record(), last);
    EXPECT_EQ(records.Page(), QStringLiteral("999"));
}

TEST_F(IndexDataTest, SortedKeyIndexOfAnOlderFileGetsTheFieldsOnOpening)
{
    const auto sortedIndexColumns = [&] {
        Statement columns = records.DatabaseObject()->Prepare(
            QStringLiteral("SELECT count(*) FROM pragma_index_info('TAV Index v60 Sorted')"));
        return columns.Step() ? columns.Int64(0) : -1;
    };
    Add({ { "b", "", "2" }, { "a", "", "1" } });
    // Rebuilds the Sorted index over only two columns.
    records.DatabaseObject()->Execute(
        QStringLiteral("DROP INDEX [TAV Index v60 Sorted]; CREATE INDEX [TAV Index v60 Sorted] ON "
                       "[TAV Index v60] ([Sort Key], [Page Key])"));
    ASSERT_EQ(sortedIndexColumns(), 2);
    records.SetDatabaseName(QString());
    records.SetDatabaseName(path);
    // Reopening the file rebuilds the index with five columns, and the sorted view still comes out
    // right.
    EXPECT_EQ(sortedIndexColumns(), 5);
    EXPECT_EQ(OpenView(IndexData::Sorted), (QList<qint32> { 2, 1 }));
}

TEST_F(IndexDataTest, AddEntriesStoresWhatAddEntryStoresInOrder)
{
    std::vector<IndexData::NewEntry> entries;
    for (int i = 0; i < 1100; ++i) {
        // 1100 entries: the main heading cycles through 37 italic values, odd entries carry a bold
        // subheading, and each page is a range i-(i+3).
        entries.push_back({ QStringLiteral("/i1Heading/i0 %1").arg(i % 37),
            i % 2 ? QStringLiteral("sub /b1%1/b0").arg(i) : QString(), QString(), QString(),
            QStringLiteral("%1-%2").arg(i).arg(i + 3) });
    }
    const QString onePath = dir.filePath(QStringLiteral("one.tvx"));
    int status = 0;
    ASSERT_TRUE(IndexData::CreateIndexDatabase(onePath, status));
    IndexData oneByOne(sorting);
    oneByOne.SetDatabaseName(onePath);
    for (const IndexData::NewEntry &e : entries)
        ASSERT_TRUE(oneByOne.AddEntry(e.main, e.sub1, e.sub2, e.sub3, e.page, status));
    // AddEntries returns the count stored and leaves the cursor on the same last record as adding
    // one at a time.
    ASSERT_EQ(records.AddEntries(entries, status), qint64(entries.size())) << status;
    EXPECT_EQ(records.Record(), oneByOne.Record());

    const auto rows = [](IndexData &index) {
        index.OpenDynaset(IndexData::View);
        QStringList all;
        for (index.MoveFirst(); !index.EndOfFile(); index.MoveNext()) {
            all.append(QStringLiteral("%1|%2|%3|%4|%5")
                           .arg(index.Record())
                           .arg(index.Entry(), index.Page(), index.SortKey(), index.PageKey()));
        }
        return all;
    };
    // Every row, with its sort and page keys, must match the one-at-a-time file.
    EXPECT_EQ(rows(records), rows(oneByOne));
}

TEST_F(IndexDataTest, CursorPositionsBookmarksAndEnds)
{
    Add({ { "a", "", "1" }, { "b", "", "2" }, { "c", "", "3" } });
    OpenView(IndexData::AsEntered);
    // SetAbsolutePosition counts from 0, so 2 is the third row, "c".
    records.SetAbsolutePosition(2);
    EXPECT_EQ(records.Main(), QStringLiteral("c"));
    const QString mark = records.Bookmark();
    records.MoveFirst();
    records.SetBookmark(mark);
    EXPECT_EQ(records.Record(), 3);
    records.SetBookmark(QStringLiteral("99")); // gone: stays
    EXPECT_EQ(records.Record(), 3);
    records.MoveNext();
    // Past the end, Main reads as an empty string.
    EXPECT_TRUE(records.EndOfFile());
    EXPECT_EQ(records.Main(), QString());
    records.MoveFirst();
    records.MovePrevious();
    EXPECT_TRUE(records.BeginningOfFile());
    records.MoveFirst();
    // Delete removes the row itself: with no filter set, the count drops to 2 and record 1 leaves
    // the view.
    records.Delete();
    EXPECT_EQ(records.RecordCount(), 2);
    EXPECT_EQ(OpenView(IndexData::AsEntered), (QList<qint32> { 2, 3 }));
}

TEST_F(IndexDataTest, FilterTextFollowsSelectorsAndJoiner)
{
    records.SetFilterDeleted(IndexData::MustNotMatch);
    SqlCriteria filter = records.FilterSQL();
    // MustNotMatch on Deleted binds false to the placeholder.
    EXPECT_EQ(filter.text, QStringLiteral("( [Deleted] = ?)"));
    EXPECT_EQ(filter.values, (QVariantList { false }));

    records.SetFilterMarked(IndexData::MustMatch);
    records.SetFilterOwner(IndexData::MustNotMatch);
    records.FilterOwnerInitials = QStringLiteral("O'B");
    // With 2, the filter parts join with OR. Marked binds true, and the owner's initials are bound
    // as a value, so the quote in "O'B" never enters the SQL text.
    records.SetFilterRemaining(2);
    filter = records.FilterSQL();
    EXPECT_EQ(filter.text,
        QStringLiteral(
            " [Marked] = ? OR ( [Deleted] = ?) OR ( TAVHEADING([Owner], -1, ?, 1) = 0)"));
    EXPECT_EQ(filter.values, (QVariantList { true, false, QStringLiteral("O'B") }));

    records.ClearFilter();
    EXPECT_FALSE(records.Filtered());
    // After ClearFilter no criteria remain at all.
    EXPECT_TRUE(records.FilterSQL().IsEmpty());
}

TEST_F(IndexDataTest, FilteredAndGroupedViews)
{
    Add({ { "a", "", "1" }, { "b", "", "2" }, { "c", "", "3" }, { "d", "", "4" } });
    // Record 2 is deleted, and record 3 is marked and selected.
    records.FindRecord(2);
    records.SetDeleted(true);
    records.FindRecord(3);
    records.SetMarked(true);
    records.SetSelected(true);

    records.SetFilterDeleted(IndexData::MustNotMatch);
    // The deleted record is hidden, yet MaxRec still reports 4.
    EXPECT_EQ(OpenView(IndexData::AsEntered), (QList<qint32> { 1, 3, 4 }));
    EXPECT_EQ(records.MaxRec(), 4);

    // An OR-joined filter must not let records outside the group in.
    records.SetFilterMarked(IndexData::MustMatch);
    records.SetFilterRemaining(2);
    // The filter (marked OR not deleted) alone would let record 1 in. The group [Record] >= 3 must
    // still bound it, leaving 3 and 4.
    EXPECT_EQ(OpenView(IndexData::AsEntered, { QStringLiteral("[Record] >= ?"), { 3 } }),
        (QList<qint32> { 3, 4 }));

    records.ClearFilter();
    // All four records were created today, so MustMatch keeps every one and MustNotMatch keeps
    // none, putting the cursor at both ends.
    records.FilterCreatedFrom = QDate::currentDate();
    records.FilterCreatedTo = QDate::currentDate();
    records.SetFilterCreated(IndexData::MustMatch);
    EXPECT_EQ(OpenView(IndexData::AsEntered).size(), 4);
    records.SetFilterCreated(IndexData::MustNotMatch);
    EXPECT_TRUE(OpenView(IndexData::AsEntered).isEmpty());
    EXPECT_TRUE(records.BeginningOfFile() && records.EndOfFile());
}

// Initials typed in one case find records entered in the other, in any script.
TEST_F(IndexDataTest, OwnerFilterIgnoresLetterCaseBeyondAscii)
{
    // Records 1, 2 and 3 are owned by ÅSA, ÉMA and ДИМ.
    for (const char *initials : { "ÅSA", "ÉMA", "ДИМ" }) {
        records.SetUserInitials(QString::fromUtf8(initials));
        Add({ { "heading", "", "1" } });
    }
    records.SetFilterOwner(IndexData::MustMatch);
    records.FilterOwnerInitials = QString::fromUtf8("дим");
    // Lowercase "дим" finds record 3. Excluding "åsa" leaves records 2 and 3.
    EXPECT_EQ(OpenView(IndexData::AsEntered), (QList<qint32> { 3 }));
    records.SetFilterOwner(IndexData::MustNotMatch);
    records.FilterOwnerInitials = QString::fromUtf8("åsa");
    EXPECT_EQ(OpenView(IndexData::AsEntered), (QList<qint32> { 2, 3 }));
}

TEST_F(IndexDataTest, CompanionViewShowsRecordsAddedAfterTheGroupWasOpened)
{
    for (int i = 1; i <= 50; ++i)
        Add({ { "Heading", "", "1" } });
    const SqlCriteria group { QStringLiteral("[Record] <= ?"), { 10 } };
    OpenView(IndexData::Sorted, group);
    // MaxRec is 50 although the group holds only records 1 to 10.
    EXPECT_EQ(records.MaxRec(), 50);

    IndexData companion(sorting);
    companion.SetDatabaseName(path);
    companion.SetSortMode(IndexData::Sorted, group);
    // A Companion dynaset takes the MaxRec of the main view. It shows the group's 10 records now,
    // and 11 once record 51 exists, though 51 lies outside the group.
    companion.OpenDynaset(IndexData::Companion, records.MaxRec());
    EXPECT_EQ(companion.RecordCount(), 10);

    int status = 0;
    ASSERT_TRUE(records.AppendBlank(status));
    EXPECT_EQ(records.Record(), 51);
    companion.OpenDynaset(IndexData::Companion, records.MaxRec());
    EXPECT_EQ(companion.RecordCount(), 11);
    EXPECT_TRUE(companion.FindRecord(51));
}

TEST_F(IndexDataTest, FindsLandOnTheFirstMatchOrStay)
{
    Add({ { "Beta", "", "20" }, { "alpha", "", "7" }, { "Delta", "", "3" }, { "gamma", "", "7" } });
    // Sorted order is alpha (2), Beta (1), Delta (3), gamma (4).
    OpenView(IndexData::Sorted);
    // ">=" "C" lands on Delta, and "=" "ALPHA" finds alpha with case folded.
    EXPECT_TRUE(records.FindBySortKey(
        QStringLiteral(">="), QStringLiteral("C"), QString(), QString(), QString()));
    EXPECT_EQ(records.Main(), QStringLiteral("Delta"));
    EXPECT_TRUE(records.FindBySortKey(
        QStringLiteral("="), QStringLiteral("ALPHA"), QString(), QString(), QString()));
    EXPECT_EQ(records.Record(), 2);
    // No key is above "zzz", so the find fails and the cursor stays on record 2. An operator such
    // as "; DROP" is refused.
    EXPECT_FALSE(records.FindBySortKey(
        QStringLiteral(">"), QStringLiteral("zzz"), QString(), QString(), QString()));
    EXPECT_EQ(records.Record(), 2);
    EXPECT_FALSE(records.FindBySortKey(
        QStringLiteral("; DROP"), QStringLiteral("a"), QString(), QString(), QString()));

    // The first row in view order with page key at or above 7 is alpha, record 2.
    EXPECT_TRUE(
        records.FindByPageKey(QStringLiteral(">="), sorting.MakePageKey(QStringLiteral("7"))));
    EXPECT_EQ(records.Record(), 2);
    // FindByRecord moves to the first row past record 3. A failed FindRecord leaves the cursor on
    // record 4.
    EXPECT_TRUE(records.FindByRecord(QStringLiteral(">"), 3));
    EXPECT_EQ(records.Record(), 4);
    EXPECT_FALSE(records.FindRecord(99));
    EXPECT_EQ(records.Record(), 4);
}

TEST_F(IndexDataTest, SortKeySearchWithBarLandsOnFirstKeyNotBelow)
{
    Add({ { "a|b", "", "1" }, { "a?c", "", "2" }, { "a|a", "", "3" }, { "a|c", "", "4" } });
    OpenView(IndexData::Sorted);
    // The find must land on "a|b" itself, not on "a|a" before it.
    ASSERT_TRUE(records.FindBySortKey(
        QStringLiteral(">="), QStringLiteral("a|b"), QString(), QString(), QString()));
    EXPECT_EQ(records.Main(), QStringLiteral("a|b"));
    ASSERT_TRUE(records.FindBySortKey(
        QStringLiteral(">="), QStringLiteral("a|z"), QString(), QString(), QString()));
    EXPECT_EQ(records.Main(), QStringLiteral("a|c")) << "past the end steps back to the last";
}

TEST_F(IndexDataTest, SortKeySearchWithPageUsesPageKeyOnItsLevel)
{
    SortSettings byPage = sorting.Settings();
    byPage.sortByPage = true;
    byPage.sortByPageLevel = 1;
    // Sorting by page at level 1 orders the two Smith rows as 2, then 1.
    sorting.SetSettings(byPage);
    Add({ { "Smith", "later", "30" }, { "Smith", "earlier", "4" } });
    OpenView(IndexData::Sorted);
    EXPECT_EQ(ViewOrder(), (QList<qint32> { 2, 1 }));
    // Searching page "30" under Smith / later finds record 1.
    ASSERT_TRUE(records.FindBySortKeyWithPage(QStringLiteral(">="), QStringLiteral("30"),
        QStringLiteral("Smith"), QStringLiteral("later"), QString(), QString()));
    EXPECT_EQ(records.Record(), 1);
}

TEST_F(IndexDataTest, CombinePagesJoinsEachHeadingsLocatorsOntoItsFirstRow)
{
    // Records 1 Smith (no page), 2 Smith/12, 3 Jones/see Smith, 4 Smith/3, 5 Smith/early/9 and 6
    // smith/40.
    Add({ { "Smith", "", "" }, { "Smith", "", "12" }, { "Jones", "", "see Smith" },
        { "Smith", "", "3" }, { "Smith", "early", "9" }, { "smith", "", "40" } });
    records.SetSortMode(IndexData::Sorted);
    records.OpenDynaset(IndexData::Generation);
    test::RecordingInteraction ui;
    // Dropping first means CreateCombineTable starts with no combine table in the file.
    records.DeleteCombineTable();
    records.CreateCombineTable();
    ASSERT_TRUE(records.PopulateCombineTable(ui));
    ASSERT_TRUE(records.CombinePages(1, ui));
    EXPECT_EQ(ui.busyTexts,
        (QStringList { QStringLiteral("Combining locators: Phase 1..."),
            QStringLiteral("Combining locators: Phase 2...") }));
    records.UseCombineTable();
    QStringList rows;
    for (records.MoveFirst(); !records.EndOfFile(); records.MoveNext())
        rows.append(QString::number(records.Record()) + u':' + records.Page());
    // Smith's pages 3 and 12 are joined by a tab onto record 4, the first by page key. Record 1,
    // with no page, keeps its own row, and so does record 6, "smith" in lowercase, though its sort
    // key equals Smith's.
    EXPECT_EQ(rows,
        (QStringList { QStringLiteral("3:see Smith"), QStringLiteral("1:"),
            QStringLiteral("4:3\t12"), QStringLiteral("6:40"), QStringLiteral("5:9") }));
    records.UseIndexTable();
    // After UseIndexTable the records table still holds all six rows.
    EXPECT_EQ(records.RecordCount(), 6);
    records.DeleteCombineTable();
    EXPECT_FALSE(records.DatabaseObject()->TableExists(IndexData::CombineTableName));
}

TEST_F(IndexDataTest, ResortRebuildsKeysWithoutTouchingStamps)
{
    Add({ { "/y1The /y0Times", "", "12" }, { "Abc", "", "3" } });
    // A stale sort key and an old editor are set directly in SQL.
    records.DatabaseObject()->Execute(
        QStringLiteral("UPDATE [TAV Index v60] SET [Sort Key] = 'stale', Editor = 'OLD'"));
    test::RecordingInteraction ui;
    sorting.SetSubheadingLevels(0);
    ASSERT_TRUE(
        IndexData::ResortIndex(path, sorting, ui, IndexData::ResortNotice::ConfigurationChanged));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Notice"));
    EXPECT_TRUE(
        ui.messages[0].text.endsWith(QStringLiteral("information.\n\nClick on OK to continue.")));
    EXPECT_EQ(ui.busyTexts, QStringList { QStringLiteral("Resorting...") });
    EXPECT_EQ(ui.lastProgress, 2);
    EXPECT_FALSE(ui.busy);
    records.OpenDynaset(IndexData::View);
    records.MoveFirst();
    // With subheading levels at 0, the rebuilt key is "times  ", and the editor stamp stays OLD.
    EXPECT_EQ(records.SortKey(), QStringLiteral("times  "));
    EXPECT_EQ(records.Editor(), QStringLiteral("OLD"));
}

TEST_F(IndexDataTest, CancelledResortLeavesEveryRecordWithAConsistentPairOfKeys)
{
    Add({ { "a", "", "1" }, { "b", "", "2" }, { "c", "", "3" }, { "d", "", "4" } });
    records.DatabaseObject()->Execute(
        QStringLiteral("UPDATE [TAV Index v60] SET [Sort Key] = 'old', [Page Key] = 'old'"));
    test::RecordingInteraction ui;
    // Cancelling after two progress calls leaves records 1 and 2 with new keys and records 3 and 4
    // with both old keys, never one new key beside an old one.
    ui.cancelAfterProgressCalls = 2;
    EXPECT_FALSE(IndexData::ResortIndex(path, sorting, ui));
    EXPECT_FALSE(ui.busy);
    OpenView(IndexData::AsEntered);
    QStringList keys;
    for (records.MoveFirst(); !records.EndOfFile(); records.MoveNext())
        keys.append(records.SortKey() + u'|' + records.PageKey());
    EXPECT_EQ(keys,
        (QStringList { QStringLiteral("a    |  00001 "), QStringLiteral("b    |  00002 "),
            QStringLiteral("old|old"), QStringLiteral("old|old") }));
    ui.ClearCancel();
    // After ClearCancel a full resort succeeds.
    EXPECT_TRUE(IndexData::ResortIndex(path, sorting, ui));
}

TEST_F(IndexDataTest, KilledDuringBulkAddsKeepsEveryCommittedTransaction)
{
    constexpr int Batch = 100;
    // The child opens its own connection: none may be inherited across fork.
    records.SetDatabaseName(QString());
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child adds batches of 100 entries, each in its own transaction. After each commit it
    // writes the committed total to the pipe, looping until it is killed.
    if (child == 0) {
        close(pipeFds[0]);
        Sorting childSorting;
        IndexData writer(childSorting);
        writer.SetDatabaseName(path);
        for (int batch = 0;; ++batch) {
            writer.StartTransaction();
            for (int i = 0; i < Batch; ++i) {
                int status = 0;
                writer.AddEntry(QStringLiteral("Heading %1").arg(i), QString(), QString(),
                    QString(), QString::number(i), status);
            }
            writer.EndTransaction();
            const int committed = (batch + 1) * Batch;
            // If the pipe write fails, the child exits at once.
            if (write(pipeFds[1], &committed, sizeof committed) != sizeof committed)
                _exit(1);
        }
    }
    close(pipeFds[1]);
    int committed = 0;
    // The parent waits for five commit reports, so at least 500 entries are committed, then kills
    // the child, most likely in the middle of a batch.
    for (int reads = 0; reads < 5; ++reads)
        ASSERT_EQ(
            read(pipeFds[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFds[0]);

    IndexData reopened(sorting);
    reopened.SetDatabaseName(path);
    Statement check = reopened.DatabaseObject()->Prepare(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(check.Step());
    EXPECT_EQ(check.Text(0), QStringLiteral("ok"));
    reopened.OpenDynaset(IndexData::View);
    EXPECT_GE(reopened.RecordCount(), committed);
    // A count that is a multiple of 100, and at least the last reported total, shows that no part
    // of an unfinished batch survived.
    EXPECT_EQ(reopened.RecordCount() % Batch, 0);
}

// The file is held open, so writes would still succeed and be lost when it closes.
TEST_F(IndexDataTest, WritesFailOnceTheFileWasDeletedOrMovedAway)
{
    const std::function<void(const QString &)> takeAway[] = {
        [](const QString &file) {
            // Removes the main file together with its WAL and shared-memory files.
            for (const char *suffix : { "", "-wal", "-shm" })
                QFile::remove(file + QLatin1String(suffix));
        },
        [](const QString &file) { QFile::rename(file, file + QStringLiteral(".moved")); },
    };
    int n = 0;
    for (const auto &away : takeAway) {
        SCOPED_TRACE(n);
        const QString file = dir.filePath(QStringLiteral("gone%1.tvx").arg(++n));
        int status = 0;
        ASSERT_TRUE(IndexData::CreateIndexDatabase(file, status));
        IndexData index(sorting);
        index.SetDatabaseName(file);
        ASSERT_TRUE(index.AddEntry(QStringLiteral("Smith"), {}, {}, {}, {}, status));
        index.MoveFirst();
        away(file);
        try {
            index.SetFields(IndexData::ColMain, QStringLiteral("Jones"));
            ADD_FAILURE() << "the write succeeded";
        } catch (const SqlError &error) {
            EXPECT_EQ(error.Code(), 1032); // SQLITE_READONLY_DBMOVED
        }
        // AppendBlank reports the same code through status instead of throwing.
        EXPECT_FALSE(index.AppendBlank(status));
        EXPECT_EQ(status, 1032);
    }
}
