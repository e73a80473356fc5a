/*
 * Tests Importer::Run end to end on a scratch index: delimited text by default and by field names,
 * Cindex and Macrex backups, dBase and version-3 tables, .mdb tables, and the messages for empty,
 * unsupported, malformed and refused input. DbaseBytes builds dBase III tables in memory. The
 * fixture routes every import through one Importer that shares the scratch index's recording Ui,
 * whose messages the tests read back. The last test forks a child to run a large import, kills it
 * mid-way, and checks that the file is intact and holds only whole batches.
 */
#include "exchange/Importer.h"

#include "exchange/ImportFileType.h"
#include "exchange/ImportWriter.h"
#include "exchange/ScratchIndex.h"
#include "exchange/TestText.h"
#include "storage/Database.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace tav;
using tav::test::Q;
using tav::test::ScratchIndex;

namespace {

// A dBase III table: a field list of names and widths, rows of values, a "*" marking a
// deleted row.
QByteArray DbaseBytes(const QList<std::pair<QByteArray, int>> &fields,
    const QList<QList<QByteArray>> &rows, const QList<bool> &deleted = {})
{
    // One byte of each record is the deletion flag.
    int recordLength = 1;
    for (const auto &field : fields)
        recordLength += field.second;
    // The 32-byte file header, 32 bytes per field descriptor and one terminator byte: with three
    // fields, 32 + 96 + 1 = 129.
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    QByteArray bytes(32, '\0');
    bytes[0] = 0x03;
    // Writes value little-endian, low byte first, over size bytes.
    const auto put = [&bytes](int offset, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
    };
    // The row count goes in 4 bytes at offset 4; the header and record lengths go in 2 bytes each
    // at offsets 8 and 10.
    put(4, quint32(rows.size()), 4);
    put(8, quint32(headerLength), 2);
    put(10, quint32(recordLength), 2);
    for (const auto &[name, width] : fields) {
        QByteArray descriptor(32, '\0');
        descriptor.replace(0, name.size(), name);
        descriptor[11] = 'C';
        descriptor[16] = char(width);
        bytes += descriptor;
    }
    bytes += '\r';
    for (qsizetype r = 0; r < rows.size(); ++r) {
        bytes += deleted.value(r) ? '*' : ' ';
        for (qsizetype f = 0; f < fields.size(); ++f)
            bytes += rows[r].value(f).leftJustified(fields[f].second, ' ', true);
    }
    // The end-of-file marker.
    bytes += '\x1A';
    return bytes;
}

class ImporterTest : public ::testing::Test
{
protected:
    // Taken by value so the path can be set without changing the caller's request.
    ImportOutcome Import(const QString &path, ImportRequest request = {})
    {
        request.path = path;
        return importer.Run(scratch.Index(), scratch.Style(), request);
    }
    QStringList MessageTexts()
    {
        QStringList texts;
        for (const auto &message : scratch.Ui().messages)
            texts.append(message.text);
        return texts;
    }
    QString LastMessage()
    {
        return scratch.Ui().messages.isEmpty() ? QString() : scratch.Ui().messages.last().text;
    }

    ScratchIndex scratch;
    // Declared after scratch so that scratch is built first, since the importer is given its Ui.
    Importer importer { scratch.Ui() };
};

} // namespace

TEST_F(ImporterTest, DelimitedTextJoinsTheVolumeToThePage)
{
    // The fifth field, "3", joins the page "12" as "3:12"; in the second row the empty volume
    // leaves the page "15" alone.
    const QString path = scratch.WriteFile(QStringLiteral("six.txt"),
        "\"a\",\"b\",\"c\",\"d\",\"3\",\"12\"\r\n\"cats\",\"diet\",\"\",\"\",\"\",\"15\"\r\n");
    const ImportOutcome outcome = Import(path);
    EXPECT_EQ(outcome.status, ImportOutcome::Status::Completed);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_EQ(scratch.Records(), QStringList({ Q("a / b / c / d : 3:12"), Q("cats / diet : 15") }));
    EXPECT_EQ(LastMessage(), QStringLiteral("Import Complete."));
    // Exactly one busy text is shown for the whole import.
    EXPECT_EQ(scratch.Ui().busyTexts, QStringList { QStringLiteral("Importing...") });
}

TEST_F(ImporterTest, DelimitedTextWithFieldNamesMapsByName)
{
    ImportRequest request;
    request.format = { QStringLiteral("\t"), false };
    request.firstLineHasNames = true;
    // Fields are mapped by their names, so the page comes from the first column; the second row's
    // empty subtopic leaves only "dogs".
    const QString path = scratch.WriteFile(
        QStringLiteral("named.txt"), "Page\tTopic\tSubtopic\n12\tcats\tdiet\nxi\tdogs\t\n");
    Import(path, request);
    EXPECT_EQ(scratch.Records(), QStringList({ Q("cats / diet : 12"), Q("dogs : xi") }));
}

TEST_F(ImporterTest, ThePrintedIndexOfABookImportsRecordForRecord)
{
    ImportRequest request;
    request.format = { QStringLiteral("\t"), false };
    request.firstLineHasNames = true;
    // The lambda hands Import a copy of request with its kind set to Text.
    const ImportOutcome outcome
        = Import(QStringLiteral(TAV_TEST_DATA_DIR "/wheatley-how-to-make-an-index-1902.tsv"), [&] {
              request.kind = ImportFileType::Text;
              return request;
          }());
    EXPECT_EQ(outcome.added, 399);
    EXPECT_EQ(scratch.Records().first(), Q("Abecedarie as a synonym of index : 8"));
}

TEST_F(ImporterTest, AnEmptyOrUnknownFileAddsNothing)
{
    // An empty file stops before anything starts; a .dat file whose first line is blank is
    // reported the same way.
    EXPECT_EQ(Import(scratch.WriteFile(QStringLiteral("empty.txt"), "")).status,
        ImportOutcome::Status::NotStarted);
    EXPECT_EQ(LastMessage(), QStringLiteral("The file you are trying to import is empty."));
    Import(scratch.WriteFile(QStringLiteral("blank.dat"), "\r\ncats\t12\r\n"));
    EXPECT_EQ(LastMessage(), QStringLiteral("The file you are trying to import is empty."));
    // An extension with no reader is refused.
    Import(scratch.WriteFile(QStringLiteral("index.doc"), "cats"));
    EXPECT_EQ(
        LastMessage(), QStringLiteral("The file type you selected is not supported by TAV Index."));
    ImportRequest unquoted;
    unquoted.format.quotes = false;
    // Without quotes, ",,," gives only empty fields, which counts as no fields.
    Import(scratch.WriteFile(QStringLiteral("commas.txt"), ",,,\r\n"), unquoted);
    EXPECT_EQ(LastMessage(), QStringLiteral("There are no fields in the selected file to import."));
    const QString indexPath = scratch.Index().DatabaseName();
    // With no database name the index cannot be created, and the import fails with that message.
    scratch.Index().SetDatabaseName(QString());
    Import(scratch.WriteFile(QStringLiteral("one.txt"), "\"a\",\"1\"\r\n"));
    EXPECT_EQ(LastMessage(), QStringLiteral("Could not create the new database. Import Failed."));
    scratch.Index().SetDatabaseName(indexPath);
    // A missing file reports the opening error after the "Import Error" heading.
    Import(scratch.FilePath(QStringLiteral("missing.txt")));
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Import Error\r\n\r\n")))
        << LastMessage().toStdString();
    // None of the attempts added a record.
    EXPECT_TRUE(scratch.Records().isEmpty());
}

TEST_F(ImporterTest, BadDelimitedTextStopsWithTheLineAndKeepsWhatCameBefore)
{
    ImportRequest named;
    named.firstLineHasNames = true;
    // A names line followed only by a blank line leaves no records.
    EXPECT_EQ(
        Import(scratch.WriteFile(QStringLiteral("names.csv"), "Main,Page\r\n\r\n"), named).status,
        ImportOutcome::Status::NotStarted);
    EXPECT_EQ(LastMessage(),
        QStringLiteral("The file you are trying to import holds only the field names of its "
                       "first line: there are no records to import."));
    const ImportOutcome outcome
        = Import(scratch.WriteFile(QStringLiteral("open.csv"), "a,1\nb,2\n\"c,3\nd,4\n"));
    EXPECT_EQ(outcome.status, ImportOutcome::Status::Failed);
    EXPECT_EQ(outcome.added, 2);
    EXPECT_TRUE(MessageTexts().contains(QStringLiteral(
        "Import Error\r\n\r\nLine 3: the quoted field that starts on this line has no closing "
        "quote.\r\nProcessing cannot continue.")))
        << MessageTexts().join(u'\n').toStdString();
    EXPECT_EQ(scratch.Records(), QStringList({ Q("a : 1"), Q("b : 2") }));
}

TEST_F(ImporterTest, CindexBackupIsReadFromItsCodePage)
{
    // "12, 15" gives one record per page, "see felines; dogs" one per cross-reference, \b...\B
    // becomes /b1.../b0 and the byte 0x82 reads as é.
    const QString path = scratch.WriteFile(
        QStringLiteral("backup.dat"), "cats\tdiet\t12, 15\r\n\\bCaf\x82\\B\tsee felines; dogs\r\n");
    Import(path);
    EXPECT_EQ(scratch.Records(),
        QStringList({ Q("cats / diet : 15"), Q("cats / diet : 12"), Q("/b1Café/b0 : see dogs"),
            Q("/b1Café/b0 : see felines") }));
}

TEST_F(ImporterTest, LongHeadingsAreCutLoggedBesideTheSourceAndReportedOnce)
{
    const QByteArray longHeading(300, 'x');
    const QString path = scratch.WriteFile(QStringLiteral("long.dat"), longHeading + "\t12\r\n");
    Import(path);
    // The 300-character heading is cut to 255.
    EXPECT_EQ(scratch.Records(), QStringList { QString(255, u'x') + QStringLiteral(" : 12") });
    // The log holds the full heading after the fixed prefix, and it lies beside the source file,
    // not in the working directory.
    EXPECT_EQ(scratch.ReadFile(QStringLiteral("TAVError.log")),
        ImportWriter::ShortenedFieldLine.toUtf8() + longHeading + "\r\n");
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("TAVError.log"))));
    const QString warning = QStringLiteral("The length of at least one input field was longer");
    EXPECT_EQ(MessageTexts().filter(warning).size(), 1);
    // The warning names the log by its quoted native path.
    EXPECT_TRUE(MessageTexts().filter(warning).first().contains(
        u'"' + QDir::toNativeSeparators(scratch.FilePath(QStringLiteral("TAVError.log"))) + u'"'));
    Import(path);
    // Messages accumulate over both imports, so the second import did not repeat the warning.
    EXPECT_EQ(MessageTexts().filter(warning).size(), 1);
}

TEST_F(ImporterTest, MacrexBackupEndsAtItsFirstListAfterTheEntries)
{
    // "*header, 1" before the entries is read as an entry; "*list, 9" after them ends the reading,
    // so "ignored" never arrives.
    const QString path = scratch.WriteFile(QStringLiteral("backup.mbk"),
        "*header, 1\r\ncats, diet, 12, 15\r\ndogs. see also cats\r\n*list, 9\r\nignored, 3\r\n");
    Import(path);
    // Each trailing page of "cats, diet, 12, 15" makes its own record, and "dogs. see also cats"
    // splits at ". " into heading and cross-reference.
    EXPECT_EQ(scratch.Records(),
        QStringList({ Q("*header : 1"), Q("cats / diet : 12"), Q("cats / diet : 15"),
            Q("dogs : see also cats") }));
}

TEST_F(ImporterTest, CancellingKeepsWhatWasAdded)
{
    QByteArray lines;
    for (int i = 1; i <= 10; ++i)
        lines += "cats\t" + QByteArray::number(i) + "\r\n";
    // The recording Ui cancels at its third progress call; the three records added by then stay.
    scratch.Ui().cancelAfterProgressCalls = 3;
    const ImportOutcome outcome = Import(scratch.WriteFile(QStringLiteral("ten.dat"), lines));
    EXPECT_EQ(outcome.status, ImportOutcome::Status::Cancelled);
    EXPECT_EQ(scratch.Records().size(), 3);
    EXPECT_EQ(LastMessage(), QStringLiteral("Import was canceled by user."));
}

TEST_F(ImporterTest, ARefusedRecordFailsATextImportButIsLoggedForATable)
{
    scratch.Add(QStringLiteral("kept"), QString(), QStringLiteral("1"));
    const QString indexPath = scratch.Index().DatabaseName();
    // The index reopened on a read-only connection refuses every record.
    scratch.Index().SetDatabaseName(QString());
    {
        // The read-only connection stays open for the whole block, across both imports.
        const auto readOnly = Database::Open(indexPath, Database::ReadOnly);
        scratch.Index().SetDatabaseName(indexPath);
        Import(scratch.WriteFile(QStringLiteral("two.txt"), "\"a\",\"1\"\r\n\"b\",\"2\"\r\n"));
        // The text import stops at the first refused record, with a message starting "Import
        // Failed." and the error number.
        EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Import Failed.\r\n8\r\n")))
            << LastMessage().toStdString();
        const ImportOutcome outcome = Import(scratch.WriteFile(QStringLiteral("two.dbf"),
            DbaseBytes({ { "MAIN", 10 }, { "PAGE", 5 } }, { { "a", "1" }, { "b", "2" } })));
        // The dBase import logs each refused row instead, counting two errors.
        EXPECT_EQ(outcome.errors, 2);
        EXPECT_TRUE(MessageTexts().contains(
            QStringLiteral("Errors occured during import.\r\n\r\n2 errors occured.\r\nSee %1 for "
                           "more information.")
                .arg(QDir::toNativeSeparators(scratch.FilePath(QStringLiteral("imp_err.txt"))))));
        // The log lies beside the index as imp_err.txt, starting with the first record's error.
        EXPECT_TRUE(
            scratch.ReadFile(QStringLiteral("imp_err.txt")).startsWith("Record 1, Error: 8, "));
        scratch.Index().SetDatabaseName(QString());
    }
    scratch.Index().SetDatabaseName(indexPath);
    // Neither import added a record; only the one added before remains.
    EXPECT_EQ(scratch.Records(), QStringList { Q("kept : 1") });
}

TEST_F(ImporterTest, DbaseTablesSkipDeletedRowsAndReadWhatALyingHeaderLeaves)
{
    QByteArray table = DbaseBytes({ { "MAIN", 10 }, { "SUB1", 10 }, { "PAGE", 5 } },
        { { "cats", "diet", "12" }, { "gone", "", "1" }, { "dogs", "", "xi" } },
        { false, true, false });
    // The header claims a million rows.
    table[4] = '\x40';
    // Bytes 4 to 6 now read 0x0F4240, that is 64 + 0x42·256 + 0x0F·65536 = 1,000,000 rows; reading
    // stops where the file ends.
    table[5] = '\x42';
    table[6] = '\x0F';
    Import(scratch.WriteFile(QStringLiteral("table.dbf"), table));
    // The deleted "gone" row is skipped.
    EXPECT_EQ(scratch.Records(), QStringList({ Q("cats / diet : 12"), Q("dogs : xi") }));
    EXPECT_EQ(LastMessage(), QStringLiteral("Import Complete."));
}

TEST_F(ImporterTest, Version3IndexesAreReadInPlaceAndMappedOnlyWithThreeFields)
{
    // Three fields, so ForVersion3 maps TOPIC, SUB and PAGE to main, first subheading and page.
    const QByteArray table = DbaseBytes(
        { { "TOPIC", 10 }, { "SUB", 10 }, { "PAGE", 5 } }, { { "cats", "diet", "12" } });
    const QString path = scratch.WriteFile(QStringLiteral("old.idx"), table);
    Import(path);
    EXPECT_EQ(scratch.Records(), QStringList { Q("cats / diet : 12") });
    // The .idx file is read where it is: its bytes are unchanged and no .dbf copy appears beside
    // it.
    EXPECT_EQ(scratch.ReadFile(QStringLiteral("old.idx")), table);
    EXPECT_FALSE(QFile::exists(scratch.FilePath(QStringLiteral("old.dbf"))));
}

TEST_F(ImporterTest, AccessTablesAreListedForChoiceAndMapped)
{
    const QString path = QStringLiteral(TAV_TEST_DATA_DIR "/nwind.mdb");
    ImportRequest request;
    request.kind = ImportFileType::Access;
    FieldMapping mapping;
    // Fields are 1-based: the second column becomes the main heading and the third the page.
    mapping.fields[FieldMapping::Main] = 2;
    mapping.fields[FieldMapping::Page] = 3;
    request.mapping = mapping;
    scratch.Ui().scriptedItems.push_back(3); // "Shippers"
    Import(path, request);
    // The table list is offered once, eight names long, and the scripted answer picks the fourth,
    // Shippers.
    ASSERT_EQ(scratch.Ui().itemChoices.size(), 1);
    EXPECT_EQ(scratch.Ui().itemChoices.first().size(), 8);
    EXPECT_EQ(scratch.Ui().itemChoices.first()[3], QStringLiteral("Shippers"));
    EXPECT_EQ(scratch.Records(),
        QStringList({ Q("Speedy Express : (503) 555-9831"), Q("United Package : (503) 555-3199"),
            Q("Federal Shipping : (503) 555-9931") }));
    // Cancelling the choice imports nothing.
    EXPECT_EQ(Import(path, request).status, ImportOutcome::Status::NotStarted);
}

TEST_F(ImporterTest, AccessDefaultMappingMatchesFieldNames)
{
    ImportRequest request;
    request.table = QStringLiteral("Categories");
    // With a table named and no mapping, the default matches the table's field names, giving eight
    // records.
    Import(QStringLiteral(TAV_TEST_DATA_DIR "/nwind.mdb"), [&] {
        request.kind = ImportFileType::Access;
        return request;
    }());
    const QStringList records = scratch.Records();
    ASSERT_EQ(records.size(), 8);
    EXPECT_TRUE(records.first().startsWith(QStringLiteral("1 / Beverages / Soft drinks")))
        << records.first().toStdString();
}

TEST_F(ImporterTest, KilledDuringALargeImportKeepsEveryCommittedBatchInAnIntactFile)
{
    // Enough lines for a bulk import: the key indexes are away and flushes deferred.
    QByteArray text;
    // 100000 rows over 700 distinct headings, enough for the bulk path named above.
    for (int i = 0; i < 100000; ++i)
        text += "\"Heading " + QByteArray::number(i % 700) + "\",\"\",\"\",\"\",\""
            + QByteArray::number(i) + "\"\r\n";
    const QString source = scratch.WriteFile(QStringLiteral("large.txt"), text);
    // Counts rows straight from the table with SQL, apart from any view.
    const auto count = [](Database &db) {
        Statement rows = db.Prepare(QStringLiteral("SELECT count(*) FROM [TAV Index v60]"));
        return rows.Step() ? rows.Int64(0) : -1;
    };
    const qint64 before = count(*scratch.Index().DatabaseObject());
    // The child writes through a connection of its own: none may be inherited across fork.
    scratch.Index().SetDatabaseName(QString());
    // fork duplicates the process; the child runs the import and the parent watches.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child builds its own Sorting, index and Ui, so it opens a fresh connection.
        Sorting sorting;
        IndexData index(sorting);
        index.SetDatabaseName(scratch.Path());
        test::RecordingInteraction ui;
        ImportRequest request;
        request.path = source;
        Importer(ui).Run(index, scratch.Style(), request);
        // _exit ends the child without running exit handlers or static destructors, which would
        // act on state copied from the parent.
        _exit(0);
    }
    // Waits, reading beside the import, for a few committed batches; then stops the import
    // where it stands.
    qint64 seen = before;
    int status = 0;
    bool ended = false;
    {
        const auto watcher = Database::Open(scratch.Path(), Database::ReadOnly);
        // Polls every millisecond through a separate read-only connection until three batches past
        // the start are visible or the child ends.
        while (seen < before + 3 * ImportFileType::BatchSize(ImportFileType::Text) && !ended) {
            usleep(1000);
            seen = count(*watcher);
            ended = waitpid(child, &status, WNOHANG) == child;
        }
    }
    // If the import finished on its own, the kill would prove nothing.
    ASSERT_FALSE(ended) << "the import ended before it was stopped";
    // SIGKILL gives the child no chance to clean up, leaving whatever it had not committed.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);

    Sorting sorting;
    IndexData reopened(sorting);
    reopened.SetDatabaseName(scratch.Path());
    // integrity_check answers the single row "ok" when the file is sound.
    Statement check = reopened.DatabaseObject()->Prepare(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(check.Step());
    EXPECT_EQ(check.Text(0), QStringLiteral("ok"));
    check.Reset();
    reopened.OpenDynaset(IndexData::View);
    const qint64 kept = reopened.RecordCount() - before;
    // Everything the watcher saw committed survived the kill.
    EXPECT_GE(kept, seen - before);
    // Only whole batches remain: the count kept is a multiple of the batch size.
    EXPECT_EQ(kept % ImportFileType::BatchSize(ImportFileType::Text), 0);
}
