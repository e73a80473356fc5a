/*
 * Drives each maintenance command through ShellFixture: backup, restore, merge, compaction,
 * repair, delete, rename, snapshot and revert. The fixture's scripted UI supplies answers, chosen
 * files and cancellation, and its message list records what the user would see. Each test checks
 * the messages, the open session and, after closing the index, the records on disk, so a refused
 * or cancelled command must leave files as they were. The last tests exercise SnapshotFile's field
 * escaping and FileReplacement on their own.
 */
#include "ShellFixture.h"

#include "shell/BackupRestore.h"
#include "shell/FileError.h"
#include "shell/FileReplacement.h"
#include "shell/IndexCompaction.h"
#include "shell/IndexDeleteRename.h"
#include "shell/IndexFileSet.h"
#include "shell/IndexMerge.h"
#include "shell/IndexRepair.h"
#include "shell/SnapshotFile.h"
#include "shell/Snapshots.h"
#include "storage/Database.h"
#include "storage/IndexData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace tav;
using namespace tav::test;

namespace {

using Answer = Interaction::Answer;

// Builds a record with empty subheadings, the second flag the inverse of marked, editor initials
// ED and a fixed modified date, so only the given fields vary.
TestRecord Record(
    const char *main, const char *page, bool marked, const char *owner, const char *created)
{
    return { QString::fromUtf8(main), QString(), QString(), QString(), QString::fromUtf8(page),
        marked, !marked, QString::fromUtf8(owner), QStringLiteral("ED"), QString::fromUtf8(created),
        QStringLiteral("2023-05-06 07:08:09") };
}

// Three records that differ in mark, page form (number, range, cross-reference), owner (one empty)
// and creation date. Tests compare whole lists against it, so the order matters.
const QList<TestRecord> Book = {
    Record("apple", "12", true, "AB", "2021-03-04 05:06:07"),
    Record("pear", "3-5", false, "CD", "2020-01-02 03:04:05"),
    Record("quince", "see pear", true, "", "2019-12-31 23:59:59"),
};

class MaintenanceTest : public ShellFixture
{
protected:
    // An ASSERT_TRUE failure here ends only this helper, not the calling test.
    void WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Opening produces its own messages; they are taken here so each test sees only those of the
    // command under test.
    QString OpenBook(const QString &name = QStringLiteral("book.tvx"))
    {
        const QString path = MakeIndex(name, Book);
        EXPECT_TRUE(files.OpenIndex(path, true));
        TakeMessages();
        return path;
    }

    // Each command object is built on the fixture's file set, so the session it opens or closes is
    // the one the tests inspect.
    BackupRestore backups { files };
    IndexMerge merge { files };
    IndexCompaction compaction { files };
    IndexDeleteRename deleteRename { files };
    Snapshots snapshots { files };
};

} // namespace

TEST_F(MaintenanceTest, EveryFileCommandAsksAgainForAFileOfTheIndexExtension)
{
    const QString path = OpenBook();
    const QString text = PathOf(QStringLiteral("notes.txt"));
    WriteFile(text, "notes");
    // "select" is expected from commands that read an existing file, and "specify" from those that
    // name a file to write: the backup destination and the rename target.
    const QString select
        = QStringLiteral("Notice: You must select a file with an extension of 'tvx'.");
    const QString specify
        = QStringLiteral("Notice: You must specify a file with an extension of 'tvx'.");
    struct Case
    {
        const char *name;
        std::function<bool()> run;
        QString message;
    } const cases[] = {
        { "backup", [&] { return backups.Backup({}, text); }, specify },
        { "restore", [&] { return backups.Restore(text); }, select },
        { "merge", [&] { return merge.Merge(text); }, select },
        { "repair", [&] { return compaction.Repair(text); }, select },
        { "delete", [&] { return deleteRename.Delete(text); }, select },
        { "rename", [&] { return deleteRename.Rename(path, text); }, specify },
    };
    for (const Case &c : cases) {
        // Each case gets one Yes answer and a fresh dialog list. After the refusal exactly one
        // dialog must appear, asking for the file again, and the text file must be unchanged.
        ui.scriptedAnswers = { Answer::Yes };
        ui.dialogs.clear();
        EXPECT_FALSE(c.run()) << c.name;
        EXPECT_EQ(TakeMessages().filter(QStringLiteral("extension")), QStringList { c.message })
            << c.name;
        EXPECT_EQ(ui.dialogs.size(), 1) << c.name << ": the dialog shows again";
        EXPECT_EQ(FileBytes(text), QByteArray("notes"));
    }
    // Closing first so the records are read from the file itself; none of the six refusals may
    // have changed the index.
    files.CloseIndex();
    EXPECT_EQ(ReadRecords(path), Book);
}

TEST_F(MaintenanceTest, BackupAsksAgainForTheSamePathAndReopensTheIndex)
{
    const QString path = OpenBook();
    const QString backup = settings.BackupsFolder + QStringLiteral("monday.tvx");
    ui.scriptedFiles = { backup };
    // The destination equals the open index, so Backup refuses it and asks again with a dialog in
    // BackupsFolder that proposes the index's file name. It writes to the scripted path, and the
    // index is open again at its own path.
    ASSERT_TRUE(backups.Backup({}, path));
    EXPECT_EQ(TakeMessages(),
        QStringList { QStringLiteral("Notice: The source and destination paths are the same. "
                                     "Please choose a different destination path.") });
    EXPECT_EQ(ui.dialogs.last().title, QStringLiteral("Specify Backup File Name"));
    EXPECT_EQ(ui.dialogs.last().proposedName, QStringLiteral("book.tvx"));
    EXPECT_EQ(ui.dialogs.last().folder, settings.BackupsFolder);
    // The remembered backup name has neither folder nor extension.
    EXPECT_EQ(settings.LastBackupName, QStringLiteral("monday"));
    EXPECT_EQ(session.Path(), path);
    EXPECT_EQ(ui.busyTexts.last(), QStringLiteral("Backing up please wait..."));
    files.CloseIndex();
    EXPECT_EQ(ReadRecords(backup), Book);
}

TEST_F(MaintenanceTest, FailedBackupLeavesTheExistingBackupWhole)
{
    const QString backup = MakeIndex(QStringLiteral("backup.tvx"), Book);
    const QByteArray before = FileBytes(backup);
    const QString broken = PathOf(QStringLiteral("broken.tvx"));
    // 4096 bytes that are not a database, so the copy fails after the overwrite question has been
    // answered Yes.
    WriteFile(broken, QByteArray(4096, 'b'));
    ui.scriptedAnswers = { Answer::Yes };
    EXPECT_FALSE(backups.Backup(broken, backup));
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0],
        QStringLiteral("Warning: The file '") + backup
            + QStringLiteral("' already exists. Do you wish to overwrite it?"));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("Warning: Error ")));
    EXPECT_TRUE(messages[1].endsWith(QStringLiteral("\r\n\r\nYour backup has failed.")));
    EXPECT_EQ(FileBytes(backup), before);
    // Only backup.tvx and broken.tvx remain; Hidden is included so that a dot-named temporary file
    // would be counted too.
    EXPECT_EQ(QDir(settings.IndexesFolder).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file is left";
}

TEST_F(MaintenanceTest, RestoreAsksBeforeReplacingAndOpensTheRestoredIndex)
{
    const QString backup = MakeIndex(QStringLiteral("backup.tvx"), Book.mid(0, 1));
    const QString path = OpenBook();
    // Restoring onto the open index asks first; No keeps its three records.
    ui.scriptedAnswers = { Answer::No };
    EXPECT_FALSE(backups.Restore(backup, path));
    EXPECT_EQ(TakeMessages(),
        QStringList { QStringLiteral(
            "Please Respond: The path you have choosen to restore to is the path of the currently "
            "open file. Are you sure you want to restore to this path? Responding Yes, will cause "
            "the contents of the currently open index to be lost.") });
    EXPECT_EQ(session.ViewIndex().RecordCount(), 3);

    ui.scriptedAnswers = { Answer::Yes };
    ASSERT_TRUE(backups.Restore(backup, path));
    EXPECT_TRUE(TakeMessages().contains(
        QStringLiteral("Notice: Index has been successfully restored and will now be opened.")));
    EXPECT_EQ(session.Path(), path);
    EXPECT_EQ(session.ViewIndex().RecordCount(), 1);

    const QString other = MakeIndex(QStringLiteral("other.tvx"), Book);
    // Over another existing file, No to the overwrite question refuses. A name with '?' is refused
    // with a path error.
    ui.scriptedAnswers = { Answer::No };
    EXPECT_FALSE(backups.Restore(backup, other));
    EXPECT_EQ(TakeMessages(),
        QStringList { QStringLiteral("Warning: The file '") + other
            + QStringLiteral("' already exists. Do you wish to overwrite it?") });
    EXPECT_FALSE(backups.Restore(backup, PathOf(QStringLiteral("wh?t.tvx"))));
    EXPECT_EQ(TakeMessages(),
        QStringList { QStringLiteral("Notice: File path error: 5\r\nRestore failed.") });
}

TEST_F(MaintenanceTest, MergeAddsEveryRecordWithItsFlagsInitialsAndDates)
{
    const QString other = MakeIndex(QStringLiteral("other.tvx"), Book);
    const QByteArray otherBytes = FileBytes(other);
    const QString empty = PathOf(QStringLiteral("empty.tvx"));
    // A database with no tables, which Merge reports as empty.
    Database::Create(empty);
    const QString old = PathOf(QStringLiteral("old.tvx"));
    // A file whose only table has the older format's name, so Merge refuses it with the Version 5
    // notice.
    Database::Create(old)->Execute(QStringLiteral("CREATE TABLE \"TAV Index v50\" (Topic)"));

    // No index is open yet, and only the start of the long message is compared.
    EXPECT_FALSE(merge.Merge(other));
    EXPECT_EQ(TakeMessages().value(0).left(50),
        QStringLiteral("Notice: You must first open an index to use the Me"));
    const QString path = MakeIndex(QStringLiteral("book.tvx"), Book.mid(1, 1));
    ASSERT_TRUE(files.OpenIndex(path, true));
    struct Case
    {
        QString file;
        QString message;
    } const refused[] = {
        { path, QStringLiteral("Notice: You cannot merge an index into itself.") },
        { empty, QStringLiteral("Notice: The database you chose is empty.") },
        { old,
            QStringLiteral("Notice: The index you chose is in Version 5 format. The merge "
                           "function can only merge TAV Index Version 6 format indexes. Please "
                           "open the index, using File|Open, to convert it into Version 6 "
                           "format and try again.") },
    };
    for (const Case &c : refused) {
        TakeMessages();
        EXPECT_FALSE(merge.Merge(c.file));
        EXPECT_EQ(TakeMessages(), QStringList { c.message });
    }
    ASSERT_TRUE(merge.Merge(other));
    EXPECT_EQ(session.ViewIndex().RecordCount(), 4);
    EXPECT_EQ(ui.busyTexts.last(), QStringLiteral("Merging..."));
    files.CloseIndex();
    // One record plus Book's three: the merged records follow the existing one and are numbered 1
    // to 4 in that order.
    EXPECT_EQ(ReadRecords(path), Book.mid(1, 1) + Book);
    EXPECT_EQ(RecordNumbers(path), (QList<qint32> { 1, 2, 3, 4 }));
    EXPECT_EQ(FileBytes(other), otherBytes) << "the merged file is only read";
}

TEST_F(MaintenanceTest, CancelledMergeAddsNothing)
{
    const QString other = MakeIndex(QStringLiteral("other.tvx"), Book);
    const QString path = OpenBook(QStringLiteral("book2.tvx"));
    // Cancelling at the second progress call must leave the index without any merged record; -1
    // turns cancellation off again.
    ui.cancelAfterProgressCalls = 2;
    EXPECT_FALSE(merge.Merge(other));
    ui.cancelAfterProgressCalls = -1;
    files.CloseIndex();
    EXPECT_EQ(ReadRecords(path), Book);
}

TEST_F(MaintenanceTest, CompactKeepsEveryRecordAndReopens)
{
    const QString path = OpenBook();
    ASSERT_TRUE(compaction.Compact());
    EXPECT_EQ(TakeMessages(), QStringList { QStringLiteral("Notice: Compaction was successful.") });
    EXPECT_EQ(session.Path(), path);
    files.CloseIndex();
    EXPECT_EQ(ReadRecords(path), Book);
}

TEST_F(MaintenanceTest, RepairOfTheOpenIndexAndOfADamagedFile)
{
    const QString path = OpenBook();
    // Repairing the index that is open succeeds and leaves it open at the same path with every
    // record.
    ASSERT_TRUE(compaction.Repair(path));
    EXPECT_EQ(TakeMessages(), QStringList { QStringLiteral("Notice: Repair was successful.") });
    EXPECT_EQ(session.Path(), path);
    files.CloseIndex();
    EXPECT_EQ(ReadRecords(path), Book);

    // Many records, then a damaged page in their midst.
    QList<TestRecord> many;
    // Each main heading repeats its text eight times, so 600 rows fill enough pages to assert more
    // than ten table leaves; i % 2 alternates the mark.
    for (int i = 0; i < 600; ++i)
        many.append(Record(QStringLiteral("heading %1 ").arg(i).repeated(8).toUtf8().constData(),
            "1", i % 2, "AB", "2021-01-01 00:00:00"));
    const QString damaged = MakeIndex(QStringLiteral("damaged.tvx"), many);
    {
        // Moves the write-ahead log into the main file, so the bytes changed below are the ones
        // SQLite will read.
        Database::Open(damaged)->Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    // The middle one of the pages that hold table rows (their first byte says so).
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The scan assumes 4096-byte pages and starts one page in, because the first page begins with
    // the file header.
    const qint64 pageSize = 4096;
    QList<qint64> tableLeaves;
    for (qint64 page = 1; page < file.size() / pageSize; ++page) {
        file.seek(page * pageSize);
        if (file.read(1) == QByteArray(1, '\x0d'))
            tableLeaves.append(page);
    }
    ASSERT_GT(tableLeaves.size(), 10);
    // Overwriting one leaf in the middle loses only the rows on it, so repair should save most of
    // the 600 but not all.
    file.seek(tableLeaves[tableLeaves.size() / 2] * pageSize);
    file.write(QByteArray(pageSize, '\x33'));
    file.close();
    const QByteArray damagedBytes = FileBytes(damaged);

    ASSERT_TRUE(compaction.Repair(damaged));
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral(
        "Notice: These parts of the index could not be read and are missing from the repaired "
        "index:\r\n\r\n")))
        << messages[0].toStdString();
    // The damaged original is kept under its name with " (damaged)" before the extension, byte for
    // byte as it was before repair.
    const QString kept = PathOf(QStringLiteral("damaged (damaged).tvx"));
    EXPECT_TRUE(messages[0].endsWith(
        QStringLiteral("The damaged file was kept as '") + kept + QStringLiteral("'.")));
    EXPECT_EQ(FileBytes(kept), damagedBytes);
    const int salvaged = int(ReadRecords(damaged).size());
    // Bounds rather than an exact count, since how many rows one page held depends on the file's
    // layout.
    EXPECT_GT(salvaged, 500);
    EXPECT_LT(salvaged, 600);
}

TEST_F(MaintenanceTest, DeleteRemovesTheWholeSetAndNothingElse)
{
    const QString path = OpenBook();
    // Files sharing the base name are deleted with the index whatever the case of their extension;
    // book.tvx-wal.old and book.v2.tvx must survive.
    for (const char *name : { "book.snp", "book.RTF", "book.txt", "book.tvx-wal.old" })
        WriteFile(PathOf(QString::fromUtf8(name)), "x");
    const QString otherIndex = MakeIndex(QStringLiteral("book.v2.tvx"), Book);

    // Deleting the open index asks its own question; No leaves the index open.
    ui.scriptedAnswers = { Answer::No };
    EXPECT_FALSE(deleteRename.Delete(path));
    EXPECT_EQ(TakeMessages(),
        QStringList { QStringLiteral("Please Respond: The file you wish to delete: '") + path
            + QStringLiteral("' is the currently open index. Are you sure you want to delete "
                             "this index?") });
    EXPECT_TRUE(session.IsOpen());

    ui.scriptedAnswers = { Answer::Yes };
    ASSERT_TRUE(deleteRename.Delete(path));
    TakeMessages();
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(QDir(settings.IndexesFolder).entryList(QDir::Files | QDir::Hidden),
        (QStringList { QStringLiteral("book.tvx-wal.old"), QStringLiteral("book.v2.tvx") }));

    ui.scriptedAnswers = { Answer::Yes };
    // An index that is not open gets the general confirmation instead.
    ASSERT_TRUE(deleteRename.Delete(otherIndex));
    EXPECT_EQ(TakeMessages(),
        QStringList { QStringLiteral("Please Confirm: Delete file '") + otherIndex
            + QStringLiteral("' and all associated files?") });
    EXPECT_FALSE(QFile::exists(otherIndex));
}

TEST_F(MaintenanceTest, RenameMovesTheFilesBesideAndReopens)
{
    const QString path = OpenBook();
    // An upper-case extension; the rename moves it with its case kept, as renamed.TXT.
    WriteFile(PathOf(QStringLiteral("book.TXT")), "generated");
    const QString taken = MakeIndex(QStringLiteral("taken.tvx"), {});
    const QString target = PathOf(QStringLiteral("renamed.tvx"));
    ui.scriptedAnswers = { Answer::Yes };
    ui.scriptedFiles = { target };
    // The first target already exists, so after the Yes to closing and reopening, Rename refuses
    // it and asks again. The scripted file then becomes the new name.
    ASSERT_TRUE(deleteRename.Rename(path, taken));
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral(
        "Responding Yes, will cause TAV Index to close and then reopen the index.")));
    EXPECT_EQ(messages[1],
        QStringLiteral("Notice: The file '") + taken
            + QStringLiteral("' exists. You must specify a name that does not already exist."));
    EXPECT_EQ(session.Path(), target);
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("renamed.TXT"))));
    EXPECT_FALSE(QFile::exists(path));
    files.CloseIndex();
    EXPECT_EQ(ReadRecords(target), Book);
}

TEST_F(MaintenanceTest, SnapshotThenRevertRestoresEveryRecordExactly)
{
    QList<TestRecord> records = Book;
    // Backslashes, a tab and a line break, which the snapshot's tab-separated lines must escape.
    records[0].sub1 = QStringLiteral("C:\\files\\tabs");
    records[0].page = QStringLiteral("12\tsee also x");
    records[1].sub2 = QStringLiteral("two\r\nlines \\");
    const QString path = MakeIndex(QStringLiteral("book.tvx"), records);
    ASSERT_TRUE(files.OpenIndex(path, true));
    ASSERT_TRUE(snapshots.Snapshot());
    EXPECT_EQ(ui.busyTexts.last(), QStringLiteral("Making Snapshot..."));
    const QString snapshot = PathOf(QStringLiteral("book.snp"));
    // A backslash before 't' is doubled and a real tab becomes backslash-t, so the two can be told
    // apart on revert; the backslash before 'f' stays single.
    EXPECT_TRUE(FileBytes(snapshot).startsWith(
        "apple\tC:\\files\\\\tabs\t\t\t12\\tsee also x\tFalse\tTrue\tED\tAB\t2021-03-04 05:06:07\t"
        "2023-05-06 07:08:09\r\n"));

    int status = 0;
    // A fourth record, which the revert must remove.
    session.ViewIndex().AddEntry(QStringLiteral("extra"), {}, {}, {}, {}, status);
    ui.scriptedAnswers = { Answer::No };
    EXPECT_FALSE(snapshots.Revert());
    EXPECT_EQ(session.ViewIndex().RecordCount(), 4);

    ui.scriptedAnswers = { Answer::Yes };
    ASSERT_TRUE(snapshots.Revert());
    EXPECT_EQ(TakeMessages().last(),
        QStringLiteral("Notice: This will replace the current contents of this index with the "
                       "most recent 'Snapshot'. Are you certain that you want to do this?"));
    files.CloseIndex();
    EXPECT_EQ(ReadRecords(path), records);

    // A short line restores the texts; the rest is that of a new record.
    WriteFile(snapshot, "kiwi\t\t\t\t7\r\n");
    ASSERT_TRUE(files.OpenIndex(path, true));
    ui.scriptedAnswers = { Answer::Yes };
    ASSERT_TRUE(snapshots.Revert());
    files.CloseIndex();
    const QList<TestRecord> reverted = ReadRecords(path);
    ASSERT_EQ(reverted.size(), 1);
    EXPECT_EQ(reverted[0].main, QStringLiteral("kiwi"));
    EXPECT_EQ(reverted[0].owner, QStringLiteral("TST"));
    EXPECT_FALSE(reverted[0].marked);
}

TEST_F(MaintenanceTest, CancelledRevertLeavesTheRecords)
{
    const QString path = OpenBook();
    ASSERT_TRUE(snapshots.Snapshot());
    WriteFile(PathOf(QStringLiteral("book.snp")), "a\r\nb\r\nc\r\nd\r\n");
    ui.scriptedAnswers = { Answer::Yes };
    // The cancel point counts from the progress calls the snapshot has already made, so it lands
    // partway through the four lines; the records must stay Book.
    ui.cancelAfterProgressCalls = ui.progressCalls + 2;
    EXPECT_FALSE(snapshots.Revert());
    ui.cancelAfterProgressCalls = -1;
    files.CloseIndex();
    EXPECT_EQ(ReadRecords(path), Book);
}

TEST(SnapshotFile, FieldsComeBackAsTheyWere)
{
    for (const QString &text : { QStringLiteral("plain"), QStringLiteral("C:\\files"),
             QStringLiteral("a\tb\nc\rd"), QStringLiteral("\\t literally"),
             QStringLiteral("ends in \\"), QStringLiteral("\\\\ and \\\t"), QString() }) {
        // The round trip must be exact, and an encoded field must hold no tab, since tabs separate
        // the fields of a line.
        EXPECT_EQ(SnapshotFile::DecodeField(SnapshotFile::EncodeField(text)), text)
            << text.toStdString();
        EXPECT_FALSE(SnapshotFile::EncodeField(text).contains(u'\t'));
    }
    // A backslash before 'f' is left single, so an ordinary Windows path is written as it is.
    EXPECT_EQ(SnapshotFile::EncodeField(QStringLiteral("C:\\files")), QStringLiteral("C:\\files"));
}

TEST(FileReplacement, TargetChangesOnlyOnCommit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("book.tvx"));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(target, "old");
    {
        // Dropped without Commit, the temporary file is removed and only the target is left.
        FileReplacement dropped(target);
        write(dropped.TemporaryPath(), "new");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("book.tvx") });
    {
        FileReplacement unmade(target);
        // Commit with no temporary file written throws FileError.
        EXPECT_THROW(unmade.Commit(), FileError);
    }
    // A leftover log beside the target must be gone once Commit has replaced the target.
    write(target + QStringLiteral("-wal"), "stale log");
    FileReplacement replacement(target);
    write(replacement.TemporaryPath(), "new");
    replacement.Commit();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("new"));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("-wal")));
}
