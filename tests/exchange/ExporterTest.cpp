/*
 * Tests for Exporter::Run over a scratch index of three records. Each export opens the View
 * dynaset, runs to a file in the scratch directory and keeps the outcome. The tests compare the
 * written bytes for delimited text and the Cindex and Macrex formats, and check translations, the
 * view's order and filter, an empty view, cancelling, and the save dialog used when no path is
 * given.
 */
#include "exchange/Exporter.h"

#include "exchange/ScratchIndex.h"
#include "exchange/TestText.h"
#include "storage/IndexData.h"

#include <gtest/gtest.h>

using namespace tav;
using tav::test::Q;
using tav::test::ScratchIndex;

namespace {

class ExporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scratch.Add(Q("cats"), Q("diet"), Q("12"));
        scratch.Add(Q("/b1Café/b0"), Q("Smith, John"), Q("3-5"));
        // The three records cover a plain entry, bold codes with an accent and a comma, and a
        // cross-reference without a subheading.
        scratch.Add(Q("birds"), QString(), Q("see also cats"));
    }
    // Exports the index as entered and returns the file's bytes.
    QByteArray Export(const ExportOptions &options, const QList<Translation> &translations = {})
    {
        IndexData &view = scratch.Index();
        // Run exports what the view holds, so the dynaset is opened first.
        view.OpenDynaset(IndexData::View);
        const QString path = scratch.FilePath(QStringLiteral("out"));
        outcome = Exporter(scratch.Ui()).Run(view, options, scratch.Style(), translations, path);
        return scratch.ReadFile(QStringLiteral("out"));
    }

    ScratchIndex scratch;
    ExportOutcome outcome;
};

} // namespace

TEST_F(ExporterTest, DelimitedTextQuotesEveryFieldUnderAHeader)
{
    // Every field is quoted, a header line comes first, each line ends in CRLF, and formatting
    // codes are written as stored.
    EXPECT_EQ(Export(ExportOptions::ForFormat(ExportOptions::Format::Text)),
        QByteArray("\"Main\",\"Sub1\",\"Sub2\",\"Sub3\",\"Page\"\r\n"
                   "\"cats\",\"diet\",\"\",\"\",\"12\"\r\n"
                   "\"/b1Café/b0\",\"Smith, John\",\"\",\"\",\"3-5\"\r\n"
                   "\"birds\",\"\",\"\",\"\",\"see also cats\"\r\n"));
    EXPECT_EQ(outcome.status, ExportOutcome::Status::Written);
    EXPECT_EQ(outcome.records, 3);
    EXPECT_EQ(scratch.Ui().busyTexts, QStringList { QStringLiteral("Exporting...") });
}

TEST_F(ExporterTest, CindexWritesMarksTabsAndItsCodePage)
{
    // Fields are tab-separated, /b1.../b0 becomes \b...\B, and é is written as the byte 0x82 of
    // the format's code page.
    EXPECT_EQ(Export(ExportOptions::ForFormat(ExportOptions::Format::Cindex)),
        QByteArray("cats\tdiet\t\t\t12\r\n"
                   "\\bCaf\x82\\B\tSmith, John\t\t\t3-5\r\n"
                   "birds\t\t\t\tsee also cats\r\n"));
}

TEST_F(ExporterTest, MacrexCollapsesEmptyFieldsEscapesCommasAndRunsOnReferences)
{
    // Empty fields are dropped, a comma in a heading becomes {,}, and a cross-reference follows
    // its heading after ". " with an empty page field.
    EXPECT_EQ(Export(ExportOptions::ForFormat(ExportOptions::Format::Macrex)),
        QByteArray("cats,diet,12\r\n"
                   "\\Café\\,Smith{,} John,3-5\r\n"
                   "birds. see also cats,\r\n"));
}

TEST_F(ExporterTest, HeadingsAreTranslatedAndLocatorsSubstituted)
{
    // The style's first translation turns "-" into " to ", which gives "3 to 5" for the page 3-5.
    scratch.Style().TranslateFrom[0] = QStringLiteral("-");
    scratch.Style().TranslateTo[0] = QStringLiteral(" to ");
    scratch.Style().TranslateForRTF = true;
    // The "cats" heading is replaced by "{felines}", whose braces the Cindex output spells out;
    // the translation from an empty heading changes nothing.
    const QByteArray lines = Export(ExportOptions::ForFormat(ExportOptions::Format::Cindex),
        { { Q("cats"), Q("{felines}") }, { Q(""), Q("never") } });
    EXPECT_TRUE(lines.startsWith("<leftbrace>felines<rightbrace>\tdiet\t\t\t12\r\n"))
        << lines.data();
    EXPECT_TRUE(lines.contains("\t3 to 5\r\n")) << lines.data();
    EXPECT_TRUE(lines.endsWith("\tsee also cats\r\n")) << lines.data();
}

TEST_F(ExporterTest, FollowsTheViewsOrderAndFilterAndReturnsToTheCurrentRecord)
{
    IndexData &view = scratch.Index();
    // Sorted, with marked records filtered out; the last record is then marked and the dynaset
    // reopened so the filter drops it.
    view.SetSortMode(IndexData::Sorted);
    view.SetFilterMarked(IndexData::MustNotMatch);
    view.OpenDynaset(IndexData::View);
    view.MoveLast();
    view.SetMarked(true);
    view.OpenDynaset(IndexData::View);
    view.MoveLast();
    // Remembered to check that Run puts the view back on this record.
    const qint32 current = view.Record();
    const ExportOptions options = ExportOptions::ForFormat(ExportOptions::Format::Macrex);
    Exporter(scratch.Ui()).Run(view, options, scratch.Style(), {}, scratch.FilePath(Q("o.mbk")));
    // Sorted, without the marked last record.
    EXPECT_EQ(scratch.ReadFile(Q("o.mbk")),
        QByteArray("birds. see also cats,\r\n\\Café\\,Smith{,} John,3-5\r\n"));
    EXPECT_EQ(view.Record(), current);
}

TEST_F(ExporterTest, AnEmptyViewWritesOnlyTheHeader)
{
    IndexData &view = scratch.Index();
    // No record is deleted, so a view of deleted records only is empty.
    view.SetFilterDeleted(IndexData::MustMatch);
    view.OpenDynaset(IndexData::View);
    Exporter(scratch.Ui())
        .Run(view, ExportOptions::ForFormat(ExportOptions::Format::Text), scratch.Style(), {},
            scratch.FilePath(Q("empty.txt")));
    EXPECT_EQ(scratch.ReadFile(Q("empty.txt")),
        QByteArray("\"Main\",\"Sub1\",\"Sub2\",\"Sub3\",\"Page\"\r\n"));
    // The empty export also shows exactly one message.
    ASSERT_EQ(scratch.Ui().messages.size(), 1);
    EXPECT_EQ(scratch.Ui().messages.first().text, Q("There is nothing in the database to export."));
}

TEST_F(ExporterTest, ACancelledExportLeavesTheEarlierFile)
{
    const QString path = scratch.WriteFile(Q("old.txt"), "earlier");
    // The recording Ui cancels at the first progress call.
    scratch.Ui().cancelAfterProgressCalls = 1;
    IndexData &view = scratch.Index();
    view.OpenDynaset(IndexData::View);
    const ExportOutcome cancelled
        = Exporter(scratch.Ui())
              .Run(view, ExportOptions::ForFormat(ExportOptions::Format::Text), scratch.Style(), {},
                  path);
    EXPECT_EQ(cancelled.status, ExportOutcome::Status::Cancelled);
    // The cancelled export left the existing file untouched.
    EXPECT_EQ(scratch.ReadFile(Q("old.txt")), QByteArray("earlier"));
}

TEST_F(ExporterTest, WithoutAPathTheFormatsSaveDialogAsks)
{
    IndexData &view = scratch.Index();
    view.OpenDynaset(IndexData::View);
    // With an empty path Run asks for a save dialog described by the format; no file comes back,
    // so nothing starts.
    const ExportOutcome notChosen
        = Exporter(scratch.Ui())
              .Run(view, ExportOptions::ForFormat(ExportOptions::Format::Macrex), scratch.Style(),
                  {}, QString(), scratch.FilePath(QString()));
    EXPECT_EQ(notChosen.status, ExportOutcome::Status::NotStarted);
    ASSERT_EQ(scratch.Ui().dialogs.size(), 1);
    const FileDialog &dialog = scratch.Ui().dialogs.first();
    EXPECT_EQ(dialog.title, Q("Export As"));
    EXPECT_EQ(dialog.filter, Q("Macrex Backup File (*.mbk)|*.mbk"));
    EXPECT_EQ(dialog.defaultExtension, Q("mbk"));
    EXPECT_EQ(dialog.kind, FileDialog::Kind::Save);
}

TEST(ExportOptions, SettingsAndFormatChoices)
{
    const ExportOptions cindex = ExportOptions::ForFormat(ExportOptions::Format::Cindex);
    EXPECT_FALSE(cindex.layout.quotes);
    EXPECT_EQ(cindex.layout.delimiter, Q("\t"));
    const ExportOptions macrex = ExportOptions::ForFormat(ExportOptions::Format::Macrex);
    EXPECT_EQ(macrex.layout.delimiter, Q(","));
    EXPECT_FALSE(macrex.layout.quotes);
    // With both trailing flags set the settings choose Cindex; with both clear the given semicolon
    // becomes the layout's delimiter.
    EXPECT_EQ(ExportOptions::FromSettings(true, Q(";"), true, true).format,
        ExportOptions::Format::Cindex);
    EXPECT_EQ(ExportOptions::FromSettings(true, Q(";"), false, false).layout.delimiter, Q(";"));
}
