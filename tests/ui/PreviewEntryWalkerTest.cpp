/*
 * Checks that PreviewEntryWalker steps through the same lines the preview generator produces,
 * under several cross-reference and subheading placements. Each parameter sets the placements on
 * every XrefStyle and builds a small index. The test then generates a preview from the first
 * record and walks it forward from FirstEntry and backward from the generator's last line. Both
 * walks must match the generator's lines as record/level/top-xref descriptions. A second test
 * checks that stepping back from a heading spanning 150 records lands on that heading's line and
 * then on the one before.
 */
#include "ui/preview/PreviewEntryWalker.h"

#include "PreviewTestIndex.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tav;
using tav::test::PreviewTestIndex;

namespace {

// One placement combination. Its name becomes the test-name suffix through the instantiation's
// name generator.
struct WalkCase
{
    const char *name;
    int levels;
    int see; // placement of See references, main headings and subheadings alike
    int seeAlso;
    int orphans;
};

class PreviewEntryWalkerTest : public testing::TestWithParam<WalkCase>
{
protected:
    void SetUp() override
    {
        const WalkCase &walk = GetParam();
        index.style.SubheadingLevels = walk.levels;
        // Every entry in Xrefs gets the same placements, so the case holds whichever one applies
        // to a record.
        for (XrefStyle &xrefs : index.style.Xrefs) {
            xrefs.See.Placement = walk.see;
            xrefs.SeeAlso.Placement = walk.seeAlso;
            xrefs.OrphanPlacement = walk.orphans;
        }
        // Headings with and without locators, subheadings, references of both kinds at both
        // ranks, a record with nothing but a page, and headings repeated over records.
        index.Add({ { "", "", "", "5" }, { "apple", "", "", "1" }, { "apple", "core", "", "2" },
            { "apple", "seed", "", "3" }, { "apple", "seed", "red", "8" },
            { "apple", "seed", "", "see pip" }, { "banana", "", "", "see fruit" },
            { "banana", "split", "", "4" }, { "cherry", "", "", "see also fruit" },
            { "cherry", "", "", "6" }, { "date", "palm", "", "see tree" }, { "elder", "", "", "7" },
            { "elder", "", "", "see also tree" }, { "fig", "", "", "see also tree" },
            { "fig", "", "", "see grape" } });
        index.Open();
    }

    // Record 4 at level 2 shown as a top cross-reference gives "4/2x". The bookmark and orphan
    // flag are left out of the comparison.
    static QString Describe(const PreviewEntry &entry)
    {
        return QStringLiteral("%1/%2%3")
            .arg(entry.Record)
            .arg(entry.Level)
            .arg(entry.IsTopXref ? QStringLiteral("x") : QString());
    }

    PreviewTestIndex index;
};

} // namespace

TEST_P(PreviewEntryWalkerTest, WalksTheLinesTheGeneratorMakesBothWays)
{
    index.records.MoveFirst();
    index.generator.GenerateForPreview(index.records.Record(), 0, 1000);
    ASSERT_EQ(index.generator.Status(), 0);
    QStringList lines;
    // Preview lines are numbered from 1 through PrvUbound.
    for (int i = 1; i <= index.generator.PrvUbound(); ++i) {
        lines.append(Describe({ index.generator.PrvRecord(i), index.generator.PrvBookmark(i),
            index.generator.PrvLevel(i), index.generator.PrvIsTopXref(i) }));
    }

    PreviewEntryWalker walker(index.records, PreviewEntryWalker::Rules::FromStyle(index.style));
    QStringList forward;
    // The 100-entry cap ends the loop even if the walker never returns an empty optional. A
    // runaway walk then shows as a mismatch instead of a hang.
    for (std::optional<PreviewEntry> entry = walker.FirstEntry(); entry && forward.size() < 100;
         entry = walker.NextIndexEntry(*entry))
        forward.append(Describe(*entry));
    EXPECT_EQ(forward, lines);

    const int last = index.generator.PrvUbound();
    QStringList backward;
    // The walk starts from the generator's last line, orphan flag included. Each entry is
    // prepended, so the list ends in top-to-bottom order to match lines.
    for (std::optional<PreviewEntry> entry = PreviewEntry { index.generator.PrvRecord(last),
             index.generator.PrvBookmark(last), index.generator.PrvLevel(last),
             index.generator.PrvIsTopXref(last), index.generator.PrvIsOrphanXref(last) };
         entry && backward.size() < 100; entry = walker.PreviousIndexEntry(*entry))
        backward.prepend(Describe(*entry));
    EXPECT_EQ(backward, lines);
}

INSTANTIATE_TEST_SUITE_P(Placements, PreviewEntryWalkerTest,
    testing::Values(WalkCase { "Inline", 1, XrefLast, XrefLast, OrphanDont },
        WalkCase { "OwnLines", 1, XrefTop, XrefTop, OrphanDont },
        WalkCase { "BottomShownAtTop", 1, XrefBottom, XrefFirst, OrphanDont },
        WalkCase { "OrphansMerged", 1, XrefTop, XrefTop, OrphanLast },
        WalkCase { "TwoLevels", 2, XrefTop, XrefBottom, OrphanFirst },
        WalkCase { "MainOnly", 0, XrefTop, XrefTop, OrphanDont }),
    [](const testing::TestParamInfo<WalkCase> &info) { return std::string(info.param.name); });

TEST(PreviewEntryWalker, StepsBackOverAHeadingOfManyRecordsToItsFirst)
{
    PreviewTestIndex index;
    index.Add({ { "apple", "", "", "1" } });
    index.records.StartTransaction();
    // All 150 banana records go in within one transaction, so the single banana heading line
    // stands for 150 records.
    for (int page = 1; page <= 150; ++page) {
        int status = 0;
        index.records.AddEntry(QStringLiteral("banana"), QString(), QString(), QString(),
            QString::number(page), status);
    }
    index.records.EndTransaction();
    index.Add({ { "cherry", "", "", "2" } });
    index.Open();
    index.records.MoveFirst();
    index.generator.GenerateForPreview(index.records.Record(), 0, 10);
    // With only three headings, the preview has exactly three lines: apple, banana and cherry.
    ASSERT_EQ(index.generator.PrvUbound(), 3);

    PreviewEntryWalker walker(index.records, PreviewEntryWalker::Rules::FromStyle(index.style));
    const PreviewEntry cherry { index.generator.PrvRecord(3), index.generator.PrvBookmark(3) };
    const std::optional<PreviewEntry> banana = walker.PreviousIndexEntry(cherry);
    ASSERT_TRUE(banana);
    EXPECT_EQ(banana->Record, index.generator.PrvRecord(2));
    const std::optional<PreviewEntry> apple = walker.PreviousIndexEntry(*banana);
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->Record, index.generator.PrvRecord(1));
    // Stepping back from the first line yields no entry.
    EXPECT_FALSE(walker.PreviousIndexEntry(*apple));
}
