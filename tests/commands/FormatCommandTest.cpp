/*
 * Runs FormatCommand over a three-record index and checks Main, Sub1 and Page of every record
 * afterwards. Each request names a kind of change, a field number and the records to change. After
 * each request the test checks the undo caption and that one undo gives back the stored records
 * exactly, so every case starts from the same data. Case changes follow Unicode rules, as the
 * final sigma and "STRASSE" show.
 */
#include "commands/format/FormatCommand.h"
#include "commands/history/UndoCommand.h"
#include "shell/ShellFixture.h"
#include "storage/IndexData.h"

#include <QStringList>

namespace tav {
namespace {

using namespace test;
using Kind = FormatChange::Kind;

TestRecord Stored(const QString &main, const QString &sub1, const QString &page)
{
    // The remaining fields get fixed values, so whole-record comparisons after undo do not depend
    // on when the test runs.
    return TestRecord { main, sub1, {}, {}, page, false, false, QStringLiteral("AB"),
        QStringLiteral("CD"), QStringLiteral("2020-01-02 03:04:05"),
        QStringLiteral("2020-01-02 03:04:05") };
}

class FormatCommandTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and only then is the index made and opened through
        // files.
        ShellFixture::SetUp();
        path = MakeIndex(QStringLiteral("format.tvx"),
            { Stored(QStringLiteral("cats"), QStringLiteral("straße"), QStringLiteral("12")),
                Stored(QStringLiteral("/b1dogs/b0"), {}, QStringLiteral("15-17")),
                Stored(QStringLiteral("/i1ΟΔΟΣ/i0 ΚΑΙ"), QStringLiteral("old way"),
                    QStringLiteral("3")) });
        ASSERT_TRUE(files.OpenIndex(path, true));
    }

    // Main, Sub1 and Page of every record as "main / sub1 | page".
    QStringList After()
    {
        QStringList fields;
        // Reads back from the database file at path, so the checks see what was written.
        for (const TestRecord &r : ReadRecords(path))
            fields.append(r.main + QStringLiteral(" / ") + r.sub1 + QStringLiteral(" | ") + r.page);
        return fields;
    }

    UndoCommand Undo()
    {
        // Each call builds a fresh UndoCommand, so the caption and the run in a case both read the
        // current undo state.
        return UndoCommand(*session.ViewIndex().DatabaseObject(), session.SortingRules(), ui);
    }

    QString path;
};

QStringList Texts(std::initializer_list<const char *> utf8)
{
    QStringList texts;
    for (const char *text : utf8)
        texts.append(QString::fromUtf8(text));
    return texts;
}

FormatCommand::Request Req(Kind kind, int field, std::vector<RecordId> ids)
{
    // The aggregate order is kind, records, field, which is not the parameter order of Req.
    return FormatCommand::Request { kind, std::move(ids), field };
}

TEST_F(FormatCommandTest, EachCommandChangesTheFieldOfItsRecordsAsOneUndoStep)
{
    struct Case
    {
        FormatCommand::Request request;
        QStringList after;
        const char *undoCaption;
    };
    const std::vector<RecordId> all { RecordId(1), RecordId(2), RecordId(3) };
    // Bold toggles, so record 2's already bold "dogs" loses its codes. Italic on Sub1 skips record
    // 2's empty field, which makes the count 2. Plain counts only the two records that had codes.
    // Lowercase turns the final Σ into ς, and Uppercase expands ß to SS.
    const Case cases[] = {
        { Req(Kind::Bold, 1, all),
            Texts({ "/b1cats/b0 / straße | 12", "dogs /  | 15-17",
                "/b1/i1ΟΔΟΣ/i0 ΚΑΙ/b0 / old way | 3" }),
            "Undo Bold 3 records" },
        // Empty fields are left alone.
        { Req(Kind::Italic, 2, all),
            Texts({ "cats / /i1straße/i0 | 12", "/b1dogs/b0 /  | 15-17",
                "/i1ΟΔΟΣ/i0 ΚΑΙ / /i1old way/i0 | 3" }),
            "Undo Italic 2 records" },
        { Req(Kind::Superscript, FormatCommand::PageField, { RecordId(2) }),
            Texts({ "cats / straße | 12", "/b1dogs/b0 /  | /p115-17/p0",
                "/i1ΟΔΟΣ/i0 ΚΑΙ / old way | 3" }),
            "Undo Superscript 1 record" },
        { Req(Kind::Plain, 1, all),
            Texts({ "cats / straße | 12", "dogs /  | 15-17", "ΟΔΟΣ ΚΑΙ / old way | 3" }),
            "Undo Plain 2 records" },
        { Req(Kind::Lowercase, 1, { RecordId(3) }),
            Texts({ "cats / straße | 12", "/b1dogs/b0 /  | 15-17",
                "/i1οδο\u03C2/i0 και / old way | 3" }),
            "Undo Lowercase 1 record" },
        { Req(Kind::Uppercase, 2, { RecordId(1) }),
            Texts(
                { "cats / STRASSE | 12", "/b1dogs/b0 /  | 15-17", "/i1ΟΔΟΣ/i0 ΚΑΙ / old way | 3" }),
            "Undo Uppercase 1 record" },
        { Req(Kind::TitleCase, 2, { RecordId(3) }),
            Texts(
                { "cats / straße | 12", "/b1dogs/b0 /  | 15-17", "/i1ΟΔΟΣ/i0 ΚΑΙ / Old Way | 3" }),
            "Undo Title case 1 record" },
    };
    // stored is read once. Every case must undo back to it, so the cases cannot affect one
    // another.
    const QList<TestRecord> stored = ReadRecords(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.undoCaption);
        const RecordBatch::Result result = FormatCommand(session, ui).Run(c.request);
        ASSERT_TRUE(result.done);
        EXPECT_EQ(After(), c.after);
        EXPECT_EQ(Undo().Caption(UndoCommand::Direction::Undo), QString::fromUtf8(c.undoCaption));
        // This is a second UndoCommand, built after the caption was read and before anything was
        // undone.
        EXPECT_EQ(Undo().Run(UndoCommand::Direction::Undo).stepsDone, 1);
        EXPECT_EQ(ReadRecords(path), stored);
    }
}

TEST_F(FormatCommandTest, BoldTwiceGivesTheRecordsBackAndACancelChangesNothing)
{
    const std::vector<RecordId> all { RecordId(1), RecordId(2), RecordId(3) };
    const QStringList before = After();
    // Bold on Sub1 twice restores every record; record 2's empty Sub1 is left alone both times.
    ASSERT_TRUE(FormatCommand(session, ui).Run(Req(Kind::Bold, 2, all)).done);
    ASSERT_TRUE(FormatCommand(session, ui).Run(Req(Kind::Bold, 2, all)).done);
    EXPECT_EQ(After(), before);

    // The cancel comes at the first progress call. done is false and no record changed.
    ui.cancelAfterProgressCalls = 1;
    EXPECT_FALSE(FormatCommand(session, ui).Run(Req(Kind::Uppercase, 1, all)).done);
    EXPECT_EQ(After(), before);
}

} // namespace
} // namespace tav
