/*
 * Tests loading and saving the program's settings file through ProgramSettingsFile. Each test
 * checks the file by reading single entries back with its own Configuration, and checks the loaded
 * ProgramSettings by comparing them with the defaults. Each test gets a fresh temporary directory.
 * The fixture builds, in member order, the user folders inside it, the settings path, a recorder
 * that captures warnings, the file object on them, and the defaults for a 15360 by 11520 screen.
 * Together the tests cover a missing file, case-blind reading, open indexes tied to another
 * running copy, entries saving leaves alone, reported failures, the default window size and folder
 * preparation.
 */
#include "shell/ProgramSettings.h"
#include "shell/OpenIndexList.h"
#include "shell/ProgramSettingKeys.h"
#include "shell/ProgramSettingsFile.h"
#include "shell/UserFolders.h"
#include "storage/Configuration.h"
#include "support/RecordingInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tav;
using tav::test::RecordingInteraction;

namespace {

class ProgramSettingsTest : public ::testing::Test
{
protected:
    // Every path below lies inside dir, so an unusable temporary directory stops the test before
    // any file is touched.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Reads one entry straight from the file, apart from ProgramSettingsFile. A failure to open
    // the file, find the section or find the key all give the marker "<missing>". This lets tests
    // tell an absent entry from a stored empty value such as an unused Last Opened Files slot.
    QString Stored(const QString &section, const QString &key)
    {
        Configuration store;
        QString value;
        if (!store.OpenCfg(path) || !store.FindSection(section) || !store.FindEntry(key, value))
            value = QStringLiteral("<missing>");
        store.CloseCfg();
        return value;
    }

    // Replaces the whole file with the exact text, encoded as UTF-8. For QFile, WriteOnly
    // truncates the old content, and the file closes at the end of the helper, before the test
    // loads it. A failed ASSERT here only leaves this helper; the calling test carries on.
    void WriteFile(const QString &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QTemporaryDir dir;
    // Both folders are given paths inside the temporary directory, so preparing them works on
    // scratch folders.
    UserFolders folders { dir.filePath(QStringLiteral("data")),
        dir.filePath(QStringLiteral("docs")) };
    // The settings file under test; it does not exist until a test writes or loads it.
    QString path = dir.filePath(QStringLiteral("TAV Index Pro.ini"));
    RecordingInteraction ui;
    // Declared after path and ui, so both are already initialised when file is built from them.
    ProgramSettingsFile file { path, ui };
    // Every setting the file does not supply must come out equal to this copy, so tests compare
    // loaded settings against it.
    ProgramSettings defaults = ProgramSettings::Defaults(folders.Environment(15360, 11520));
};

} // namespace

// With no file, a load must succeed silently, leave every setting at its default and write each
// key listed in ProgramSettingKeys.
TEST_F(ProgramSettingsTest, MissingFileIsCreatedWithEveryEntryAtItsDefault)
{
    ProgramSettings settings = defaults;
    EXPECT_TRUE(file.LoadProgramSettings(settings, false));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(settings, defaults);
    for (const ProgramSettingKey &key : ProgramSettingKeys::All())
        EXPECT_NE(Stored(key.Section(), key.Key()), QStringLiteral("<missing>"))
            << key.Key().toStdString();

    // Each kind of value in its stored form.
    struct Case
    {
        // The exact stored text of one entry. Booleans appear both as True and as -1 or 0, so each
        // kind of value is pinned by one example.
        const char *section, *key, *stored;
    } const cases[] = {
        { "Toolbars", "Show Acronymns", "True" },
        { "Toolbars", "Mac Left", "10" },
        { "Export Options", "Quotes", "-1" },
        { "Export Options", "CINDEX", "0" },
        { "Editing Options", "MarkedRecColor", "16711935" },
        { "Editing Options", "Promote Separator", ", " },
        { "Editing Options", "UseMouseWheel", "True" },
        { "Last Opened Files", "4", "" },
        { "Window State", "Height", "10138" },
        { "Statistics", "Unique Headings", "-1" },
        { "Error Scan", "ErrScanMaxLocs", "5" },
        { "Tips", "Show Tips", "-1" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Stored(QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
            QString::fromUtf8(c.stored))
            << c.key;
    // The templates folder is built from the documents folder, which varies, so it is checked
    // against that folder rather than a fixed string.
    EXPECT_EQ(Stored(QStringLiteral("File Locations"), QStringLiteral("Templates")),
        folders.DocumentsFolder() + QStringLiteral("TAV Index/Templates/"));
}

// Section and key names in lower case still match, and CRLF line ends are read. A value that does
// not parse as a number leaves that one setting at its default instead of failing the load.
TEST_F(ProgramSettingsTest, StoredValuesAreReadIgnoringCaseOfSectionsAndKeys)
{
    WriteFile(QStringLiteral("[editing options]\r\nfontsize=12\r\nAutoLoadLastIndex=False\r\n"
                             "Seek Current=0\r\nFontName=Courier\r\n\r\n[Last Opened Files]\r\n"
                             "1=/x/a.tvx\r\n\r\n[Window State]\r\nHeight=abc\r\n"));
    ProgramSettings settings = defaults;
    EXPECT_TRUE(file.LoadProgramSettings(settings, false));
    EXPECT_EQ(settings.FontSize, 12);
    EXPECT_FALSE(settings.AutoLoadLastIndex);
    EXPECT_FALSE(settings.SeekCurrent);
    EXPECT_EQ(settings.FontName, QStringLiteral("Courier"));
    // Slot "1" of Last Opened Files fills index 0 of RecentFiles.
    EXPECT_EQ(settings.RecentFiles[0], QStringLiteral("/x/a.tvx"));
    // Text where a number belongs keeps the default.
    EXPECT_EQ(settings.WindowHeight, defaults.WindowHeight);
}

TEST_F(ProgramSettingsTest, OpenIndexesAreKeptOnlyWhileAnotherCopyRuns)
{
    // The file is rewritten on each pass so neither pass depends on what the other left in it.
    for (const bool otherCopy : { true, false }) {
        // The open indexes are stored as one value, their paths separated by a tab.
        WriteFile(QStringLiteral("[Open Indexes]\r\nOpenIndexes=/x/a.tvx\t/x/b.tvx\r\n"));
        ProgramSettings settings = defaults;
        EXPECT_TRUE(file.LoadProgramSettings(settings, otherCopy));
        const QStringList expected = otherCopy
            ? QStringList { QStringLiteral("/x/a.tvx"), QStringLiteral("/x/b.tvx") }
            : QStringList();
        EXPECT_EQ(settings.OpenIndexList, expected);
        // A fresh OpenIndexList on the file shows that loading without another copy also clears
        // the stored list, not only the loaded settings.
        EXPECT_EQ(OpenIndexList(path).Paths(), expected);
    }
}

// Saving writes the changed settings but keeps the file's Open Indexes entry and its File
// Locations values. Loading back therefore gives the changed settings with those fields taken from
// the file.
TEST_F(ProgramSettingsTest, SaveWritesEverythingButTheEntriesOthersOwn)
{
    WriteFile(QStringLiteral("[Open Indexes]\r\nOpenIndexes=/x/a.tvx\r\n\r\n[File Locations]\r\n"
                             "Initialized=True\r\nMy Documents=/elsewhere/\r\n"));
    ProgramSettings changed = defaults;
    changed.FontName = QStringLiteral("Liberation Serif");
    changed.ExportQuotes = false;
    changed.RecentFiles[1] = QStringLiteral("/x/b.tvx");
    changed.ErrorScanChecked[5] = false;
    changed.MyDocuments = QStringLiteral("/changed/");
    ASSERT_TRUE(file.SaveProgramSettings(changed));
    EXPECT_EQ(Stored(QStringLiteral("Open Indexes"), QStringLiteral("OpenIndexes")),
        QStringLiteral("/x/a.tvx"));
    EXPECT_EQ(Stored(QStringLiteral("File Locations"), QStringLiteral("My Documents")),
        QStringLiteral("/elsewhere/"));

    ProgramSettings loaded = defaults;
    // Passing true keeps the open index list, which is then expected among the loaded values.
    ASSERT_TRUE(file.LoadProgramSettings(loaded, true));
    // Only the fields the file kept may differ from what was saved, so they are set to the file's
    // values before the whole structure is compared.
    changed.MyDocuments = QStringLiteral("/elsewhere/");
    changed.FoldersInitialized = true;
    changed.OpenIndexList = QStringList { QStringLiteral("/x/a.tvx") };
    EXPECT_EQ(loaded, changed);
}

// Two paths fail in different ways: one lies inside a folder that does not exist, so no file can
// be created there; the other is the temporary directory itself, which exists but cannot be opened
// as a file. Each case must give exactly one warning, whose text starts by naming the failed step,
// and leave the settings untouched.
TEST_F(ProgramSettingsTest, FilesThatCannotBeMadeOrOpenedAreReported)
{
    const QString missingFolder = dir.filePath(QStringLiteral("none/TAV Index Pro.ini"));
    const QString folderPath = dir.path();
    struct Case
    {
        QString path;
        bool save;
        QString start;
    } const cases[] = {
        { missingFolder, false, QStringLiteral("TAV Index was unable to create the program") },
        { folderPath, false, QStringLiteral("TAV Index was unable to open the program") },
        { missingFolder, true, QStringLiteral("TAV Index was unable to create the program") },
        { folderPath, true, QStringLiteral("TAV Index was unable to update the program") },
    };
    for (const Case &c : cases) {
        RecordingInteraction warned;
        // A separate recorder per case keeps one case's warning out of the next case's count.
        ProgramSettingsFile other(c.path, warned);
        ProgramSettings settings = defaults;
        EXPECT_FALSE(c.save ? other.SaveProgramSettings(settings)
                            : other.LoadProgramSettings(settings, false));
        ASSERT_EQ(warned.messages.size(), 1);
        EXPECT_TRUE(warned.messages[0].text.startsWith(c.start))
            << warned.messages[0].text.toStdString();
        EXPECT_EQ(warned.messages[0].title, QStringLiteral("Warning"));
        EXPECT_EQ(settings, defaults);
    }
}

TEST(ProgramSettingsDefaults, WindowOfA1024By768Screen)
{
    // 15 twips to the pixel: 11520 twips high.
    EXPECT_EQ(ProgramSettings::DefaultWindowHeight(11520), 10138);
    // The screen width given to Defaults becomes the window width unchanged.
    EXPECT_EQ(ProgramSettings::Defaults({ {}, {}, 15360, 11520 }).WindowWidth, 15360);
}

// Prepare makes the index, backup and templates folders and a user dictionary. Running it a second
// time must not replace a folder the settings file received in between.
TEST_F(ProgramSettingsTest, UserFoldersArePreparedOnce)
{
    ASSERT_TRUE(folders.Prepare());
    const QString indexes = folders.DocumentsFolder() + QStringLiteral("TAV Index/");
    for (const QString &folder :
        { indexes, indexes + QStringLiteral("Backups/"), indexes + QStringLiteral("Templates/") })
        EXPECT_TRUE(QDir(folder).exists()) << folder.toStdString();
    EXPECT_TRUE(QFile::exists(indexes + QStringLiteral("Templates/UserDictionary.dic")));

    // A folder the user chose later survives the next start.
    Configuration store;
    ASSERT_TRUE(store.OpenCfg(folders.SettingsFilePath()));
    store.PutEntry(
        QStringLiteral("File Locations"), QStringLiteral("Indexes"), QStringLiteral("/mine/"));
    store.CloseCfg();
    ASSERT_TRUE(folders.Prepare());
    ProgramSettings settings = defaults;
    RecordingInteraction quiet;
    // The load shows both that the chosen folder survived the second Prepare and that the folders
    // are recorded as initialised.
    ASSERT_TRUE(ProgramSettingsFile(folders.SettingsFilePath(), quiet)
                    .LoadProgramSettings(settings, false));
    EXPECT_EQ(settings.IndexesFolder, QStringLiteral("/mine/"));
    EXPECT_TRUE(settings.FoldersInitialized);
}
