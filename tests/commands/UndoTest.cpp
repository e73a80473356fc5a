/*
 * Tests the undo history of an index database. An EditStep records the record changes made between
 * its construction and Commit, and UndoCommand walks these steps back or forward. A walk stops
 * with a status when there is nothing to do, when records changed outside the history, or when the
 * history table is damaged. The fixture creates a database with eight records, keeps one IndexData
 * open on it, and refreshes that index with OpenDynaset after every step or walk. Records are
 * compared through a separate reader. Other tests kill a walking child process, reopen the file,
 * change the sort rules and cap the history depth.
 */
#include "commands/history/UndoCommand.h"
#include "exchange/Importer.h"
#include "generation/IndexStyle.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "storage/UndoHistory.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace tav {
namespace {

using Records = QList<QStringList>;
using Direction = UndoCommand::Direction;

class UndoTest : public ::testing::Test
{
protected:
    // The eight records cycle through five main headings, so records 1 and 6 share apple (fruit).
    // Record i+1 gets sub i and page 10+3i; for example, record 6 gets sub 5 and page 25, the
    // values the sort-rule test expects.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("undo.tvx"));
        int status = 0;
        ASSERT_TRUE(IndexData::CreateIndexDatabase(m_path, status));
        Reopen();
        const QStringList mains = { QStringLiteral("apple (fruit)"), QStringLiteral("Bach, J. S."),
            QStringLiteral("/b1cherry/b0"), QStringLiteral("delta"), QStringLiteral("echo") };
        for (int i = 0; i < 8; ++i)
            ASSERT_TRUE(m_index->AddEntry(mains[i % mains.size()], QStringLiteral("sub %1").arg(i),
                QString(), QString(), QString::number(10 + i * 3), status));
    }

    // The old index is dropped before the new one is made on the same file, so only one of them is
    // ever open.
    void Reopen()
    {
        m_index.reset();
        m_index = std::make_unique<IndexData>(m_sorting);
        m_index->SetDatabaseName(m_path);
        m_index->SetUserInitials(QStringLiteral("TST"));
    }

    Database &Db() { return *m_index->DatabaseObject(); }

    // Every column of every record, in record order, as text.
    Records Snapshot()
    {
        // Reads through its own IndexData, so the fixture index's current record is not moved.
        IndexData reader(m_sorting);
        reader.SetDatabaseName(m_path);
        Records rows;
        for (reader.MoveFirst(); !reader.EndOfFile(); reader.MoveNext()) {
            QStringList row;
            for (int column = IndexData::ColRecord; column <= IndexData::ColEditor; ++column)
                row.append(reader.Fields(column).toString());
            rows.append(row);
        }
        return rows;
    }

    // Everything work changes becomes one step named name. OpenDynaset after Commit refreshes the
    // open index.
    void Step(const QString &name, const std::function<void(IndexData &)> &work)
    {
        EditStep step(Db(), m_ui, name);
        work(*m_index);
        step.Commit();
        m_index->OpenDynaset();
    }

    UndoCommand::Result Walk(Direction direction, int steps = 1)
    {
        const UndoCommand::Result result = UndoCommand(Db(), m_sorting, m_ui).Run(direction, steps);
        m_index->OpenDynaset();
        return result;
    }

    QTemporaryDir m_dir;
    QString m_path;
    Sorting m_sorting;
    test::RecordingInteraction m_ui;
    std::unique_ptr<IndexData> m_index;
};

// name serves both as the step description and in the expected Undo and Redo captions.
struct Operation
{
    const char *name;
    std::function<void(IndexData &, const QString &folder)> work;
};

// A failed ASSERT here ends only this helper, not the calling test; the test goes on with whatever
// record is current.
void At(IndexData &index, qint32 record)
{
    ASSERT_TRUE(index.FindRecord(record));
}

// Operations run in this order on one database, each undone and redone before the next. Each
// therefore starts from the records the one before it left. Deleting record 8 first leaves records
// 2 to 7 for the six-record delete, and record 1 for the marks.
const std::vector<Operation> &Operations()
{
    static const std::vector<Operation> operations = {
        { "Edit Main",
            [](IndexData &index, const QString &) {
                At(index, 3);
                index.SetMain(QStringLiteral("changed main"));
            } },
        { "Edit Page",
            [](IndexData &index, const QString &) {
                At(index, 4);
                index.SetPage(QStringLiteral("99-105"));
            } },
        { "Add record",
            [](IndexData &index, const QString &) {
                int status = 0;
                index.AddEntry(QStringLiteral("new"), QStringLiteral("one"), QString(), QString(),
                    QStringLiteral("7"), status);
            } },
        { "Append blank",
            [](IndexData &index, const QString &) {
                int status = 0;
                index.AppendBlank(status);
            } },
        { "Delete record",
            [](IndexData &index, const QString &) {
                At(index, 8);
                index.Delete();
            } },
        { "Delete 6 records",
            [](IndexData &index, const QString &) {
                for (qint32 record = 2; record <= 7; ++record) {
                    At(index, record);
                    index.Delete();
                }
            } },
        { "Mark, delete and select",
            [](IndexData &index, const QString &) {
                At(index, 1);
                index.SetMarked(true);
                index.SetDeleted(true);
                index.SetSelected(true);
            } },
        { "Import 3 records",
            [](IndexData &index, const QString &folder) {
                const QString source = folder + QStringLiteral("/import.txt");
                QFile file(source);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // Three lines of five quoted, comma-separated fields, with the heading first and
                // the page last; import must report all three as added.
                file.write("\"zebra\",\"\",\"\",\"\",\"12\"\n\"yak\",\"wool\",\"\",\"\",\"3-4\"\n"
                           "\"xenon\",\"\",\"\",\"\",\"see gases\"\n");
                file.close();
                ImportRequest request;
                request.path = source;
                // Uses its own ui, so import messages stay out of m_ui, which the test expects to
                // end with no messages.
                test::RecordingInteraction ui;
                IndexStyle style;
                EXPECT_EQ(Importer(ui).Run(index, style, request).added, 3);
            } },
    };
    return operations;
}

TEST_F(UndoTest, EachOperationIsUndoneAndRedoneToTheExactRecords)
{
    for (const Operation &operation : Operations()) {
        SCOPED_TRACE(operation.name);
        const Records before = Snapshot();
        Step(QString::fromUtf8(operation.name),
            [&](IndexData &index) { operation.work(index, m_dir.path()); });
        const Records after = Snapshot();
        // Every operation must change the records, or undo and redo would prove nothing.
        ASSERT_NE(before, after);
        EXPECT_EQ(UndoCommand(Db(), m_sorting, m_ui).Caption(Direction::Undo),
            QStringLiteral("Undo ") + QString::fromUtf8(operation.name));

        EXPECT_EQ(Walk(Direction::Undo).stepsDone, 1);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_EQ(UndoCommand(Db(), m_sorting, m_ui).Caption(Direction::Redo),
            QStringLiteral("Redo ") + QString::fromUtf8(operation.name));
        EXPECT_EQ(Walk(Direction::Redo).stepsDone, 1);
        EXPECT_EQ(Snapshot(), after);
    }
    EXPECT_TRUE(m_ui.messages.isEmpty());
}

TEST_F(UndoTest, RandomSequenceUndoneToTheStartGivesBackTheStartingRecords)
{
    const Records start = Snapshot();
    // A fixed seed makes the same 40 operations and records every run.
    std::mt19937 generator(20261213);
    auto anyRecord = [&] {
        const Records rows = Snapshot();
        // Picks from the current records rather than from 1 to 8, since adds and deletes change
        // which record numbers exist.
        return rows[generator() % rows.size()][IndexData::ColRecord].toInt();
    };
    const std::vector<std::function<void(IndexData &)>> operations = {
        [&](IndexData &index) {
            At(index, anyRecord());
            index.SetSub2(QStringLiteral("level %1").arg(generator() % 100));
        },
        [&](IndexData &index) {
            At(index, anyRecord());
            index.SetPage(QStringLiteral("%1").arg(generator() % 500));
        },
        [&](IndexData &index) {
            int status = 0;
            index.AddEntry(QStringLiteral("added %1").arg(generator() % 100), QString(), QString(),
                QString(), QStringLiteral("5"), status);
        },
        [&](IndexData &index) {
            At(index, anyRecord());
            index.SetMarked(generator() % 2);
        },
        [&](IndexData &index) {
            // One record always stays, so that the next operations have one to work on.
            if (Snapshot().size() > 1) {
                At(index, anyRecord());
                index.Delete();
            }
        },
    };
    for (int i = 0; i < 40; ++i)
        Step(QStringLiteral("Step %1").arg(i), operations[generator() % operations.size()]);
    const Records end = Snapshot();
    const int steps = static_cast<int>(UndoHistory(Db()).Steps().size());
    // The step count is read from the history rather than taken as 40, and must exceed 30.
    ASSERT_GT(steps, 30);

    // Asking for 1000 steps, more than exist, walks to the end of the history; stepsDone reports
    // how many were actually walked.
    EXPECT_EQ(Walk(Direction::Undo, 1000).stepsDone, steps);
    EXPECT_EQ(Snapshot(), start);
    EXPECT_EQ(Walk(Direction::Redo, 1000).stepsDone, steps);
    EXPECT_EQ(Snapshot(), end);
}

TEST_F(UndoTest, KilledDuringUndoOrRedoLeavesTheRecordsAsTheHistorySays)
{
    // These 40 records are added outside any step, so the step below deletes all 48 records.
    for (int i = 0; i < 40; ++i) {
        int status = 0;
        ASSERT_TRUE(m_index->AddEntry(QStringLiteral("more %1").arg(i), QString(), QString(),
            QString(), QString::number(i), status));
    }
    const Records before = Snapshot();
    Step(QStringLiteral("Delete every record"), [](IndexData &index) {
        for (index.MoveLast(); index.RecordCount() > 0; index.MoveLast())
            index.Delete();
    });
    const Records after = Snapshot();
    // The child opens its own connection: none may be inherited across fork.
    m_index.reset();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The child alternates Undo on odd walks and Redo on even ones, writing each finished walk's
    // number to the pipe. It exits with _exit if a walk does not do exactly one step.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        Sorting sorting;
        IndexData index(sorting);
        index.SetDatabaseName(m_path);
        test::RecordingInteraction ui;
        UndoCommand walker(*index.DatabaseObject(), sorting, ui);
        for (int walks = 1;; ++walks) {
            if (walker.Run(walks % 2 ? Direction::Undo : Direction::Redo).stepsDone != 1)
                _exit(1);
            if (write(pipeFds[1], &walks, sizeof walks) != sizeof walks)
                _exit(1);
        }
    }
    close(pipeFds[1]);
    int walks = 0;
    // The parent waits for seven finished walks, then kills the child at whatever point it has
    // reached in a later walk.
    for (int reads = 0; reads < 7; ++reads)
        ASSERT_EQ(read(pipeFds[0], &walks, sizeof walks), static_cast<ssize_t>(sizeof walks));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFds[0]);

    // The reopened file must pass SQLite's integrity check. A pending redo means the last finished
    // walk was an Undo, so the records must equal before; otherwise they must equal after. One
    // more walk in the other direction must still succeed.
    Reopen();
    Statement check = Db().Prepare(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(check.Step());
    EXPECT_EQ(check.Text(0), QStringLiteral("ok"));
    const bool undone = UndoHistory(Db()).NextRedo().has_value();
    EXPECT_EQ(Snapshot(), undone ? before : after);
    EXPECT_EQ(Walk(undone ? Direction::Redo : Direction::Undo).stepsDone, 1);
    EXPECT_EQ(Snapshot(), undone ? after : before);
}

// The history is kept in the database file, so after Reopen the undo step is still there. After
// the undo and another Reopen, its redo is still there too.
TEST_F(UndoTest, HistorySurvivesClosingAndReopening)
{
    const Records before = Snapshot();
    Step(QStringLiteral("Edit Main"), [](IndexData &index) {
        At(index, 2);
        index.SetMain(QStringLiteral("kept over a reopen"));
    });
    Reopen();
    ASSERT_EQ(UndoHistory(Db()).NextUndo()->description, QStringLiteral("Edit Main"));
    EXPECT_EQ(Walk(Direction::Undo).stepsDone, 1);
    Reopen();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(UndoHistory(Db()).NextRedo().has_value());
}

// Each empty walk returns NothingToDo and shows exactly one message, and neither changes any
// record.
TEST_F(UndoTest, NothingToUndoOrRedoChangesNothingAndSaysSo)
{
    const Records before = Snapshot();
    const UndoCommand::Result undo = Walk(Direction::Undo);
    EXPECT_EQ(undo.stepsDone, 0);
    EXPECT_EQ(undo.stopped, UndoHistory::Status::NothingToDo);
    EXPECT_EQ(Walk(Direction::Redo).stopped, UndoHistory::Status::NothingToDo);
    ASSERT_EQ(m_ui.messages.size(), 2);
    EXPECT_EQ(m_ui.messages[0].text, QStringLiteral("There is nothing to undo."));
    EXPECT_EQ(m_ui.messages[1].text, QStringLiteral("There is nothing to redo."));
    EXPECT_EQ(Snapshot(), before);
}

// The fourth EditStep argument caps the history at three steps, so after five edits only Edit 3 to
// 5 remain. Undoing two and then committing a new step drops both undone steps, which leaves Edit
// 3 and the new step with no redo.
TEST_F(UndoTest, NewStepDropsTheRedoTailAndDepthDropsTheOldest)
{
    for (int i = 1; i <= 5; ++i) {
        EditStep step(Db(), m_ui, QStringLiteral("Edit %1").arg(i), 3);
        At(*m_index, i);
        m_index->SetSub1(QStringLiteral("edit %1").arg(i));
        step.Commit();
    }
    QList<UndoStep> steps = UndoHistory(Db()).Steps();
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps.first().description, QStringLiteral("Edit 3"));

    EXPECT_EQ(Walk(Direction::Undo, 2).stepsDone, 2);
    Step(QStringLiteral("Edit after undo"), [](IndexData &index) {
        At(index, 8);
        index.SetSub1(QStringLiteral("after"));
    });
    steps = UndoHistory(Db()).Steps();
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps.last().description, QStringLiteral("Edit after undo"));
    EXPECT_FALSE(UndoHistory(Db()).NextRedo().has_value());
}

// Record 6 is deleted and record 1's main is changed under the default rules. The index is then
// resorted with text in parentheses ignored. Undo and redo must give record 1 keys made by the new
// rules.
TEST_F(UndoTest, KeysFollowTheSortingRulesOfTheMomentOfUndo)
{
    Step(QStringLiteral("Delete record"), [](IndexData &index) {
        At(index, 6);
        index.Delete();
    });
    Step(QStringLiteral("Edit Main"), [](IndexData &index) {
        At(index, 1);
        index.SetMain(QStringLiteral("zulu (last)"));
    });
    SortSettings settings;
    settings.ignoreTextInParens = true;
    m_sorting.SetSettings(settings);
    ASSERT_TRUE(IndexData::ResortIndex(m_path, m_sorting, m_ui));
    m_index->OpenDynaset();

    ASSERT_EQ(Walk(Direction::Undo).stepsDone, 1);
    At(*m_index, 1);
    EXPECT_EQ(m_index->Main(), QStringLiteral("apple (fruit)"));
    EXPECT_EQ(m_index->SortKey(),
        m_sorting.MakeSortKey(QStringLiteral("apple (fruit)"), QStringLiteral("sub 0"), QString(),
            QString(), QStringLiteral("10")));
    ASSERT_EQ(Walk(Direction::Redo).stepsDone, 1);
    At(*m_index, 1);
    EXPECT_EQ(m_index->SortKey(),
        m_sorting.MakeSortKey(QStringLiteral("zulu (last)"), QStringLiteral("sub 0"), QString(),
            QString(), QStringLiteral("10")));

    // A record put back whole gets its keys by the rules of now, not those it was deleted with.
    ASSERT_EQ(Walk(Direction::Undo, 2).stepsDone, 2);
    At(*m_index, 6);
    EXPECT_EQ(m_index->SortKey(),
        m_sorting.MakeSortKey(QStringLiteral("apple (fruit)"), QStringLiteral("sub 5"), QString(),
            QString(), QStringLiteral("25")));
}

// Record 9 is the record the step added, after the eight from SetUp. Editing it without a step
// makes Undo refuse with Conflict, change no record, show one message, and keep the step for
// later.
TEST_F(UndoTest, StepWhoseRecordsChangedOutsideTheHistoryIsRefusedUntouched)
{
    Step(QStringLiteral("Add record"), [](IndexData &index) {
        int status = 0;
        index.AddEntry(
            QStringLiteral("fresh"), QString(), QString(), QString(), QStringLiteral("1"), status);
    });
    At(*m_index, 9);
    m_index->SetMain(QStringLiteral("typed over without a step"));
    const Records before = Snapshot();

    EXPECT_EQ(Walk(Direction::Undo).stopped, UndoHistory::Status::Conflict);
    EXPECT_EQ(Snapshot(), before);
    ASSERT_EQ(m_ui.messages.size(), 1);
    EXPECT_TRUE(m_ui.messages[0].text.startsWith(QStringLiteral("\"Undo Add record\" is not")));
    EXPECT_TRUE(UndoHistory(Db()).NextUndo().has_value());
}

TEST_F(UndoTest, AddedRecordSelectedSinceIsTakenBackWithItsEmptyFields)
{
    // Selection marks change without a step, so Undo compares the record's other fields with
    // what the step expects, empty ones (no page, no initials) among them.
    Step(QStringLiteral("Add record"), [](IndexData &index) {
        int status = 0;
        index.AddEntry(QStringLiteral("fresh"), QString(), QString(), QString(), QString(), status);
    });
    At(*m_index, 9);
    m_index->SetSelected(true);

    EXPECT_EQ(Walk(Direction::Undo).stepsDone, 1);
    EXPECT_TRUE(m_ui.messages.isEmpty());
    m_index->OpenDynaset();
    // Record 9, added by the step, is gone after the undo.
    EXPECT_FALSE(m_index->FindRecord(9));
}

// Two tables take the history's name: one has unrelated columns, and one has the expected columns
// but a changes blob and checksum that are rejected. Each time, Undo reports Damaged, drops the
// table, leaves the records alone and shows one message starting with The undo history.
TEST_F(UndoTest, DamagedOrForeignHistoryIsDroppedAndRecordsStay)
{
    struct Damage
    {
        const char *name;
        const char *sql;
    };
    const Damage damages[] = {
        { "foreign table", "CREATE TABLE \"Undo History\" (a, b)" },
        { "garbage changes",
            "CREATE TABLE \"Undo History\" (\"Step\" INTEGER PRIMARY KEY, \"Time\" TEXT NOT "
            "NULL, \"Description\" TEXT NOT NULL, \"Records\" INTEGER NOT NULL, \"Changes\" "
            "BLOB NOT NULL, \"Checksum\" BLOB NOT NULL, \"Undone\" INTEGER NOT NULL DEFAULT 0); "
            "INSERT INTO \"Undo History\" VALUES (1, '2026-01-01 10:00:00', 'Edit', 1, "
            "x'54ff0102', x'00', 0)" },
    };
    const Records before = Snapshot();
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.name);
        m_ui.messages.clear();
        // Drops the previous case's table, so each case sees only its own.
        if (Db().TableExists(UndoHistory::TableName))
            Db().DropTable(UndoHistory::TableName);
        Db().Execute(QString::fromUtf8(damage.sql));

        EXPECT_EQ(Walk(Direction::Undo).stopped, UndoHistory::Status::Damaged);
        EXPECT_FALSE(Db().TableExists(UndoHistory::TableName));
        EXPECT_EQ(Snapshot(), before);
        ASSERT_EQ(m_ui.messages.size(), 1);
        EXPECT_TRUE(m_ui.messages[0].text.startsWith(QStringLiteral("The undo history")));
    }

    // Edits go on, and make a new history, past a history table that is not ours.
    Db().Execute(QStringLiteral("CREATE TABLE \"Undo History\" (a, b)"));
    Step(QStringLiteral("Edit Main"), [](IndexData &index) {
        At(index, 2);
        index.SetMain(QStringLiteral("after damage"));
    });
    // The foreign table is replaced, and the new history holds only this step.
    EXPECT_EQ(UndoHistory(Db()).Steps().size(), 1);
}

} // namespace
} // namespace tav
