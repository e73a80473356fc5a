/*
 * Tests DatabaseSalvage::Salvage, which reads a source database into a new target file and returns
 * a SalvageReport. The report gives the rows copied and text lines about what could not be read.
 * MakeSource builds a file with a fixed page size whose main table spans many pages. Records
 * reopens the target and checks that each surviving row still holds the text and flag it was
 * written with. The tests salvage an intact file, a file with one page overwritten, and a file
 * that is no database at all.
 */
#include "storage/DatabaseSalvage.h"

#include "storage/Database.h"
#include "storage/SqlError.h"
#include "support/RecordingInteraction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tav;
using tav::test::RecordingInteraction;

namespace {

// 2000 rows are written and the last is deleted, leaving 1999.
constexpr int RowCount = 2000;
constexpr int PageSize = 4096;

QString RowText(int row)
{
    // The text repeats "row N " 20 times. Row 7, for example, gives 6 × 20 = 120 characters, so a
    // 4096-byte page holds a few dozen rows.
    return QStringLiteral("row %1 ").arg(row).repeated(20);
}

// A table spread over many pages, a second small table and an index.
void MakeSource(const QString &path)
{
    auto db = Database::Create(path);
    // A new page_size takes effect only through VACUUM. DELETE journal mode keeps every committed
    // page in the main file, so byte offsets in the file map straight to pages.
    db->Execute(QStringLiteral("PRAGMA page_size = 4096; PRAGMA journal_mode = DELETE; VACUUM"));
    db->Execute(QStringLiteral(
        "CREATE TABLE \"T v\" (\"Record\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Text\" TEXT, "
        "\"Flag\" INTEGER); CREATE TABLE small (v TEXT); INSERT INTO small VALUES ('one')"));
    Transaction transaction(*db);
    Statement insert = db->Prepare(QStringLiteral("INSERT INTO \"T v\" VALUES (?1, ?2, ?3)"));
    for (int row = 1; row <= RowCount; ++row)
        insert.Bind(1, row).Bind(2, RowText(row)).Bind(3, row % 2 ? -1 : 0).Execute();
    transaction.Commit();
    // Made last, so its pages follow those of the table.
    db->Execute(QStringLiteral("CREATE INDEX \"T v Text\" ON \"T v\" (\"Text\" COLLATE TAVKEY)"));
    // Deleting record 2000 leaves the AUTOINCREMENT counter at 2000, which the intact test expects
    // in the target.
    db->Execute(QStringLiteral("DELETE FROM \"T v\" WHERE \"Record\" = 2000"));
}

QList<int> Records(const QString &path)
{
    auto db = Database::Open(path);
    Statement read = db->Prepare(
        QStringLiteral("SELECT \"Record\", \"Text\", \"Flag\" FROM \"T v\" ORDER BY 1"));
    QList<int> records;
    while (read.Step()) {
        const int record = int(read.Int64(0));
        EXPECT_EQ(read.Text(1), RowText(record));
        EXPECT_EQ(read.Int64(2), record % 2 ? -1 : 0);
        records.append(record);
    }
    return records;
}

class DatabaseSalvageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        MakeSource(source);
    }

    QTemporaryDir dir;
    QString source = dir.filePath(QStringLiteral("damaged.tvx"));
    QString target = dir.filePath(QStringLiteral("salvaged.tvx"));
    RecordingInteraction ui;
};

} // namespace

TEST_F(DatabaseSalvageTest, IntactFileIsCopiedWhole)
{
    const SalvageReport report = DatabaseSalvage::Salvage(source, target, ui);
    EXPECT_TRUE(report.unreadable.isEmpty()) << report.unreadable.join(u'\n').toStdString();
    // 1999 rows left in the main table plus the single row of small give 2000.
    EXPECT_EQ(report.rowsCopied, RowCount - 1 + 1);
    EXPECT_EQ(Records(target).size(), RowCount - 1);
    auto db = Database::Open(target);
    EXPECT_TRUE(
        db->Prepare(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'T v Text'")).Step());
    // Numbering goes on after the deleted last record, as it would have in the source.
    db->Execute(QStringLiteral("INSERT INTO \"T v\" (\"Text\") VALUES ('new')"));
    EXPECT_EQ(db->LastInsertId(), RowCount + 1);
}

TEST_F(DatabaseSalvageTest, RowsAroundADamagedPageAreKept)
{
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 pages = file.size() / PageSize;
        ASSERT_GT(pages, 40);
        // Overwrites one whole page, a third of the way into the file, with a single repeated
        // byte. Because the index is built last, this offset lies among the table's pages.
        file.seek((pages / 3) * PageSize);
        file.write(QByteArray(PageSize, '\x5a'));
    }
    const SalvageReport report = DatabaseSalvage::Salvage(source, target, ui);
    ASSERT_FALSE(report.unreadable.isEmpty());
    EXPECT_TRUE(report.unreadable[0].startsWith(QStringLiteral("T v: the rows after ")))
        << report.unreadable[0].toStdString();
    const QList<int> kept = Records(target);
    // One page holds a couple of dozen rows; everything else comes through, in order.
    EXPECT_GT(kept.size(), RowCount - 60);
    // Fewer than 1999 rows shows that rows on the overwritten page were really lost.
    EXPECT_LT(kept.size(), RowCount - 1);
    EXPECT_EQ(kept.first(), 1);
    EXPECT_EQ(kept.last(), RowCount - 1);
}

TEST_F(DatabaseSalvageTest, FileThatIsNoDatabaseIsRefused)
{
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(PageSize * 2, 'x'));
    file.close();
    // 8192 filler bytes have no database header, so Salvage throws instead of returning an empty
    // report.
    EXPECT_THROW(DatabaseSalvage::Salvage(source, target, ui), SqlError);
}
