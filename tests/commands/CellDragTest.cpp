/*
 * Each test opens an index with two records, "cats / fleas" on page 12 and "dogs" on page 30. It
 * then runs cell drops given by record number and field column; record 0 stands for the new-record
 * row. After every successful drop, one undo step must restore the stored records exactly, so the
 * cases in one test stay independent.
 */
#include "commands/edit/CellDrag.h"
#include "commands/history/UndoCommand.h"
#include "shell/ShellFixture.h"

#include <QStringList>

namespace tav {
namespace {

using namespace test;

TestRecord Stored(const QString &main, const QString &sub1, const QString &page)
{
    // Fixed values in the other fields let the equality check after undo cover them too.
    return TestRecord { main, sub1, {}, {}, page, false, false, QStringLiteral("AB"),
        QStringLiteral("CD"), QStringLiteral("2020-01-02 03:04:05"),
        QStringLiteral("2020-01-02 03:04:05") };
}

// "Main / Sub1 | page" of each record.
QStringList Shown(const QList<TestRecord> &records)
{
    QStringList shown;
    for (const TestRecord &r : records)
        shown.append(r.main + QStringLiteral(" / ") + r.sub1 + QStringLiteral(" | ") + r.page);
    return shown;
}

CellDrag::Request Drop(int from, int fromField, int to, int toField, bool swap = false)
{
    return CellDrag::Request { RecordId(from), fromField, RecordId(to), toField, swap };
}

// The grid columns of the fields that drops name. Column 0 holds the record number and column 6
// the sort key.
constexpr int Main = 1, Sub1 = 2, Page = 5;

class CellDragTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        path = MakeIndex(QStringLiteral("drag.tvx"),
            { Stored(QStringLiteral("cats"), QStringLiteral("fleas"), QStringLiteral("12")),
                Stored(QStringLiteral("dogs"), {}, QStringLiteral("30")) });
        ASSERT_TRUE(files.OpenIndex(path, true));
    }

    UndoCommand Undo()
    {
        // A new UndoCommand is built each time, over the view's current database.
        return UndoCommand(*session.ViewIndex().DatabaseObject(), session.SortingRules(), ui);
    }

    QString path;
};

TEST_F(CellDragTest, DropsCopyOrSwapAsOneStepThatUndoGivesBack)
{
    struct Case
    {
        const char *what;
        CellDrag::Request request;
        const char *after; // the records' "Main / Sub1 | page", joined by "; "
        const char *undoCaption;
    };
    const Case cases[] = {
        { "copy onto another record", Drop(1, Sub1, 2, Sub1),
            "cats / fleas | 12; dogs / fleas | 30", "Undo Copy Cell 1 record" },
        { "copy a page onto a heading", Drop(2, Page, 1, Main), "30 / fleas | 12; dogs /  | 30",
            "Undo Copy Cell 1 record" },
        { "copy within the row", Drop(1, Main, 1, Page), "cats / fleas | cats; dogs /  | 30",
            "Undo Copy Cell 1 record" },
        { "swap within the row", Drop(1, Main, 1, Sub1, true), "fleas / cats | 12; dogs /  | 30",
            "Undo Swap Cells 1 record" },
        { "swap across records", Drop(1, Page, 2, Page, true), "cats / fleas | 30; dogs /  | 12",
            "Undo Swap Cells 2 records" },
        { "an empty cell copied empties the target", Drop(2, Sub1, 1, Sub1),
            "cats /  | 12; dogs /  | 30", "Undo Copy Cell 1 record" },
        { "onto the new-record row: a record of its own", Drop(1, Page, 0, Page),
            "cats / fleas | 12; dogs /  | 30;  /  | 12", "Undo Copy Cell 1 record" },
    };
    const QList<TestRecord> stored = ReadRecords(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new CellDrag is used for each case.
        const RecordBatch::Result result = CellDrag(session, ui).Run(c.request);
        ASSERT_TRUE(result.done);
        EXPECT_FALSE(result.changes.IsEmpty());
        EXPECT_EQ(Shown(ReadRecords(path)).join(QStringLiteral("; ")), QString::fromUtf8(c.after));
        EXPECT_EQ(Undo().Caption(UndoCommand::Direction::Undo), QString::fromUtf8(c.undoCaption));
        // A whole drop, even a swap across two records, is undone in one step.
        EXPECT_EQ(Undo().Run(UndoCommand::Direction::Undo).stepsDone, 1);
        EXPECT_EQ(ReadRecords(path), stored);
    }
    // No case may leave a message for the user.
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(CellDragTest, DropsThatCannotBeMadeChangeNothing)
{
    constexpr int RecordColumn = 0, SortKeyColumn = 6;
    struct Case
    {
        const char *what;
        CellDrag::Request request;
    };
    const Case cases[] = {
        { "onto itself", Drop(1, Main, 1, Main) },
        { "onto the record number", Drop(1, Main, 2, RecordColumn) },
        { "from the sort key", Drop(1, SortKeyColumn, 2, Main) },
        { "from a record gone", Drop(9, Main, 2, Main) },
        { "onto a record gone", Drop(1, Main, 9, Main) },
        { "a swap with the new-record row", Drop(1, Main, 0, Main, true) },
    };
    const QList<TestRecord> stored = ReadRecords(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(CellDrag(session, ui).Run(c.request).done);
        EXPECT_EQ(ReadRecords(path), stored);
        // A refused drop records nothing to undo.
        EXPECT_TRUE(Undo().Caption(UndoCommand::Direction::Undo).isEmpty());
    }
}

} // namespace
} // namespace tav
