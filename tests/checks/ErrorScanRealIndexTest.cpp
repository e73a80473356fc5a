#include "checks/ErrorScan.h"
#include "checks/ErrorScanMessages.h"
#include "checks/ScanRecordReader.h"
#include "storage/IndexData.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace Qt::StringLiterals;

// Printed indexes are free of most faults, so what the scan finds in them is what it would
// wrongly hold against a careful indexer, or a fault that the printed book really has.
class ErrorScanRealIndexTest : public ::testing::Test
{
protected:
    // The problems found in a printed index: "record<TAB>code<TAB>shown text" lines.
    QStringList ProblemsIn(const char *fileName)
    {
        QTemporaryDir dir;
        EXPECT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("printed.tvx"));
        int status = 0;
        EXPECT_TRUE(IndexData::CreateIndexDatabase(path, status));
        Sorting sorting;
        IndexData index(sorting);
        index.SetDatabaseName(path);
        QFile file(QStringLiteral(TAV_TEST_DATA_DIR "/") + QString::fromUtf8(fileName));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        file.readLine(); // field names
        while (!file.atEnd()) {
            QStringList fields = QString::fromUtf8(file.readLine()).chopped(1).split(u'\t');
            fields.resize(5);
            EXPECT_TRUE(
                index.AddEntry(fields[0], fields[1], fields[2], fields[3], fields[4], status));
        }
        index.SetSortMode(IndexData::Sorted);
        index.OpenDynaset();
        test::RecordingInteraction ui;
        const auto records = ScanRecordReader::Read(index, ui);
        EXPECT_TRUE(records);
        ErrorScan scan(ui, sorting.EntryLocators(), {});
        EXPECT_TRUE(scan.ScanForErrors(*records));
        QStringList found;
        for (const ErrorScanProblem &problem : scan.Problems()) {
            found.append(QString::number(problem.record) + u'\t'
                + ErrorScanMessages::Code(problem.messageNumber) + u'\t' + problem.entry);
        }
        return found;
    }
};

// Robert's index has "see" beside locators or subheadings in the style of its day (where
// "see also" is meant today), a heading cut short in transcription, and generic references
// ("see each motion") not set in italics; its many references to the opening words of
// longer headings ("see Forms" for "Forms of making motions") are found.
TEST_F(ErrorScanRealIndexTest, RobertsRulesOfOrder)
{
    const QStringList expected = {
        u"187\txref-missing\tsee each motion in the Index"_s,
        u"282\txref-missing\tsee each motion, §§ 10-27"_s,
        u"341\txref-missing\tsee each motion, §§ 10-27"_s,
        u"309\tbrackets-unbalanced\tObjection to the consideration (discussion or introduction of a question, 15"_s,
        u"310\tbrackets-unbalanced\tObjection to the consideration (discussion or introduction of a question, 59a"_s,
        u"49\tsee-with-locators\tsee Quorum"_s,
        u"56\tsee-with-locators\tsee Priority of Business"_s,
        u"137\tsee-with-locators\tsee Amendment"_s,
        u"187\tsee-with-subheadings\tsee each motion in the Index"_s,
        u"249\tsee-with-locators\tsee Committees"_s,
        u"265\tsee-with-locators\tsee Amendment"_s,
        u"273\tsee-with-locators\tsee Lie on the table"_s,
        u"282\tsee-with-locators\tsee each motion, §§ 10-27"_s,
        u"341\tsee-with-locators\tsee each motion, §§ 10-27"_s,
        u"374\tsee-with-subheadings\tsee Assembly"_s,
        u"378\tsee-with-subheadings\tsee Debate"_s,
        u"401\tsee-with-locators\tsee Amendment"_s,
        u"405\tsee-with-locators\tsee Amendment"_s,
    };
    EXPECT_EQ(ProblemsIn("robert-rules-of-order-1876.tsv"), expected);
}

// Wheatley's index holds one range that the large-range warning questions: a chapter that
// does run from 85 to 117.
TEST_F(ErrorScanRealIndexTest, WheatleyHowToMakeAnIndex)
{
    const QStringList expected = {
        u"204\trange-large\tIndexer, chief characteristics of a good indexer, The Good Indexer (chap. iv.), 85-117"_s,
    };
    EXPECT_EQ(ProblemsIn("wheatley-how-to-make-an-index-1902.tsv"), expected);
}

} // namespace
} // namespace tav
