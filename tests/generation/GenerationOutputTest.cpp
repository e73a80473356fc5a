#include "generation/GenerationOutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace tav;

namespace {

TEST(GenerationOutput, RtfEncoding)
{
    const struct
    {
        const char *name;
        QString text;
        QByteArray bytes;
    } cases[] = {
        { "ASCII as it is", QStringLiteral("a{\\b} 1"), "a{\\b} 1" },
        { "Latin-1 letter", QString(QChar(0xE9)), "\\'e9" },
        { "euro sign of code page 1252", QString(QChar(0x20AC)), "\\'80" },
        { "range dash as character 150", QString(QChar(150)), "\\'96" },
        { "en dash", QString(QChar(0x2013)), "\\'96" },
        { "byte 1252 leaves undefined", QString(QChar(0x81)), "\\'81" },
        { "Greek", QString::fromUtf8("αβ"), "\\u945?\\u946?" },
        { "Polish", QString::fromUtf8("łó"), "\\u322?\\'f3" },
        { "Vietnamese", QString::fromUtf8("ệ"), "\\u7879?" },
        { "CJK", QString::fromUtf8("中"), "\\u20013?" },
        { "above 32767 negative", QString(QChar(0xFF01)), "\\u-255?" },
        { "surrogate pair as two words", QString::fromUtf8("😀"), "\\u-10179?\\u-8704?" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(GenerationOutput::EncodeRtf(c.text), c.bytes) << c.name;
}

class GenerationOutputFile : public ::testing::Test
{
protected:
    QString Target() const { return m_dir.filePath(QStringLiteral("book.rtf")); }

    QByteArray Content() const
    {
        QFile file(Target());
        // A missing or unreadable target reads as '<missing>', so a lost file fails the comparison
        // instead of matching empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void WriteOld()
    {
        QFile file(Target());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old index");
    }

    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_F(GenerationOutputFile, CommitReplacesTheTarget)
{
    WriteOld();
    GenerationOutput output;
    ASSERT_TRUE(output.Open(Target(), GenerationOutput::Encoding::Rtf));
    output.Write(QString::fromUtf8("{Ελλάδα}"));
    // Written text stays out of the target until Commit.
    EXPECT_EQ(Content(), QByteArray("old index")); // nothing replaced while the run goes on
    ASSERT_TRUE(output.Commit());
    EXPECT_EQ(Content(), QByteArray("{\\u917?\\u955?\\u955?\\u940?\\u948?\\u945?}"));
    // Only the target remains after Commit, so no temporary file is left beside it.
    EXPECT_EQ(Files(), QStringList { QStringLiteral("book.rtf") });
}

TEST_F(GenerationOutputFile, TextPresetsAreUtf8)
{
    GenerationOutput output;
    ASSERT_TRUE(output.Open(Target(), GenerationOutput::Encoding::Utf8));
    output.Write(QString::fromUtf8("<b>Łódź</b>\r\n"));
    ASSERT_TRUE(output.Commit());
    EXPECT_EQ(Content(), QByteArray("<b>Łódź</b>\r\n"));
}

TEST_F(GenerationOutputFile, RunWithoutCommitLeavesTheOldIndex)
{
    WriteOld();
    {
        GenerationOutput output;
        ASSERT_TRUE(output.Open(Target(), GenerationOutput::Encoding::Rtf));
        output.Write(QStringLiteral("{\\rtf1 half"));
    }
    // Leaving the scope destroyed the output without Commit, so the old bytes must remain and no
    // partial file may be listed.
    EXPECT_EQ(Content(), QByteArray("old index"));
    EXPECT_EQ(Files(), QStringList { QStringLiteral("book.rtf") });
}

TEST_F(GenerationOutputFile, FailuresAreReportedAndLeaveTheTarget)
{
    GenerationOutput missingFolder;
    EXPECT_FALSE(missingFolder.Open(
        m_dir.filePath(QStringLiteral("gone/book.rtf")), GenerationOutput::Encoding::Rtf));
    EXPECT_FALSE(missingFolder.ErrorString().isEmpty());
    EXPECT_FALSE(missingFolder.Commit());

    // The target cannot be replaced when the run ends (here a folder has taken its name).
    GenerationOutput blocked;
    ASSERT_TRUE(blocked.Open(Target(), GenerationOutput::Encoding::Rtf));
    blocked.Write(QStringLiteral("new"));
    // No book.rtf was written in this test, so mkdir succeeds and a directory now holds the
    // target's name, which Commit cannot replace.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("book.rtf")));
    EXPECT_FALSE(blocked.Commit());
    EXPECT_FALSE(blocked.ErrorString().isEmpty());
    EXPECT_TRUE(QFileInfo(Target()).isDir());
    EXPECT_TRUE(Files().isEmpty()); // no temporary file left behind
}

// A full disk, as far as this process can tell: files may not grow beyond a few bytes.
class FileSizeLimit
{
public:
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process. Only the soft limit is lowered, and the saved limit and handler are restored in the
    // destructor.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved {};
    void (*m_savedHandler)(int) = nullptr;
};

TEST_F(GenerationOutputFile, FullDiskLeavesTheOldIndex)
{
    WriteOld();
    GenerationOutput output;
    ASSERT_TRUE(output.Open(Target(), GenerationOutput::Encoding::Rtf));
    {
        const FileSizeLimit limit(64);
        // 100000 characters far exceed the 64-byte limit, so Commit must fail; the limit is lifted
        // before the target is read back.
        output.Write(QString(100000, u'x'));
        EXPECT_FALSE(output.Commit());
    }
    EXPECT_FALSE(output.ErrorString().isEmpty());
    EXPECT_EQ(Content(), QByteArray("old index"));
    EXPECT_EQ(Files(), QStringList { QStringLiteral("book.rtf") });
}

} // namespace
