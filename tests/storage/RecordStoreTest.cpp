/*
 * Exercises RecordStore against a new index database in a temporary folder: adding, reading,
 * writing, flagging, removing and rekeying records. Expected sort and page keys are built with the
 * same Sorting the store uses, so each check compares the stored key with one made separately from
 * the same fields. Stores are often created per call on one Database, which shows that records
 * outlive the RecordStore that wrote them.
 */
#include "storage/RecordStore.h"

#include "storage/IndexData.h"
#include "text/Sorting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {
namespace {

// Creates the database file, then points m_index at it. Db() hands that database to each store.
class RecordStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("store.tvx"));
        int status = 0;
        ASSERT_TRUE(IndexData::CreateIndexDatabase(path, status));
        m_index.SetDatabaseName(path);
    }

    Database &Db() { return *m_index.DatabaseObject(); }

    // Fills the main heading, one subheading and the page, leaving the last two heading levels
    // empty.
    static IndexRecord Fields(const QString &main, const QString &sub1, const QString &page)
    {
        IndexRecord record;
        record.headings = { main, sub1, QString(), QString() };
        record.page = page;
        return record;
    }

    QTemporaryDir m_dir;
    Sorting m_sorting;
    // m_index takes m_sorting, so m_sorting must stay declared above it to be constructed first.
    IndexData m_index { m_sorting };
};

TEST_F(RecordStoreTest, AddedRecordsReadBackWithKeysFlagsAndStamps)
{
    // The third argument is stamped as owner and editor. "ABCD" reads back as "ABC", so only three
    // characters are kept.
    RecordStore store(Db(), m_sorting, QStringLiteral("ABCD"));
    IndexRecord fields
        = Fields(QStringLiteral("cats"), QStringLiteral("fleas"), QStringLiteral("12"));
    fields.marked = true;
    const RecordId id = store.Add(fields);
    const RecordId blank = store.Add(IndexRecord());

    const std::optional<IndexRecord> read = store.Read(id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, id);
    EXPECT_EQ(read->headings[0], QStringLiteral("cats"));
    EXPECT_EQ(read->headings[1], QStringLiteral("fleas"));
    EXPECT_EQ(read->page, QStringLiteral("12"));
    EXPECT_EQ(read->sortKey,
        m_sorting.MakeSortKey(QStringLiteral("cats"), QStringLiteral("fleas"), QString(), QString(),
            QStringLiteral("12")));
    EXPECT_EQ(read->pageKey, m_sorting.MakePageKey(QStringLiteral("12")));
    EXPECT_TRUE(read->marked);
    EXPECT_FALSE(read->deleted);
    EXPECT_EQ(read->owner, QStringLiteral("ABC"));
    EXPECT_EQ(read->editor, QStringLiteral("ABC"));
    EXPECT_TRUE(read->created.isValid());

    // A blank record keeps empty keys, which sort it first under any rules.
    const std::optional<IndexRecord> blankRead = store.Read(blank);
    ASSERT_TRUE(blankRead);
    EXPECT_TRUE(blankRead->sortKey.isEmpty());
    EXPECT_TRUE(blankRead->pageKey.isEmpty());

    // A missing id reads as an empty optional. The list form of Read drops it, so asking for three
    // ids returns two records.
    EXPECT_FALSE(store.Read(RecordId(99)));
    EXPECT_EQ(store.Read({ RecordId(99), blank, id }).size(), 2u);
}

TEST_F(RecordStoreTest, WriteMakesKeysAnewAndStampsTheEditorUnlessKept)
{
    const RecordId id = RecordStore(Db(), m_sorting, QStringLiteral("OWN"))
                            .Add(Fields(QStringLiteral("a"), {}, QStringLiteral("1")));

    IndexRecord changed = *RecordStore(Db(), m_sorting).Read(id);
    changed.headings[0] = QStringLiteral("zebra");
    changed.page = QStringLiteral("200");
    changed.deleted = true;
    // Write makes both keys again from the changed heading and page and stamps "ED" as editor. The
    // owner set by Add stays.
    RecordStore(Db(), m_sorting, QStringLiteral("ED")).Write(changed);
    IndexRecord read = *RecordStore(Db(), m_sorting).Read(id);
    EXPECT_EQ(read.headings[0], QStringLiteral("zebra"));
    EXPECT_EQ(read.sortKey,
        m_sorting.MakeSortKey(QStringLiteral("zebra"), {}, {}, {}, QStringLiteral("200")));
    EXPECT_EQ(read.pageKey, m_sorting.MakePageKey(QStringLiteral("200")));
    EXPECT_TRUE(read.deleted);
    EXPECT_EQ(read.owner, QStringLiteral("OWN"));
    EXPECT_EQ(read.editor, QStringLiteral("ED"));

    read.headings[1] = QStringLiteral("kept");
    // The fourth argument true keeps the stored editor, so "NEW" is not written.
    RecordStore(Db(), m_sorting, QStringLiteral("NEW"), true).Write(read);
    EXPECT_EQ(RecordStore(Db(), m_sorting).Read(id)->editor, QStringLiteral("ED"));
}

TEST_F(RecordStoreTest, FlagsRemovalAndRekeyActOnlyOnTheRecordsNamed)
{
    RecordStore store(Db(), m_sorting);
    std::vector<RecordId> ids;
    for (const char *main : { "one", "two", "three" })
        ids.push_back(
            store.Add(Fields(QString::fromUtf8(main), QStringLiteral("sub"), QStringLiteral("5"))));

    // Each flag is set only on the ids given, and all three flags can be on one record
    // independently.
    store.SetFlag({ ids[0], ids[2] }, RecordStore::Flag::Marked, true);
    store.SetFlag({ ids[1] }, RecordStore::Flag::Deleted, true);
    store.SetFlag({ ids[1] }, RecordStore::Flag::Selected, true);
    const std::vector<IndexRecord> flagged = store.Read(ids);
    EXPECT_TRUE(flagged[0].marked && flagged[2].marked && !flagged[1].marked);
    EXPECT_TRUE(flagged[1].deleted && flagged[1].selected && !flagged[0].deleted);

    // Unknown id 77 sits beside a real one. Only the real record goes, leaving two of the three.
    store.Remove({ ids[1], RecordId(77) });
    EXPECT_EQ(store.Read(ids).size(), 2u);

    // Keys made under other rules are made again by the rules of the moment.
    Sorting mainOnly;
    // With no subheading levels, the key for "one"/"sub" differs from the default one, which shows
    // that Rekey used mainOnly.
    mainOnly.SetSubheadingLevels(0);
    // ids[1] was removed above, so this changes only ids[0]. ids[2] keeps the key made under
    // m_sorting.
    RecordStore(Db(), mainOnly).Rekey({ ids[0], ids[1] });
    const QString sub = QStringLiteral("sub"), page = QStringLiteral("5");
    EXPECT_EQ(store.Read(ids[0])->sortKey,
        mainOnly.MakeSortKey(QStringLiteral("one"), sub, {}, {}, page));
    EXPECT_NE(store.Read(ids[0])->sortKey,
        m_sorting.MakeSortKey(QStringLiteral("one"), sub, {}, {}, page));
    EXPECT_EQ(store.Read(ids[2])->sortKey,
        m_sorting.MakeSortKey(QStringLiteral("three"), sub, {}, {}, page));
}

} // namespace
} // namespace tav
