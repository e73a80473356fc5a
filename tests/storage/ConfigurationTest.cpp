/*
 * Tests Configuration, which holds an INI-style text as a list of lines read from a file or from
 * one row of a database table. It looks up sections and keys without regard to case, writes a
 * missing entry with its default, and saves the text on close only if it changed. Callers open
 * with OpenCfg or OpenFromDatabase, read and write with GetEntry, PutEntry and their Single forms,
 * and close with CloseCfg or CloseFromDatabase, which raise AppError when saving fails. The
 * fixtures give each test a temporary folder, and the helpers write raw bytes and turn a raised
 * AppError into its code.
 */
#include "storage/Configuration.h"

#include "storage/AppError.h"
#include "storage/Database.h"
#include "storage/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

#include <sys/resource.h>

using namespace tav;

namespace {

// Table and field of the database form; the table does not exist beforehand, so opening with these
// names is expected to create it.
const QString IndexTable = QStringLiteral("Index_Configuration");
const QString DataField = QStringLiteral("Data");

// Truncates, so loop cases that reuse one file name each start from exactly their own bytes; the
// ASSERT only returns from this helper.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened reads as empty bytes, which makes the comparison fail instead of
// raising.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs code that must raise an AppError and returns its code (0 when nothing was raised).
int RaisedCode(const std::function<void()> &code)
{
    try {
        code();
    } catch (const AppError &error) {
        // Every error these tests provoke must name Configuration as its source; a mismatch is
        // recorded and the code is returned anyway.
        EXPECT_EQ(error.Source(), QStringLiteral("Configuration"));
        return error.Code();
    }
    return 0;
}

// Lets writes to files fail past limit bytes, as on a full disk, for as long as it lives.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored first, so a write beyond the limit fails with an error instead of ending
    // the test process.
    explicit FileSizeLimit(rlim_t limit)
        : m_savedHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        // Only the soft limit is lowered and the hard limit stays, so the destructor can raise it
        // back without privileges.
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    // Not copyable, so the saved limit and handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    void (*m_savedHandler)(int);
    rlimit m_saved {};
};

// Each test gets a new temporary folder, removed with the fixture, and one unopened Configuration,
// m_config.
class ConfigurationFile : public ::testing::Test
{
protected:
    QString PathOf(const QString &name) const { return m_dir.filePath(name); }

    // Opens a settings file holding bytes.
    QString OpenWith(const QByteArray &bytes, const QString &name = QStringLiteral("tav.ini"))
    {
        const QString path = PathOf(name);
        WriteBytes(path, bytes);
        // EXPECT rather than ASSERT, so the path is returned even when opening fails and the test
        // goes on to report more.
        EXPECT_TRUE(m_config.OpenCfg(path));
        return path;
    }

    // The original file, byte for byte, and nothing else in the folder.
    void ExpectOldFileWhole(const QString &path) const
    {
        EXPECT_EQ(ReadBytes(path), m_original);
        // Hidden files are listed too, so any second file in the folder, hidden or not, fails the
        // check.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({ QFileInfo(path).fileName() }));
    }

    // The tests that use these bytes add an entry before closing, so the saved text would differ
    // from them; equal bytes after a failed save mean the old file survived.
    const QByteArray m_original = "[A]\r\nk=1\r\n";
    QTemporaryDir m_dir;
    Configuration m_config;
};

// The bytes of a file and the exact list Lines() must give after opening it.
struct LinesCase
{
    const char *name;
    QByteArray bytes;
    QStringList lines;
};

TEST_F(ConfigurationFile, ReadsLinesOfEveryLineEndAndEncoding)
{
    // An empty file and a lone break both give one empty line, while a break after a blank line
    // keeps that blank line, so only the final break adds nothing. LF, CR and CR LF each end a
    // line. Valid UTF-8 is read as UTF-8 with its byte order mark dropped; other bytes are read as
    // code page 1252.
    const LinesCase cases[] = {
        { "empty file", "", { QString() } },
        { "CR LF", "a=1\r\nb=2\r\n", { QStringLiteral("a=1"), QStringLiteral("b=2") } },
        { "no final break", "a=1\r\nb=2", { QStringLiteral("a=1"), QStringLiteral("b=2") } },
        { "LF and CR", "a\nb\rc\n",
            { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") } },
        { "only a break", "\r\n", { QString() } },
        { "blank last line", "a\r\n\r\n", { QStringLiteral("a"), QString() } },
        { "UTF-8",
            "Gr\xC3\xB6\xC3\x9F"
            "e=\xE2\x80\x9C"
            "1\r\n",
            { QStringLiteral(u"Größe=“1") } },
        { "UTF-8 byte order mark", "\xEF\xBB\xBFk=v\r\n", { QStringLiteral("k=v") } },
        { "code page 1252", "\x93q\x94=\xE9\x80\r\n", { QStringLiteral(u"“q”=é€") } },
    };
    for (const LinesCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, since opening while something is already open fails.
        Configuration config;
        const QString path = PathOf(QStringLiteral("lines.ini"));
        WriteBytes(path, c.bytes);
        ASSERT_TRUE(config.OpenCfg(path));
        EXPECT_EQ(config.Lines(), c.lines);
        EXPECT_EQ(config.Path(), path);
        // Opening alone never marks the text as changed.
        EXPECT_FALSE(config.IsChanged());
    }
}

TEST_F(ConfigurationFile, OpenFailsForMissingFilesAndDirectories)
{
    // A folder path must fail just as a missing file does.
    for (const QString &path : { PathOf(QStringLiteral("missing.ini")), m_dir.path() }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(m_config.OpenCfg(path));
        EXPECT_FALSE(m_config.IsOpen());
        EXPECT_TRUE(m_config.Path().isEmpty());
        // After a failed open, a read raises NoConfigOpen instead of writing its default anywhere.
        EXPECT_EQ(RaisedCode([&] {
            QString value;
            m_config.GetEntry(QStringLiteral("S"), QStringLiteral("K"), value, QString());
        }),
            Errors::NoConfigOpen);
    }
}

TEST_F(ConfigurationFile, OpeningWhileOpenKeepsTheOpenText)
{
    const QString first = OpenWith("[A]\r\nk=1\r\n");
    WriteBytes(PathOf(QStringLiteral("other.ini")), "[B]\r\n");
    // A second open fails while a file is open; the database form also reports AlreadyOpen, and
    // the first text, path and source are kept.
    EXPECT_FALSE(m_config.OpenCfg(PathOf(QStringLiteral("other.ini"))));

    QTemporaryDir dbDir;
    int status = -1;
    EXPECT_FALSE(m_config.OpenFromDatabase(
        Database::Create(dbDir.filePath(QStringLiteral("i.tvx"))), IndexTable, DataField, status));
    EXPECT_EQ(status, Configuration::AlreadyOpen);

    EXPECT_EQ(m_config.Lines(), QStringList({ QStringLiteral("[A]"), QStringLiteral("k=1") }));
    EXPECT_EQ(m_config.Path(), first);
    EXPECT_FALSE(m_config.IsFromDatabase());
}

// One lookup: the text of the file, the section and key asked for, and the value expected.
struct LookupCase
{
    const char *name;
    QByteArray text;
    const char *section;
    const char *key;
    std::optional<QString> value; // nullopt: missing, the default is written
};

TEST_F(ConfigurationFile, FindsSectionsAndKeysIgnoringCaseWithoutTrimming)
{
    // Traced: "Spaced = yes" has key "Spaced " and value " yes"; "Formula=a=b" splits at its first
    // equals sign; "[ Spaced ]" keeps its inner spaces in the section name.
    const QByteArray text = "[Editing Options]\r\nFontSize=12\r\nSpaced = yes\r\nno equals sign\r\n"
                            "Formula=a=b\r\nPadded= v \r\n\r\nAfterBlank=1\r\n[Other]\r\nOnly=2\r\n"
                            "[ Spaced ]\r\nX=3\r\n";
    // Names match without regard to case but with every space kept, so "Spaced" misses the key
    // "Spaced " and "Spaced" misses the header " Spaced ". A section holds every line up to the
    // next header, blank lines included.
    const LookupCase cases[] = {
        { "case-insensitive section and key", text, "editing options", "fontsize",
            QStringLiteral("12") },
        { "key is text before the first equals sign", text, "Editing Options", "Formula",
            QStringLiteral("a=b") },
        { "value is not trimmed", text, "Editing Options", "Padded", QStringLiteral(" v ") },
        { "key with its spaces", text, "Editing Options", "Spaced ", QStringLiteral(" yes") },
        { "key is not trimmed", text, "Editing Options", "Spaced", std::nullopt },
        { "a line without equals sign is no key", text, "Editing Options", "no equals sign",
            std::nullopt },
        { "section runs past a blank line to the next header", text, "Editing Options",
            "AfterBlank", QStringLiteral("1") },
        { "entry of another section", text, "Editing Options", "Only", std::nullopt },
        { "header is not trimmed", text, "Spaced", "X", std::nullopt },
        { "header with its spaces", text, " spaced ", "x", QStringLiteral("3") },
    };
    for (const LookupCase &c : cases) {
        SCOPED_TRACE(c.name);
        Configuration config;
        const QString path = PathOf(QStringLiteral("lookup.ini"));
        WriteBytes(path, c.text);
        ASSERT_TRUE(config.OpenCfg(path));
        QString value;
        EXPECT_TRUE(config.GetEntry(QString::fromUtf8(c.section), QString::fromUtf8(c.key), value,
            QStringLiteral("default")));
        EXPECT_EQ(value, c.value.value_or(QStringLiteral("default")));
        // A missed key writes the default into the text, so IsChanged must be true exactly in the
        // cases that expect the default.
        EXPECT_EQ(config.IsChanged(), !c.value.has_value());
    }
}

TEST_F(ConfigurationFile, CursorMovesToHeaderThenToEntry)
{
    // Lines by index: 0 k=0, 1 [A], 2 k=1, 3 [B], 4 k=2, 5 k=3.
    OpenWith("k=0\r\n[A]\r\nk=1\r\n[B]\r\nk=2\r\nk=3\r\n");
    QString value;
    EXPECT_EQ(m_config.CurrentLine(), 0);
    EXPECT_TRUE(m_config.FindEntry(QStringLiteral("k"), value)); // before any header
    EXPECT_EQ(value, QStringLiteral("0"));
    ASSERT_TRUE(m_config.FindSection(QStringLiteral("b")));
    // After a match, CurrentLine equals the matched line's index plus one: header [B] at index 3
    // gives 4, and k=2 at index 4 gives 5.
    EXPECT_EQ(m_config.CurrentLine(), 4);
    EXPECT_TRUE(m_config.FindEntry(QStringLiteral("K"), value));
    EXPECT_EQ(m_config.CurrentLine(), 5);
    // The next search starts after the current line.
    EXPECT_TRUE(m_config.FindEntry(QStringLiteral("k"), value));
    EXPECT_EQ(value, QStringLiteral("3"));
    // Nothing follows k=3, so the search fails and CurrentLine stays at 6.
    EXPECT_FALSE(m_config.FindEntry(QStringLiteral("k"), value));
    EXPECT_EQ(m_config.CurrentLine(), 6);
    EXPECT_FALSE(m_config.FindSection(QStringLiteral("C")));
}

// One write: the starting text, section, key and value, and the full list of lines expected after
// PutEntry.
struct WriteCase
{
    const char *name;
    QByteArray text;
    const char *section;
    const char *key;
    QString value;
    QStringList lines;
};

TEST_F(ConfigurationFile, WritesReplaceInsertOrAppend)
{
    const auto l = [](const char *line) { return QString::fromUtf8(line); };
    // PutEntry replaces a found line using the caller's spelling of the key. Otherwise it inserts
    // the new line before the blank line or header that ends the section, or at the end of the
    // text. A missing section is added after a blank line; an empty file starts as one empty line,
    // so that result begins with two empty lines before [A]. CR LF, LF and CR each become one
    // space, so a value cannot start a header such as [B].
    const WriteCase cases[] = {
        { "replaces the line in the caller's spelling", "[A]\r\nkey=1\r\n", "a", "KEY",
            QStringLiteral("2"), { l("[A]"), l("KEY=2") } },
        { "inserts before the blank line ending the section", "[A]\r\nk=1\r\n\r\n[B]\r\nm=1\r\n",
            "A", "n", QStringLiteral("2"),
            { l("[A]"), l("k=1"), l("n=2"), l(""), l("[B]"), l("m=1") } },
        { "inserts before the next header", "[A]\r\nk=1\r\n[B]\r\n", "A", "n", QStringLiteral("2"),
            { l("[A]"), l("k=1"), l("n=2"), l("[B]") } },
        { "inserts at the end of the last section", "[A]\r\nk=1\r\n", "A", "n", QStringLiteral("2"),
            { l("[A]"), l("k=1"), l("n=2") } },
        { "appends a missing section after a blank line", "[A]\r\nk=1\r\n", "New Section", "n",
            QStringLiteral("2"), { l("[A]"), l("k=1"), l(""), l("[New Section]"), l("n=2") } },
        { "empty file", "", "A", "k", QStringLiteral("v"), { l(""), l(""), l("[A]"), l("k=v") } },
        { "line breaks in a value become spaces", "[A]\r\n", "A", "k",
            QStringLiteral("one\r\ntwo\nthree\r[B]"), { l("[A]"), l("k=one two three [B]") } },
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.name);
        Configuration config;
        const QString path = PathOf(QStringLiteral("write.ini"));
        WriteBytes(path, c.text);
        ASSERT_TRUE(config.OpenCfg(path));
        config.PutEntry(QString::fromUtf8(c.section), QString::fromUtf8(c.key), c.value);
        EXPECT_EQ(config.Lines(), c.lines);
        EXPECT_TRUE(config.IsChanged());
    }
}

TEST_F(ConfigurationFile, TypedValuesAreWrittenInTheirTextForm)
{
    const QString s = QStringLiteral("S");
    const QString k = QStringLiteral("K");
    // Booleans are written as True and False, and a qint64 exactly: 9007199254740993 is 2 to the
    // 53rd plus one, which a double cannot hold. Doubles use their shortest form, 2.0 as 2 and
    // 1e21 as 1e+21. PutSingle puts a space before a non-negative number, minus zero included, and
    // a minus sign takes that place.
    const std::pair<std::function<void(Configuration &)>, QString> cases[] = {
        { [&](Configuration &c) { c.PutEntry(s, k, true); }, QStringLiteral("K=True") },
        { [&](Configuration &c) { c.PutEntry(s, k, false); }, QStringLiteral("K=False") },
        { [&](Configuration &c) { c.PutEntry(s, k, -5); }, QStringLiteral("K=-5") },
        { [&](Configuration &c) { c.PutEntry(s, k, qint64(9007199254740993)); },
            QStringLiteral("K=9007199254740993") },
        { [&](Configuration &c) { c.PutEntry(s, k, 2.0); }, QStringLiteral("K=2") },
        { [&](Configuration &c) { c.PutEntry(s, k, 0.1); }, QStringLiteral("K=0.1") },
        { [&](Configuration &c) { c.PutEntry(s, k, -1.25); }, QStringLiteral("K=-1.25") },
        { [&](Configuration &c) { c.PutEntry(s, k, 1e21); }, QStringLiteral("K=1e+21") },
        { [&](Configuration &c) { EXPECT_TRUE(c.PutSingle(s, k, 2.0f)); }, QStringLiteral("K= 2") },
        { [&](Configuration &c) { EXPECT_TRUE(c.PutSingle(s, k, 0.1f)); },
            QStringLiteral("K= 0.1") },
        { [&](Configuration &c) { EXPECT_TRUE(c.PutSingle(s, k, -1.5f)); },
            QStringLiteral("K=-1.5") },
        { [&](Configuration &c) { EXPECT_TRUE(c.PutSingle(s, k, -0.0f)); },
            QStringLiteral("K= 0") },
    };
    for (const auto &[put, line] : cases) {
        SCOPED_TRACE(line.toStdString());
        Configuration config;
        const QString path = PathOf(QStringLiteral("typed.ini"));
        WriteBytes(path, "[S]\r\n");
        ASSERT_TRUE(config.OpenCfg(path));
        put(config);
        // Index 1 is the line after [S]; value() gives an empty string when that line is missing,
        // so the comparison fails without going out of range.
        EXPECT_EQ(config.Lines().value(1), line);
    }
}

struct ConversionCase
{
    // The text stored under K, and what each type of default reads from it.
    QString stored;
    std::optional<bool> asBool; // nullopt: does not convert, the default is kept
    std::optional<int> asInt;
    std::optional<qint64> asLong;
    std::optional<double> asDouble;
};

TEST_F(ConfigurationFile, StoredTextConvertsToTheTypeOfTheDefault)
{
    // True and False read as -1 and 0 in the numeric types, yet only bool accepts lower-case true.
    // Numbers are trimmed, nonzero reads as true, and halves go to the even neighbour: 2.5 gives
    // 2, 3.5 gives 4. 3000000000 overflows int but fits qint64; 9007199254740993 reads exactly as
    // qint64 but as 9007199254740992 in a double. 1e999, letters and empty text convert to
    // nothing.
    const ConversionCase cases[] = {
        { QStringLiteral("True"), true, -1, -1, -1.0 },
        { QStringLiteral("False"), false, 0, 0, 0.0 },
        { QStringLiteral("true"), true, std::nullopt, std::nullopt, std::nullopt },
        { QStringLiteral("12"), true, 12, 12, 12.0 },
        { QStringLiteral(" 12 "), true, 12, 12, 12.0 },
        { QStringLiteral("0"), false, 0, 0, 0.0 },
        { QStringLiteral("2.5"), true, 2, 2, 2.5 },
        { QStringLiteral("3.5"), true, 4, 4, 3.5 },
        { QStringLiteral("-7"), true, -7, -7, -7.0 },
        { QStringLiteral("3000000000"), true, std::nullopt, 3000000000, 3e9 },
        { QStringLiteral("9007199254740993"), true, std::nullopt, 9007199254740993,
            9007199254740992.0 },
        { QStringLiteral("1e999"), std::nullopt, std::nullopt, std::nullopt, std::nullopt },
        { QStringLiteral("abc"), std::nullopt, std::nullopt, std::nullopt, std::nullopt },
        { QString(), std::nullopt, std::nullopt, std::nullopt, std::nullopt },
    };
    const QString s = QStringLiteral("S");
    const QString k = QStringLiteral("K");
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        Configuration config;
        const QString path = PathOf(QStringLiteral("convert.ini"));
        WriteBytes(path, "[S]\r\nK=" + c.stored.toUtf8() + "\r\n");
        ASSERT_TRUE(config.OpenCfg(path));

        QString text;
        EXPECT_TRUE(config.GetEntry(s, k, text, QStringLiteral("default")));
        EXPECT_EQ(text, c.stored);
        bool flag = false;
        // A successful conversion returns true; a failed one returns false and hands back the
        // default.
        EXPECT_EQ(config.GetEntry(s, k, flag, false), c.asBool.has_value());
        EXPECT_EQ(flag, c.asBool.value_or(false));
        int number = 0;
        EXPECT_EQ(config.GetEntry(s, k, number, 99), c.asInt.has_value());
        EXPECT_EQ(number, c.asInt.value_or(99));
        qint64 longNumber = 0;
        EXPECT_EQ(config.GetEntry(s, k, longNumber, qint64(99)), c.asLong.has_value());
        EXPECT_EQ(longNumber, c.asLong.value_or(99));
        double real = 0.0;
        EXPECT_EQ(config.GetEntry(s, k, real, 99.0), c.asDouble.has_value());
        EXPECT_EQ(real, c.asDouble.value_or(99.0));
        // A stored value that does not convert is left as it is.
        EXPECT_FALSE(config.IsChanged());
    }
}

TEST_F(ConfigurationFile, SingleReadsTheLeadingNumber)
{
    // GetSingle reads the leading number and ignores the rest: sign, digits and fraction, and an
    // exponent only with digits after it, so 2e and 2e+ give 2. Text without a number, and 1e-999,
    // which underflows, give 0 rather than the default, with status still SingleDone.
    const std::pair<QString, float> cases[] = {
        { QStringLiteral(" 2"), 2.0f },
        { QStringLiteral("1.5 inches"), 1.5f },
        { QStringLiteral("  -.5"), -0.5f },
        { QStringLiteral("+3"), 3.0f },
        { QStringLiteral("1e3x"), 1000.0f },
        { QStringLiteral("2e"), 2.0f },
        { QStringLiteral("2e+"), 2.0f },
        { QStringLiteral("7."), 7.0f },
        { QStringLiteral("abc"), 0.0f },
        { QStringLiteral("-"), 0.0f },
        { QStringLiteral("."), 0.0f },
        { QStringLiteral("True"), 0.0f },
        { QString(), 0.0f },
        { QStringLiteral("1e-999"), 0.0f },
    };
    for (const auto &[stored, expected] : cases) {
        SCOPED_TRACE(stored.toStdString());
        Configuration config;
        const QString path = PathOf(QStringLiteral("single.ini"));
        WriteBytes(path, "[S]\r\nK=" + stored.toUtf8() + "\r\n");
        ASSERT_TRUE(config.OpenCfg(path));
        // Starts at -99, so a result of 0 shows that a value was stored.
        float value = -99.0f;
        int status = -1;
        EXPECT_TRUE(
            config.GetSingle(QStringLiteral("S"), QStringLiteral("K"), value, 5.0f, status));
        EXPECT_EQ(status, Configuration::SingleDone);
        EXPECT_EQ(value, expected);
    }
}

TEST_F(ConfigurationFile, SingleRoundTripsAndWritesItsDefault)
{
    const QString path = OpenWith("[Page]\r\n");
    // Stored as Width= 2 with its leading space; GetSingle below finds it despite the lower-case
    // names.
    ASSERT_TRUE(m_config.PutSingle(QStringLiteral("Page"), QStringLiteral("Width"), 2.0f));
    float value = 0.0f;
    int status = -1;
    EXPECT_TRUE(
        m_config.GetSingle(QStringLiteral("page"), QStringLiteral("width"), value, 9.0f, status));
    EXPECT_EQ(value, 2.0f);
    EXPECT_TRUE(
        m_config.GetSingle(QStringLiteral("Page"), QStringLiteral("Margin"), value, 0.75f, status));
    EXPECT_EQ(value, 0.75f);
    EXPECT_EQ(status, Configuration::SingleDone);
    // FindSection moves the cursor to Page, and from there FindSingle finds the Margin line just
    // written.
    ASSERT_TRUE(m_config.FindSection(QStringLiteral("Page")));
    EXPECT_TRUE(m_config.FindSingle(QStringLiteral("Margin"), value));
    EXPECT_EQ(value, 0.75f);
    m_config.CloseCfg();
    // Closing saves the changed text in line order with CR LF.
    EXPECT_EQ(ReadBytes(path), QByteArray("[Page]\r\nWidth= 2\r\nMargin= 0.75\r\n"));
}

TEST_F(ConfigurationFile, MissingEntryOfMissingSectionIsWrittenAndSaved)
{
    const QString path = OpenWith("[Editing Options]\r\nFontSize=12\r\n");
    int value = 0;
    // The missing Toolbar section is added after a blank line, holding Show=3. The second read,
    // spelled toolbar, finds that section and adds Big=True beneath it instead of a second header.
    EXPECT_TRUE(m_config.GetEntry(QStringLiteral("Toolbar"), QStringLiteral("Show"), value, 3));
    EXPECT_EQ(value, 3);
    bool flag = false;
    EXPECT_TRUE(m_config.GetEntry(QStringLiteral("toolbar"), QStringLiteral("Big"), flag, true));
    EXPECT_TRUE(flag);
    m_config.CloseCfg();
    EXPECT_FALSE(m_config.IsOpen());
    EXPECT_TRUE(m_config.Lines().isEmpty());
    EXPECT_TRUE(m_config.Path().isEmpty());
    EXPECT_EQ(ReadBytes(path),
        QByteArray("[Editing Options]\r\nFontSize=12\r\n\r\n[Toolbar]\r\nShow=3\r\nBig=True\r\n"));
}

TEST_F(ConfigurationFile, ClosingWithoutWritesLeavesTheFileUntouched)
{
    // LF line ends and code page 1252 would both change if the file were rewritten.
    const QByteArray original = "[Editing Options]\nFontSize=12\nQuote=\x93\n";
    const QString path = OpenWith(original);
    int size = 0;
    QString quote;
    EXPECT_TRUE(
        m_config.GetEntry(QStringLiteral("Editing Options"), QStringLiteral("FontSize"), size, 10));
    // Two reads that both find their keys leave IsChanged false, so closing does not rewrite the
    // file.
    EXPECT_TRUE(m_config.GetEntry(
        QStringLiteral("Editing Options"), QStringLiteral("Quote"), quote, QString()));
    EXPECT_EQ(quote, QStringLiteral(u"“"));
    m_config.CloseCfg();
    EXPECT_EQ(ReadBytes(path), original);
}

TEST_F(ConfigurationFile, SavedTextIsUtf8WithCrLfAndReadsBackTheSame)
{
    const QString path = OpenWith("[A]\nQuote=\x93\n");
    // 100000 characters on one line, so the save must not cut long lines.
    const QString longValue(100000, u'x');
    // A lone surrogate half has no exact UTF-8 form, so after reading back only the Half= start of
    // its line is compared.
    const QString surrogateHalf(1, QChar(0xD800));
    m_config.PutEntry(QStringLiteral("A"), QStringLiteral("Long"), longValue);
    m_config.PutEntry(QStringLiteral("A"), QStringLiteral("Half"), surrogateHalf);
    const QStringList written = m_config.Lines();
    m_config.CloseCfg();

    const QByteArray bytes = ReadBytes(path);
    // The code page 1252 quote is saved as UTF-8, and LF line ends as CR LF.
    EXPECT_TRUE(bytes.startsWith("[A]\r\nQuote=\xE2\x80\x9C\r\nLong=xxx"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    ASSERT_TRUE(m_config.OpenCfg(path));
    ASSERT_EQ(m_config.Lines().size(), written.size());
    // The first three lines, [A], Quote and Long, read back equal.
    EXPECT_EQ(m_config.Lines().mid(0, 3), written.mid(0, 3));
    EXPECT_TRUE(m_config.Lines().at(3).startsWith(QStringLiteral("Half=")));
}

TEST_F(ConfigurationFile, SaveReplacesAFileSwappedInDuringTheSession)
{
    const QString path = OpenWith("[A]\r\nk=1\r\n");
    m_config.PutEntry(QStringLiteral("A"), QStringLiteral("k"), 2);
    // Another program replaces the file while it is open here.
    QFile::remove(path);
    WriteBytes(path, "[Foreign]\r\nx=1\r\n");
    // The save writes the session's text over whatever is at the path, and afterwards the folder
    // must hold only that file.
    m_config.CloseCfg();
    EXPECT_EQ(ReadBytes(path), QByteArray("[A]\r\nk=2\r\n"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ QStringLiteral("tav.ini") }));
}

TEST_F(ConfigurationFile, FailedSaveRaisesAfterClosing)
{
    // Two ways to make the save impossible: the folder is gone, or a folder sits at the file's
    // path.
    const std::pair<const char *, std::function<void(const QString &path)>> cases[] = {
        { "folder removed",
            [](const QString &path) { QFileInfo(path).dir().removeRecursively(); } },
        { "file replaced by a folder",
            [](const QString &path) {
                QFile::remove(path);
                QDir().mkdir(path);
            } },
    };
    for (const auto &[name, sabotage] : cases) {
        SCOPED_TRACE(name);
        // A subfolder for each case, so removing the folder in the first case does not take the
        // fixture's folder with it.
        const QString dir = m_dir.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/tav.ini");
        WriteBytes(path, "[A]\r\nk=1\r\n");
        Configuration config;
        ASSERT_TRUE(config.OpenCfg(path));
        config.PutEntry(QStringLiteral("A"), QStringLiteral("k"), 2);
        sabotage(path);
        // The failed save raises ConfigSaveFailed, but the object is closed and cleared all the
        // same.
        EXPECT_EQ(RaisedCode([&] { config.CloseCfg(); }), Errors::ConfigSaveFailed);
        EXPECT_FALSE(config.IsOpen());
        EXPECT_TRUE(config.Lines().isEmpty());
        EXPECT_TRUE(config.Path().isEmpty());
    }
}

TEST_F(ConfigurationFile, DiskFullDuringSaveKeepsTheOldFileWhole)
{
    const QString path = OpenWith(m_original);
    m_config.PutEntry(QStringLiteral("A"), QStringLiteral("Long"), QString(100000, u'x'));
    {
        // 4096 bytes is far below the text with its 100000 characters, so the save fails partway;
        // the limit is lifted at the end of this block, before the checks.
        const FileSizeLimit diskFull(4096);
        EXPECT_EQ(RaisedCode([&] { m_config.CloseCfg(); }), Errors::ConfigSaveFailed);
    }
    EXPECT_FALSE(m_config.IsOpen());
    // The old bytes must still be at the path, with no partial file beside them.
    ExpectOldFileWhole(path);
}

TEST_F(ConfigurationFile, ReadOnlyFolderKeepsTheOldFileWhole)
{
    const QString path = OpenWith(m_original);
    m_config.PutEntry(QStringLiteral("A"), QStringLiteral("k"), 2);
    const auto writable = QFile::permissions(m_dir.path());
    // Read and search only, so no file can be created or replaced in the folder.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A user who bypasses permission checks can still create the probe; permissions are then
    // restored and the test skipped.
    if (QFile(PathOf(QStringLiteral("probe"))).open(QIODevice::WriteOnly)) {
        QFile::setPermissions(m_dir.path(), writable);
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    }
    // The error code is kept and permissions restored before the checks, so the folder can be
    // removed afterwards whatever the checks find.
    const int raised = RaisedCode([&] { m_config.CloseCfg(); });
    QFile::setPermissions(m_dir.path(), writable);
    EXPECT_EQ(raised, Errors::ConfigSaveFailed);
    ExpectOldFileWhole(path);
}

TEST_F(ConfigurationFile, NamesThatCouldNeverBeFoundAgainAreRefused)
{
    // Each name below holds an equals sign, a line break or a leading bracket, which a lookup
    // could never match once written.
    OpenWith("[A]\r\nk=1\r\n");
    const QStringList before = m_config.Lines();
    QString value;
    // Each of these would otherwise add a line at every read.
    EXPECT_EQ(RaisedCode([&] {
        m_config.GetEntry(QStringLiteral("B"), QStringLiteral("a=b"), value, QString());
    }),
        Errors::SectionNotFound);
    EXPECT_EQ(RaisedCode([&] {
        m_config.GetEntry(QStringLiteral("Two\nLines"), QStringLiteral("k"), value, QString());
    }),
        Errors::SectionNotFound);
    EXPECT_EQ(RaisedCode([&] {
        m_config.GetEntry(QStringLiteral("A"), QStringLiteral("[k"), value, QString());
    }),
        Errors::EntryNotFound);
    EXPECT_EQ(
        RaisedCode([&] { m_config.PutEntry(QStringLiteral("A"), QStringLiteral("x\ry"), 1); }),
        Errors::EntryNotFound);

    float single = 0.0f;
    int status = -1;
    // The Single forms raise nothing; they return false, and status tells whether the section or
    // the entry could not be written.
    EXPECT_FALSE(m_config.GetSingle(QStringLiteral("B"), QStringLiteral("k=1"), single, 1, status));
    EXPECT_EQ(status, Configuration::SingleSectionNotWritten);
    EXPECT_FALSE(m_config.GetSingle(QStringLiteral("A"), QStringLiteral("k=1"), single, 1, status));
    EXPECT_EQ(status, Configuration::SingleEntryNotWritten);
    EXPECT_FALSE(m_config.PutSingle(QStringLiteral("A"), QStringLiteral("k\n"), 1.0f));

    EXPECT_EQ(m_config.Lines(), before);
    EXPECT_FALSE(m_config.IsChanged());
}

TEST(Configuration, NothingOpenRaisesOrReportsStatus)
{
    Configuration config;
    const QString s = QStringLiteral("S");
    const QString k = QStringLiteral("K");
    int number = 7;
    // A read with nothing open raises NoConfigOpen and leaves its output at 7, while a write
    // raises EntryNotFound.
    EXPECT_EQ(RaisedCode([&] { config.GetEntry(s, k, number, 1); }), Errors::NoConfigOpen);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(RaisedCode([&] { config.PutEntry(s, k, 1); }), Errors::EntryNotFound);
    float single = 7.0f;
    int status = -1;
    // GetSingle reports SingleNotOpen through status, and PutSingle just returns false.
    EXPECT_FALSE(config.GetSingle(s, k, single, 1.0f, status));
    EXPECT_EQ(status, Configuration::SingleNotOpen);
    EXPECT_FALSE(config.PutSingle(s, k, 1.0f));
    EXPECT_FALSE(config.IsChanged());
    // Closing what is not open does nothing.
    config.CloseCfg();
    config.CloseFromDatabase();
}

TEST(Configuration, CreateMakesOrEmptiesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.ini"));
    Configuration config;
    // Create makes an empty file, empties one that has text, and fails when the folder does not
    // exist.
    ASSERT_TRUE(config.Create(path));
    EXPECT_EQ(QFile(path).size(), 0);
    WriteBytes(path, "[A]\r\n");
    ASSERT_TRUE(config.Create(path));
    EXPECT_EQ(QFile(path).size(), 0);
    EXPECT_FALSE(config.Create(dir.filePath(QStringLiteral("no/such/new.ini"))));
}

class ConfigurationTable : public ::testing::Test
{
protected:
    QString DbPath() const { return m_dir.filePath(QStringLiteral("index.tvx")); }

    QStringList StoredTexts()
    {
        QStringList texts;
        // Reads every row, so tests can tell one stored text from several.
        Statement rows = m_db->Prepare(QStringLiteral("SELECT Data FROM Index_Configuration"));
        while (rows.Step())
            texts.append(rows.Text(0));
        return texts;
    }

    // m_dir is declared before m_db, so the folder exists when Database::Create runs in the member
    // initializer, and the database is released before the folder is removed.
    QTemporaryDir m_dir;
    std::shared_ptr<Database> m_db = Database::Create(DbPath());
    Configuration m_config;
};

TEST_F(ConfigurationTable, MissingOrEmptyTableGetsOneRowHoldingASpace)
{
    m_db->Execute(QStringLiteral("CREATE TABLE Empty (Data TEXT)"));
    // A missing table is created and an empty one filled, each with a single row.
    for (const QString &table : { IndexTable, QStringLiteral("Empty") }) {
        SCOPED_TRACE(table.toStdString());
        int status = -1;
        ASSERT_TRUE(m_config.OpenFromDatabase(m_db, table, DataField, status));
        EXPECT_EQ(status, Configuration::Opened);
        // The new text is one line holding a space, and Path names the database instead of a file.
        EXPECT_EQ(m_config.Lines(), QStringList({ QStringLiteral(" ") }));
        EXPECT_EQ(m_config.Path(), QStringLiteral("Internal database"));
        EXPECT_TRUE(m_config.IsFromDatabase());
        m_config.CloseFromDatabase();
        EXPECT_FALSE(m_config.IsOpen());
        EXPECT_FALSE(m_config.IsFromDatabase());

        Statement rows
            = m_db->Prepare(QStringLiteral("SELECT Data FROM %1").arg(Database::QuoteName(table)));
        ASSERT_TRUE(rows.Step());
        EXPECT_EQ(rows.Text(0), QStringLiteral(" "));
        EXPECT_FALSE(rows.Step());
    }
}

TEST_F(ConfigurationTable, WrittenTextIsStoredWithCrLfAndReadBackAfterReopening)
{
    int status = -1;
    ASSERT_TRUE(m_config.OpenFromDatabase(m_db, IndexTable, DataField, status));
    // The text starts as a single line holding a space, so the new section follows it after a
    // blank line.
    m_config.PutEntry(QStringLiteral("Style"), QStringLiteral("Indent"), 0.25);
    QString name;
    EXPECT_TRUE(m_config.GetEntry(
        QStringLiteral("style"), QStringLiteral("Name"), name, QStringLiteral(u"Chicago “plain”")));
    m_config.CloseFromDatabase();
    // Every line, the last one too, is stored followed by CR LF, as one text in one row.
    EXPECT_EQ(StoredTexts(),
        QStringList(
            { QStringLiteral(u" \r\n\r\n[Style]\r\nIndent=0.25\r\nName=Chicago “plain”\r\n") }));

    // A fresh connection reads what was committed.
    m_db.reset();
    std::shared_ptr<Database> reopened = Database::Open(DbPath());
    ASSERT_TRUE(m_config.OpenFromDatabase(reopened, IndexTable, DataField, status));
    double indent = 0.0;
    EXPECT_TRUE(m_config.GetEntry(QStringLiteral("Style"), QStringLiteral("Indent"), indent, 1.0));
    EXPECT_EQ(indent, 0.25);
    // Five lines: the space, the blank line, [Style], Indent and Name.
    EXPECT_EQ(m_config.Lines().size(), 5);
    EXPECT_FALSE(m_config.IsChanged());
    m_config.CloseFromDatabase();
}

TEST_F(ConfigurationTable, OnlyAChangedTextIsWrittenBackAndOnlyByItsOwnClose)
{
    int status = -1;
    ASSERT_TRUE(m_config.OpenFromDatabase(m_db, IndexTable, DataField, status));
    // Another writer changes the row; closing the unchanged text must not overwrite it.
    m_db->Execute(QStringLiteral("UPDATE Index_Configuration SET Data = 'changed elsewhere'"));
    m_config.CloseFromDatabase();
    EXPECT_EQ(StoredTexts(), QStringList({ QStringLiteral("changed elsewhere") }));

    // The file form's close does not write a table's text.
    ASSERT_TRUE(m_config.OpenFromDatabase(m_db, IndexTable, DataField, status));
    m_config.PutEntry(QStringLiteral("A"), QStringLiteral("k"), 1);
    // CloseCfg on a table-backed text closes it without writing the table, even though PutEntry
    // changed it.
    m_config.CloseCfg();
    EXPECT_FALSE(m_config.IsOpen());
    EXPECT_EQ(StoredTexts(), QStringList({ QStringLiteral("changed elsewhere") }));
}

TEST_F(ConfigurationTable, OpenFailuresReportStatus)
{
    m_db->Execute(QStringLiteral("CREATE TABLE WrongField (Other TEXT)"));
    // A table lacking the Data field, and no database at all.
    const std::pair<std::shared_ptr<Database>, QString> cases[] = {
        { m_db, QStringLiteral("WrongField") },
        { nullptr, IndexTable },
    };
    for (const auto &[db, table] : cases) {
        SCOPED_TRACE(table.toStdString());
        int status = -1;
        EXPECT_FALSE(m_config.OpenFromDatabase(db, table, DataField, status));
        EXPECT_EQ(status, Configuration::OpenFailed);
        EXPECT_FALSE(m_config.IsOpen());
    }
    // Failed opens create no table.
    EXPECT_FALSE(m_db->TableExists(IndexTable));

    int status = -1;
    ASSERT_TRUE(m_config.OpenFromDatabase(m_db, IndexTable, DataField, status));
    // While a text is open, both the database form and the file form of opening are refused, and
    // the text stays as it was.
    EXPECT_FALSE(m_config.OpenFromDatabase(m_db, IndexTable, DataField, status));
    EXPECT_EQ(status, Configuration::AlreadyOpen);
    EXPECT_FALSE(m_config.OpenCfg(DbPath()));
    EXPECT_EQ(m_config.Lines(), QStringList({ QStringLiteral(" ") }));
    m_config.CloseFromDatabase();
}

TEST_F(ConfigurationTable, FailedWriteRaisesAfterClosingAndChangesNothing)
{
    int status = -1;
    ASSERT_TRUE(m_config.OpenFromDatabase(m_db, IndexTable, DataField, status));
    // The first open and close create the table with its space row, so the read-only connection
    // below has a table to read.
    m_config.CloseFromDatabase();
    m_db.reset();

    std::shared_ptr<Database> readOnly = Database::Open(DbPath(), Database::ReadOnly);
    ASSERT_TRUE(m_config.OpenFromDatabase(readOnly, IndexTable, DataField, status));
    m_config.PutEntry(QStringLiteral("A"), QStringLiteral("k"), 1);
    try {
        m_config.CloseFromDatabase();
        ADD_FAILURE() << "no error raised";
    } catch (const AppError &error) {
        EXPECT_EQ(error.Code(), Errors::ConfigSaveFailed);
        // The database's own error number is carried on the AppError as a nonzero value.
        EXPECT_NE(error.UnderlyingNumber(), 0);
    }
    EXPECT_FALSE(m_config.IsOpen());
    readOnly.reset();

    m_db = Database::Open(DbPath());
    // Through a writable connection again, the row still holds only the space.
    EXPECT_EQ(StoredTexts(), QStringList({ QStringLiteral(" ") }));
}

} // namespace
