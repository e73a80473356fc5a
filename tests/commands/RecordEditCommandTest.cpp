/*
 * Runs RecordEditCommand requests against small indexes built through ShellFixture, then reads the
 * stored records back, formatted by Fields, and compares them with the expected rows.
 * RecordEditCommandTest works on four records, with "of" as a SmartSwap word and three subheading
 * levels. CurrentRecordCommandTest uses nine records instead, which form runs of equal headings
 * and cross-references, and runs each request on the sorted view. After each successful request
 * one UndoCommand step must bring back every stored column, so the cases of a table can take the
 * same index in turn. Refused and cancelled requests must leave the stored records as they were
 * and give exactly the expected messages.
 */
#include "commands/edit/RecordEditCommand.h"
#include "commands/history/UndoCommand.h"
#include "shell/ShellFixture.h"
#include "storage/IndexData.h"

#include <QStringList>

namespace tav {
namespace {

using namespace test;
using namespace Qt::Literals::StringLiterals;
using Kind = RecordEditCommand::Kind;

// Headings, page and flags of a record as "Main / Sub1 / Sub2 / Sub3 | page | MD" (M
// marked, D deleted), trailing empty parts left out.
QString Fields(const TestRecord &r)
{
    QStringList headings { r.main, r.sub1, r.sub2, r.sub3 };
    // Only trailing empty headings are dropped; an empty heading between filled ones stays. So
    // "A", "", "C", "D" gives "A /  / C / D", with two spaces where Sub1 is empty.
    while (!headings.isEmpty() && headings.last().isEmpty())
        headings.removeLast();
    QString text = headings.join(QStringLiteral(" / ")) + QStringLiteral(" | ") + r.page;
    // The flags part is added only when a flag is set: marked alone gives " | M", deleted alone "
    // | D", both " | MD".
    if (r.marked || r.deleted)
        text += QStringLiteral(" | ") + (r.marked ? QStringLiteral("M") : QString())
            + (r.deleted ? QStringLiteral("D") : QString());
    return text;
}

// Every stored record gets the same two owners and the same two timestamps, so comparing whole
// TestRecords after an undo also checks that those columns come back unchanged.
TestRecord Stored(const QString &main, const QString &sub1, const QString &sub2,
    const QString &sub3, const QString &page)
{
    return TestRecord { main, sub1, sub2, sub3, page, false, false, QStringLiteral("AB"),
        QStringLiteral("CD"), QStringLiteral("2020-01-02 03:04:05"),
        QStringLiteral("2020-01-02 03:04:05") };
}

// The defaults are field 0, MainSub1 swap mode, no joiner text and no pages, so each case sets
// only the parts its kind reads. In the refusal messages field 1 is Main and field 4 is Sub3.
RecordEditCommand::Request Req(Kind kind, std::vector<RecordId> ids, int field = 0,
    HeadingSwap::Mode mode = HeadingSwap::Mode::MainSub1,
    std::optional<QString> with = std::nullopt, const QString &pages = QString())
{
    RecordEditCommand::Request request;
    request.kind = kind;
    request.records = std::move(ids);
    request.field = field;
    request.mode = mode;
    request.with = std::move(with);
    request.pages = pages;
    return request;
}

class RecordEditCommandTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Record 1 ends its Sub1 with the SmartSwap word. Record 2 has three levels. Record 3 has
        // an empty Sub1 between filled headings. Record 4 fills all four headings and has a
        // cross-reference as its page.
        before = { Stored(QStringLiteral("Washington"), QStringLiteral("population of"), {}, {},
                       QStringLiteral("12")),
            Stored(QStringLiteral("cats"), QStringLiteral("diseases of"), QStringLiteral("fleas"),
                {}, QStringLiteral("15-17")),
            Stored(QStringLiteral("A"), {}, QStringLiteral("C"), QStringLiteral("D"),
                QStringLiteral("3")),
            Stored(QStringLiteral("cats, wild"), QStringLiteral("b"), QStringLiteral("c"),
                QStringLiteral("d"), QStringLiteral("see felines")) };
        path = MakeIndex(QStringLiteral("edit.tvx"), before);
        ASSERT_TRUE(files.OpenIndex(path, true));
        // With "of" as a SmartSwap word, swapping "Washington / population of" moves the word in
        // front of the old Main and gives "population / of Washington".
        session.Style().SmartSwapWords = QStringList { QStringLiteral("of") };
        session.Style().UseSmartSwap = true;
        // Three subheading levels leave room for Demote to push headings down. The refusal test
        // lowers this to 1 so that Demote has no level to move into.
        session.Style().SubheadingLevels = 3;
    }

    std::vector<RecordId> Ids(std::initializer_list<int> numbers)
    {
        std::vector<RecordId> ids;
        for (const int n : numbers)
            ids.push_back(RecordId(n));
        return ids;
    }

    // ReadRecords gives the records in stored order, so each expected list names records 1 to 4 in
    // turn and puts any new records after them.
    QStringList After()
    {
        QStringList fields;
        for (const TestRecord &record : ReadRecords(path))
            fields.append(Fields(record));
        return fields;
    }

    QList<TestRecord> before;
    QString path;
};

// Each case runs on the same index and is undone before the next one. The comparison with stored
// after every undo keeps one case's changes from reaching the next.
TEST_F(RecordEditCommandTest, EachCommandChangesItsSelectionAndUndoGivesEveryColumnBack)
{
    struct Case
    {
        const char *name;
        RecordEditCommand::Request request;
        QStringList after;
    };
    const QString washington = QStringLiteral("Washington / population of | 12");
    const QString cats = QStringLiteral("cats / diseases of / fleas | 15-17");
    // The double space stands for record 3's empty Sub1.
    const QString acd = QStringLiteral("A /  / C / D | 3");
    const QString wild = QStringLiteral("cats, wild / b / c / d | see felines");
    const Case cases[] = {
        { "mark", Req(Kind::Mark, Ids({ 1, 3 })),
            { washington + QStringLiteral(" | M"), cats, acd + QStringLiteral(" | M"), wild } },
        { "delete", Req(Kind::Delete, Ids({ 2 })),
            { washington, cats + QStringLiteral(" | D"), acd, wild } },
        { "swap with a SmartSwap word", Req(Kind::Swap, Ids({ 1 })),
            { QStringLiteral("population / of Washington | 12"), cats, acd, wild } },
        { "swap of Sub1 and Sub2", Req(Kind::Swap, Ids({ 2 }), 0, HeadingSwap::Mode::Sub1Sub2),
            { washington, QStringLiteral("cats / fleas / diseases of | 15-17"), acd, wild } },
        { "duplicate in selection order", Req(Kind::Duplicate, Ids({ 3, 1 })),
            { washington, cats, acd, wild, acd, washington } },
        { "duplicate, swap and combine", Req(Kind::DuplicateSwapCombine, Ids({ 2 }), 2),
            { washington, cats, acd, wild, QStringLiteral("diseases of cats / fleas | 15-17") } },
        { "combine", Req(Kind::Combine, Ids({ 4 }), 3),
            { washington, cats, acd, QStringLiteral("cats, wild / b c / d | see felines") } },
        { "promote with a given joiner",
            Req(Kind::Promote, Ids({ 2 }), 2, {}, QStringLiteral(": ")),
            { washington, QStringLiteral("cats: diseases of / fleas | 15-17"), acd, wild } },
        { "demote with the user's separator", Req(Kind::Demote, Ids({ 4 }), 1),
            { washington, cats, acd, QStringLiteral("cats / wild / b / c | see felines") } },
        { "shift left to main", Req(Kind::ShiftLeftToMain, Ids({ 3 }), 2),
            { washington, cats, QStringLiteral("C / D | 3"), wild } },
        { "shift right", Req(Kind::ShiftRight, Ids({ 1 }), 1),
            { QStringLiteral(" / Washington / population of | 12"), cats, acd, wild } },
        { "paste pages", Req(Kind::PastePages, Ids({ 1 }), 0, {}, {}, QStringLiteral("3,5")),
            { washington, cats, acd, wild, QStringLiteral("Washington / population of | 3"),
                QStringLiteral("Washington / population of | 5") } },
    };
    // The records are read once before the loop, and every undo is checked against this first
    // copy.
    const QList<TestRecord> stored = ReadRecords(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case runs on a new RecordEditCommand, so nothing carries over between requests
        // except the stored records.
        const RecordBatch::Result result = RecordEditCommand(session, ui).Run(c.request);
        ASSERT_TRUE(result.done);
        EXPECT_FALSE(result.changes.IsEmpty());
        EXPECT_EQ(After(), c.after);
        const UndoCommand::Result undone
            = UndoCommand(*session.ViewIndex().DatabaseObject(), session.SortingRules(), ui)
                  .Run(UndoCommand::Direction::Undo);
        // A single undo step has to cover the whole command, even when the command changes two
        // records, as mark does, or adds records, as duplicate and paste pages do.
        EXPECT_EQ(undone.stepsDone, 1);
        EXPECT_EQ(ReadRecords(path), stored);
    }
    // No successful command may leave a message behind.
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(RecordEditCommandTest, AFieldTheCommandCannotTakeIsRefusedWithItsNotice)
{
    struct Case
    {
        Kind kind;
        int field;
        QString message;
    } const cases[] = {
        { Kind::Combine, 1,
            QStringLiteral("Notice: You cannot Combine text in the main heading or page fields.") },
        { Kind::Promote, RecordEditCommand::PageField,
            QStringLiteral("Notice: You cannot promote text in the main heading or page fields.") },
        { Kind::Demote, 4,
            QStringLiteral("Notice: You cannot demote text in the sub3 or page fields.") },
        { Kind::ShiftLeft, 1, QStringLiteral("Illegal action: Cannot Shift Left field \"Main\".") },
        { Kind::ShiftRight, 4,
            QStringLiteral("Illegal action: Cannot Shift Right field \"Sub3\".") },
        { Kind::DuplicateSwapCombine, 1,
            QStringLiteral("Notice: You cannot combine a Main heading.") },
        { Kind::ShiftLeftToMain, 1,
            QStringLiteral("Illegal action: You cannot 'Shift Left to Main' the \"Main\" field or "
                           "any non-subheading field.") },
    };
    const QList<TestRecord> stored = ReadRecords(path);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // done must be false, and TakeMessages empties the list so the next case sees only its own
        // notice.
        EXPECT_FALSE(RecordEditCommand(session, ui).Run(Req(c.kind, Ids({ 1 }), c.field)).done);
        EXPECT_EQ(TakeMessages(), QStringList { c.message });
    }
    // Demote at Sub1 (field 2) is refused once only one subheading level is allowed. Only the
    // number of messages is checked here, not their text.
    session.Style().SubheadingLevels = 1;
    EXPECT_FALSE(RecordEditCommand(session, ui).Run(Req(Kind::Demote, Ids({ 1 }), 2)).done);
    EXPECT_EQ(TakeMessages().size(), 1);
    // None of the refusals may have written anything.
    EXPECT_EQ(ReadRecords(path), stored);
}

// Records whose entries and headings are runs of neighbours in the sorted view.
class CurrentRecordCommandTest : public RecordEditCommandTest
{
protected:
    // This calls ShellFixture::SetUp directly instead of the base test's SetUp, so the four-record
    // index is never made and this nine-record index is the only one opened.
    void SetUp() override
    {
        ShellFixture::SetUp();
        const auto record = [](const char *main, const char *sub1, const char *page) {
            return Stored(
                QString::fromUtf8(main), QString::fromUtf8(sub1), {}, {}, QString::fromUtf8(page));
        };
        // Records 1–3 share Main "cats", and 1–2 also share Sub1 "diet". Records 5–8 point with
        // "see also", "see", "see" to a subheading, and a capitalised "See". Record 9 points to a
        // heading that is in no record.
        path = MakeIndex(QStringLiteral("current.tvx"),
            { record("cats", "diet", "12"), record("cats", "diet", "14"),
                record("cats", "fleas", "15"), record("dogs", "diet", "20"),
                record("dogs", "", "see also cats"), record("felines", "", "see cats"),
                record("wild cats", "habitat", "see cats, fleas"),
                record("pets", "felines", "See cats"), record("kittens", "", "see nothing") });
        ASSERT_TRUE(files.OpenIndex(path, true));
        session.Style().SubheadingLevels = 3;
    }

    // Runs the request on the sorted view and checks the records after it, and that Undo
    // gives back the records before.
    void RunAndUndo(const RecordEditCommand::Request &request, const QStringList &after)
    {
        IndexData &view = session.ViewIndex();
        // The commands here work on runs of neighbours, so the view is put in sorted mode and its
        // record set opened before the request runs.
        view.SetSortMode(IndexData::Sorted);
        view.OpenDynaset(IndexData::View);
        const QList<TestRecord> stored = ReadRecords(path);
        const RecordBatch::Result result = RecordEditCommand(session, ui).Run(request);
        ASSERT_TRUE(result.done);
        EXPECT_EQ(After(), after);
        UndoCommand(*view.DatabaseObject(), session.SortingRules(), ui)
            .Run(UndoCommand::Direction::Undo);
        // The check after undo compares every stored column, not only the headings and page shown
        // by After.
        EXPECT_EQ(ReadRecords(path), stored);
    }

    // The nine records as formatted by Fields, in stored order. Cases that add copies expect this
    // list followed by the copies.
    const QStringList untouched { QStringLiteral("cats / diet | 12"),
        QStringLiteral("cats / diet | 14"), QStringLiteral("cats / fleas | 15"),
        QStringLiteral("dogs / diet | 20"), QStringLiteral("dogs | see also cats"),
        QStringLiteral("felines | see cats"),
        QStringLiteral("wild cats / habitat | see cats, fleas"),
        QStringLiteral("pets / felines | See cats"), QStringLiteral("kittens | see nothing") };

    // untouched without the record of number, with added after it.
    QStringList Without(int number, const QStringList &added) const
    {
        // Record numbers start at 1, so Without(5, …) takes out index 4, "dogs | see also cats",
        // and then appends the added rows.
        QStringList records = untouched;
        records.removeAt(number - 1);
        return records + added;
    }
};

TEST_F(CurrentRecordCommandTest, CopiesTheRunAroundTheCurrentRecordAndConvertsCrossReferences)
{
    struct Case
    {
        const char *name;
        RecordEditCommand::Request request;
        QStringList after;
    };
    // The copy cases work like this. Record 2's entry is records 1–2, which share "cats / diet".
    // Record 3 at Main gives the three "cats" records, and at Sub1 only "cats / fleas". Record 4's
    // main heading gives both "dogs" records, in sorted-view order with the record that has no
    // Sub1 first.
    const Case cases[] = {
        { "duplicate entry", Req(Kind::DuplicateEntry, Ids({ 2 })),
            untouched
                + QStringList { QStringLiteral("cats / diet | 12"),
                    QStringLiteral("cats / diet | 14") } },
        { "duplicate heading at Main", Req(Kind::DuplicateHeading, Ids({ 3 }), 1),
            untouched
                + QStringList { QStringLiteral("cats / diet | 12"),
                    QStringLiteral("cats / diet | 14"), QStringLiteral("cats / fleas | 15") } },
        { "duplicate heading at Sub1", Req(Kind::DuplicateHeading, Ids({ 3 }), 2),
            untouched + QStringList { QStringLiteral("cats / fleas | 15") } },
        { "duplicate main heading", Req(Kind::DuplicateMainHeading, Ids({ 4 })),
            untouched
                + QStringList { QStringLiteral("dogs | see also cats"),
                    QStringLiteral("dogs / diet | 20") } },
        { "see also: the heading's records are copied under the target",
            Req(Kind::ConvertCrossReference, Ids({ 5 })),
            Without(5, { QStringLiteral("cats / diet | 20") }) },
        { "see: the target's records are copied under the reference's heading",
            Req(Kind::ConvertCrossReference, Ids({ 6 })),
            Without(6,
                { QStringLiteral("felines / diet | 12"), QStringLiteral("felines / diet | 14"),
                    QStringLiteral("felines / fleas | 15") }) },
        { "see a subheading", Req(Kind::ConvertCrossReference, Ids({ 7 })),
            Without(7, { QStringLiteral("wild cats / habitat | 15") }) },
        { "see from a deeper heading keeps all its levels",
            Req(Kind::ConvertCrossReference, Ids({ 8 })),
            Without(8,
                { QStringLiteral("pets / felines / diet | 12"),
                    QStringLiteral("pets / felines / diet | 14"),
                    QStringLiteral("pets / felines / fleas | 15") }) },
        { "propagate a Main heading", Req(Kind::PropagateHeading, Ids({ 1 }), 1, {}, u"Cats"_s),
            QStringList { QStringLiteral("Cats / diet | 12"), QStringLiteral("Cats / diet | 14"),
                QStringLiteral("Cats / fleas | 15") }
                + untouched.mid(3) },
        { "propagate a subheading", Req(Kind::PropagateHeading, Ids({ 2 }), 2, {}, u"food"_s),
            QStringList { QStringLiteral("cats / food | 12"), QStringLiteral("cats / food | 14") }
                + untouched.mid(2) },
    };
    // RunAndUndo undoes each case, so every case starts from the nine records as made.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunAndUndo(c.request, c.after);
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(CurrentRecordCommandTest, RefusalsChangeNothing)
{
    const QList<TestRecord> stored = ReadRecords(path);
    // Every request here is made with field 1; the field does not matter for the refusals checked.
    const auto run = [this](Kind kind, int record) {
        return RecordEditCommand(session, ui).Run(Req(kind, Ids({ record }), 1)).done;
    };
    // Record 1's page "12" holds no cross-reference, so the conversion is refused with a notice.
    EXPECT_FALSE(run(Kind::ConvertCrossReference, 1));
    EXPECT_EQ(TakeMessages(),
        QStringList { QStringLiteral("Notice: This function requires a cross-reference in the "
                                     "Page field. None could be found.") });
    // A "see" whose target heading is nowhere stays as it is, without a word.
    EXPECT_FALSE(run(Kind::ConvertCrossReference, 9));
    EXPECT_TRUE(TakeMessages().isEmpty());

    // With "Sort this heading by page" on, the four commands that rely on runs of sorted
    // neighbours are refused. Only the start of each notice is checked, with the command's own
    // name in it.
    session.Style().SortByPage = true;
    const std::pair<Kind, QString> sortedByPage[] = {
        { Kind::DuplicateEntry, QStringLiteral("Select Entry") },
        { Kind::DuplicateHeading, QStringLiteral("Duplicate Heading") },
        { Kind::DuplicateMainHeading, QStringLiteral("Duplicate Main Heading") },
        { Kind::ConvertCrossReference, QStringLiteral("Convert Cross-references") },
    };
    for (const auto &[kind, name] : sortedByPage) {
        // Record 5 holds a cross-reference, so the convert case could otherwise go ahead; here the
        // refusal comes from the sort setting alone.
        EXPECT_FALSE(run(kind, 5));
        const QStringList messages = TakeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Notice: The ") + name
            + QStringLiteral(" command cannot be used when the \"Sort this heading by page\"")))
            << messages[0].toStdString();
    }
    EXPECT_EQ(ReadRecords(path), stored);
}

TEST_F(RecordEditCommandTest, CancelledCommandChangesNothing)
{
    const QList<TestRecord> stored = ReadRecords(path);
    // The interaction is set to cancel after two progress calls, partway through the four selected
    // records. The result must not be done, and none of the swaps that were already made may stay.
    ui.cancelAfterProgressCalls = 2;
    EXPECT_FALSE(RecordEditCommand(session, ui).Run(Req(Kind::Swap, Ids({ 1, 2, 3, 4 }))).done);
    EXPECT_EQ(ReadRecords(path), stored);
}

} // namespace
} // namespace tav
