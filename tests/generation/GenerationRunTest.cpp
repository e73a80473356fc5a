/*
 * Runs whole generation passes over a scratch GenerationTestIndex and checks what comes out: the
 * file text, the generator's Status, and the messages and progress recorded by index.ui. Each test
 * changes index.style first, then adds records, because Add derives the sort keys from the style.
 * It then calls Generate or GeneratePreview. Raw SQL on the index table stands in for stale keys,
 * so the generator sees orders the sorting would never produce. The preview tests read the
 * generator's 1-based line array through the Prv accessors.
 */
#include "generation/GenerationTestIndex.h"

#include "generation/GenerationError.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tav;
using namespace tav::test;

namespace {

// Fixture that owns one GenerationTestIndex per test, plus helpers that reach past it to the
// database and the output file.
class GenerationRunTest : public ::testing::Test
{
protected:
    // Separators are turned off before every test, so expected strings hold only entry lines. A
    // test that wants other settings changes index.style after this and before Add.
    void SetUp() override { GenerationTestIndex::WithoutSeparators(index.style); }

    // Executes SQL directly on the database behind the records. The tests use it to overwrite
    // stored sort or page keys after Add has computed them.
    void Execute(const QString &sql) { index.records.DatabaseObject()->Execute(sql); }

    // Seeds the output file with known bytes, so a test can tell whether a run replaced the file
    // or left it alone.
    void WriteOutput(const QByteArray &bytes)
    {
        QFile file(index.OutputPath());
        // A fatal assertion inside a void helper returns only from the helper, so the calling test
        // goes on after a failure here.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadOutput()
    {
        QFile file(index.OutputPath());
        // A file that cannot be opened reads as an empty array, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    GenerationTestIndex index;
};

// SortByPage at level 1 orders the subheadings under fruit by page: apple 5, pear 6, apple 7.
// Apple therefore appears twice, and the see-also record joins the first apple row.
// CombineLocators then gathers apple's pages into one row, "5, 7", ahead of pear.
TEST_F(GenerationRunTest, CombinedLocatorsGatherAHeadingSortedByPage)
{
    index.style.SortByPage = true;
    index.style.SortByPageLevel = 1;
    index.Add({ { "fruit", "apple", "", "", "5" }, { "fruit", "pear", "", "", "6" },
        { "fruit", "apple", "", "", "7" }, { "fruit", "apple", "", "", "see also plum" } });
    EXPECT_EQ(index.Generate(),
        QStringLiteral("fruit\n  apple, 5. /i1see also/i0 plum\n  pear, 6\n  apple, 7"));
    index.style.CombineLocators = true;
    EXPECT_EQ(
        index.Generate(), QStringLiteral("fruit\n  apple, 5, 7. /i1see also/i0 plum\n  pear, 6"));
    // Zero is the success status; every error case in these tests compares against a non-zero
    // GenerationError value.
    EXPECT_EQ(index.generator.Status(), 0);
    // The records are read from the index table again afterwards.
    EXPECT_EQ(index.records.TableName(), IndexData::IndexTableName);
    // The cross-reference record counts as a record, giving four in all.
    EXPECT_EQ(index.records.RecordCount(), 4);
}

TEST_F(GenerationRunTest, PagesOutOfOrderAreDroppedWithOneNotice)
{
    index.style.CombinePages = true;
    index.Add({ { "fruit", "", "", "", "3" }, { "fruit", "", "", "", "5" },
        { "grape", "", "", "", "3" }, { "grape", "", "", "", "5" } });
    // Stale page keys put 3 after 5 under both headings.
    Execute(QStringLiteral("UPDATE [TAV Index v60] SET [Page Key] = 'zzz' WHERE [Page] = '3'"));
    // Giving both page-3 records the page key 'zzz' sorts them after page 5 under each heading.
    // Each out-of-order 3 is dropped, which leaves only "5", and the two drops yield a single
    // notice rather than one per heading.
    EXPECT_EQ(index.Generate(), QStringLiteral("fruit, 5\ngrape, 5"));
    ASSERT_EQ(index.ui.messages.size(), 1);
    EXPECT_TRUE(index.ui.messages[0].text.contains(QStringLiteral("Please try Resorting")));
    EXPECT_EQ(index.ui.messages[0].title, QStringLiteral("Notice"));
}

// With two records the progress maximum is 2, one phase text is shown, and the busy state is off
// again when Generate returns.
TEST_F(GenerationRunTest, ProgressIsShownAndCleared)
{
    index.Add({ { "fruit", "", "", "", "3" }, { "grape", "", "", "", "4" } });
    index.Generate();
    EXPECT_EQ(index.ui.busyTexts, QStringList { QStringLiteral("Generating Index: Phase 1...") });
    EXPECT_EQ(index.ui.lastMaximum, 2);
    EXPECT_FALSE(index.ui.busy);
}

TEST_F(GenerationRunTest, CancelledRunKeepsTheEarlierFile)
{
    WriteOutput("earlier index");
    index.Add({ { "fruit", "", "", "", "3" }, { "grape", "", "", "", "4" },
        { "lemon", "", "", "", "5" } });
    // The recording interaction is told to cancel after one progress call. The run stops with
    // UserInterrupt, the seeded file keeps its bytes, and the busy state is still cleared.
    index.ui.cancelAfterProgressCalls = 1;
    index.Generate();
    EXPECT_EQ(index.generator.Status(), GenerationError::UserInterrupt);
    EXPECT_EQ(ReadOutput(), QByteArray("earlier index"));
    EXPECT_FALSE(index.ui.busy);
}

// The generator is driven directly, in the same order that Generate uses (SetUp, SetRecords,
// SetFilename, Generate), so the filename can point into a folder that does not exist.
TEST_F(GenerationRunTest, UnwritableFileEndsTheRunWithItsNumber)
{
    index.Add({ { "fruit", "", "", "", "3" } });
    index.generator.SetUp(IndexGeneration::OpMode::File);
    index.generator.SetRecords(&index.records);
    index.generator.SetFilename(index.dir.filePath(QStringLiteral("missing/folder/out.txt")));
    index.generator.Generate();
    // The failure is reported through Status as FileAccess, with a non-empty StatusText, rather
    // than through a message box.
    EXPECT_EQ(index.generator.Status(), GenerationError::FileAccess);
    EXPECT_FALSE(index.generator.StatusText().isEmpty());
}

TEST_F(GenerationRunTest, ThePreviousFileIsReplaced)
{
    // The 1000 seeded bytes are longer than the new output "fruit, 3". An exact match therefore
    // shows the old file was truncated, not overwritten in place with a tail left behind.
    WriteOutput(QByteArray(1000, 'x'));
    index.Add({ { "fruit", "", "", "", "3" } });
    EXPECT_EQ(index.Generate(), QStringLiteral("fruit, 3"));
}

// Records no entry form would produce, in every kind of output: the run completes.
TEST_F(GenerationRunTest, BadRecordsStillGiveAnIndex)
{
    // Three subheading levels, page combining and separators are all on, so the bad records meet
    // heading nesting, run merging and letter groups in every preset.
    index.style.SubheadingLevels = 3;
    index.style.CombinePages = true;
    index.style.IncludeSeparators = true;
    // An 'A' followed by 254 sevens: a 255-character locator that is not a plain number.
    const QByteArray longLocator = "A" + QByteArray(254, '7');
    // The records cover an empty main heading, a subheading with no main heading, braces and a
    // backslash as heading text, an eleven-part range, codes left open or closed without opening,
    // cross-references with empty targets, a three-level see, an eleven-digit page and a roman
    // range.
    index.Add({ { "", "", "", "", "12" }, { "", "orphan", "", "", "3" },
        { "}{\\", "", "", "", "1-2-3-4-5-6-7-8-9-10-11" }, { "/b1unclosed", "x/i0", "", "", "/u1" },
        { "long", "", "", "", longLocator.constData() }, { "see", "", "", "", "see " },
        { "see", "", "", "", "see also " }, { "deep", "a", "b", "c", "see deeper" },
        { "99999999999", "", "", "", "99999999999-1" }, { "\\tab\\endash", "", "", "", "xi-3" } });
    // Keys from some other sorting: records arrive in no useful order.
    Execute(QStringLiteral("UPDATE [TAV Index v60] SET [Sort Key] = substr('zyxwvutsrq', "
                           "[Record] % 10 + 1), [Page Key] = ''"));
    // Subheading see references go to the bottom, so the deep record's reference takes the bottom
    // placement path.
    index.style.Xrefs[1].See.Placement = XrefBottom;
    // The same records run under RTF, text and HTML codes. Each branch replaces Codes as a whole,
    // so no codes carry over from the previous preset. The RTF branch is simply the OutputCodes
    // defaults.
    for (const int preset : { int(PresetRtf), int(PresetText), int(PresetHtml) }) {
        // Failure messages are labelled with the preset number.
        SCOPED_TRACE(preset);
        if (preset == PresetHtml)
            GenerationTestIndex::UseHtmlPreset(index.style);
        else if (preset == PresetText)
            GenerationTestIndex::UseTextPreset(index.style);
        else
            index.style.Codes = OutputCodes();
        const QString output = index.Generate();
        EXPECT_EQ(index.generator.Status(), 0) << index.generator.StatusText().toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("orphan")));
        EXPECT_TRUE(output.contains(QStringLiteral("deeper")));
        // The long locator must appear verbatim. Its bytes are all ASCII, so reading them as
        // Latin-1 gives the same text.
        EXPECT_TRUE(output.contains(QString::fromLatin1(longLocator)));
        // Every brace of record text is escaped, so the groups balance.
        EXPECT_TRUE(preset != PresetRtf || GenerationTestIndex::GroupsBalance(output));
    }
}

TEST_F(GenerationRunTest, PreviewShowsBottomReferencesAtTheTop)
{
    index.style.Xrefs[0].See.Placement = XrefBottom;
    index.style.Levels[1].Bold = true;
    index.Add({ { "fruit", "", "", "", "see apple" }, { "fruit", "pear", "", "", "4" },
        { "grape", "", "", "", "1-3" } });
    index.GeneratePreview();
    const IndexGeneration &preview = index.preview;
    EXPECT_EQ(preview.Status(), 0);
    ASSERT_EQ(preview.PrvUbound(), 4);
    EXPECT_EQ(preview.PrvText(1), QStringLiteral("/b1fruit/b0"));
    EXPECT_EQ(preview.PrvText(2), QStringLiteral(". /i1see/i0 apple"));
    EXPECT_TRUE(preview.PrvIsTopXref(2));
    EXPECT_TRUE(preview.PrvIsXref(2));
    EXPECT_EQ(preview.PrvLevel(2), 1);
    EXPECT_EQ(preview.PrvText(3), QStringLiteral("pear, 4"));
    EXPECT_TRUE(preview.PrvHasPages(3));
    // In the preview the 1-3 run separator comes out as a UTF-8 character rather than the text
    // preset's "-" Endash code.
    EXPECT_EQ(preview.PrvText(4),
        QString::fromUtf8("/b1grape/b0, 1\xE2\x80\x93"
                          "3"));
    // PrvRecord maps a preview line back to its record; grape is the third record added.
    EXPECT_EQ(preview.PrvRecord(4), 3);
    EXPECT_TRUE(preview.PrvText(5).isEmpty());
}

TEST_F(GenerationRunTest, PreviewLinesCarryPrefixesAndTheirLayoutValues)
{
    // Codes stay visible in the preview pane, so the prefix on the sub1 level shows up in the line
    // text.
    index.style.Codes.HideCodesInPreviewPane = false;
    index.style.Levels[2].Prefix[0] = QStringLiteral("\\nl- ");
    index.Add({ { "fruit", "", "", "", "3" }, { "fruit", "pear", "", "", "4" },
        { "grape", "", "", "", "1" } });
    // maxRows 2 stops the preview after two lines, fruit and pear, and leaves grape out.
    index.GeneratePreview(2);
    IndexGeneration &preview = index.preview;
    ASSERT_EQ(preview.PrvUbound(), 2);
    // The trace is the prefix's "\nl" code dropped, "- " kept, then Sub1On's two spaces and the
    // heading: "-" plus three spaces, then "pear, 4".
    EXPECT_EQ(preview.PrvText(2), QStringLiteral("-   pear, 4"));
    preview.SetPrvLine(2, 7);
    preview.SetPrvTopY(2, 12.5);
    preview.SetPrvLine(3, 9);
    EXPECT_EQ(preview.PrvLine(2), 7);
    EXPECT_EQ(preview.PrvTopY(2), 12.5);
    preview.OffsetPreviewArray();
    ASSERT_EQ(preview.PrvUbound(), 1);
    EXPECT_EQ(preview.PrvLine(1), 7);
    EXPECT_EQ(preview.PrvBookmark(1), QStringLiteral("2"));
}

// In the HTML preset the preview text leaves the "&" of "pie & tart" as it is. The see target
// becomes a link to "#fruit", while the fruit line itself carries no anchor markup.
TEST_F(GenerationRunTest, HtmlPreviewLinksTargetsWithoutAnchorsOrEscapes)
{
    GenerationTestIndex::UseHtmlPreset(index.style);
    index.Add({ { "fruit", "", "", "", "3" }, { "pie & tart", "", "", "", "see fruit" } });
    index.GeneratePreview();
    ASSERT_EQ(index.preview.PrvUbound(), 2);
    EXPECT_EQ(index.preview.PrvText(1), QStringLiteral("fruit, 3"));
    EXPECT_EQ(index.preview.PrvText(2),
        QStringLiteral("pie & tart. /i1see/i0 <a href=\"#fruit\">fruit</a>"));
}

TEST_F(GenerationRunTest, PreviewOfAMissingRecordKeepsTheLinesItHad)
{
    index.Add({ { "fruit", "", "", "", "3" } });
    index.GeneratePreview();
    // Record 99 does not exist. The call reports a non-zero status and leaves the single line from
    // the earlier preview in place.
    index.preview.GenerateForPreview(99, 0, 10);
    EXPECT_NE(index.preview.Status(), 0);
    EXPECT_EQ(index.preview.PrvUbound(), 1);
}

} // namespace
