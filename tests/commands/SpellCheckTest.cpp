/*
 * Tests spell checking of index headings: splitting a heading into words while leaving codes and
 * numbers out, putting a replacement back without losing any code, finding a dictionary, and
 * scanning and correcting a small index. The fixture builds a three-record index, opens it, and
 * makes a SpellChecker from the session settings; it skips the test when the en_US dictionary
 * cannot be found. A SpellCheckRun is driven by calling Next for each finding and answering it
 * with Change, ChangeAll, IgnoreAll or AddToUserDictionary. Finish then stores the corrections,
 * and the tests show they form one undo step.
 */
#include "commands/history/UndoCommand.h"
#include "commands/spelling/DictionaryFinder.h"
#include "commands/spelling/HeadingWords.h"
#include "commands/spelling/SpellCheckRun.h"
#include "commands/spelling/SpellChecker.h"
#include "commands/spelling/UnknownWordScan.h"
#include "commands/spelling/WordListFile.h"
#include "shell/ShellFixture.h"
#include "storage/IndexWordList.h"
#include "storage/UndoHistory.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace Qt::Literals::StringLiterals;
using test::TestRecord;

// A word may run across a code, as Smi and th join into Smith. Words that are numbers or begin
// with a digit are dropped, such as MP3 and 3rd. An apostrophe inside a word stays, but quotes
// around a word go. A hyphen splits a word, and an accented letter stays part of its word. A
// heading of only codes, dashes and a year gives no words.
TEST(HeadingWordsTest, WordsLeaveCodesNumbersAndQuotesOut)
{
    const struct
    {
        QString heading;
        QStringList words;
    } cases[] = {
        { u"/b1Smi/b0th, John"_s, { u"Smith"_s, u"John"_s } },
        { u"MP3 players, 3rd edition"_s, { u"players"_s, u"edition"_s } },
        { u"'quoted' don't /y1ignored/y0"_s, { u"quoted"_s, u"don't"_s, u"ignored"_s } },
        { u"well-known /u1caf\u00e9s/u0"_s, { u"well"_s, u"known"_s, u"caf\u00e9s"_s } },
        { u"/b1/i1/b0/i0 -- 1990"_s, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        QStringList words;
        const HeadingWords heading(c.heading);
        for (const HeadingWords::Word &word : heading.Words())
            words.append(word.text);
        EXPECT_EQ(words, c.words);
    }
}

TEST(HeadingWordsTest, ReplacingAWordKeepsEveryCodeInOrder)
{
    // word indexes Words(). The Smith cases show how a replacement lays over a word split by a
    // code. Its characters fill the first piece up to that piece's old length and then run on
    // after the code. So Smyth gives Smy/b0th, Li fits wholly before the code, and Smithson puts
    // thson after it.
    const struct
    {
        QString heading;
        int word;
        QString replacement;
        QString after;
    } cases[] = {
        { u"Recieve /i1teh/i0 book"_s, 1, u"the"_s, u"Recieve /i1the/i0 book"_s },
        { u"/b1Smi/b0th, John"_s, 0, u"Smyth"_s, u"/b1Smy/b0th, John"_s },
        { u"/b1Smi/b0th, John"_s, 0, u"Li"_s, u"/b1Li/b0, John"_s },
        { u"/b1Smi/b0th, John"_s, 0, u"Smithson"_s, u"/b1Smi/b0thson, John"_s },
        { u"a /b1teh/b0"_s, 1, u"the big"_s, u"a /b1the big/b0"_s },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        const HeadingWords words(c.heading);
        EXPECT_EQ(words.Replaced(words.Words().at(size_t(c.word)), c.replacement), c.after);
    }
}

// Find gives nothing for an unknown language. MissingText names the package in lower case with a
// hyphen. NameOf takes the base name of a dictionary file.
TEST(DictionaryFinderTest, AMissingDictionaryNamesThePackageToInstall)
{
    EXPECT_TRUE(DictionaryFinder::Find(u"xx_YY"_s, DictionaryFinder::Folders(QString())).isEmpty());
    EXPECT_TRUE(DictionaryFinder::MissingText(u"en_US"_s).contains(u"hunspell-en-us"_s));
    EXPECT_EQ(DictionaryFinder::NameOf(u"/usr/share/hunspell/de_DE.dic"_s), u"de_DE"_s);
}

// Sets only the main heading, first subheading and page; the other fields keep TestRecord's
// defaults.
TestRecord Record(const QString &main, const QString &sub1, const QString &page)
{
    TestRecord record;
    record.main = main;
    record.sub1 = sub1;
    record.page = page;
    return record;
}

// An index with known misspellings, checked against the installed English dictionary.
class SpellCheckTest : public test::ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        if (DictionaryFinder::Find(u"en_US"_s, DictionaryFinder::Folders(QString())).isEmpty())
            GTEST_SKIP()
                << "the English dictionary is not installed (apt-get install hunspell-en-us)";
        // Record 1 has Recieve inside codes and teh in its subheading. Record 2 has Zanzibarr,
        // teh, and Recieve in its page field. Record 3 is all correct. The tests below rely on
        // these record numbers and levels.
        before = {
            Record(u"/b1Recieve/b0 signals"_s, u"teh history"_s, u"12"_s),
            Record(u"Zanzibarr"_s, u"teh climate"_s, u"see Recieve"_s),
            Record(u"gardens"_s, u"roses"_s, u"3-5"_s),
        };
        path = MakeIndex(u"spell.tvx"_s, before);
        ASSERT_TRUE(files.OpenIndex(path, true));
        settings.UserDictionary = dir.filePath(u"user.dic"_s);
        settings.MainDictionary = u"en_US"_s;
        QString missing;
        // ForSession reads the dictionary settings assigned just above, so they must be set first.
        // On failure, missing holds the reason, which the assertion prints.
        checker = SpellChecker::ForSession(session, missing);
        ASSERT_TRUE(checker) << missing.toStdString();
    }

    // Returns each unknown word as "record level word". For example, "1 2 teh" means teh in record
    // 1 at level 2, the first subheading.
    QStringList Unknown()
    {
        QStringList found;
        EXPECT_TRUE(UnknownWordScan::Run(
            session.ViewIndex(), *checker, ui, 0, [&](const UnknownWord &unknown) {
                found.append(u"%1 %2 %3"_s.arg(unknown.record.Number())
                                 .arg(unknown.level)
                                 .arg(unknown.word));
            }));
        return found;
    }

    QList<TestRecord> before;
    QString path;
    std::unique_ptr<SpellChecker> checker;
};

TEST_F(SpellCheckTest, ListsTheUnknownWordsOfTheHeadingsOnly)
{
    // Record 2's page field also holds Recieve, yet only levels 1 and 2 are listed, so page text
    // is not checked. The codes around Recieve in record 1 do not hide it.
    EXPECT_EQ(Unknown(),
        (QStringList { u"1 1 Recieve"_s, u"1 2 teh"_s, u"2 1 Zanzibarr"_s, u"2 2 teh"_s }));
    EXPECT_TRUE(checker->Suggestions(u"Recieve"_s, 3).contains(u"Receive"_s));
}

// Zanzibarr goes into the user dictionary file and teh into the index's own word list. The checker
// is then rebuilt after both additions, and only Recieve is left unknown.
TEST_F(SpellCheckTest, TheUserDictionaryAndTheIndexWordsAreTakenAsCorrect)
{
    ASSERT_TRUE(WordListFile::Append(settings.UserDictionary, u"Zanzibarr"_s));
    IndexWordList(*session.ViewIndex().DatabaseObject()).Add(u"teh"_s);
    QString missing;
    checker = SpellChecker::ForSession(session, missing);
    EXPECT_EQ(Unknown(), QStringList { u"1 1 Recieve"_s });
}

// Findings come in record order. Change corrects one occurrence. ChangeAll also corrects the teh
// in record 2, so Next skips past it. AddToUserDictionary writes to the file at once, before
// Finish.
TEST_F(SpellCheckTest, ARunsCorrectionsAreOneUndoStepAndKeepTheCodes)
{
    SpellCheckRun run(session, *checker, ui);
    auto finding = run.Next();
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->word, u"Recieve"_s);
    EXPECT_EQ(finding->page, u"12"_s);
    run.Change(u"Receive"_s);
    ASSERT_TRUE((finding = run.Next()));
    EXPECT_EQ(finding->word, u"teh"_s);
    run.ChangeAll(u"the"_s);
    ASSERT_TRUE((finding = run.Next()));
    EXPECT_EQ(finding->word, u"Zanzibarr"_s);
    ASSERT_TRUE(run.AddToUserDictionary(settings.UserDictionary));
    // The second "teh" was corrected on the way, so the run ends here.
    EXPECT_FALSE(run.Next());
    EXPECT_EQ(WordListFile::Read(settings.UserDictionary), QStringList { u"Zanzibarr"_s });

    // All three heading corrections are stored by Finish. The checks below show they make a single
    // undo step whose description starts with Spell Check, and that one Undo gives back every
    // record.
    const RecordBatch::Result result = run.Finish();
    ASSERT_TRUE(result.done);
    QList<TestRecord> after = before;
    after[0].main = u"/b1Receive/b0 signals"_s;
    after[0].sub1 = u"the history"_s;
    after[1].sub1 = u"the climate"_s;
    // Compares only the fields Record sets, as main|sub1|page for each record.
    const auto fields = [](const QList<TestRecord> &records) {
        QStringList out;
        for (const TestRecord &r : records)
            out.append(QStringList { r.main, r.sub1, r.page }.join(u'|'));
        return out;
    };
    EXPECT_EQ(fields(ReadRecords(path)), fields(after));
    const auto steps = UndoHistory(*session.ViewIndex().DatabaseObject()).Steps();
    ASSERT_EQ(steps.size(), 1);
    EXPECT_TRUE(steps.first().description.startsWith(u"Spell Check"_s));

    const UndoCommand::Result undone
        = UndoCommand(*session.ViewIndex().DatabaseObject(), session.SortingRules(), ui)
              .Run(UndoCommand::Direction::Undo);
    EXPECT_EQ(undone.stepsDone, 1);
    EXPECT_EQ(fields(ReadRecords(path)), fields(before));
}

// The first run only ignores, so its Finish reports done as false. The second run's first finding
// is teh, not Recieve, which shows that IgnoreAll lasts in the shared checker beyond its run.
TEST_F(SpellCheckTest, AStoppedRunKeepsWhatWasCorrectedAndARunWithoutChangesStoresNothing)
{
    {
        SpellCheckRun run(session, *checker, ui);
        ASSERT_TRUE(run.Next());
        run.IgnoreAll();
        EXPECT_FALSE(run.Finish().done);
    }
    SpellCheckRun run(session, *checker, ui);
    ASSERT_TRUE(run.Next());
    run.Change(u"the"_s);
    // Asks ui to cancel at the first progress call. Finish still reports done, and the change made
    // before the cancel is kept in record 1.
    ui.cancelAfterProgressCalls = 0;
    ASSERT_TRUE(run.Finish().done);
    EXPECT_EQ(ReadRecords(path).at(0).sub1, u"the history"_s);
}

} // namespace
} // namespace tav
