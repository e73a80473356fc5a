/*
 * Checks AcronymData, a table of acronym and expansion pairs kept in an index database file. It
 * covers opening and creating the table, the AppError code each failure raises, and the
 * letter-case rules for adding, editing and finding acronyms. It also covers navigation and
 * bookmarks in record and key order, and importing, exporting and cleaning the list. Each test
 * gets a fresh temporary directory holding a newly created database, which the fixture's
 * AcronymData opens by path. Raised and RaisedCode turn a thrown AppError into a value, so a case
 * can compare codes inline.
 */
#include "storage/AcronymData.h"

#include "storage/AppError.h"
#include "storage/Errors.h"
#include "storage/SqlError.h"
#include "support/RecordingInteraction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tav;

namespace {

// Returns the AppError the work throws, or nothing when it returns normally; any other exception
// passes through to the test.
std::optional<AppError> Raised(const std::function<void()> &work)
{
    try {
        work();
    } catch (const AppError &error) {
        return error;
    }
    return std::nullopt;
}

// 0 means nothing was thrown, which the case tables use to mean success.
int RaisedCode(const std::function<void()> &work)
{
    const std::optional<AppError> error = Raised(work);
    return error ? error->Code() : 0;
}

class AcronymDataTest : public ::testing::Test
{
protected:
    // The fixture keeps its own Database handle, so schema queries can run beside AcronymData,
    // which opens the same file by path.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("index.tvx"));
        database = Database::Create(path);
        acronyms.SetDatabaseName(path);
    }

    // Adds through NewEntry, so each row meets the same duplicate and length checks as any new
    // entry.
    void Add(std::initializer_list<std::pair<const char *, const char *>> rows)
    {
        for (const auto &[acronym, expansion] : rows)
            acronyms.NewEntry(QString::fromUtf8(acronym), QString::fromUtf8(expansion));
    }

    // Every row in cursor order as "acronym=expansion".
    QStringList Rows()
    {
        // Moves the acronyms cursor and leaves it past the last row.
        QStringList rows;
        for (acronyms.MoveFirst(); !acronyms.EndOfFile(); acronyms.MoveNext())
            rows.append(acronyms.Acronym() + u'=' + acronyms.Expansion());
        return rows;
    }

    QString WriteFile(const QByteArray &bytes)
    {
        // Every call reuses one file name and truncates it, so each write replaces the last. A
        // failed open is reported, but the path is still returned.
        const QString file = dir.filePath(QStringLiteral("in.acr"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ADD_FAILURE() << "cannot write " << file.toStdString();
        out.write(bytes);
        return file;
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<Database> database;
    AcronymData acronyms;
};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(AcronymDataTest, OpeningCreatesTheTableWithItsFieldsAndKeyIndex)
{
    EXPECT_TRUE(database->TableExists(QStringLiteral("Acronyms_60")));
    EXPECT_EQ(acronyms.NameOnly(), QStringLiteral("index.tvx"));
    ASSERT_EQ(acronyms.FieldCount(), 3);
    const QStringList names
        = { QStringLiteral("Record"), QStringLiteral("Acronym"), QStringLiteral("Expansion") };
    const QMetaType::Type types[] = { QMetaType::LongLong, QMetaType::QString, QMetaType::QString };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(acronyms.FieldName(i), names[i]);
        EXPECT_EQ(acronyms.FieldType(i), types[i]);
    }
    // Indexes outside 0 to 2 raise codes of their own, one for names and one for types.
    EXPECT_EQ(RaisedCode([&] { acronyms.FieldName(3); }), Errors::NoFieldName);
    EXPECT_EQ(RaisedCode([&] { acronyms.FieldType(-1); }), Errors::NoFieldType);
    // The key index is looked up in SQLite's schema table; a returned row means the index exists.
    Statement index = database->Prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_schema WHERE type = 'index' AND name = 'Acronyms_60 Sorted'"));
    EXPECT_TRUE(index.Step());

    // A fresh object opens in entry order; reopening after a close leaves it in key order.
    EXPECT_EQ(acronyms.SortMode(), ListTable::RecordOrder);
    EXPECT_EQ(acronyms.RecordSource(),
        QStringLiteral("SELECT * FROM \"Acronyms_60\" ORDER BY \"Record\""));
    Add({ { "zz", "last" } });
    // Setting the same path again reopens the table, this time in key order.
    acronyms.SetDatabaseName(path);
    EXPECT_EQ(acronyms.SortMode(), ListTable::KeyOrder);
    EXPECT_EQ(Rows(), QStringList { QStringLiteral("zz=last") });

    // An empty name closes the object, after which its field count can no longer be read.
    acronyms.SetDatabaseName(QString());
    EXPECT_FALSE(acronyms.IsOpen());
    EXPECT_TRUE(acronyms.DatabaseName().isEmpty());
    EXPECT_EQ(RaisedCode([&] { acronyms.FieldCount(); }), Errors::NoFieldCount);
}

TEST_F(AcronymDataTest, OpenFailuresRaiseTheirCodesAndLeaveTheObjectClosed)
{
    // Neither a text file nor a missing path opens as a database, and each one leaves the fresh
    // object closed with no name.
    const QString garbage = WriteFile(QByteArrayLiteral("ab\tAlberta\r\n"));
    for (const QString &bad : { garbage, dir.filePath(QStringLiteral("missing.tvx")) }) {
        AcronymData other;
        const std::optional<AppError> error = Raised([&] { other.SetDatabaseName(bad); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Code(), Errors::CannotOpenDatabase);
        // The number is fixed, while the underlying code is only checked to be set.
        EXPECT_EQ(error->Number(), 0x80040000u + 1001u);
        EXPECT_EQ(error->Source(), QStringLiteral("AcronymData"));
        EXPECT_TRUE(error->Description().startsWith(
            QStringLiteral("(Acronyms) Unable to open index database. - Code: ")));
        EXPECT_NE(error->UnderlyingNumber(), 0);
        EXPECT_FALSE(other.IsOpen());
        EXPECT_TRUE(other.DatabaseName().isEmpty());
    }

    // A read-only file without the table: the table can be neither opened nor created.
    const QString readOnlyPath = dir.filePath(QStringLiteral("readonly.tvx"));
    Database::Create(readOnlyPath);
    const auto readOnly = Database::Open(readOnlyPath, Database::ReadOnly);
    AcronymData other;
    EXPECT_EQ(
        RaisedCode([&] { other.SetDatabaseName(readOnlyPath); }), Errors::CannotOpenAcronymTable);
    EXPECT_FALSE(other.IsOpen());
    EXPECT_TRUE(other.DatabaseName().isEmpty());
}

TEST_F(AcronymDataTest, NewEntryRefusesAcronymsTakenInAnyLetterCase)
{
    Add({ { "abc", "American Broadcasting" } });
    struct Case
    {
        const char *acronym;
        int raised;
        int rowsAfter;
    };
    // The cases run on one table, so the row counts add up. Rejected and empty acronyms leave the
    // count unchanged, and a quote is stored as typed.
    const Case cases[] = {
        { "ABC", Errors::DuplicateAcronym, 1 },
        { "Abc", Errors::DuplicateAcronym, 1 },
        { "abd", 0, 2 },
        { "", 0, 2 }, // an empty acronym adds nothing
        { "abcde", Errors::AppendFailed, 2 }, // longer than the field
        { "o'k", 0, 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.acronym);
        const std::optional<AppError> error
            = Raised([&] { acronyms.NewEntry(QString::fromUtf8(c.acronym), QStringLiteral("x")); });
        EXPECT_EQ(error ? error->Code() : 0, c.raised);
        if (error) {
            EXPECT_EQ(error->Source(), QStringLiteral("AcronymData"));
        }
        EXPECT_EQ(acronyms.RecordCount(), c.rowsAfter);
    }
    // The row added last is current, keeps its letter case, and is the last modified one.
    EXPECT_EQ(acronyms.Acronym(), QStringLiteral("o'k"));
    EXPECT_EQ(acronyms.LastModified(), acronyms.Bookmark());
}

TEST_F(AcronymDataTest, EditedAcronymsAreStoredInLowerCase)
{
    // A blank row starts with an empty key.
    acronyms.AppendBlank();
    EXPECT_EQ(acronyms.RecordCount(), 1);
    EXPECT_EQ(acronyms.Fields(ListTable::KeyField).toString(), QString());
    // The acronym is stored lower-cased, while the expansion keeps its letter case and its slash
    // sequences untouched.
    acronyms.SetAcronym(QStringLiteral("NATO"));
    acronyms.SetExpansion(QStringLiteral("North Atlantic /b1Treaty/b0"));
    EXPECT_EQ(acronyms.Acronym(), QStringLiteral("nato"));
    // SaveField on the key lower-cases as well, so grid edits follow the same rule.
    acronyms.SaveField(ListTable::KeyField, QStringLiteral("UN"));
    EXPECT_EQ(acronyms.Fields(ListTable::KeyField).toString(), QStringLiteral("un"));
    EXPECT_EQ(acronyms.Fields(ListTable::ValueField).toString(),
        QStringLiteral("North Atlantic /b1Treaty/b0"));
    EXPECT_EQ(acronyms.Fields(ListTable::RecordField).toInt(), acronyms.Record());

    // An acronym of seven letters does not fit the key field, and the record field refuses the
    // value 99. The row still reads un afterwards.
    EXPECT_EQ(
        RaisedCode([&] { acronyms.SetAcronym(QStringLiteral("toolong")); }), Errors::WriteFailed);
    EXPECT_EQ(
        RaisedCode([&] { acronyms.SetFields(ListTable::RecordField, 99); }), Errors::WriteFailed);
    // Field 7 does not exist, so reading it fails.
    EXPECT_EQ(RaisedCode([&] { acronyms.Fields(7); }), Errors::ReadFailed);
    EXPECT_EQ(acronyms.Acronym(), QStringLiteral("un"));

    // No current row: reads and writes fail with their own codes.
    acronyms.MoveNext();
    ASSERT_TRUE(acronyms.EndOfFile());
    EXPECT_EQ(RaisedCode([&] { acronyms.Acronym(); }), Errors::ReadFailed);
    EXPECT_EQ(RaisedCode([&] { acronyms.SetExpansion(QStringLiteral("x")); }), Errors::WriteFailed);
}

TEST_F(AcronymDataTest, SortModesNavigationAndBookmarks)
{
    // Added in this order, with letter case kept.
    Add({ { "rr", "railroad" }, { "Ab", "Alberta" }, { "ac", "air conditioning" },
        { "AD", "anno Domini" } });
    EXPECT_EQ(Rows(),
        (QStringList { QStringLiteral("rr=railroad"), QStringLiteral("Ab=Alberta"),
            QStringLiteral("ac=air conditioning"), QStringLiteral("AD=anno Domini") }));
    acronyms.SetSortMode(ListTable::KeyOrder);
    // Only the start is compared, since the ORDER BY clause may go on past the column.
    EXPECT_TRUE(acronyms.RecordSource().startsWith(
        QStringLiteral("SELECT * FROM \"Acronyms_60\" ORDER BY \"Acronym\"")));
    // Key order ignores letter case, so Ab, ac and AD sort together ahead of rr.
    EXPECT_EQ(Rows(),
        (QStringList { QStringLiteral("Ab=Alberta"), QStringLiteral("ac=air conditioning"),
            QStringLiteral("AD=anno Domini"), QStringLiteral("rr=railroad") }));

    acronyms.MoveLast();
    // Positions count from 0, so the last of four rows is at position 3.
    EXPECT_EQ(acronyms.AbsolutePosition(), 3);
    const QString bookmark = acronyms.Bookmark();
    acronyms.MovePrevious();
    acronyms.MovePrevious();
    EXPECT_EQ(acronyms.Acronym(), QStringLiteral("ac"));
    acronyms.SetBookmark(bookmark);
    EXPECT_EQ(acronyms.Acronym(), QStringLiteral("rr"));
    // A number with no row, plain text and an empty string are all refused with the same message
    // and code 0. The cursor stays on rr.
    for (const QString &bad : { QStringLiteral("9999"), QStringLiteral("x"), QString() }) {
        const std::optional<AppError> error = Raised([&] { acronyms.SetBookmark(bad); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Code(), Errors::BadBookmark);
        EXPECT_EQ(error->Description(),
            QStringLiteral("(Acronyms) The bookmark was bad or no longer exists. - Code: 0"));
    }
    EXPECT_EQ(acronyms.Acronym(), QStringLiteral("rr"));

    acronyms.MoveFirst();
    acronyms.MovePrevious();
    // Moving before the first row sets the beginning-of-file flag rather than raising.
    EXPECT_TRUE(acronyms.BeginningOfFile());
    // Position 1 is the second row in key order, ac.
    acronyms.SetAbsolutePosition(1);
    EXPECT_EQ(acronyms.Acronym(), QStringLiteral("ac"));
    const qint32 ac = acronyms.Record();

    // Deleting moves on to the next row; the deleted row can no longer be found.
    acronyms.Delete();
    EXPECT_EQ(acronyms.Acronym(), QStringLiteral("AD"));
    EXPECT_EQ(acronyms.RecordCount(), 3);
    EXPECT_FALSE(acronyms.FindRecord(ac));
    // Record 1 is rr, the first row added, and it is found although key order puts it last.
    EXPECT_TRUE(acronyms.FindRecord(1));
    EXPECT_EQ(acronyms.Acronym(), QStringLiteral("rr"));
    // The deleted row's record number, used as a bookmark, is refused like any stale one.
    EXPECT_EQ(RaisedCode([&] { acronyms.SetBookmark(QString::number(ac)); }), Errors::BadBookmark);

    // A row added in key order joins at the end until the cursor is reopened.
    acronyms.AppendBlank();
    EXPECT_EQ(acronyms.AbsolutePosition(), 3);
    // Clear runs inside a transaction here, leaving no rows and both end flags set.
    acronyms.StartTransaction();
    acronyms.Clear();
    acronyms.EndTransaction();
    EXPECT_EQ(acronyms.RecordCount(), 0);
    EXPECT_TRUE(acronyms.EndOfFile() && acronyms.BeginningOfFile());
    // With no rows left, there is no last-modified row to report.
    EXPECT_EQ(RaisedCode([&] { acronyms.LastModified(); }), Errors::NoLastModified);
}

TEST_F(AcronymDataTest, FindsBindTheirValueAndIgnoreCase)
{
    // The keys hold characters that act as wildcards or quotes in SQL, so the cases show whether a
    // value is ever read as anything but text.
    Add({ { "axb", "any" }, { "a_b", "underscore" }, { "50%", "half" }, { "o'k", "quote" },
        { "b", "bee" } });
    acronyms.SetSortMode(ListTable::KeyOrder);
    struct Case
    {
        const char *comparison;
        const char *value;
        const char *found; // nullptr: nothing found
    };
    // An equal test ignores letter case (O'K, A_B) and treats % and _ literally. A quoted value, a
    // comparison carrying extra SQL, and LIKE all find nothing.
    const Case cases[] = {
        { "=", "a_b", "underscore" },
        { "=", "a%", nullptr },
        { "=", "50%", "half" },
        { "=", "O'K", "quote" },
        { "=", "A_B", "underscore" },
        { ">=", "a_c", "any" },
        { ">", "o'k", nullptr },
        { "<", "a", "half" },
        { "=", "' OR ''='", nullptr },
        { "= 'b' OR 1 = 1 OR [Acronym] =", "b", nullptr }, // not a comparison
        { "LIKE", "%", nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.comparison) + " " + c.value);
        // Each find starts from the first row in key order, 50%, which is also where a failed find
        // leaves the cursor.
        acronyms.MoveFirst();
        const bool found = acronyms.ACRFindBySortKey(
            QString::fromUtf8(c.comparison), QString::fromUtf8(c.value));
        EXPECT_EQ(found, c.found != nullptr);
        EXPECT_EQ(acronyms.Expansion(),
            c.found ? QString::fromUtf8(c.found) : QStringLiteral("half")); // stays at first
    }
}

TEST_F(AcronymDataTest, LookupExpansionMatchesExactlyInCursorOrder)
{
    // Unlike the finds, LookupExpansion matches letter case exactly and treats angle brackets as
    // ordinary characters. No match and an empty acronym both give an empty string.
    Add({ { "nj", "New Jersey" }, { "NY", "New York" }, { "<n", "angle" } });
    const struct
    {
        const char *acronym;
        const char *expansion;
    } cases[] = {
        { "nj", "New Jersey" },
        { "NJ", "" },
        { "NY", "New York" },
        { "ny", "" },
        { "<n", "angle" },
        { "<new acronym>", "" },
        { "<New Acronym>", "" },
        { "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.acronym);
        EXPECT_EQ(
            acronyms.LookupExpansion(QString::fromUtf8(c.acronym)), QString::fromUtf8(c.expansion));
    }
    acronyms.SetDatabaseName(QString());
    // A closed object answers with an empty string rather than raising.
    EXPECT_EQ(acronyms.LookupExpansion(QStringLiteral("nj")), QString());
}

TEST_F(AcronymDataTest, ImportCountsTwoFieldLinesAndReportsTheLastError)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        int result;
        QStringList rows;
    };
    // The result counts each line that splits into exactly two fields, an empty acronym included,
    // or is the negative code of the last error. Rows that did go in stay even when an error is
    // reported.
    const Case cases[] = {
        { "pairs, keeping case", "NJ\tNew Jersey\r\nny\tNew York\r\n", 2,
            { QStringLiteral("NJ=New Jersey"), QStringLiteral("ny=New York") } },
        { "one and three fields are skipped", "nj\r\nny\tNew\tYork\r\n\r\nab\tAlberta", 1,
            { QStringLiteral("ab=Alberta") } },
        { "bare line feeds and carriage returns", "a\tA\nb\tB\rc\tC", 3,
            { QStringLiteral("a=A"), QStringLiteral("b=B"), QStringLiteral("c=C") } },
        { "empty acronym counts, adds nothing", "\tnothing\r\nx\tX\r\n", 2,
            { QStringLiteral("x=X") } },
        { "duplicate in another case", "ab\tfirst\r\nAB\tsecond\r\ncd\tthird\r\n",
            -Errors::DuplicateAcronym, { QStringLiteral("ab=first"), QStringLiteral("cd=third") } },
        { "five characters fail at the field, last error wins",
            "ab\tx\r\nab\ty\r\nabcde\tfive\r\nok\tfine\r\n", -Errors::AppendFailed,
            { QStringLiteral("ab=x"), QStringLiteral("ok=fine") } },
        { "code page 1252", "\x93q\x94\tcaf\xE9\r\n", 1, { QStringLiteral(u"“q”=café") } },
        { "UTF-8 with byte order mark", "\xEF\xBB\xBF\xC3\xA9t\t\xE2\x80\x94\r\n", 1,
            { QStringLiteral(u"ét=—") } },
        { "empty file", "", 0, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The old row is gone after every case, even for an empty file, so a readable file always
        // replaces the table.
        Add({ { "old", "replaced by every import" } });
        EXPECT_EQ(acronyms.Import(WriteFile(c.bytes)), c.result);
        EXPECT_EQ(Rows(), c.rows);
    }

    // A file that cannot be read leaves the table as it was.
    Add({ { "old", "kept" } });
    EXPECT_EQ(acronyms.Import(dir.filePath(QStringLiteral("missing.acr"))), -Errors::ReadFailed);
    EXPECT_EQ(Rows(), QStringList { QStringLiteral("old=kept") });
    acronyms.SetDatabaseName(QString());
    // A closed object also returns a negative result.
    EXPECT_LT(acronyms.Import(WriteFile("a\tb\r\n")), 0);
}

TEST_F(AcronymDataTest, ImportNoticeShowsTheCountOrTheErrorText)
{
    test::RecordingInteraction ui;
    // A positive count is shown as an information notice; a negative code shows the error text
    // instead.
    acronyms.ReportImport(12, ui);
    acronyms.ReportImport(-Errors::DuplicateAcronym, ui);
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("12 acronyms were imported."));
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Notice"));
    EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Information);
    EXPECT_EQ(ui.messages[1].text,
        QStringLiteral("Errors occured during importing of the acronyms. Please check the "
                       "acronyms for accuracy."));
}

TEST_F(AcronymDataTest, ExportWritesPairsInCursorOrderAndNothingForAnEmptyTable)
{
    const QString file = dir.filePath(QStringLiteral("out.acr"));
    // With no rows, Export returns false and creates no file.
    EXPECT_FALSE(acronyms.Export(file));
    EXPECT_FALSE(QFile::exists(file));

    Add({ { "ny", "New York" },
        { "AB",
            "Alberta \xE2\x80\x9C"
            "Canada\xE2\x80\x9D" } });
    acronyms.SetSortMode(ListTable::KeyOrder);
    ASSERT_TRUE(acronyms.Export(file));
    // Each row is written as acronym, tab, expansion and CRLF in the cursor's key order, with the
    // expansion's bytes as they were added.
    EXPECT_EQ(ReadAll(file),
        QByteArray("AB\tAlberta \xE2\x80\x9C"
                   "Canada\xE2\x80\x9D\r\nny\tNew York\r\n"));

    // What was exported imports back unchanged.
    acronyms.Clear();
    EXPECT_EQ(acronyms.Import(file), 2);
    EXPECT_EQ(Rows(),
        (QStringList { QStringLiteral(u"AB=Alberta “Canada”"), QStringLiteral("ny=New York") }));
    // A folder that does not exist makes Export return false.
    EXPECT_FALSE(acronyms.Export(dir.filePath(QStringLiteral("no/such/folder/out.acr"))));
}

TEST_F(AcronymDataTest, CompressDeletesRowsMissingEitherField)
{
    // Row b has no expansion. Of the two blank rows, SetExpansion fills only the later one,
    // leaving it without an acronym.
    Add({ { "a", "kept" }, { "b", "" }, { "c", "kept too" } });
    acronyms.AppendBlank();
    acronyms.AppendBlank();
    acronyms.SetExpansion(QStringLiteral("no acronym"));
    acronyms.CompressAcronyms();
    EXPECT_EQ(Rows(), (QStringList { QStringLiteral("a=kept"), QStringLiteral("c=kept too") }));
}

TEST_F(AcronymDataTest, DuplicateCleanUpAsksThenDeletesTheLaterRowsOfEachRun)
{
    test::RecordingInteraction ui;
    Add({ { "ny", "New York" }, { "nj", "New Jersey" } });
    // With no duplicates, the cleanup succeeds without asking.
    EXPECT_TRUE(acronyms.RemoveDuplicates(ui));
    EXPECT_TRUE(ui.messages.isEmpty());

    // Rows typed into the grid are not checked when they are written.
    for (const char *acronym : { "ny", "NY", "ny" }) {
        acronyms.AppendBlank();
        acronyms.SetExpansion(QString::fromUtf8(acronym) + QStringLiteral(" again"));
        // SaveField lower-cases, so all three rows store ny beside the earlier ny row.
        acronyms.SaveField(ListTable::KeyField, QString::fromUtf8(acronym));
    }
    ASSERT_EQ(acronyms.RecordCount(), 5);
    // The question lists each later duplicate as acronym = expansion and leaves out the first ny
    // row, which is kept.
    const QString question
        = QStringLiteral("The following acronyms are duplicates and will be deleted. Click OK to "
                         "delete them. Click Cancel to edit your acronyms.\r\n\r\n"
                         "ny = ny again\r\nny = NY again\r\nny = ny again\r\n");

    ui.scriptedAnswers = { Interaction::Answer::Cancel };
    // Cancel returns false and deletes nothing.
    EXPECT_FALSE(acronyms.RemoveDuplicates(ui));
    EXPECT_EQ(acronyms.RecordCount(), 5);

    ui.scriptedAnswers = { Interaction::Answer::Ok };
    EXPECT_TRUE(acronyms.RemoveDuplicates(ui));
    // The question was asked on both calls, the cancelled one and the accepted one.
    ASSERT_EQ(ui.messages.size(), 2);
    for (const auto &message : ui.messages) {
        EXPECT_EQ(message.text, question);
        EXPECT_EQ(message.title, QStringLiteral("Warning"));
        EXPECT_EQ(message.icon, Interaction::Icon::Warning);
        EXPECT_EQ(message.buttons, Interaction::Buttons::OkCancel);
    }
    // Only the first ny row survives, beside nj.
    EXPECT_EQ(
        Rows(), (QStringList { QStringLiteral("ny=New York"), QStringLiteral("nj=New Jersey") }));
}
