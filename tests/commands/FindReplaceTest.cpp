/*
 * Exercises FindReplace over an IndexData. Each match is reported as a record number, a column
 * number and a 1-based start position, and the match also carries the field's text as it would
 * read after replacement. A replace-all is first planned as a list of before/after changes; Apply
 * then writes them as one undo step. Before each test the fixture builds a fresh four-record
 * database in a temporary directory, and FieldOf reads stored values back. The cases cover
 * overlapping and empty matches, searching up, limiting the search to chosen records, pattern and
 * regular-expression modes, formatting filters, cancellation and unusable search text.
 */
#include "commands/search/FindReplace.h"

#include "commands/history/UndoCommand.h"
#include "commands/search/NamedGroupSearch.h"
#include "generation/NamedGroupStyle.h"
#include "storage/IndexData.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tav {
namespace {

using Mode = PatternMatching::Mode;

QString U(const char *utf8)
{
    // The literals are UTF-8, so they go through fromUtf8 to keep non-ASCII text intact.
    return QString::fromUtf8(utf8);
}

// Four records, entered in this order: the search walks them as entered.
class FindReplaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a valid temporary directory there is nowhere to put the database file, so the
        // test stops here.
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("find.tvx"));
        int status = 0;
        // status is an out-parameter of the storage calls; these tests check only the boolean
        // results.
        ASSERT_TRUE(IndexData::CreateIndexDatabase(m_path, status));
        m_index = std::make_unique<IndexData>(m_sorting);
        m_index->SetDatabaseName(m_path);
        // Each row holds Main, Sub1 and Page; Sub2 and Sub3 are passed empty. Record numbers
        // follow this order: 1 "aaa", 2 "Smith, John", 3 "the cat", 4 "Jones" with the page "see
        // Smith".
        const char *rows[][3] = {
            { "aaa", "x", "12" },
            { "Smith, John", "", "7" },
            { "the cat", "cat food", "9" },
            { "Jones", "", "see Smith" },
        };
        for (const auto &row : rows)
            ASSERT_TRUE(
                m_index->AddEntry(U(row[0]), U(row[1]), QString(), QString(), U(row[2]), status));
        m_index->OpenDynaset();
    }

    // Only the search text, the replacement and the mode are set. The first test shows that the
    // remaining defaults search every field, downward from record 1.
    FindReplace Finder(const char *findWhat, Mode mode = Mode::Plain, const char *with = "")
    {
        SearchSettings settings;
        settings.findWhat = U(findWhat);
        settings.replaceWith = U(with);
        settings.mode = mode;
        FindReplace finder(*m_index, m_ui);
        finder.SetSettings(settings);
        return finder;
    }

    // Record, field and start of each match, as "2:1@8".
    static QString Describe(const std::optional<FindReplace::Match> &match)
    {
        // An empty optional means there is no further match. Writing it as "none" lets whole
        // sequences be compared as strings.
        if (!match)
            return QStringLiteral("none");
        // Column 1 is Main, 2 is Sub1 and 5 is Page, going by the matches below. start counts from
        // 1, so the "a" of "the cat" is at 6.
        return QStringLiteral("%1:%2@%3").arg(match->record).arg(match->field).arg(match->start);
    }

    QString FieldOf(qint32 record, int field)
    {
        // The view is reopened before each read, so the value reflects any replace or undo done
        // since the last read.
        m_index->OpenDynaset();
        EXPECT_TRUE(m_index->FindRecord(record));
        return m_index->Fields(field).toString();
    }

    // Members are destroyed in reverse order. The index goes before m_sorting, which it was built
    // with, and before m_dir, whose database file is removed with the directory.
    QTemporaryDir m_dir;
    QString m_path;
    Sorting m_sorting;
    std::unique_ptr<IndexData> m_index;
    // Tests set cancelAfterProgressCalls on this object to make a long operation end as cancelled.
    test::RecordingInteraction m_ui;
};

TEST_F(FindReplaceTest, FindsOverlappingMatchesThenMovesOnFieldByField)
{
    FindReplace finder = Finder("a");
    QStringList found;
    // FindFirst starts the walk and FindNext carries on from the last match, until an empty
    // optional ends the loop.
    for (auto match = finder.FindFirst(); match; match = finder.FindNext())
        found << Describe(match);
    // «aaa» three times, then the «a» of «cat» in Main and in Sub1.
    EXPECT_EQ(found, QStringList({ U("1:1@1"), U("1:1@2"), U("1:1@3"), U("3:1@6"), U("3:2@2") }));
    // FindCount agrees with the number of matches walked, five here.
    EXPECT_EQ(finder.FindCount(), 5);

    // "aa" matches "aaa" at 1 and again at 2. The next search starts one character after the
    // previous start, not after the previous match's end.
    FindReplace overlapping = Finder("aa");
    EXPECT_EQ(Describe(overlapping.FindFirst()), U("1:1@1"));
    EXPECT_EQ(Describe(overlapping.FindNext()), U("1:1@2"));
    EXPECT_EQ(Describe(overlapping.FindNext()), U("none"));
}

TEST_F(FindReplaceTest, SearchesUpFromTheCurrentRecordAndOnlyTheChosenRecords)
{
    SearchSettings up;
    up.findWhat = U("s");
    up.direction = SearchSettings::Direction::Up;
    // Only Page is searched. Plain search ignores letter case here, so "s" finds both the "s" at 1
    // and the "S" at 5 of "see Smith".
    up.fields = { IndexData::ColPage };
    FindReplace finder(*m_index, m_ui);
    finder.SetSettings(up);
    // The search starts at record 4. Its two matches still come left to right, and records 1 to 3
    // have numeric pages, so nothing follows.
    EXPECT_EQ(Describe(finder.FindFirst(4)), U("4:5@1"));
    EXPECT_EQ(Describe(finder.FindNext()), U("4:5@5"));
    EXPECT_EQ(Describe(finder.FindNext()), U("none"));

    FindReplace limited = Finder("a");
    // The walk covers only the listed record numbers, so the "a"s of record 1 are skipped.
    limited.LimitTo({ 3 });
    EXPECT_EQ(Describe(limited.FindFirst()), U("3:1@6"));
}

TEST_F(FindReplaceTest, NegatedPatternMatchesEachFieldOnce)
{
    // In Patterns mode a leading "!" makes a whole field match when it does not contain "a".
    FindReplace finder = Finder("!a", Mode::Patterns);
    QStringList found;
    // The cap of 20 ends the loop even if one field were reported over and over. The last check
    // fails if the cap is reached. Record 1's Sub1 "x" is the first field without an "a".
    for (auto match = finder.FindFirst(); match && found.size() < 20; match = finder.FindNext())
        found << Describe(match);
    // Every field without an «a»: empty ones too.
    EXPECT_EQ(found.first(), U("1:2@1"));
    EXPECT_EQ(found.count(U("1:2@1")), 1);
    EXPECT_LT(found.size(), 20);
}

TEST_F(FindReplaceTest, ReplaceGoesOnAfterTheInsertedTextAndIsOneUndoStep)
{
    // The replacement contains the search text, so the test can check that the inserted text is
    // not found again.
    FindReplace finder = Finder("cat", Mode::Plain, "cats");
    auto match = finder.FindFirst();
    ASSERT_EQ(Describe(match), U("3:1@5"));
    // The match already carries the field as it would read after replacement, before anything is
    // written.
    EXPECT_EQ(match->replaced, U("the cats"));
    // Replace writes only the current match and returns the records it changed.
    EXPECT_EQ(finder.Replace().records, std::vector<RecordId>({ RecordId(3) }));
    // The window opens its view again after a replacement, here in another order: the
    // search goes on from the same record.
    m_index->SetSortMode(IndexData::Sorted);
    m_index->OpenDynaset();
    // «the cats» ends in the inserted text: it is not found again.
    EXPECT_EQ(Describe(finder.FindNext()), U("3:2@1"));
    EXPECT_EQ(FieldOf(3, IndexData::ColMain), U("the cats"));

    // A new UndoCommand on the same database undoes the last recorded step, which must be the
    // single replacement.
    const auto undone = UndoCommand(*m_index->DatabaseObject(), m_sorting, m_ui)
                            .Run(UndoCommand::Direction::Undo);
    EXPECT_EQ(undone.stepsDone, 1);
    EXPECT_EQ(FieldOf(3, IndexData::ColMain), U("the cat"));
}

TEST_F(FindReplaceTest, ReplaceAllShowsItsChangesAndAppliesThemAsOneStep)
{
    // Each "{~}" captures a run of text, and "{2} {1}" puts the two captures back in reverse order
    // with a space between them. Only record 2 contains ", ", so the plan has one change.
    FindReplace finder = Finder("{~}, {~}", Mode::Patterns, "{2} {1}");
    // Planning writes nothing; Apply below writes the changes, and the cancelled test relies on
    // this.
    const auto plan = finder.PlanReplaceAll();
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->size(), 1u);
    EXPECT_EQ(plan->front().record, 2);
    EXPECT_EQ(plan->front().before, U("Smith, John"));
    EXPECT_EQ(plan->front().after, U("John Smith"));

    FindReplace cats = Finder("a", Mode::Plain, "A");
    const auto all = cats.PlanReplaceAll();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 3u); // «aaa», «the cat», «cat food»
    const RecordChanges changes = cats.Apply(*all);
    // Records come back in ascending order and only once each, although record 3 had two fields
    // changed.
    EXPECT_EQ(changes.records, std::vector<RecordId>({ RecordId(1), RecordId(3) }));
    // The plan holds one entry per changed field, but ReplaceCount counts occurrences: three in
    // "aaa" and one each in "the cat" and "cat food".
    EXPECT_EQ(cats.ReplaceCount(), 5);
    EXPECT_EQ(FieldOf(1, IndexData::ColMain), U("AAA"));
    EXPECT_EQ(FieldOf(3, IndexData::ColSub1), U("cAt food"));

    UndoCommand undo(*m_index->DatabaseObject(), m_sorting, m_ui);
    EXPECT_EQ(undo.Caption(UndoCommand::Direction::Undo), U("Undo Replace in 2 records"));
    EXPECT_EQ(undo.Run(UndoCommand::Direction::Undo).stepsDone, 1);
    EXPECT_EQ(FieldOf(1, IndexData::ColMain), U("aaa"));
    EXPECT_EQ(FieldOf(3, IndexData::ColSub1), U("cat food"));
}

TEST_F(FindReplaceTest, ReplaceAllStartsAtTheMatchOnShow)
{
    // After two finds the current match is the second "a". The plan starts there, so the first "a"
    // of "aaa" stays and the result is "a--".
    FindReplace finder = Finder("a", Mode::Plain, "-");
    ASSERT_TRUE(finder.FindFirst());
    ASSERT_TRUE(finder.FindNext()); // the second «a» of «aaa»
    const auto plan = finder.PlanReplaceAll();
    ASSERT_TRUE(plan);
    ASSERT_FALSE(plan->empty());
    EXPECT_EQ(plan->front().after, U("a--"));
}

TEST_F(FindReplaceTest, EmptyMatchesNeverLoop)
{
    // Both match nothing at every position: each is replaced once.
    FindReplace inserting = Finder("x*", Mode::RegularExpression, "-");
    SearchSettings settings = inserting.Settings();
    settings.fields = { IndexData::ColPage };
    inserting.SetSettings(settings);
    const auto plan = inserting.PlanReplaceAll();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->front().after, U("-1-2-"));

    // With an empty replacement the empty matches change nothing. The plan is empty rather than
    // listing fields that stay the same.
    FindReplace removing = Finder("x*", Mode::RegularExpression, "");
    // settings still holds the Page-only field list from the first finder; only the replacement is
    // cleared.
    settings.replaceWith.clear();
    removing.SetSettings(settings);
    const auto none = removing.PlanReplaceAll();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(FindReplaceTest, CancelledReplaceAllChangesNothing)
{
    FindReplace finder = Finder("a", Mode::Plain, "A");
    // A cancel reported at the second progress call makes PlanReplaceAll return an empty optional,
    // so nothing is applied.
    m_ui.cancelAfterProgressCalls = 2;
    EXPECT_FALSE(finder.PlanReplaceAll());
    EXPECT_EQ(FieldOf(1, IndexData::ColMain), U("aaa"));
}

TEST_F(FindReplaceTest, CollectsEachMatchingRecordOnce)
{
    SearchSettings settings;
    // ".or." joins two patterns. "smith" hits record 2's Main and record 4's Page, and "cat" hits
    // both Main and Sub1 of record 3, yet record 3 is listed only once.
    settings.findWhat = U("smith .or. cat");
    settings.mode = Mode::Patterns;
    FindReplace finder(*m_index, m_ui);
    finder.SetSettings(settings);
    EXPECT_EQ(finder.MatchingRecords(), QList<qint32>({ 2, 3, 4 }));
    // Searching only Main drops record 4, whose only "Smith" is in its page.
    settings.fields = { IndexData::ColMain };
    finder.SetSettings(settings);
    EXPECT_EQ(finder.MatchingRecords(), QList<qint32>({ 2, 3 }));
}

TEST_F(FindReplaceTest, NamedGroupsSearchTheirFieldsWithPatterns)
{
    // The group's pattern and field choices become search settings, and Page is included while
    // group.Page is true. "+S*h" matches record 2's Main and record 4's "see Smith".
    NamedGroupStyle group;
    group.Pattern = U("+S*h");
    FindReplace finder(*m_index, m_ui);
    finder.SetSettings(NamedGroupSearch::Settings(group));
    EXPECT_EQ(finder.MatchingRecords(), QList<qint32>({ 2, 4 }));
    group.Page = false;
    finder.SetSettings(NamedGroupSearch::Settings(group));
    EXPECT_EQ(finder.MatchingRecords(), QList<qint32>({ 2 }));
    // Without the "+" letter case does not count: «j*s» finds «Jones».
    group.Pattern = U("+j*s");
    finder.SetSettings(NamedGroupSearch::Settings(group));
    EXPECT_EQ(finder.MatchingRecords(), QList<qint32>());
    group.Pattern = U("j*s");
    finder.SetSettings(NamedGroupSearch::Settings(group));
    EXPECT_EQ(finder.MatchingRecords(), QList<qint32>({ 4 }));
}

TEST_F(FindReplaceTest, FindsTextByItsFormatting)
{
    int status = 0;
    // These become records 5 and 6. Record 5 has a plain "Smith" and an italic one; record 6's
    // "Smith" is both bold and italic.
    ASSERT_TRUE(
        m_index->AddEntry(U("Smith /i1Smith/i0"), QString(), QString(), QString(), U("1"), status));
    ASSERT_TRUE(
        m_index->AddEntry(U("/b1/i1Smith/i0/b0"), QString(), QString(), QString(), U("2"), status));
    m_index->OpenDynaset();
    SearchSettings settings;
    settings.findWhat = U("smith");
    settings.replaceWith = U("Jones");
    // Only matches inside italic codes count. Start positions include the code characters: "Smith
    // /i1" is nine characters, so record 5's match is at 10, and record 6's is at 7 after
    // "/b1/i1".
    settings.formats = U("i");
    FindReplace finder(*m_index, m_ui);
    finder.SetSettings(settings);
    QStringList found;
    for (auto match = finder.FindFirst(); match; match = finder.FindNext())
        found << Describe(match);
    // The plain «Smith» of records 2, 4 and 5 is passed over.
    EXPECT_EQ(found, QStringList({ U("5:1@10"), U("6:1@7") }));

    // With "bi", both codes must apply, which leaves only record 6.
    settings.formats = U("bi");
    finder.SetSettings(settings);
    EXPECT_EQ(finder.MatchingRecords(), QList<qint32>({ 6 }));

    settings.formats = U("i");
    finder.SetSettings(settings);
    const auto changes = finder.PlanReplaceAll();
    ASSERT_TRUE(changes);
    // The replacement goes inside the existing codes, so the formatting survives and record 5's
    // plain "Smith" is untouched.
    finder.Apply(*changes);
    EXPECT_EQ(FieldOf(5, IndexData::ColMain), U("Smith /i1Jones/i0"));
    EXPECT_EQ(FieldOf(6, IndexData::ColMain), U("/b1/i1Jones/i0/b0"));
    EXPECT_EQ(FieldOf(2, IndexData::ColMain), U("Smith, John"));
}

TEST_F(FindReplaceTest, AnUnusableSearchTextFindsNothing)
{
    // "(" is not a usable regular expression. The finder reports this through SearchTextError, and
    // finding or planning then yields nothing: PlanReplaceAll returns an engaged but empty list,
    // not a cancel.
    FindReplace finder = Finder("(", Mode::RegularExpression, "x");
    EXPECT_FALSE(finder.SearchTextError().isEmpty());
    EXPECT_FALSE(finder.FindFirst());
    EXPECT_TRUE(finder.PlanReplaceAll()->empty());
}

} // namespace
} // namespace tav
