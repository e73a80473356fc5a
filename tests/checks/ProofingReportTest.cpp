/*
 * The fixture creates a temporary index with five "cats / diet" records and opens its view. The
 * records hold the pages 9, 12, 21, "see dogs" and 20-22, in that order. Collect runs
 * ProofingReport::Collect with the sorting's entry locators and a recording interaction, and
 * expects success. The tests cover how an item's text is built, page-range filtering, RTF output
 * and cancelling.
 */
#include "checks/ProofingReport.h"
#include "storage/IndexData.h"
#include "support/RecordingInteraction.h"
#include "text/Sorting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tav {
namespace {

using namespace Qt::StringLiterals;

class ProofingReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(u"proof.tvx"_s);
        int status = 0;
        ASSERT_TRUE(IndexData::CreateIndexDatabase(path, status));
        index.SetDatabaseName(path);
        // Insertion order makes these records 1 to 5.
        const QStringList pages = { u"9"_s, u"12"_s, u"21"_s, u"see dogs"_s, u"20-22"_s };
        for (const QString &page : pages)
            ASSERT_TRUE(index.AddEntry(u"cats"_s, u"diet"_s, {}, {}, page, status));
        index.OpenDynaset();
    }

    std::vector<ProofingReport::Item> Collect(const ProofingReport::Options &options)
    {
        test::RecordingInteraction ui;
        const auto items = ProofingReport::Collect(index, sorting.EntryLocators(), options, ui);
        EXPECT_TRUE(items);
        return items.value_or(std::vector<ProofingReport::Item> {});
    }

    QTemporaryDir dir;
    Sorting sorting;
    IndexData index { sorting };
};

TEST_F(ProofingReportTest, ItemsJoinTheFieldsOfEachRecord)
{
    EXPECT_EQ(ProofingReport::ItemText({ u"cats"_s, u"diet"_s, {}, {}, u"12"_s }, false),
        u"cats : diet : 12"_s);
    // The second argument changes the joining: with true, a coded separator follows the main
    // heading instead of " : ".
    EXPECT_EQ(ProofingReport::ItemText({ u"cats"_s, {}, {}, {}, u"12"_s }, true),
        u"cats/z1,  /z0"_s + u"12"_s);
}

TEST_F(ProofingReportTest, PageRangeKeepsOnlyRecordsWhoseFirstPageLiesInIt)
{
    // The bookmark is moved away from record 1 so the test can check that Collect puts it back.
    index.SetBookmark(u"3"_s);
    ProofingReport::Options options;
    options.fromPage = u"10"_s;
    options.toPage = u"20"_s;
    const auto items = Collect(options);
    // Records outside the range still yield an item, but with empty text.
    ASSERT_EQ(items.size(), 5u);
    QList<qint32> reported;
    for (const auto &item : items) {
        if (!item.text.isEmpty())
            reported.append(item.record);
    }
    // Record 2 (page 12) and record 5 (first page 20) lie within 10 to 20. Record 3 (page 21) and
    // the cross-reference do not.
    EXPECT_EQ(reported, (QList<qint32> { 2, 5 }));
    EXPECT_EQ(index.Record(), 3) << "the view's current record is put back";
}

TEST_F(ProofingReportTest, RtfHoldsOneParagraphPerItemAndFailsWhole)
{
    ProofingReport::Options options;
    options.recordNumbers = false;
    const auto items = Collect(options);
    const QString path = dir.filePath(ProofingReport::FileName);
    ASSERT_TRUE(ProofingReport::WriteRtf(items, options, {}, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromUtf8(file.readAll());
    // With record numbers off, each of the five items starts with its joined headings.
    EXPECT_EQ(rtf.count(u"cats : diet : "_s), 5);
    EXPECT_TRUE(rtf.contains(u"cats : diet : 12\\par"_s));

    const QString unwritable = dir.filePath(u"no such folder/"_s + ProofingReport::FileName);
    EXPECT_FALSE(ProofingReport::WriteRtf(items, options, {}, unwritable));
    // The failed write must not create the missing folder.
    EXPECT_TRUE(QDir(dir.filePath(u"no such folder"_s)).isEmpty());
}

TEST_F(ProofingReportTest, CancellingStopsTheWalk)
{
    test::RecordingInteraction ui;
    ui.cancelAfterProgressCalls = 0;
    // A cancelled walk gives an empty optional.
    EXPECT_FALSE(ProofingReport::Collect(index, sorting.EntryLocators(), {}, ui));
}

} // namespace
} // namespace tav
