/*
 * Drives IndexFiles through a ShellFixture session to test creating, opening, closing and saving
 * index files. The cases cover untitled numbering and default templates, refusals and repair
 * prompts for missing or damaged files, read-only opening, conversion of version 5 databases,
 * locking against another process, and keeping time and grid layout on close. They also cover
 * resorting of older releases, Save As of whole and filtered indexes, and the recent-files list.
 * Each test builds its files with MakeIndex or direct Database calls, scripts dialog answers and
 * file choices in ui, then checks the session, stored style, records and taken messages.
 */
#include "ShellFixture.h"

#include "ForkedCopy.h"

#include "generation/IndexConfiguration.h"
#include "shell/IndexLock.h"
#include "shell/RecentFiles.h"
#include "shell/Version5Conversion.h"
#include "storage/AcronymData.h"
#include "storage/Configuration.h"
#include "storage/Database.h"
#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace tav;
using namespace tav::test;

namespace {

using Answer = Interaction::Answer;

// Records filled in every field so a copy can be compared field for field; Apple and Quince have
// the first flag set and Pear does not, so filtering marked records keeps those two.
const TestRecord Apple { QStringLiteral("apple"), QString(), QString(), QString(),
    QStringLiteral("12"), true, false, QStringLiteral("AB"), QStringLiteral("CD"),
    QStringLiteral("2021-03-04 05:06:07"), QStringLiteral("2022-08-09 10:11:12") };
const TestRecord Pear { QStringLiteral("pear"), QStringLiteral("green"), QString(), QString(),
    QStringLiteral("3"), false, true, QStringLiteral("EF"), QStringLiteral("EF"),
    QStringLiteral("2020-01-02 03:04:05"), QStringLiteral("2020-01-02 03:04:05") };
const TestRecord Quince { QStringLiteral("quince"), QString(), QString(), QString(),
    QStringLiteral("see pear"), true, false, QStringLiteral("AB"), QStringLiteral("AB"),
    QStringLiteral("2019-12-31 23:59:59"), QStringLiteral("2019-12-31 23:59:59") };

class IndexFilesTest : public ShellFixture
{
protected:
    // Loads the stored style of the index at path, lets change edit it and saves it back through a
    // fresh database handle, so a style can be prepared before the index is opened.
    void SetStyle(const QString &path, const std::function<void(IndexStyle &)> &change)
    {
        auto db = Database::Open(path);
        IndexConfiguration configuration(session.ConfigurationStore());
        IndexStyle style;
        configuration.Load(db, style, ui);
        change(style);
        configuration.Save(db, style);
    }

    // Reads the style as stored in the file; used after CloseIndex to see what closing wrote.
    IndexStyle StyleOf(const QString &path)
    {
        auto db = Database::Open(path);
        IndexStyle style;
        IndexConfiguration(session.ConfigurationStore()).Load(db, style, ui);
        return style;
    }
};

} // namespace

// Untitled1 and Untitled2 already exist, so the new index must take Untitled3; it holds one record
// and is locked, made the first recent file and listed as open until closed.
TEST_F(IndexFilesTest, NewUntitledIndexTakesTheFirstFreeNumber)
{
    MakeIndex(QStringLiteral("Untitled1.tvx"), {});
    MakeIndex(QStringLiteral("Untitled2.tvx"), {});
    ASSERT_TRUE(files.NewIndex(true));
    const QString path = PathOf(QStringLiteral("Untitled3.tvx"));
    EXPECT_EQ(session.Path(), path);
    EXPECT_EQ(session.ViewIndex().RecordCount(), 1);
    EXPECT_EQ(session.ViewIndex().Owner(), QStringLiteral("TST"));
    EXPECT_EQ(settings.RecentFiles[0], path);
    EXPECT_EQ(session.OpenIndexes().Paths(), QStringList { path });
    EXPECT_TRUE(QFile::exists(IndexLock::LockFilePath(path)));

    files.CloseIndex();
    EXPECT_FALSE(session.IsOpen());
    EXPECT_TRUE(session.OpenIndexes().Paths().isEmpty());
    EXPECT_FALSE(QFile::exists(IndexLock::LockFilePath(path)));
    // The window hears of the open, one commit and the close, in that order.
    EXPECT_EQ(window.calls,
        (QStringList {
            QStringLiteral("opened"), QStringLiteral("commit"), QStringLiteral("closed") }));
}

// The first NewIndex runs before the templates folder exists, so nothing is imported; once
// default.tpl is copied in, the second imports exactly that path.
TEST_F(IndexFilesTest, NewIndexTakesTheDefaultTemplateWhenThereIsOne)
{
    QStringList imported;
    files.SetDefaultTemplateImport([&](const QString &path) { imported.append(path); });
    ASSERT_TRUE(files.NewIndex(true));
    EXPECT_TRUE(imported.isEmpty()) << "no default template yet";

    ASSERT_TRUE(QDir().mkpath(settings.TemplatesFolder));
    const QString defaultTemplate
        = QDir(settings.TemplatesFolder).filePath(QStringLiteral("default.tpl"));
    MakeIndex(QStringLiteral("template.tvx"), {});
    ASSERT_TRUE(QFile::copy(PathOf(QStringLiteral("template.tvx")), defaultTemplate));
    ASSERT_TRUE(files.NewIndex(true));
    EXPECT_EQ(imported, QStringList { defaultTemplate });
    EXPECT_TRUE(session.IsOpen());
}

// The first chosen file lacks the tvx extension, so a notice is shown and the dialog opens a
// second time; with no scripted file left, the dialog of the next call is cancelled.
TEST_F(IndexFilesTest, NewIndexAsksAgainForAnIndexExtensionAndStopsWhenCancelled)
{
    ui.scriptedFiles = { PathOf(QStringLiteral("book.txt")), PathOf(QStringLiteral("book.tvx")) };
    ASSERT_TRUE(files.NewIndex(false));
    EXPECT_EQ(TakeMessages(),
        QStringList {
            QStringLiteral("Notice: You must specify a file with an extension of 'tvx'.") });
    EXPECT_EQ(ui.dialogs.size(), 2);
    EXPECT_EQ(ui.dialogs[0].title, QStringLiteral("Specify New File Name"));
    EXPECT_EQ(ui.dialogs[0].filter, QStringLiteral("TAV Index 6.0 (*.tvx)|*.tvx"));
    EXPECT_EQ(session.Path(), PathOf(QStringLiteral("book.tvx")));

    EXPECT_FALSE(files.NewIndex(false));
    EXPECT_TRUE(session.IsOpen()) << "a cancelled dialog changes nothing";
}

// notes.tvx is 3000 bytes of text, not a database; its bytes are kept to check that neither a
// declined nor a failed repair changes it.
TEST_F(IndexFilesTest, OpenFailuresLeaveNoIndexOpenAndTheFileUntouched)
{
    const QString notes = PathOf(QStringLiteral("notes.tvx"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3000, 'n'));
    file.close();
    const QByteArray before = FileBytes(notes);
    // An index whose first page, past the file header, was overwritten: its tables cannot
    // be read.
    const QString damaged = MakeIndex(QStringLiteral("damaged.tvx"), {});
    {
        // Opened read-write so the bytes are overwritten in place rather than truncated; 900 bytes
        // of 0xff cover offsets 100 to 999.
        QFile pages(damaged);
        ASSERT_TRUE(pages.open(QIODevice::ReadWrite));
        pages.seek(100);
        pages.write(QByteArray(900, '\xff'));
    }

    struct Case
    {
        QString path;
        std::deque<Answer> answers;
        QStringList messages;
    } const cases[] = {
        { PathOf(QStringLiteral("missing.tvx")), {},
            { QStringLiteral("Notice: The file '") + PathOf(QStringLiteral("missing.tvx"))
                + QStringLiteral("' does not exist and cannot be opened.") } },
        { notes, { Answer::No },
            { QStringLiteral("Notice: The file '") + notes
                + QStringLiteral("' is not a TAV Index database, or it is damaged so badly that "
                                 "it no longer looks like one.\r\n\r\nFile > File Management "
                                 "> Repair recovers whatever can still be read. Would you like "
                                 "TAV Index to try to repair it?") } },
        { damaged, { Answer::No },
            { QStringLiteral("Notice: The index database '") + damaged
                + QStringLiteral("' is damaged: parts of it can no longer be read.\r\n\r\nFile "
                                 "> File Management > Repair recovers every record that can "
                                 "still be read. Would you like TAV Index to repair it now?") } },
    };
    // Each case first opens other.tvx, so the checks also show that a failed open leaves no index
    // open and no lock file for the path tried.
    for (const Case &c : cases) {
        ASSERT_TRUE(files.OpenIndex(MakeIndex(QStringLiteral("other.tvx"), {}), true));
        ui.scriptedAnswers = c.answers;
        TakeMessages();
        EXPECT_FALSE(files.OpenIndex(c.path, true));
        EXPECT_EQ(TakeMessages(), c.messages);
        EXPECT_FALSE(session.IsOpen());
        EXPECT_FALSE(QFile::exists(IndexLock::LockFilePath(c.path)));
    }
    // Answering Yes to the repair question on the text file: the repair fails with a second
    // notice, and the file keeps its original bytes.
    ui.scriptedAnswers = { Answer::Yes };
    EXPECT_FALSE(files.OpenIndex(notes, true));
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(
        messages[1].startsWith(QStringLiteral("Notice: Attempted repair was unsuccessful.")))
        << messages[1].toStdString();
    EXPECT_EQ(FileBytes(notes), before);
}

TEST_F(IndexFilesTest, AnIndexOpenedReadOnlyIsReadButNeverWritten)
{
    // How an index on a full disk is opened: shown and generated, the file left as it is.
    TestRecord apple;
    apple.main = QStringLiteral("apple");
    apple.page = QStringLiteral("3");
    const QString path = MakeIndex(QStringLiteral("full.tvx"), { apple });
    // Opened once as usual, which gives it its list tables.
    ASSERT_TRUE(files.OpenIndex(path, true));
    files.CloseIndex();
    const QByteArray before = FileBytes(path);
    // Opens straight through the session with ReadOnly access instead of through files; AddEntry
    // must then fail, and Clear resets the read-only flag.
    session.OpenRecords(
        path, IndexSession::EmptyIndex::GetsBlankRecord, IndexSession::Access::ReadOnly);
    ASSERT_TRUE(session.CompleteOpen());
    EXPECT_TRUE(session.ReadOnly());
    EXPECT_EQ(session.ViewIndex().RecordCount(), 1);
    EXPECT_EQ(session.ViewIndex().Main(), QStringLiteral("apple"));
    int status = 0;
    EXPECT_FALSE(session.ViewIndex().AddEntry(
        QStringLiteral("pear"), {}, {}, {}, QStringLiteral("4"), status));
    session.Clear();
    EXPECT_FALSE(session.ReadOnly());
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(IndexFilesTest, DatabaseWithoutRecordsTableGetsOneBlankRecord)
{
    const QString path = PathOf(QStringLiteral("older.tvx"));
    Database::Create(path)->Execute(QStringLiteral("CREATE TABLE other (x)"));
    ASSERT_TRUE(files.OpenIndex(path, true));
    EXPECT_EQ(session.ViewIndex().RecordCount(), 1);
    // The one blank record's entry is four empty fields joined by three tabs.
    EXPECT_EQ(session.ViewIndex().Entry(), QStringLiteral("\t\t\t"));
}

// The version 5 table keeps headings in Topic and Sub1 to Sub3 and its configuration as
// CRLF-separated lines; the first open is declined, leaving no renamed copy, the second accepted.
TEST_F(IndexFilesTest, Version5IndexIsConvertedAndKeptUnderItsNewName)
{
    const QString path = PathOf(QStringLiteral("old.tvx"));
    {
        auto db = Database::Create(path);
        db->Execute(QStringLiteral(
            "CREATE TABLE \"TAV Index v50\" (Topic TEXT, Sub1 TEXT, Sub2 TEXT, Sub3 TEXT, Page "
            "TEXT); INSERT INTO \"TAV Index v50\" VALUES ('{Smith|Smyth}', 'see also Jones', "
            "'', '', '12'), ('apple', 'red', 'see fruit', '', '3');"
            "CREATE TABLE Index_Configuration (Data TEXT);"
            "INSERT INTO Index_Configuration VALUES ('[Style/Sorting]' || char(13, 10) || "
            "'Subheading Levels=2' || char(13, 10))"));
    }
    // Kept to compare with v50_old.tvx, which conversion must leave byte for byte as the original.
    const QByteArray original = FileBytes(path);
    const QString kept = PathOf(QStringLiteral("v50_old.tvx"));

    ui.scriptedAnswers = { Answer::No };
    EXPECT_FALSE(files.OpenIndex(path, false));
    EXPECT_FALSE(QFile::exists(kept));

    ui.scriptedAnswers = { Answer::Yes };
    TakeMessages();
    ASSERT_TRUE(files.OpenIndex(path, false));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text,
        QStringLiteral("Convert v5.x index to v6.0?\r\n\r\nNOTE: Your version 5.x file will "
                       "remain intact, but will have the prefix 'V50_' added to it."));
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Please Confirm"));
    files.CloseIndex();

    EXPECT_EQ(FileBytes(kept), original);
    const QList<TestRecord> records = ReadRecords(path);
    ASSERT_EQ(records.size(), 2);
    // The braced alternatives become the /y1 and /z1 codes shown, and a 'see also' or 'see' text
    // in a subheading field moves to the page field, replacing the page and emptying that
    // subheading.
    EXPECT_EQ(records[0].main, QStringLiteral("/y1Smith/y0/z1Smyth/z0"));
    EXPECT_EQ(records[0].sub1, QString());
    EXPECT_EQ(records[0].page, QStringLiteral("see also Jones"));
    EXPECT_EQ(records[1].sub1, QStringLiteral("red"));
    EXPECT_EQ(records[1].page, QStringLiteral("see fruit"));
    EXPECT_EQ(StyleOf(path).SubheadingLevels, 2);
}

// The child process opens shared.tvx and holds it; this process must be refused until End lets the
// child close it normally.
TEST_F(IndexFilesTest, AnIndexOpenInAnotherCopyIsRefused)
{
    const QString path = MakeIndex(QStringLiteral("shared.tvx"), { Apple });
    const QString other = MakeIndex(QStringLiteral("other.tvx"), {});
    // The other copy of the program: opens the index and keeps it open until let go.
    RecordingInteraction childUi;
    ProgramSettings childSettings = settings;
    IndexSession childSession(childUi, childSettings, folders.SettingsFilePath());
    IndexFiles childFiles(childSession);
    ForkedCopy copy(
        [&] { return childFiles.OpenIndex(path, true); }, [&] { childFiles.CloseIndex(); });
    ASSERT_TRUE(copy.Started());

    // Before this copy has opened anything the refusal is silent; afterwards it is told.
    EXPECT_FALSE(files.OpenIndex(path, true));
    EXPECT_TRUE(TakeMessages().isEmpty());
    // The command-line tool as a third process is refused too, and says why.
    const QString cli = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()
        + QStringLiteral("/../src/cli/tavindex-cli");
    if (QFileInfo::exists(cli)) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("xdg")));
        tool.setProcessEnvironment(environment);
        for (const QString &command : { QStringLiteral("compact"), QStringLiteral("records") }) {
            tool.start(cli, { command, path });
            ASSERT_TRUE(tool.waitForFinished(30000));
            EXPECT_NE(tool.exitCode(), 0) << command.toStdString();
            // Both commands must exit non-zero and name the already open file as the reason.
            EXPECT_TRUE(tool.readAllStandardError().contains("is already open"));
        }
    }
    ASSERT_TRUE(files.OpenIndex(other, true));
    EXPECT_FALSE(files.OpenIndex(path, true));
    EXPECT_EQ(TakeMessages(),
        QStringList { QStringLiteral("Notice: The file '") + path
            + QStringLiteral("' is already open in another window.") });
    EXPECT_EQ(session.Path(), other) << "a refused open leaves the open index alone";

    // Once the child has closed the index, it opens here and shows its record.
    EXPECT_TRUE(copy.End());
    EXPECT_TRUE(files.OpenIndex(path, true));
    EXPECT_EQ(session.ViewIndex().Main(), QStringLiteral("apple"));
}

// The index is listed as open but has no lock file, as after a crash; the open succeeds and the
// path is still listed only once.
TEST_F(IndexFilesTest, ListedIndexWithoutAnyLockIsOpenedAfterACrash)
{
    const QString path = MakeIndex(QStringLiteral("crashed.tvx"), { Apple });
    session.OpenIndexes().Add(path);
    EXPECT_TRUE(files.OpenIndex(path, true));
    EXPECT_EQ(session.OpenIndexes().Paths(), QStringList { path });
}

TEST_F(IndexFilesTest, ClosingKeepsTimeAndGridLayoutWithTheIndex)
{
    const QString path = MakeIndex(QStringLiteral("timed.tvx"), { Apple });
    SetStyle(path, [](IndexStyle &style) {
        style.Hours = 1;
        style.Minutes = 0;
        style.Seconds = 45;
    });
    ASSERT_TRUE(files.OpenIndex(path, true));
    // The 0:59:30 spent here is added to the stored 1:00:45, giving 2:00:15.
    session.Elapsed() = { 0, 59, 30 };
    files.CloseIndex();
    const IndexStyle style = StyleOf(path);
    EXPECT_EQ(QList<int>({ style.Hours, style.Minutes, style.Seconds }), QList<int>({ 2, 0, 15 }));
    // Closing also records the grid's column order and widths in the stored style.
    EXPECT_EQ(style.ColumnOrder, QStringLiteral("Main;Page;Sub1;"));
    EXPECT_EQ(style.ColumnWidth, QStringLiteral("40;200;150;60;"));
}

TEST_F(IndexFilesTest, IndexOfAnOlderReleaseIsResortedUnlessKept)
{
    const QString path = MakeIndex(QStringLiteral("old.tvx"), { Apple });
    // Each pass marks the index as from an older release by setting SP2 to False and every sort
    // key to 'old'; with keepSort the keys stay and nothing is shown, without it the index is
    // resorted with one notice. Either way closing stores SP2 as true.
    for (const bool keepSort : { true, false }) {
        // Keys of an older release, whose configuration lacks the mark of the current one.
        SetStyle(path, [](IndexStyle &) {});
        Database::Open(path)->Execute(QStringLiteral(
            "UPDATE \"TAV Index v60\" SET \"Sort Key\" = 'old';"
            "UPDATE Index_Configuration SET Data = replace(Data, 'SP2=True', 'SP2=False')"));
        TakeMessages();
        ASSERT_TRUE(files.OpenIndex(path, keepSort));
        const QStringList messages = TakeMessages();
        EXPECT_EQ(messages.size(), keepSort ? 0 : 1);
        EXPECT_EQ(session.ViewIndex().SortKey() == QStringLiteral("old"), keepSort);
        files.CloseIndex();
        EXPECT_TRUE(StyleOf(path).SP2);
    }
}

TEST_F(IndexFilesTest, IndexMadeByTheToolOpensWithoutTheOldReleaseResort)
{
    // The command-line tool makes its new indexes here and adds records without a window.
    const QString path = PathOf(QStringLiteral("made.tvx"));
    int status = 0;
    // CreateFile leaves its failure detail in status, printed if the assertion fails.
    ASSERT_TRUE(files.CreateFile(path, status)) << status;
    {
        Sorting sorting;
        // Records are added through an IndexData with its own Sorting, with no session involved.
        IndexData records(sorting);
        records.SetDatabaseName(path);
        ASSERT_TRUE(records.AddEntry(QStringLiteral("apple"), QString(), QString(), QString(),
            QStringLiteral("12"), status));
    }
    Database::Open(path)->Execute(
        QStringLiteral("UPDATE \"TAV Index v60\" SET \"Sort Key\" = 'kept'"));

    // Opened with keepSort false, yet no resort happens: no message is shown and the 'kept' keys
    // survive.
    ASSERT_TRUE(files.OpenIndex(path, false));
    EXPECT_EQ(TakeMessages(), QStringList());
    EXPECT_EQ(session.ViewIndex().SortKey(), QStringLiteral("kept"));
}

TEST_F(IndexFilesTest, SaveAsCopiesTheWholeIndexAndOpensTheCopy)
{
    const QString path = MakeIndex(QStringLiteral("book.tvx"), { Apple, Pear, Quince });
    const QString copy = PathOf(QStringLiteral("copy.tvx"));
    ASSERT_TRUE(files.OpenIndex(path, true));
    ui.scriptedFiles = { path };
    // Save As onto the open file itself is refused with a notice, before any copy is made.
    EXPECT_FALSE(files.SaveAs());
    EXPECT_EQ(TakeMessages(),
        QStringList { QStringLiteral("Notice: You can not save a file to itself.") });

    ASSERT_TRUE(files.SaveAs(copy));
    EXPECT_EQ(session.Path(), copy);
    EXPECT_EQ(ui.dialogs.last().title, QStringLiteral("Save File As"));
    files.CloseIndex();
    // The copy holds all three records unchanged and the session now works on it.
    EXPECT_EQ(ReadRecords(copy), (QList<TestRecord> { Apple, Pear, Quince }));
    EXPECT_EQ(ReadRecords(path), ReadRecords(copy));
}

TEST_F(IndexFilesTest, SaveAsOfAFilteredViewKeepsOnlyItsRecordsRenumbered)
{
    const QString path = MakeIndex(QStringLiteral("book.tvx"), { Apple, Pear, Quince });
    {
        AcronymData acronyms;
        acronyms.SetDatabaseName(path);
        acronyms.NewEntry(QStringLiteral("un"), QStringLiteral("United Nations"));
    }
    SetStyle(path, [](IndexStyle &style) {
        style.Hours = 5;
        style.SubheadingLevels = 2;
    });
    const QString copy = PathOf(QStringLiteral("marked.tvx"));
    ASSERT_TRUE(files.OpenIndex(path, true));
    IndexData &view = session.ViewIndex();
    // Filters the view to records with the marked flag set, then reopens its dynaset, leaving
    // Apple and Quince.
    view.SetFilterMarked(IndexData::MustMatch);
    view.OpenDynaset(IndexData::View);
    ui.scriptedAnswers = { Answer::Yes };
    ASSERT_TRUE(files.SaveAs(copy));
    EXPECT_EQ(
        ui.messages.first().text, QStringLiteral("Do you wish to save only the grouped records?"));
    EXPECT_EQ(ui.messages.first().title, QStringLiteral("Please Verify"));
    files.CloseIndex();

    // The copy holds only the two filtered records, renumbered 1 and 2, keeps the acronyms and
    // subheading levels but starts with zero hours; the source keeps all three.
    EXPECT_EQ(ReadRecords(copy), (QList<TestRecord> { Apple, Quince }));
    EXPECT_EQ(RecordNumbers(copy), (QList<qint32> { 1, 2 }));
    EXPECT_EQ(ReadRecords(path).size(), 3);
    const IndexStyle style = StyleOf(copy);
    EXPECT_EQ(style.SubheadingLevels, 2);
    EXPECT_EQ(style.Hours, 0);
    AcronymData acronyms;
    acronyms.SetDatabaseName(copy);
    EXPECT_EQ(acronyms.LookupExpansion(QStringLiteral("un")), QStringLiteral("United Nations"));
}

TEST_F(IndexFilesTest, RecentFilesMoveUpAndAMissingOneIsReported)
{
    RecentFiles::Slots slots { QStringLiteral("/a.tvx"), QStringLiteral("/b.tvx"),
        QStringLiteral("/c.tvx"), QStringLiteral("/d.tvx") };
    // Adding a path already present moves it to the front and shifts those before it down one
    // slot.
    RecentFiles::Add(slots, QStringLiteral("/c.tvx"));
    EXPECT_EQ(slots,
        (RecentFiles::Slots { QStringLiteral("/c.tvx"), QStringLiteral("/a.tvx"),
            QStringLiteral("/b.tvx"), QStringLiteral("/d.tvx") }));
    // A new path goes in front and the last of the four slots drops off.
    RecentFiles::Add(slots, QStringLiteral("/e.tvx"));
    EXPECT_EQ(slots,
        (RecentFiles::Slots { QStringLiteral("/e.tvx"), QStringLiteral("/c.tvx"),
            QStringLiteral("/a.tvx"), QStringLiteral("/b.tvx") }));

    ASSERT_TRUE(files.OpenIndex(MakeIndex(QStringLiteral("open.tvx"), {}), true));
    TakeMessages();
    // The only recent entry names a file that does not exist; the menu still lists it as '&1' with
    // its file name.
    settings.RecentFiles = { settings.IndexesFolder + QStringLiteral("gone.tvx") };
    const QList<RecentFiles::MenuEntry> entries
        = RecentFiles::MenuEntries(settings.RecentFiles, false, settings.IndexesFolder);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].caption, QStringLiteral("&1 gone.tvx"));
    // Only slot 1 is filled, so slot 2 fails without a message; slot 1 fails with one notice, and
    // afterwards no index is open.
    EXPECT_FALSE(files.OpenRecentFile(2));
    EXPECT_FALSE(files.OpenRecentFile(1));
    EXPECT_EQ(TakeMessages(),
        QStringList { QStringLiteral("Notice: File '") + settings.RecentFiles[0]
            + QStringLiteral("' does not exist or could not be opened.") });
    EXPECT_FALSE(session.IsOpen());
}
