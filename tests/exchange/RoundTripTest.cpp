// Export then import of a generated index gives back every record's headings, locator or
// cross-reference and formatting, in every exchange format.
#include "bench/generator/IndexGenerator.h"
#include "exchange/Exporter.h"
#include "exchange/Importer.h"
#include "exchange/ScratchIndex.h"

#include <gtest/gtest.h>

using namespace tav;
using tav::test::ScratchIndex;

namespace {

// The number of generated records exported and imported for each format.
constexpr int RecordCount = 3000;

// Pairs an export format with the file extension the export is written under; the extension also
// names each instance of the test.
struct Format
{
    ExportOptions::Format format;
    const char *extension;
};

class RoundTripTest : public ::testing::TestWithParam<Format>
{
};

} // namespace

// Fills a source index from the generator, exports it, imports the file into an empty index, and
// compares both indexes record by record.
TEST_P(RoundTripTest, ExportThenImportReproducesEveryRecord)
{
    ScratchIndex source;
    bench::IndexGenerator generator;
    for (int i = 0; i < RecordCount; ++i) {
        const bench::GeneratedRecord record = generator.Next();
        int status = 0;
        ASSERT_TRUE(source.Index().AddEntry(
            record.main, record.sub1, record.sub2, record.sub3, record.page, status));
    }
    const QString path
        = source.FilePath(QStringLiteral("entries.") + QString::fromLatin1(GetParam().extension));
    // The view is opened before Exporter runs, and the delimited test below does the same before
    // each export.
    source.Index().OpenDynaset(IndexData::View);
    const ExportOutcome exported
        = Exporter(source.Ui())
              .Run(source.Index(), ExportOptions::ForFormat(GetParam().format), source.Style(), {},
                  path);
    ASSERT_EQ(exported.status, ExportOutcome::Status::Written);

    ScratchIndex target;
    ImportRequest request;
    request.path = path;
    // Only the delimited text format is imported as having a first line of field names.
    request.firstLineHasNames = GetParam().format == ExportOptions::Format::Text;
    const ImportOutcome imported
        = Importer(target.Ui()).Run(target.Index(), target.Style(), request);
    EXPECT_EQ(imported.status, ImportOutcome::Status::Completed);
    // Records lists entries in the order they were entered, so a record that comes back in a
    // different position fails even if its text is right.
    const QStringList expected = source.Records();
    const QStringList actual = target.Records();
    ASSERT_EQ(actual.size(), expected.size());
    // The assertion stops at the first difference and reports its one-based position.
    for (qsizetype i = 0; i < expected.size(); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "record " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, RoundTripTest,
    ::testing::Values(Format { ExportOptions::Format::Text, "txt" },
        Format { ExportOptions::Format::Cindex, "dat" },
        Format { ExportOptions::Format::Macrex, "mbk" }),
    [](const ::testing::TestParamInfo<Format> &info) { return std::string(info.param.extension); });

// Exports four awkward records with quoting on, with quoting off, and to a .tsv path. Each file is
// imported again and the records are compared. The records hold embedded quotes, commas,
// semicolons and /b1 /i1 formatting codes. DelimitedFormat::ForPath picks the format from the
// path. The Importer outcome is not checked; only the records are compared.
TEST(DelimitedRoundTrip, QuotesDelimitersAndFormattingComeBackExactly)
{
    struct Layout
    {
        const char *file;
        bool quotes;
    };
    // Each layout pairs a file name with whether the export wraps fields in quotes.
    for (const Layout layout : { Layout { "quoted.csv", true }, Layout { "bare.csv", false },
             Layout { "tabs.tsv", true } }) {
        ScratchIndex source;
        source.Add(QStringLiteral("He said \"hi\",\"there\""), QStringLiteral("a, b; c"),
            QStringLiteral("12"));
        source.Add(QStringLiteral("/b1Bold/b0 and /i1italic/i0"), QString(),
            QStringLiteral("see also \"Quoted\""));
        source.Add(QStringLiteral("5\" pipe"), QStringLiteral("x\""), QStringLiteral("3-7"));
        source.Add(QStringLiteral("\"Smith, John\""), QString(), QStringLiteral("xi"));
        const QString path = source.FilePath(QString::fromLatin1(layout.file));
        ExportOptions options = ExportOptions::ForFormat(ExportOptions::Format::Text);
        options.layout.quotes = layout.quotes;
        source.Index().OpenDynaset(IndexData::View);
        ASSERT_EQ(
            Exporter(source.Ui()).Run(source.Index(), options, source.Style(), {}, path).status,
            ExportOutcome::Status::Written);

        ScratchIndex target;
        ImportRequest request;
        request.path = path;
        request.format = DelimitedFormat::ForPath(path, {});
        request.firstLineHasNames = true;
        Importer(target.Ui()).Run(target.Index(), target.Style(), request);
        EXPECT_EQ(target.Records(), source.Records()) << layout.file;
    }
}
