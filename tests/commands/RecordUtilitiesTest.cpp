/*
 * Tests the record utilities on small indexes written from one-line record texts. Parse turns a
 * text such as "cats / diet | 12 | D" into a stored record, and Written turns the records read
 * back into the same form, so each case states its records before and after as text. Open makes a
 * new index file for each case. A successful utility must give the expected rows and one undo step
 * whose caption names it, and undoing it must bring back the rows as they were. Refused or
 * declined runs must change nothing, leave nothing to undo and show only the expected messages.
 */
#include "commands/history/UndoCommand.h"
#include "commands/utilities/AffixCommand.h"
#include "commands/utilities/DeletedRecordRemoval.h"
#include "commands/utilities/DuplicateRemoval.h"
#include "commands/utilities/LocatorLabels.h"
#include "commands/utilities/MaidenNameEntries.h"
#include "commands/utilities/PageNumberChange.h"
#include "commands/utilities/PageRenumbering.h"
#include "commands/utilities/Repagination.h"
#include "commands/utilities/Version5Formatting.h"
#include "shell/HeadlessViewWindow.h"
#include "shell/ShellFixture.h"
#include "shell/ViewModes.h"
#include "storage/IndexData.h"

#include <QStringList>

#include <functional>

namespace tav {
namespace {

using namespace test;
using Outcome = UtilityResult::Outcome;
using Answer = Interaction::Answer;

// A record written as "Main / Sub1 / Sub2 / Sub3 | page", trailing empty headings left out,
// with " | D" after the page when it is flagged as deleted.
TestRecord Parse(const QString &text)
{
    // Part 0 holds the headings, part 1 the page and part 2 the flag, so "b | 2 | D" gives Main
    // "b", page "2" and deleted. A text without a second part gets an empty page.
    const QStringList parts = text.split(QStringLiteral(" | "));
    QStringList headings = parts.value(0).split(QStringLiteral(" / "));
    // Missing headings are padded to four empty strings, so "cats" alone fills only Main.
    while (headings.size() < 4)
        headings.append(QString());
    // Marked is always false, and both owners and both timestamps are fixed, so Written can leave
    // them out and still tell records apart.
    TestRecord record { headings[0], headings[1], headings[2], headings[3], parts.value(1), false,
        parts.value(2) == QStringLiteral("D"), QStringLiteral("AB"), QStringLiteral("AB"),
        QStringLiteral("2020-01-02 03:04:05"), QStringLiteral("2020-01-02 03:04:05") };
    return record;
}

QString Written(const TestRecord &r)
{
    QStringList headings { r.main, r.sub1, r.sub2, r.sub3 };
    while (!headings.isEmpty() && headings.last().isEmpty())
        headings.removeLast();
    // A record with no headings and an empty page comes out as " | ", which is how the blank
    // record left by deleted-record removal is matched.
    return headings.join(QStringLiteral(" / ")) + QStringLiteral(" | ") + r.page
        + (r.deleted ? QStringLiteral(" | D") : QString());
}

using Texts = std::vector<const char *>;

QStringList ListOf(const Texts &texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

std::vector<RecordId> Ids(std::initializer_list<int> numbers)
{
    std::vector<RecordId> ids;
    for (const int n : numbers)
        ids.emplace_back(n);
    return ids;
}

class RecordUtilitiesTest : public ShellFixture
{
protected:
    // The open index is closed first. Each call writes a new file named with a rising counter
    // (utilities1.tvx, utilities2.tvx, …), so no case reads an earlier case's records or undo
    // history.
    void Open(const QStringList &records)
    {
        files.CloseIndex();
        QList<TestRecord> stored;
        for (const QString &record : records)
            stored.append(Parse(record));
        path = MakeIndex(QStringLiteral("utilities%1.tvx").arg(++made), stored);
        ASSERT_TRUE(files.OpenIndex(path, true));
    }

    QStringList After()
    {
        QStringList written;
        for (const TestRecord &record : ReadRecords(path))
            written.append(Written(record));
        return written;
    }

    // Returns how many undo steps were carried out; a successful utility must leave exactly one.
    int Undo()
    {
        return UndoCommand(*session.ViewIndex().DatabaseObject(), session.SortingRules(), ui)
            .Run(UndoCommand::Direction::Undo)
            .stepsDone;
    }

    // The caption is read before undoing. It is empty when there is nothing to undo, which is how
    // the refusal test shows that nothing was recorded.
    QString UndoCaption()
    {
        return UndoCommand(*session.ViewIndex().DatabaseObject(), session.SortingRules(), ui)
            .Caption(UndoCommand::Direction::Undo);
    }

    QString path;
    int made = 0;
    // Duplicate and deleted record removal take this window as well, since they may change the
    // view mode and the current record.
    HeadlessViewWindow view;
};

TEST_F(RecordUtilitiesTest, EachUtilityGivesItsRecordsAndUndoGivesThemBack)
{
    using Labels = LocatorLabels;
    struct Case
    {
        const char *name;
        Texts before;
        std::function<UtilityResult()> run;
        Texts after;
        const char *undoCaption;
    };
    const Case cases[] = {
        { "prefix on Page", { "cats | 12", "dogs | 15" },
            [this] {
                // Only record 2 is selected, so record 1 keeps its page and the caption counts one
                // record.
                return AffixCommand(session, ui)
                    .Run(AffixCommand::Kind::Prefix, Ids({ 2 }), QStringLiteral("Page"),
                        QStringLiteral("ch. "));
            },
            { "cats | 12", "dogs | ch. 15" }, "Undo Add Prefix 1 record" },
        { "suffix on Page without a space", { "cats | 12", "dogs | 15" },
            [this] {
                // The suffix is added with no space, so "12" becomes "12n".
                return AffixCommand(session, ui)
                    .Run(AffixCommand::Kind::Suffix, Ids({ 1, 2 }), QStringLiteral("Page"),
                        QStringLiteral("n"));
            },
            { "cats | 12n", "dogs | 15n" }, "Undo Add Suffix 2 records" },
        { "prefix with codes on Sub1", { "cats / diet | 12" },
            [this] {
                // Format codes in the prefix are written as they are in Sub1, with the space after
                // them.
                return AffixCommand(session, ui)
                    .Run(AffixCommand::Kind::Prefix, Ids({ 1 }), QStringLiteral("Sub1"),
                        QStringLiteral("/i1wild/i0 "));
            },
            { "cats / /i1wild/i0 diet | 12" }, "Undo Add Prefix 1 record" },
        { "change page number keeps range, volume and cross-references",
            { "cats | 2:12-15", "dogs | see cats", "eels | A3b" },
            [this] {
                // Only the first number is replaced: "2:12-15" keeps its volume and range end and
                // becomes "2:7-15", and "A3b" becomes "A7b". The cross-reference stays as it is
                // and is not counted, so the caption says two records.
                return PageNumberChange(session, ui).Run(Ids({ 1, 2, 3 }), QStringLiteral("7"));
            },
            { "cats | 2:7-15", "dogs | see cats", "eels | A7b" },
            "Undo Change Page Number 2 records" },
        { "renumber pages leaves roman pages",
            { "a | xii", "b | xii-xv", "c | 12-15", "d | 3", "e | see also a" },
            [this] {
                // From page 10 with the step left unset, "12-15" becomes "13-16". Page 3 is below
                // 10, the roman pages and the cross-reference are left, and the Yes answers the
                // warning about Arabic numbers.
                PageRenumbering::Settings settings;
                settings.from = QStringLiteral("10");
                ui.scriptedAnswers = { Answer::Yes };
                return PageRenumbering(session, ui).Run(settings);
            },
            { "a | xii", "b | xii-xv", "c | 13-16", "d | 3", "e | see also a" },
            "Undo Renumber Pages 1 record" },
        { "renumber chapters downwards", { "a | 3~10", "b | 5~2-4", "c | 12" },
            [this] {
                // Chapters from 4 upwards go down by 2, so chapter 5 becomes 3. Chapter 3 is below
                // the start, and page 12 has no chapter.
                PageRenumbering::Settings settings;
                settings.from = QStringLiteral("4");
                settings.by = QStringLiteral("2");
                settings.actUpon = PageRenumbering::Part::Chapter;
                settings.decrement = true;
                ui.scriptedAnswers = { Answer::Yes };
                return PageRenumbering(session, ui).Run(settings);
            },
            { "a | 3~10", "b | 3~2-4", "c | 12" }, "Undo Renumber Pages 1 record" },
        { "repaginate the whole index, two-sided",
            { "a | 1~3", "b | 1~9", "c | 2~1", "d | 2~4-6", "e | 3~2" },
            [this] {
                // Two-sided means each section starts on the next odd page. Section 1 ends at 9,
                // so section 2 starts at 11: 2~1 gives 11 and 2~4-6 gives 14-16. Section 2 ends at
                // 16, so section 3 starts at 17 and 3~2 gives 18.
                Repagination::Settings settings;
                settings.wholeIndex = true;
                return Repagination(session, ui).Run(settings);
            },
            { "a | 3", "b | 9", "c | 11", "d | 14-16", "e | 18" }, "Undo Repaginate 5 records" },
        { "repaginate one section from a starting page", { "a | 1~3", "b | 2~4" },
            [this] {
                // Only section 2 is changed, and its page 1 becomes 101, so 2~4 gives 104 and "a |
                // 1~3" stays as it is.
                Repagination::Settings settings;
                settings.startingPage = QStringLiteral("101");
                settings.section = QStringLiteral("2");
                return Repagination(session, ui).Run(settings);
            },
            { "a | 1~3", "b | 104" }, "Undo Repaginate 1 record" },
        { "maiden names",
            { "Jones / Mary@Smith@ | 12", "Brown / Ann@Lee Brown / x | 3", "Cole | 4" },
            [this] { return MaidenNameEntries(session, ui).Run(); },
            { "Jones / Mary (Smith) | 12", "Brown / Ann (Lee)Brown / x | 3", "Cole | 4",
                "Smith / Mary | 12", "Lee / Ann / x | 3" },
            "Undo Process Maiden Name Entries 4 records" },
        { "add a volume label with its separator", { "a | 12", "b | 3~4-5", "c | see b", "d | " },
            [this] {
                // "2:" goes in front of pages that hold a locator, chapter ones included. The
                // cross-reference and the empty page get none, so two records are counted.
                return Labels(session, ui)
                    .Run(Labels::Action::Add, Labels::Part::Volume, QStringLiteral("2:"));
            },
            { "a | 2:12", "b | 2:3~4-5", "c | see b", "d | " },
            "Undo Add Volume Labels 2 records" },
        { "remove chapter labels", { "a | 3~12", "b | 2:3~4" },
            [this] {
                // The chapter number and its "~" are removed: "3~12" becomes "12", and the volume
                // of "2:3~4" stays, giving "2:4".
                return Labels(session, ui)
                    .Run(Labels::Action::Remove, Labels::Part::Chapter, QString());
            },
            { "a | 12", "b | 2:4" }, "Undo Remove Chapter Labels 2 records" },
        { "v5 formatting", { "{cat|Cat}s / see also dogs | 3" },
            [this] { return Version5Formatting(session, ui).Run(); },
            { "/y1cat/y0/z1Cat/z0s | see also dogs" },
            "Undo Convert v5 Formatting to v6 1 record" },
        // Each record is held against the one before it in the Sorted view.
        { "duplicates differing in case stay",
            { "cats | 12", "Cats | 12", "Cats | 12", "cats / x | 12", "cats / x | 12" },
            [this] { return DuplicateRemoval(session, ui, view).Run(); },
            { "cats | 12", "Cats | 12", "cats / x | 12" },
            "Undo Remove Duplicate Records 2 records" },
        { "remove deleted", { "a | 1", "b | 2 | D", "c | 3 | D" },
            [this] {
                // Yes answers the confirmation, so both deleted records are removed and "a | 1" is
                // the only one left.
                ui.scriptedAnswers = { Answer::Yes };
                return DeletedRecordRemoval(session, ui, view).Run();
            },
            { "a | 1" }, "Undo Remove Deleted Records 2 records" },
        { "remove deleted leaves a blank record", { "a | 1 | D", "b | 2 | D" },
            [this] {
                // When every record is deleted, one blank record is left in their place, and the
                // caption counts three records: the two removed and the blank one.
                ui.scriptedAnswers = { Answer::Yes };
                return DeletedRecordRemoval(session, ui, view).Run();
            },
            { " | " }, "Undo Remove Deleted Records 3 records" },
    };
    // Each case opens its own index, so the scripted answers and view changes of one case act only
    // on that case's records.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Open(ListOf(c.before));
        const QStringList before = After();
        const UtilityResult result = c.run();
        EXPECT_EQ(result.outcome, Outcome::Done);
        EXPECT_EQ(After(), ListOf(c.after));
        EXPECT_EQ(UndoCaption(), QString::fromUtf8(c.undoCaption));
        // Exactly one undo step must be carried out, and it must bring back the rows read before
        // the run.
        EXPECT_EQ(Undo(), 1);
        EXPECT_EQ(After(), before);
        // Messages are cleared here instead of checked, because several utilities give notices or
        // warnings that this table does not list.
        ui.messages.clear();
    }
}

TEST_F(RecordUtilitiesTest, RefusedOrDeclinedUtilitiesChangeNothingAndSayWhy)
{
    struct Case
    {
        const char *name;
        std::function<UtilityResult()> run;
        Outcome outcome;
        QStringList messages;
    };
    // Each call returns a separate runner that copies its arguments, so every case builds its own
    // settings and scripted answer when it runs.
    const auto renumber = [this](const char *from, const char *by, bool decrement, Answer answer) {
        return [=, this] {
            PageRenumbering::Settings settings;
            settings.from = QString::fromUtf8(from);
            settings.by = QString::fromUtf8(by);
            settings.decrement = decrement;
            ui.scriptedAnswers = { answer };
            return PageRenumbering(session, ui).Run(settings);
        };
    };
    // Every renumbering shows this warning first, so both renumbering cases expect it in front of
    // anything else.
    const QString warning = QStringLiteral(
        "WARNING: This function REQUIRES that what you are renumbering contains Arabic numbers "
        "ONLY. If your index does not meet this requirment then you should cancel this "
        "operation. Continue?");
    // Ten thousand characters, far longer than the 255 a page may hold.
    const QString prefix = QStringLiteral("x").repeated(10000);
    const Case cases[] = {
        { "renumbering below page 1", renumber("5", "5", true, Answer::Yes), Outcome::Refused,
            { warning,
                QStringLiteral("Notice: Your settings will result in the possibility of page "
                               "numbers less than 1. You must change your settings.") } },
        { "renumbering declined", renumber("1", "1", false, Answer::No), Outcome::Declined,
            { warning } },
        { "no such field",
            [this] {
                return AffixCommand(session, ui)
                    .Run(AffixCommand::Kind::Prefix, Ids({ 1 }), QStringLiteral("Sub4"),
                        QStringLiteral("x"));
            },
            Outcome::Refused, { QStringLiteral("Notice: You have not selected a valid field.") } },
        { "no selection",
            [this] {
                return AffixCommand(session, ui)
                    .Run(AffixCommand::Kind::Suffix, {}, QStringLiteral("Main"),
                        QStringLiteral("x"));
            },
            Outcome::Refused,
            { QStringLiteral(
                "Notice: You must select one or more record for this function to operate on.") } },
        { "a prefix longer than any page",
            [&] {
                return AffixCommand(session, ui)
                    .Run(AffixCommand::Kind::Prefix, Ids({ 1, 2 }), QStringLiteral("Page"), prefix);
            },
            Outcome::Refused,
            { QStringLiteral("Notice: The text would make a page longer than 255 characters, the "
                             "longest the index keeps. No record was changed.") } },
        { "page number 0",
            [this] { return PageNumberChange(session, ui).Run(Ids({ 1 }), QStringLiteral("0")); },
            Outcome::Refused, {} },
        { "page number not a number",
            [this] { return PageNumberChange(session, ui).Run(Ids({ 1 }), QStringLiteral("xii")); },
            Outcome::Refused, {} },
        { "removal of deleted records declined",
            [this] {
                ui.scriptedAnswers = { Answer::No };
                return DeletedRecordRemoval(session, ui, view).Run();
            },
            Outcome::Declined,
            { QStringLiteral("Please Confirm: ") + DeletedRecordRemoval::Question() } },
    };
    // The deleted record lets the removal case reach its question; all the cases share these two
    // records unchanged.
    Open(ListOf({ "cats | 12", "dogs | 15 | D" }));
    const QStringList stored = After();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run().outcome, c.outcome);
        EXPECT_EQ(TakeMessages(), c.messages);
        EXPECT_EQ(After(), stored);
        // Nothing may have been put in the undo history by a refused or declined run.
        EXPECT_TRUE(UndoCaption().isEmpty());
    }
}

TEST_F(RecordUtilitiesTest, AHeadingTakesALongPrefixWhole)
{
    Open(ListOf({ "cats | 12" }));
    const QString prefix = QStringLiteral("x").repeated(10000);
    // Headings are not held to the 255-character page limit, so the whole 10000-character prefix
    // goes into Main.
    EXPECT_TRUE(AffixCommand(session, ui)
                    .Run(AffixCommand::Kind::Prefix, Ids({ 1 }), QStringLiteral("Main"), prefix)
                    .Done());
    EXPECT_EQ(After(), QStringList { prefix + QStringLiteral("cats | 12") });
}

TEST_F(RecordUtilitiesTest, CrossReferencesLeftByChangePageNumberAreReported)
{
    Open(ListOf({ "cats | 12", "dogs | See cats" }));
    // Record 1 changes to page 3. Record 2's "See cats" is left as it is and reported in a notice,
    // and the run still counts as done.
    EXPECT_TRUE(PageNumberChange(session, ui).Run(Ids({ 1, 2 }), QStringLiteral("3")).Done());
    EXPECT_EQ(TakeMessages(),
        ListOf({ "Notice: You selected some records that contained cross-references. Those "
                 "records were not modified." }));
}

TEST_F(RecordUtilitiesTest, DuplicatesAreFoundInTheSortedViewWithANotice)
{
    // Records 1 and 3 are the same "b | 1", so one of them is removed.
    Open(ListOf({ "b | 1", "a | 2", "b | 1" }));
    ASSERT_EQ(ViewModes(session, view).ViewMode(), ViewModes::AsEntered);
    const UtilityResult result = DuplicateRemoval(session, ui, view).Run();
    EXPECT_EQ(result.count, 1);
    // The index starts in the as-entered view and is switched to the sorted view, with a notice,
    // before duplicates are looked for.
    EXPECT_EQ(ViewModes(session, view).ViewMode(), ViewModes::Sorted);
    EXPECT_EQ(TakeMessages(),
        ListOf({ "Notice: TAV Index will put your index into Sorted View in order to remove "
                 "duplicates.",
            "Notice: 1 duplicates were found and removed." }));
    // Record 2 is the current record once the duplicate has been removed.
    EXPECT_EQ(view.CurrentRecord(), 2);
}

TEST_F(RecordUtilitiesTest, RemovingEveryDeletedRecordOfAGroupShowsTheSortedView)
{
    Open(ListOf({ "a | 1", "b | 2 | D", "b | 3 | D" }));
    ViewModes modes(session, view);
    // The group on Main "b" holds only the two deleted records, so removing them leaves it empty.
    ASSERT_TRUE(modes.GroupOnMain(QStringLiteral("b")));
    ui.scriptedAnswers = { Answer::Yes };
    EXPECT_TRUE(DeletedRecordRemoval(session, ui, view).Run().Done());
    EXPECT_EQ(After(), ListOf({ "a | 1" }));
    EXPECT_EQ(modes.ViewMode(), ViewModes::Sorted);
    // Only the last message is checked; the confirmation question comes before it.
    EXPECT_EQ(TakeMessages().last(),
        QStringLiteral("Notice: The current group is now empty. TAV Index will put your index in "
                       "Sorted View."));
}

TEST_F(RecordUtilitiesTest, ACancelledWalkChangesNothing)
{
    Open(ListOf({ "a | 1", "b | 2", "c | 3" }));
    // Cancelling after the first progress call gives the Cancelled outcome, and no label is
    // written to any of the three records.
    ui.cancelAfterProgressCalls = 1;
    EXPECT_EQ(LocatorLabels(session, ui)
                  .Run(LocatorLabels::Action::Add, LocatorLabels::Part::Volume, QStringLiteral("4"))
                  .outcome,
        Outcome::Cancelled);
    EXPECT_EQ(After(), ListOf({ "a | 1", "b | 2", "c | 3" }));
}

TEST_F(RecordUtilitiesTest, LabelsAndDialogTexts)
{
    // Only one trailing separator is taken off, so "2::" gives "2:".
    EXPECT_EQ(LocatorLabels::LabelWithoutSeparator(QStringLiteral("2:"), QStringLiteral(":")),
        QStringLiteral("2"));
    EXPECT_EQ(LocatorLabels::LabelWithoutSeparator(QStringLiteral("2::"), QStringLiteral(":")),
        QStringLiteral("2:"));
    EXPECT_EQ(
        LocatorLabels::WorkingText(LocatorLabels::Action::Remove, LocatorLabels::Part::Chapter),
        QStringLiteral("TAV Index is removing your chapter label."));
}

} // namespace
} // namespace tav
