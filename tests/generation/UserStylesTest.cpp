/*
 * Tests UserStyles, which keeps named style tables in numbered sections of a settings file,
 * counted under a separate info section. ReadEntry opens the file with its own Configuration to
 * check what Save and Delete wrote. Other tests write the file by hand to check loading with
 * missing keys and recovery from a damaged count.
 */
#include "generation/UserStyles.h"

#include "generation/IndexStyle.h"
#include "generation/StylePrinter.h"
#include "storage/Configuration.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tav;

namespace {

QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

class UserStylesTest : public ::testing::Test
{
protected:
    // A separate store is opened on the file, so the check sees the file's contents rather than
    // the fixture's open store. An absent section or key reads as "<missing>".
    QString ReadEntry(const QString &section, const QString &key)
    {
        Configuration store;
        EXPECT_TRUE(store.OpenCfg(m_path));
        QString value;
        if (!store.FindSection(section) || !store.FindEntry(key, value))
            value = U("<missing>");
        store.CloseCfg();
        return value;
    }

    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(QStringLiteral("TAV Index Pro.ini"));
    Configuration m_store;
    UserStyles m_styles { m_store, m_path };
};

// A run-on table that differs from the defaults in every kind of field.
IndexStyle RunOnStyle()
{
    IndexStyle style;
    style.StyleChoice = StyleRunOnFirstSubheading;
    style.IncludeSeparators = false;
    style.SubheadingLevels = 2;
    style.Levels[2].Prefix = { U(": "), U("; "), U("; "), QString() };
    style.Levels[2].PrefixCond
        = { PrefixStartLowerLevel, PrefixStartLowerLevel, PrefixSameLevelPrecedes, PrefixNever };
    style.Levels[2].PrefixLocator = { LocatorNo, LocatorYes, LocatorDontCare, LocatorDontCare };
    style.Levels[4].Suffix[1] = U(".");
    style.Levels[4].SuffixCond[1] = SuffixAlways;
    return style;
}

// Level 2 is stored under the "Sub1" keys, and the second slot takes the number 2. So the
// LocatorYes written to Levels[2].PrefixLocator[1] reads back as "1".
TEST_F(UserStylesTest, SavedStylesAreListedAndLoadOnlyTheirTable)
{
    EXPECT_TRUE(m_styles.Names().isEmpty());
    ASSERT_TRUE(m_styles.Save(U("Run-on Journal"), RunOnStyle()));
    ASSERT_TRUE(m_styles.Save(U("Plain"), IndexStyle()));
    EXPECT_EQ(m_styles.Names(), QStringList({ U("Run-on Journal"), U("Plain") }));
    EXPECT_EQ(ReadEntry(U("UserFormatInfo"), U("Count")), U("2"));
    EXPECT_EQ(ReadEntry(U("UserFormat1"), U("Name")), U("Run-on Journal"));
    EXPECT_EQ(ReadEntry(U("UserFormat1"), U("Sub1PrefixLocator2")), U("1"));
    EXPECT_EQ(ReadEntry(U("UserFormat2"), U("Include Separators")), U("True"));

    // SortMethod and the Font are set before loading to show that Load replaces only the table
    // fields and leaves the rest as they were.
    IndexStyle loaded;
    loaded.SortMethod = 0;
    loaded.Levels[2].Font = U("Arial");
    // Lookup by name ignores case.
    ASSERT_TRUE(m_styles.Load(U("run-on JOURNAL"), loaded));
    IndexStyle expected = RunOnStyle();
    expected.SortMethod = 0;
    expected.Levels[2].Font = U("Arial");
    EXPECT_EQ(loaded, expected);
}

// Saving a name that already exists in any case rewrites that section and takes the new spelling.
// The count stays at 1.
TEST_F(UserStylesTest, SavingUnderANameOfAnyCaseOverwritesItsSection)
{
    ASSERT_TRUE(m_styles.Save(U("Journal"), IndexStyle()));
    ASSERT_TRUE(m_styles.Save(U("JOURNAL"), RunOnStyle()));
    EXPECT_TRUE(m_styles.Contains(U("journal")));
    EXPECT_EQ(m_styles.Names(), QStringList({ U("JOURNAL") }));
    EXPECT_EQ(ReadEntry(U("UserFormatInfo"), U("Count")), U("1"));
    IndexStyle loaded;
    ASSERT_TRUE(m_styles.Load(U("Journal"), loaded));
    EXPECT_EQ(loaded, RunOnStyle());
}

// Delete only renames the section to "<deleted>". The count is not lowered, so the next save goes
// to UserFormat3 and is listed after "Two".
TEST_F(UserStylesTest, DeletingMarksTheSectionAndLaterSavesUseNewNumbers)
{
    ASSERT_TRUE(m_styles.Save(U("One"), IndexStyle()));
    ASSERT_TRUE(m_styles.Save(U("Two"), IndexStyle()));
    ASSERT_TRUE(m_styles.Delete(U("one")));
    EXPECT_EQ(ReadEntry(U("UserFormat1"), U("Name")), U("<deleted>"));
    EXPECT_EQ(m_styles.Names(), QStringList({ U("Two") }));
    EXPECT_FALSE(m_styles.Contains(U("One")));

    ASSERT_TRUE(m_styles.Save(U("One"), RunOnStyle()));
    EXPECT_EQ(ReadEntry(U("UserFormatInfo"), U("Count")), U("3"));
    EXPECT_EQ(ReadEntry(U("UserFormat3"), U("Name")), U("One"));
    EXPECT_EQ(m_styles.Names(), QStringList({ U("Two"), U("One") }));
}

// The deleted marker in any case and the empty name are refused by Load, Delete, Contains and
// Save, and the style passed in is left unchanged.
TEST_F(UserStylesTest, UnknownAndReservedNamesAreRefused)
{
    ASSERT_TRUE(m_styles.Save(U("Kept"), IndexStyle()));
    ASSERT_TRUE(m_styles.Delete(U("Kept")));
    IndexStyle style = RunOnStyle();
    for (const QString &name : { U("Missing"), U("<deleted>"), U("<DELETED>"), QString() }) {
        EXPECT_FALSE(m_styles.Load(name, style)) << name.toStdString();
        EXPECT_FALSE(m_styles.Delete(name)) << name.toStdString();
        EXPECT_FALSE(m_styles.Contains(name)) << name.toStdString();
    }
    EXPECT_FALSE(m_styles.Save(U("<deleted>"), style));
    EXPECT_FALSE(m_styles.Save(QString(), style));
    EXPECT_EQ(style, RunOnStyle());
}

// The section sets only Name and one prefix, so every other table key must fall back to its
// default. That default is a "\nl" prefix with PrefixNever in the first slot, and an empty suffix
// with SuffixNever. StyleChoice, separators and subheading levels also return to their defaults.
TEST_F(UserStylesTest, MissingKeysReadWithOnlyTheNewLinePrefix)
{
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[UserFormatInfo]\r\nCount=1\r\n\r\n[UserFormat1]\r\nName=Bare\r\n"
               "Sub2Prefix2=, \r\nSub2PrefixCond2=7\r\n");
    file.close();

    IndexStyle loaded = RunOnStyle();
    ASSERT_TRUE(m_styles.Load(U("Bare"), loaded));
    EXPECT_EQ(loaded.StyleChoice, StyleIndented);
    EXPECT_TRUE(loaded.IncludeSeparators);
    EXPECT_EQ(loaded.SubheadingLevels, 1);
    for (int level = 1; level < IndexStyle::LevelCount; ++level) {
        const LevelStyle &l = loaded.Levels[size_t(level)];
        EXPECT_EQ(l.Prefix[0], U("\\nl"));
        EXPECT_EQ(l.PrefixCond[0], PrefixNever);
        EXPECT_EQ(l.Suffix[1], QString());
        EXPECT_EQ(l.SuffixCond[1], SuffixNever);
    }
    // Sub2Prefix2 lands in Levels[3].Prefix[1], and the stored 7 reads as
    // PrefixChildLevelPrecedes.
    EXPECT_EQ(loaded.Levels[3].Prefix[1], U(", "));
    EXPECT_EQ(loaded.Levels[3].PrefixCond[1], PrefixChildLevelPrecedes);
}

// The count is set to the largest int, a negative number and non-numeric text. Save must still
// finish and list the new style rather than loop or overflow while looking for a free section
// number.
TEST_F(UserStylesTest, DamagedCountNeitherHangsNorOverflows)
{
    for (const char *count : { "2147483647", "-5", "many" }) {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[UserFormatInfo]\r\nCount=") + count
            + "\r\n\r\n[UserFormat1]\r\nName=First\r\n");
        file.close();
        EXPECT_TRUE(m_styles.Save(U("Second"), IndexStyle())) << count;
        EXPECT_TRUE(m_styles.Names().contains(U("Second"))) << count;
    }
}

} // namespace
