/*
 * Tests the Database wrapper over SQLite, together with the TAVKEY collation from KeyCollation and
 * the KeysetCursor. The fixture creates a fresh file holding a table whose text column uses
 * TAVKEY. Insert executes one bound statement per key, and Column collects the first column of
 * every row a query steps through. The tests cover the collation's order and weights, reindexing
 * on open when the stored order differs, bound values, nested transactions, shared connections and
 * compact copies, and moving a cursor over a loaded keyset.
 */
#include "storage/Database.h"

#include "storage/KeyCollation.h"
#include "storage/KeysetCursor.h"
#include "storage/SqlError.h"
#include "text/LanguageCollator.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

using namespace tav;

namespace {

class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = Database::Create(dir.filePath(QStringLiteral("db.tvx")));
        db->Execute(
            QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, k TEXT COLLATE TAVKEY)"));
    }

    void Insert(const QStringList &keys)
    {
        Statement insert = db->Prepare(QStringLiteral("INSERT INTO t (k) VALUES (?)"));
        // One prepared statement is bound again and executed for each key.
        for (const QString &key : keys)
            insert.Bind(1, key).Execute();
    }

    QStringList Column(const QString &sql, const QVariantList &values = {})
    {
        Statement query = db->Prepare(sql);
        // BindAll binds the values in order to the query's parameters. An empty list binds
        // nothing.
        query.BindAll(values);
        QStringList result;
        while (query.Step())
            result.append(query.Text(0));
        return result;
    }

    QTemporaryDir dir;
    std::shared_ptr<Database> db;
};

} // namespace

TEST(KeyCollation, SpaceBeforeDigitsBeforeLettersCaseAndAccentsFolded)
{
    struct Case
    {
        const char *a;
        const char *b;
        int sign;
    } const cases[] = {
        { " ", "0", -1 },
        { "9", "a", -1 },
        { "smith  ", "smith 2", -1 },
        { "Smith", "smith", 0 },
        { "émile", "Emile", 0 },
        { "Ångström", "angstrom", 0 },
        { "ab", "abc", -1 },
        { "b", "Ä", 1 },
        { "z", "Ω", -1 },
    };
    // Only the sign of Compare is checked, folded to -1, 0 or 1 by (result > 0) - (result < 0).
    // For example, 17 gives 1 - 0 = 1.
    for (const Case &c : cases) {
        const int result = KeyCollation::Compare(QString::fromUtf8(c.a), QString::fromUtf8(c.b));
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// Keys built under a language store one weight byte per character of this block; they only
// order right when the comparison weighs the block as the bytes.
TEST(KeyCollation, WeightBytesOfLanguageKeysKeepTheirOrder)
{
    // The loop covers all 256 byte values. Weight must return each character of the block
    // unchanged, so weights rise with the byte, and each must lie above the weight of a space.
    for (char16_t byte = 0; byte < 0x100; ++byte) {
        const char16_t c = LanguageCollator::ByteBase + byte;
        ASSERT_EQ(KeyCollation::Weight(c), c) << int(byte);
        ASSERT_GT(KeyCollation::Weight(c), KeyCollation::Weight(u' '));
    }
}

// An index over keys kept in another order than today's: opening the file rebuilds it, and
// the file then passes the integrity check, which looks every row up through the index.
TEST(KeyCollation, FileWrittenUnderAnOlderOrderIsReindexedWhenOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.tvx"));
    {
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
        // Reversed byte order: memcmp over the common prefix is negated, and on a tie the longer
        // text sorts first. For "a" against "ab", nb - na = 1, so "ab" comes before "a".
        const auto reversed = [](void *, int na, const void *a, int nb, const void *b) {
            const int common = memcmp(a, b, size_t(std::min(na, nb)));
            return common != 0 ? -common : nb - na;
        };
        // Registering the reversed comparison under KeyCollation::Name builds the index tk in an
        // order the current TAVKEY does not follow.
        sqlite3_create_collation(raw, KeyCollation::Name, SQLITE_UTF8, nullptr, reversed);
        ASSERT_EQ(sqlite3_exec(raw,
                      "CREATE TABLE t (k TEXT COLLATE TAVKEY); CREATE INDEX tk ON t (k);"
                      "INSERT INTO t VALUES ('b'), ('a'), ('c'), ('ab'); PRAGMA user_version = 1",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(raw);
    }
    // The test expects Open to leave user_version at KeyCollation::OrderVersion and the index
    // rebuilt, even though the file was written with user_version 1.
    auto db = Database::Open(path);
    Statement version = db->Prepare(QStringLiteral("PRAGMA user_version"));
    ASSERT_TRUE(version.Step());
    EXPECT_EQ(version.Int64(0), KeyCollation::OrderVersion);
    Statement check = db->Prepare(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(check.Step());
    // integrity_check reports "ok" only when the index agrees with the table under the collation
    // registered now.
    EXPECT_EQ(check.Text(0), QStringLiteral("ok"));
}

TEST_F(DatabaseTest, OrderByAndComparisonsUseTheSameCollation)
{
    Insert({ QStringLiteral("Banana"), QStringLiteral("apple"), QStringLiteral("Äpfel"),
        QStringLiteral("10"), QStringLiteral(" x"), QStringLiteral("cherry") });
    // Space sorts first, then digits, then letters with case and accents folded. "Äpfel" precedes
    // "apple" because f comes before p once Ä folds to a.
    EXPECT_EQ(Column(QStringLiteral("SELECT k FROM t ORDER BY k")),
        (QStringList { QStringLiteral(" x"), QStringLiteral("10"), QStringLiteral("Äpfel"),
            QStringLiteral("apple"), QStringLiteral("Banana"), QStringLiteral("cherry") }));
    // The >= comparison uses TAVKEY too. "B" folds to b, so the first key at or above it is
    // "Banana".
    EXPECT_EQ(Column(QStringLiteral("SELECT k FROM t WHERE k >= ? ORDER BY k LIMIT 1"),
                  { QStringLiteral("B") }),
        QStringList { QStringLiteral("Banana") });
    // A value with quotes is only ever a value.
    EXPECT_TRUE(
        Column(QStringLiteral("SELECT k FROM t WHERE k = ?"), { QStringLiteral("x' OR '1'='1") })
            .isEmpty());
}

TEST_F(DatabaseTest, NestedTransactionsCommitOnlyAtTheOuterLevelAndRollBackUnfinished)
{
    {
        Transaction outer(*db);
        Insert({ QStringLiteral("kept") });
        {
            Transaction inner(*db);
            Insert({ QStringLiteral("dropped") });
        } // left without Commit
        outer.Commit();
    }
    // Only "kept" survives: the inner Transaction, destroyed without Commit, rolled back its
    // insert, and the outer Commit still went through.
    EXPECT_EQ(Column(QStringLiteral("SELECT k FROM t")), QStringList { QStringLiteral("kept") });
    EXPECT_EQ(db->TransactionDepth(), 0);
}

TEST_F(DatabaseTest, OpenSharesTheConnectionAndCompactMakesAnIndependentCopy)
{
    Insert({ QStringLiteral("one"), QStringLiteral("two") });
    // Opening a path that is already open returns the same Database object, not a second
    // connection.
    EXPECT_EQ(Database::Open(db->Path()).get(), db.get());
    const QString copy = dir.filePath(QStringLiteral("copy.tvx"));
    db->CompactInto(copy);
    // CompactInto throws SqlError when the target already exists.
    EXPECT_THROW(db->CompactInto(copy), SqlError);
    auto reopened = Database::Open(copy, Database::ReadOnly);
    EXPECT_TRUE(reopened->IsReadOnly());
    EXPECT_TRUE(reopened->TableExists(QStringLiteral("t")));
    // A ReadOnly open rejects writes with SqlError. Create rejects an existing file and Open
    // rejects a missing one.
    EXPECT_THROW(reopened->Execute(QStringLiteral("DELETE FROM t")), SqlError);
    EXPECT_THROW(Database::Create(copy), SqlError);
    EXPECT_THROW(Database::Open(dir.filePath(QStringLiteral("missing.tvx"))), SqlError);
}

TEST_F(DatabaseTest, KeysetCursorMovesFindsAndRemoves)
{
    Insert({ QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b") });
    // In k order the ids are 2 (a), 3 (b) and 1 (c), and after Load the cursor stands on the first
    // of them.
    Statement keys = db->Prepare(QStringLiteral("SELECT id FROM t ORDER BY k"));
    KeysetCursor cursor;
    cursor.Load(keys);
    EXPECT_EQ(cursor.Count(), 3);
    EXPECT_EQ(cursor.Current(), 2);
    // MoveTo finds id 1 at 0-based position 2. MoveTo(7) then fails and leaves the cursor where it
    // was.
    EXPECT_TRUE(cursor.MoveTo(1));
    EXPECT_EQ(cursor.AbsolutePosition(), 2);
    EXPECT_FALSE(cursor.MoveTo(7));
    EXPECT_EQ(cursor.Current(), 1);
    // Moving past the last key reaches EndOfFile, where Current reads 0.
    cursor.MoveNext();
    EXPECT_TRUE(cursor.EndOfFile());
    EXPECT_EQ(cursor.Current(), 0);
    cursor.MoveFirst();
    // Removing id 2 at the front leaves the cursor on the next key, id 3.
    cursor.RemoveCurrent();
    EXPECT_EQ(cursor.Current(), 3);
    // Append adds id 9 at the end of 3, 1 and moves onto it, at position 2. Position 3 is then out
    // of range.
    cursor.Append(9);
    EXPECT_EQ(cursor.AbsolutePosition(), 2);
    EXPECT_TRUE(cursor.MoveTo(3));
    EXPECT_FALSE(cursor.SetAbsolutePosition(3));

    KeysetCursor empty;
    EXPECT_TRUE(empty.BeginningOfFile() && empty.EndOfFile());
    // An empty cursor is at both ends at once and reports position -1.
    EXPECT_EQ(empty.AbsolutePosition(), -1);
}
