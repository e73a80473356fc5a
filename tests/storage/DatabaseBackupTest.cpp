/*
 * Tests DatabaseBackup::CopyInto, which copies a database file to a new path. One test shows that
 * rows still held in the source's write-ahead log reach the copy while the source connection stays
 * open. The other shows that CopyInto throws SqlError for a source that is no database and for a
 * target that already exists.
 */
#include "storage/DatabaseBackup.h"

#include "storage/Database.h"
#include "storage/SqlError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tav;

TEST(DatabaseBackup, CopyHoldsWhatTheOpenSourceStillKeepsInItsLog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source.tvx"));
    const QString copy = dir.filePath(QStringLiteral("copy.tvx"));
    auto db = Database::Create(source);
    db->Execute(QStringLiteral("CREATE TABLE t (v TEXT)"));
    db->Execute(QStringLiteral("INSERT INTO t VALUES ('kept')"));
    // The -wal file exists, so the insert may still sit in the log rather than the main file,
    // where a plain file copy would miss it.
    ASSERT_TRUE(QFile::exists(source + QStringLiteral("-wal")));

    DatabaseBackup::CopyInto(source, copy);
    // The source connection closes only after the copy, so the copy cannot rely on a checkpoint
    // made at close.
    db.reset();
    auto copied = Database::Open(copy);
    Statement read = copied->Prepare(QStringLiteral("SELECT v FROM t"));
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.Text(0), QStringLiteral("kept"));
}

TEST(DatabaseBackup, RefusesWhatIsNoDatabaseAndAnExistingTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = dir.filePath(QStringLiteral("notes.tvx"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database, but long enough to have a header of a hundred bytes or so, "
               "which it still is not, of course.");
    file.close();
    EXPECT_THROW(DatabaseBackup::CopyInto(text, dir.filePath(QStringLiteral("a.tvx"))), SqlError);
    // b.tvx is a real database, so the second throw comes from the existing target alone.
    Database::Create(dir.filePath(QStringLiteral("b.tvx")));
    EXPECT_THROW(DatabaseBackup::CopyInto(dir.filePath(QStringLiteral("b.tvx")), text), SqlError);
}
