// A batch over most of an index writes its keys with the key indexes taken away and builds
// them again inside its step; these check that every way out of such a batch leaves both
// indexes in place and the records in sorted order.

#include "commands/edit/RecordBatch.h"
#include "commands/history/UndoCommand.h"
#include "storage/IndexData.h"
#include "storage/Statement.h"
#include "storage/UndoHistory.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {
namespace {

// Enough records for a batch over all of them to take the indexes away.
constexpr int Count = 50000;

class LargeBatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath(QStringLiteral("large.tvx"));
        int status = 0;
        ASSERT_TRUE(IndexData::CreateIndexDatabase(path, status));
        m_index.SetDatabaseName(path);
        std::vector<IndexData::NewEntry> entries;
        for (int i = 0; i < Count; ++i) {
            entries.push_back({ QStringLiteral("heading %1").arg(i, 5, 10, QChar(u'0')), QString(),
                QString(), QString(), QString::number(i + 1) });
            m_ids.push_back(RecordId(i + 1));
        }
        ASSERT_EQ(m_index.AddEntries(entries, status), Count);
    }

    Database &Db() { return *m_index.DatabaseObject(); }

    RecordBatch Batch()
    {
        return RecordBatch(Db(), RecordStore(Db(), m_sorting, QStringLiteral("TST")), m_ui,
            UndoHistory::DefaultDepth);
    }

    qint64 KeyIndexCount()
    {
        Statement count = Db().Prepare(QStringLiteral(
            "SELECT count(*) FROM sqlite_schema WHERE type = 'index' AND tbl_name = ?"));
        count.Bind(1, IndexData::IndexTableName);
        return count.Step() ? count.Int64(0) : -1;
    }

    // The record first in sorted order.
    qint64 FirstInSortedOrder()
    {
        Statement first = Db().Prepare(QStringLiteral(
            "SELECT [Record] FROM [TAV Index v60] ORDER BY [Sort Key], [Page Key] LIMIT 1"));
        return first.Step() ? first.Int64(0) : -1;
    }

    // Records from the middle on move ahead of the others.
    RecordBatch::Result MoveSecondHalfFirst()
    {
        return Batch().Rewrite(m_ids, QStringLiteral("Rename"), QString(), [](IndexRecord &r) {
            if (r.id.Number() > Count / 2)
                r.headings[0] = QStringLiteral("a ") + r.headings[0];
        });
    }

    QTemporaryDir m_dir;
    Sorting m_sorting;
    IndexData m_index { m_sorting };
    test::RecordingInteraction m_ui;
    std::vector<RecordId> m_ids;
};

// One test for every way out, since making the records is most of its time.
TEST_F(LargeBatchTest, EveryWayOutOfABatchKeepsTheKeyIndexesAndTheOrder)
{
    m_ui.cancelAfterProgressCalls = Count / 2 + 10;
    EXPECT_FALSE(MoveSecondHalfFirst().done);
    EXPECT_EQ(KeyIndexCount(), 2);
    EXPECT_EQ(FirstInSortedOrder(), 1);
    EXPECT_FALSE(UndoHistory(Db()).NextUndo());

    m_ui.ClearCancel();
    const RecordBatch::Result result = MoveSecondHalfFirst();
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.changes.records.size(), size_t(Count / 2));
    EXPECT_EQ(KeyIndexCount(), 2);
    EXPECT_EQ(FirstInSortedOrder(), Count / 2 + 1);

    const UndoCommand::Result undone
        = UndoCommand(Db(), m_sorting, m_ui).Run(UndoCommand::Direction::Undo);
    EXPECT_EQ(undone.changes.records.size(), size_t(Count / 2));
    EXPECT_EQ(KeyIndexCount(), 2);
    EXPECT_EQ(FirstInSortedOrder(), 1);
}

} // namespace
} // namespace tav
