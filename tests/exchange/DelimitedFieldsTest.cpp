/*
 * Tests for delimited text. ReadRecords writes bytes to a temporary file, opens it as a LineFile
 * and drains a DelimitedReader, appending the reader's failure text after the records it gave. The
 * format test writes fields with DelimitedFormat::Line and feeds the lines back through a
 * DelimitedRecordParser to prove an exact round trip. The last tests check how DelimitedFieldList
 * names fields and how FieldMapping assigns them to heading, volume and page slots.
 */
#include "exchange/DelimitedFieldList.h"
#include "exchange/DelimitedFormat.h"
#include "exchange/DelimitedReader.h"
#include "exchange/DelimitedRecordParser.h"
#include "exchange/EntryText.h"
#include "exchange/FieldMapping.h"
#include "exchange/TestText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tav;
using namespace Qt::StringLiterals;
using tav::test::EntryText;
using tav::test::Q;

namespace {

// With the flag set, Line quotes every field and the reader honours quotes; Commas, without it,
// still quotes a field holding the delimiter, and a file read with Tabs keeps its quotes as plain
// text.
const DelimitedFormat Quoted { QStringLiteral(","), true };
const DelimitedFormat Tabs { QStringLiteral("\t"), false };
const DelimitedFormat Commas { QStringLiteral(","), false };

// The records a file of these bytes gives, each as its fields joined by "|", or the reason
// the reading stopped, after the records before it.
QStringList ReadRecords(const QByteArray &bytes, const DelimitedFormat &format)
{
    // dir is declared first so it outlives the reader, which holds the file until the function
    // returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.csv"));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    // Closing flushes the bytes before LineFile opens the same path.
    out.close();
    auto file = std::make_unique<LineFile>();
    file->Open(path);
    DelimitedReader reader(std::move(file), format);
    QStringList records;
    QStringList fields;
    // NextRecord returns false both at the end and when reading stops, so Failure tells the two
    // apart afterwards.
    while (reader.NextRecord(fields))
        records.append(fields.join(u'|'));
    if (const std::optional<ReadFailure> failure = reader.Failure())
        records.append(failure->description);
    return records;
}

struct FileCase
{
    const char *name;
    QByteArray bytes;
    QStringList records;
};

} // namespace

TEST(DelimitedReader, ReadsWhatSpreadsheetsWrite)
{
    // A quoted line break stays in the field as written, blank lines are skipped, and bytes that
    // are not UTF-8 are read as Windows-1252, so 0xE9 gives é.
    const FileCase cases[] = {
        { "unquoted fields as they stand", "Main,Page\r\nApples,3\r\n",
            { Q("Main|Page"), Q("Apples|3") } },
        { "quoted commas", "\"Smith, John\",12\n", { Q("Smith, John|12") } },
        { "doubled quotes", "\"He said \"\"hi\"\"\",\"there\"\n", { Q("He said \"hi\"|there") } },
        { "line breaks in quotes, kept as written", "\"two\r\nlines\",5\r\n\"a\n\nb\",6",
            { Q("two\r\nlines|5"), Q("a\n\nb|6") } },
        { "byte-order mark", "\xEF\xBB\xBF\"Main\",Page\n", { Q("Main|Page") } },
        { "mixed line ends and blank lines", "a,1\r\n\nb,2\n\r\nc,3",
            { Q("a|1"), Q("b|2"), Q("c|3") } },
        { "empty fields", "\"\",,x,\n", { Q("||x|") } },
        { "quotes inside an unquoted field", "5\" pipe,7\n", { Q("5\" pipe|7") } },
        // Written by the old rule: every field quoted, quotes inside left as they were.
        { "unescaped quotes of old files", "\"He said \"hi\",\"there\"\n\"x\"y,\"z\"\n",
            { Q("He said \"hi|there"), Q("x\"y,\"z") } },
        { "not UTF-8: Windows-1252", "caf\xE9,3\n", { Q("café|3") } },
    };
    for (const FileCase &c : cases)
        EXPECT_EQ(ReadRecords(c.bytes, Quoted), c.records) << c.name;
    // With Tabs, quotes are ordinary characters and two adjacent tabs give an empty field.
    EXPECT_EQ(ReadRecords("a\t\"b\"\t\tc\n", Tabs), QStringList { Q("a|\"b\"||c") });
    // With quotes on, a field in quotes may hold the delimiter, here a semicolon.
    EXPECT_EQ(
        ReadRecords("x;;\"y;z\"\n", { QStringLiteral(";"), true }), QStringList { Q("x||y;z") });
}

TEST(DelimitedReader, StopsAtWhatIsNotTextNamingTheLine)
{
    // The unbalanced quote is reported on the line where it opens, after the record before it;
    // _qba keeps the embedded NUL, at which a plain C string would end.
    const FileCase cases[] = {
        { "unbalanced quote", "a,1\n\"b,2\nc,3\n",
            { Q("a|1"),
                Q("Line 2: the quoted field that starts on this line has no closing quote.") } },
        { "NUL byte", "a,1\nb\0c,2\n"_qba,
            { Q("a|1"), Q("Line 2 holds a NUL character: the file is not delimited text.") } },
    };
    for (const FileCase &c : cases)
        EXPECT_EQ(ReadRecords(c.bytes, Quoted), c.records) << c.name;
    // A field of 10 MB is read whole (the import cuts it to its heading's length).
    const QByteArray big(10 * 1024 * 1024, 'x');
    const QStringList records = ReadRecords("\"" + big + "\",1\n", Quoted);
    ASSERT_EQ(records.size(), 1);
    // The one record is the field followed by "|1", hence two characters more than big.
    EXPECT_EQ(records.first().size(), big.size() + 2);
    // A line past the reader's limit is refused rather than read in pieces.
    EXPECT_EQ(ReadRecords("a\n" + QByteArray(LineFile::MaxLineLength + 10, 'y'), Quoted).last(),
        Q("Line 2 is longer than 16 MB."));
}

TEST(DelimitedFormat, WritesWhatReadsBackExactly)
{
    // Each field carries something a writer must escape: quotes, delimiters, an empty value, a
    // line break or a tab.
    const QStringList fields = { Q("plain"), Q("He said \"hi\",\"there\""), Q("a,b"), Q(""),
        Q("two\r\nlines"), Q("/b1bold/b0 and tab\tx") };
    EXPECT_EQ(Quoted.Line({ Q("a"), Q("b\"c") }), Q("\"a\",\"b\"\"c\""));
    EXPECT_EQ(Commas.Line({ Q("a"), Q("b,c"), Q("") }), Q("a,\"b,c\","));
    for (const DelimitedFormat &format : { Quoted, Tabs, Commas }) {
        // The parser reads quotes whatever the format, so it can read back what any of the three
        // wrote.
        DelimitedRecordParser parser({ format.delimiter, true });
        const QString written = format.Line(fields);
        // The CRLF inside "two\r\nlines" splits the written record across lines, which are fed one
        // by one.
        const QList<QStringView> lines = QStringView(written).split(u"\r\n");
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            EXPECT_FALSE(parser.AddLine(lines[i], u"\r\n"));
        ASSERT_TRUE(parser.AddLine(lines.last(), {}));
        EXPECT_EQ(parser.Fields(), fields) << format.delimiter.toStdString();
    }
    EXPECT_EQ(DelimitedFormat::DelimiterFromChoice(QStringLiteral("Tab")), QStringLiteral("\t"));
    EXPECT_EQ(DelimitedFormat::DelimiterChoice(QStringLiteral("\t")), QStringLiteral("Tab"));
    EXPECT_EQ(DelimitedFormat::DelimiterFromChoice(QStringLiteral("|")), QStringLiteral("|"));
    // A .TSV path gives a tab whatever the letter case, while a .csv path keeps the fallback's
    // delimiter.
    EXPECT_EQ(DelimitedFormat::ForPath(QStringLiteral("a.TSV"), Quoted).delimiter, Q("\t"));
    EXPECT_EQ(DelimitedFormat::ForPath(QStringLiteral("a.csv"), Tabs).delimiter, Q("\t"));
}

TEST(DelimitedFieldList, CountsUpToTheLastNonEmptyFieldOfTheFirstFifty)
{
    // Trailing empty fields are not counted; without a names line, fields are called "Field n".
    EXPECT_EQ(DelimitedFieldList::Names({ Q("a"), Q("b"), Q(""), Q("") }, false),
        QStringList({ QStringLiteral("Field 1"), QStringLiteral("Field 2") }));
    EXPECT_EQ(DelimitedFieldList::Names({ Q("Main"), Q("Page") }, true),
        QStringList({ QStringLiteral("Main"), QStringLiteral("Page") }));
    // A names line holding only empty fields gives no names at all.
    EXPECT_TRUE(DelimitedFieldList::Names({ Q(""), Q("") }, true).isEmpty());
    EXPECT_EQ(DelimitedFieldList::Names(QStringList(80, Q("x")), false).size(),
        DelimitedFieldList::MaxFields);
}

TEST(FieldMapping, DefaultsByFieldCount)
{
    struct Case
    {
        int count;
        // Each slot holds a 1-based source field number, or 0 for none.
        std::array<int, FieldMapping::TargetCount> fields;
    };
    // From two fields on, the last field goes to the last slot and the others fill the slots in
    // order; with nine fields, fields 7 to 9 are unused.
    const Case cases[] = {
        { 0, { 0, 0, 0, 0, 0, 0 } },
        { 1, { 1, 0, 0, 0, 0, 0 } },
        { 2, { 1, 0, 0, 0, 0, 2 } },
        { 3, { 1, 2, 0, 0, 0, 3 } },
        { 4, { 1, 2, 3, 0, 0, 4 } },
        { 5, { 1, 2, 3, 4, 0, 5 } },
        { 6, { 1, 2, 3, 4, 5, 6 } },
        { 9, { 1, 2, 3, 4, 5, 6 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(FieldMapping::ForFieldCount(c.count).fields, c.fields) << c.count;
    // A four-field table gives an empty version-3 mapping; three fields map to main, first
    // subheading and page.
    EXPECT_TRUE(FieldMapping::ForVersion3(4).IsEmpty());
    EXPECT_EQ(FieldMapping::ForVersion3(3).fields, (std::array<int, 6> { 1, 2, 0, 0, 0, 3 }));
}

TEST(FieldMapping, NamesOverrideTheDefaults)
{
    FieldMapping mapping = FieldMapping::ForFieldCount(4);
    mapping.MatchNames({ QStringLiteral("Page"), QStringLiteral("Topic"), QStringLiteral("x"),
        QStringLiteral("SubTopic") });
    // Traced: Page (1) takes the page slot, Topic (2) the main slot, SubTopic (4) the first
    // subheading; "x" matches nothing, so the second subheading keeps the default 3.
    EXPECT_EQ(mapping.fields, (std::array<int, 6> { 2, 4, 3, 0, 0, 1 }));
}

TEST(FieldMapping, VolumeJoinsThePageAndShortRowsLeaveTargetsEmpty)
{
    const FieldMapping six = FieldMapping::ForFieldCount(6);
    // " b " is trimmed, and the fifth field "3" is joined to the page "12" with the given ":".
    EXPECT_EQ(
        EntryText(six.Apply({ QStringLiteral("a"), QStringLiteral(" b "), QStringLiteral("c"),
                                QStringLiteral("d"), QStringLiteral("3"), QStringLiteral("12") },
            QStringLiteral(":"))),
        QStringLiteral("a / b / c / d : 3:12"));
    // A one-field row fills only the main heading; the page comes out empty.
    EXPECT_EQ(
        EntryText(six.Apply({ QStringLiteral("a") }, QStringLiteral(":"))), QStringLiteral("a : "));
}
