/*
 * Checks the path helpers for index files: the status SplitIndexPath gives for each naming rule,
 * the parts it returns, ShortenPath's cutting rules, and the helpers for files beside an index.
 * The split tests work in a QTemporaryDir, so existence is judged against files made there.
 */
#include "shell/IndexPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tav;

TEST(SplitIndexPath, StatusOfEachRule)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Made empty so the "here.tvx" cases can report Exists; no other name in the table is created.
    QFile existing(dir.filePath(QStringLiteral("here.tvx")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    // The cases set these rules. A 255-character file name passes but a 259-character one is
    // TooLong. A missing extension is accepted but a wrong one is not. '?', ':', '\\' and tab are
    // refused in a name, yet ':' and '\\' are accepted in a folder, where '*' and '"' are not.
    // '..' is resolved before existence is checked, since "sub" never exists.
    struct Case
    {
        QString path; // below the scratch folder
        // Expected SplitPath status, compared as an int.
        int status;
    } const cases[] = {
        { QStringLiteral("book.tvx"), SplitPath::DoesNotExist },
        { QStringLiteral("here.tvx"), SplitPath::Exists },
        { QStringLiteral("sub/../here.tvx"), SplitPath::Exists },
        { QString(255, u'n') + QStringLiteral(".tvx"), SplitPath::TooLong },
        { QString(251, u'n') + QStringLiteral(".tvx"), SplitPath::DoesNotExist },
        { QStringLiteral("book.tvxx"), SplitPath::BadExtension },
        { QStringLiteral("book.t*x"), SplitPath::BadExtension },
        { QStringLiteral("book"), SplitPath::DoesNotExist },
        { QStringLiteral("bo?k.tvx"), SplitPath::BadName },
        { QStringLiteral("bo:k.tvx"), SplitPath::BadName },
        { QStringLiteral("bo\\k.tvx"), SplitPath::BadName },
        { QStringLiteral("bo\tk.tvx"), SplitPath::BadName },
        { QStringLiteral(".tvx"), SplitPath::BadName },
        { QStringLiteral("folder/"), SplitPath::BadName },
        { QStringLiteral("my.book.tvx"), SplitPath::DoesNotExist },
        { QStringLiteral("a*b/book.tvx"), SplitPath::BadFolder },
        { QStringLiteral("a\"b/book.tvx"), SplitPath::BadFolder },
        { QStringLiteral("a:b\\c/book.tvx"), SplitPath::DoesNotExist },
    };
    for (const Case &c : cases)
        EXPECT_EQ(IndexPath::SplitIndexPath(dir.filePath(c.path)).status, c.status)
            << c.path.toStdString();
    EXPECT_EQ(IndexPath::SplitIndexPath(QString()).status, SplitPath::BadName);
}

TEST(SplitIndexPath, PartsRebuildTheAbsolutePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    // The relative path resolves against the working directory, which is put back before any
    // expectation runs.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const SplitPath parts = IndexPath::SplitIndexPath(QStringLiteral("sub/./my.book.tvx"));
    QDir::setCurrent(previous);

    // The expected folder has no leading slash, because that goes into drive, and it ends with a
    // slash with "./" gone. The name keeps its inner dot, and only the last part becomes the
    // extension, without its dot.
    const QString folder = QDir::cleanPath(dir.path()).mid(1) + QStringLiteral("/sub/");
    EXPECT_EQ(parts.drive, QStringLiteral("/"));
    EXPECT_EQ(parts.folder, folder);
    EXPECT_EQ(parts.name, QStringLiteral("my.book"));
    EXPECT_EQ(parts.extension, QStringLiteral("tvx"));
    EXPECT_EQ(parts.fullPath, parts.drive + parts.folder + QStringLiteral("my.book.tvx"));
}

TEST(ShortenPath, CutsOnlyBetweenFoldersAndKeepsTheFileName)
{
    const QString name45 = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDE.tvx");
    // Trace of the relative case: "abc/" (4) + ".../" (4) + "mnopqrstuvwxyz/" (15) + "book.tvx"
    // (8) is exactly 31, so the limit is inclusive; adding "jkl/" would reach 35. In the first
    // absolute case "/.../TAV Index/My Big Book Index.tvx" is 36, and "Documents/" would make 46.
    struct Case
    {
        QString path;
        int limit;
        QString base;
        QString expected;
    } const cases[] = {
        // The base folder goes first, ignoring case; what then fits is kept whole.
        { QStringLiteral("/home/u/TAV Index/Book.tvx"), 40, QStringLiteral("/home/u/tav index/"),
            QStringLiteral("Book.tvx") },
        { QStringLiteral("/a/b.tvx"), 40, QString(), QStringLiteral("/a/b.tvx") },
        // The root, the last whole folders that fit, the whole file name.
        { QStringLiteral("/home/user/Documents/TAV Index/My Big Book Index.tvx"), 40, QString(),
            QStringLiteral("/.../TAV Index/My Big Book Index.tvx") },
        { QStringLiteral("/mnt/external-home/indexer/Books 2026/Birds.tvx"), 40, QString(),
            QStringLiteral("/.../indexer/Books 2026/Birds.tvx") },
        // A file name longer than the limit is shown whole, after as little as can go.
        { QStringLiteral("/x/") + name45, 40, QString(), QStringLiteral("/x/") + name45 },
        { QStringLiteral("/folder/more/") + name45, 40, QString(),
            QStringLiteral(".../") + name45 },
        // Relative paths keep their first folder where it fits.
        { QStringLiteral("abc/def/ghi/jkl/mnopqrstuvwxyz/book.tvx"), 31, QString(),
            QStringLiteral("abc/.../mnopqrstuvwxyz/book.tvx") },
        { QStringLiteral("averyveryverylongfoldernameofthebook/file.tvx"), 20, QString(),
            QStringLiteral(".../file.tvx") },
        { name45, 40, QString(), name45 },
    };
    for (const Case &c : cases) {
        const QString shortened = IndexPath::ShortenPath(c.path, c.limit, c.base);
        EXPECT_EQ(shortened, c.expected) << c.path.toStdString();
        // With no slash, lastIndexOf gives -1, so the name is the whole path.
        const QString name = c.path.mid(c.path.lastIndexOf(u'/') + 1);
        EXPECT_TRUE(shortened.endsWith(name)) << "the file name is whole";
    }
}

TEST(IndexPath, FilesBesideAnIndex)
{
    // The dot in the folder "a.b" is left alone: only the file's own extension is replaced, and a
    // path without one comes back unchanged. SamePath resolves ".." but tells case apart.
    EXPECT_EQ(IndexPath::WithExtension(QStringLiteral("/a.b/book.tvx"), QStringLiteral("snp")),
        QStringLiteral("/a.b/book.snp"));
    EXPECT_EQ(IndexPath::BaseName(QStringLiteral("/a.b/book")), QStringLiteral("/a.b/book"));
    EXPECT_TRUE(
        IndexPath::SamePath(QStringLiteral("/tmp/x/../book.tvx"), QStringLiteral("/tmp/book.tvx")));
    EXPECT_FALSE(
        IndexPath::SamePath(QStringLiteral("/tmp/Book.tvx"), QStringLiteral("/tmp/book.tvx")));
}
