/*
 * Checks the record-editing rules on plain IndexRecord values, with no database. HeadingSwap
 * exchanges two heading levels and places ignore and SmartSwap words, HeadingShift raises, lowers
 * and shifts levels, and PageCollection gathers pages. A record is written as its levels joined by
 * " / ". Each case is a before string, a rule applied in place, and the expected after string, and
 * Check runs the cases in order, each under its own name.
 */
#include "commands/edit/HeadingShift.h"
#include "commands/edit/HeadingSwap.h"
#include "commands/edit/PageCollection.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace tav {
namespace {

// A record written as "Main / Sub1 / Sub2 / Sub3"; missing levels are empty.
IndexRecord Headings(const QString &text)
{
    IndexRecord record;
    // Empty parts are kept, so "a /  / c" leaves Sub1 empty.
    const QStringList parts = text.split(QStringLiteral(" / "));
    for (int level = 0; level < parts.size(); ++level)
        record.headings[size_t(level)] = parts.at(level);
    return record;
}

QString Written(const IndexRecord &record)
{
    QStringList parts(record.headings.begin(), record.headings.end());
    // Trailing empty levels are dropped, but an empty level before text stays, which gives " /
    // Cats".
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts.join(QStringLiteral(" / "));
}

struct RuleCase
{
    const char *name;
    QString before;
    // The rule edits the record in place. Only the headings are compared, so a change to the page
    // would not show.
    std::function<void(IndexRecord &)> rule;
    QString after;
};

void Check(const std::vector<RuleCase> &cases)
{
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(c.name);
        IndexRecord record = Headings(c.before);
        c.rule(record);
        EXPECT_EQ(Written(record), c.after);
    }
}

SwapOptions Options(bool smartOf, bool adjustCaps = false)
{
    SwapOptions options;
    // "of", "the" and "in" are ignore words. "of" is the only SmartSwap word when smartOf is set;
    // otherwise the list is empty and SmartSwap has no word to act on.
    options.ignoreWords = { QStringLiteral("of"), QStringLiteral("the"), QStringLiteral("in") };
    options.useSmartSwap = true;
    options.smartSwapWords = smartOf ? QStringList { QStringLiteral("of") } : QStringList {};
    options.adjustCaps = adjustCaps;
    return options;
}

std::function<void(IndexRecord &)> Swap(
    SwapOptions options, HeadingSwap::Mode mode, bool drop = false)
{
    // options is captured by value, so each case keeps its own copy, and a new HeadingSwap is
    // built each time the rule runs.
    return [=](IndexRecord &record) { HeadingSwap(options).Apply(record, mode, drop); };
}

TEST(HeadingSwapTest, SmallWordsStayWithTheirHeadingAndCapsFollowTheLevel)
{
    using Mode = HeadingSwap::Mode;
    // smartOff differs from Options(false) only in useSmartSwap, and both cases give the same
    // result.
    SwapOptions smartOff = Options(false);
    smartOff.useSmartSwap = false;
    // A trailing ignore word stays at the end of its heading's new level ("Washington of"), while
    // a SmartSwap word moves in front ("of Washington"). Leading ignore words go in front of the
    // other heading, and a leading SmartSwap word goes behind it. adjustCaps capitalises the new
    // Main and lowers the old one, passing over codes. A drop removes the upper heading of the
    // pair and moves the lower levels up.
    Check({
        { "trailing ignore word, not a SmartSwap word",
            QStringLiteral("Washington / population of"), Swap(Options(false), Mode::MainSub1),
            QStringLiteral("population / Washington of") },
        { "trailing ignore word, SmartSwap switched off",
            QStringLiteral("Washington / population of"), Swap(smartOff, Mode::MainSub1),
            QStringLiteral("population / Washington of") },
        { "trailing SmartSwap word goes in front", QStringLiteral("Washington / population of"),
            Swap(Options(true), Mode::MainSub1), QStringLiteral("population / of Washington") },
        { "leading ignore words go in front", QStringLiteral("rivers / in the delta"),
            Swap(Options(false), Mode::MainSub1), QStringLiteral("delta / in the rivers") },
        { "leading SmartSwap word goes behind", QStringLiteral("cats / of Siam"),
            Swap(Options(true), Mode::MainSub1), QStringLiteral("Siam / cats of") },
        { "ignore words compared in lower case", QStringLiteral("Washington / population OF"),
            Swap(Options(false), Mode::MainSub1), QStringLiteral("population / Washington OF") },
        { "a lower pair, the rest untouched", QStringLiteral("a / b / c / d"),
            Swap(Options(false), Mode::Sub2Sub3), QStringLiteral("a / b / d / c") },
        { "adjusted caps", QStringLiteral("Cats / diet"),
            Swap(Options(false, true), Mode::MainSub1), QStringLiteral("Diet / cats") },
        { "codes passed over when looking for the first letter",
            QStringLiteral("/b1Cats/b0 / diet"), Swap(Options(false, true), Mode::MainSub1),
            QStringLiteral("Diet / /b1cats/b0") },
        { "no case change with an empty field", QStringLiteral("Cats"),
            Swap(Options(false, true), Mode::MainSub1), QStringLiteral(" / Cats") },
        { "caps left alone when switched off", QStringLiteral("Cats / diet"),
            Swap(Options(false), Mode::MainSub1), QStringLiteral("diet / Cats") },
        { "drop: the upper heading goes and the gap closes", QStringLiteral("a / b / c / d"),
            Swap(Options(false), Mode::MainSub1, true), QStringLiteral("b / c / d") },
        { "drop in the lowest pair closes no gap", QStringLiteral("a / b / c / d"),
            Swap(Options(false), Mode::Sub2Sub3, true), QStringLiteral("a / b / d") },
    });
}

TEST(HeadingSwapTest, PlacementIsDecidedForEveryRecord)
{
    // One HeadingSwap is applied to two records that need opposite placements, so the placement
    // cannot be carried over from the first record.
    const HeadingSwap swap(Options(true));
    IndexRecord trailing = Headings(QStringLiteral("Washington / population of"));
    IndexRecord leading = Headings(QStringLiteral("cats / of Siam"));
    swap.Apply(trailing, HeadingSwap::Mode::MainSub1);
    swap.Apply(leading, HeadingSwap::Mode::MainSub1);
    EXPECT_EQ(Written(trailing), QStringLiteral("population / of Washington"));
    EXPECT_EQ(Written(leading), QStringLiteral("Siam / cats of"));
}

// Levels are numbered from 1 for Main. Raise joins level n onto level n-1 with the joiner, and
// into an empty level without it. RaiseFirstPart moves up only the text before the first
// separator, closing and reopening formatting codes around the split.
TEST(HeadingShiftTest, LevelsMoveAsEachCommandSays)
{
    // Lower splits a level at its last separator and pushes the lower levels down, losing Sub3.
    // LowerLastPart instead puts the last part in front of the level below, joined by the
    // separator.
    const QString comma = QStringLiteral(", ");
    const QString space = QStringLiteral(" ");
    using H = HeadingShift;
    // ShiftLeft moves level n and those below up over level n-1. ShiftRight leaves a gap and loses
    // Sub3. ShiftLeftToMain drops every level above n and collapses empty levels only at the
    // front.
    Check({
        { "combine Sub2 into Sub1", QStringLiteral("a / b / c / d"),
            [&](IndexRecord &r) { H::Raise(r, 3, space); }, QStringLiteral("a / b c / d") },
        { "combine into an empty level", QStringLiteral("a /  / c"),
            [&](IndexRecord &r) { H::Raise(r, 3, space); }, QStringLiteral("a / c") },
        { "promote with the joiner", QStringLiteral("cats / diet / wild"),
            [&](IndexRecord &r) { H::Raise(r, 2, comma); }, QStringLiteral("cats, diet / wild") },
        { "promote of Main changes nothing", QStringLiteral("cats / diet"),
            [&](IndexRecord &r) { H::Raise(r, 1, comma); }, QStringLiteral("cats / diet") },
        { "promote at the caret: the first part goes up", QStringLiteral("cats / diet, of cats"),
            [&](IndexRecord &r) { H::RaiseFirstPart(r, 2, comma); },
            QStringLiteral("cats, diet / of cats") },
        { "promote at the caret without a separator: all goes up",
            QStringLiteral("cats / diet / wild"),
            [&](IndexRecord &r) { H::RaiseFirstPart(r, 2, comma); },
            QStringLiteral("cats, diet / wild") },
        { "promote at the caret keeps the formatting", QStringLiteral("cats / /i1diet, wild/i0"),
            [&](IndexRecord &r) { H::RaiseFirstPart(r, 2, comma); },
            QStringLiteral("cats, /i1diet/i0 / /i1wild/i0") },
        { "demote: the lower levels move down, Sub3 is lost",
            QStringLiteral("cats, wild / b / c / d"),
            [&](IndexRecord &r) { H::Lower(r, 1, comma); }, QStringLiteral("cats / wild / b / c") },
        { "demote at the last separator", QStringLiteral("a, b, c / x"),
            [&](IndexRecord &r) { H::Lower(r, 1, comma); }, QStringLiteral("a, b / c / x") },
        { "demote without a separator moves all down", QStringLiteral("cats / x"),
            [&](IndexRecord &r) { H::Lower(r, 1, comma); }, QStringLiteral(" / cats / x") },
        { "demote at the caret joins the level below", QStringLiteral("cats, wild / diet / x"),
            [&](IndexRecord &r) { H::LowerLastPart(r, 1, comma); },
            QStringLiteral("cats / wild, diet / x") },
        { "demote at the caret into an empty level", QStringLiteral("cats, wild"),
            [&](IndexRecord &r) { H::LowerLastPart(r, 1, comma); }, QStringLiteral("cats / wild") },
        { "shift left over the level above", QStringLiteral("a / b / c / d"),
            [&](IndexRecord &r) { H::ShiftLeft(r, 3); }, QStringLiteral("a / c / d") },
        { "shift right leaves a gap, Sub3 is lost", QStringLiteral("a / b / c / d"),
            [&](IndexRecord &r) { H::ShiftRight(r, 2); }, QStringLiteral("a /  / b / c") },
        { "shift right of Sub3 changes nothing", QStringLiteral("a / b / c / d"),
            [&](IndexRecord &r) { H::ShiftRight(r, 4); }, QStringLiteral("a / b / c / d") },
        { "shift left to main", QStringLiteral("a / b / c / d"),
            [&](IndexRecord &r) { H::ShiftLeftToMain(r, 3); }, QStringLiteral("c / d") },
        { "shift left to main collapses leading empty levels", QStringLiteral("A /  / C / D"),
            [&](IndexRecord &r) { H::ShiftLeftToMain(r, 2); }, QStringLiteral("C / D") },
        { "shift left to main keeps a gap after text", QStringLiteral("a / b /  / d"),
            [&](IndexRecord &r) { H::ShiftLeftToMain(r, 2); }, QStringLiteral("b /  / d") },
    });
}

TEST(HeadingShiftTest, DuplicateSwapAndCombineOfTheWorkedExample)
{
    // With default options the "of" stays at the end of "diseases of" when it becomes Main.
    // Raising Sub1 then joins "cats" to it with a space.
    SwapOptions options;
    IndexRecord record = Headings(QStringLiteral("cats / diseases of / fleas"));
    HeadingSwap(options).Apply(record, HeadingSwap::Mode::MainSub1);
    HeadingShift::Raise(record, 2, QStringLiteral(" "));
    EXPECT_EQ(Written(record), QStringLiteral("diseases of cats / fleas"));
}

TEST(PageCollectionTest, CollectsPagesWithoutCrossReferencesAndPastesOneRecordEach)
{
    // Three copies of the same "cats" record, differing only in their page.
    std::vector<IndexRecord> entry(3, Headings(QStringLiteral("cats")));
    entry[0].page = QStringLiteral("12");
    entry[1].page = QStringLiteral("See dogs");
    entry[2].page = QStringLiteral("15-17");
    const PageCollection pages = PageCollection::Collect(entry);
    // The "See dogs" reference is left out, and the other pages are joined in record order with a
    // comma and no space.
    EXPECT_EQ(pages.Text(), QStringLiteral("12,15-17"));

    IndexRecord target = Headings(QStringLiteral("dogs / fleas"));
    target.page = QStringLiteral("99");
    // One new record per collected page, each with the target's headings and that page; the
    // target's own page 99 is not used.
    const std::vector<IndexRecord> added = pages.RecordsUnder(target);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(Written(added[0]), QStringLiteral("dogs / fleas"));
    EXPECT_EQ(added[0].page, QStringLiteral("12"));
    EXPECT_EQ(added[1].page, QStringLiteral("15-17"));
    // Empty collected text gives no records.
    EXPECT_TRUE(PageCollection::FromText(QString()).RecordsUnder(target).empty());
}

} // namespace
} // namespace tav
