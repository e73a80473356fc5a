/*
 * Builds the scratch index file that the preview tests draw from. The constructor creates an empty
 * index in the temporary directory, points the records at it and loads the style and sort rules
 * with a fresh Configuration. Add and AddTopics apply the style to the sorting again before
 * writing, so keys follow style edits made after construction. Open then reads the records in sort
 * order and wires them to a preview generator.
 */
#include "PreviewTestIndex.h"

#include "generation/IndexStyleLoader.h"
#include "generation/StyleApplier.h"
#include "storage/Configuration.h"

namespace tav::test {

PreviewTestIndex::PreviewTestIndex()
{
    const QString path = dir.filePath(QStringLiteral("preview.tvx"));
    int status = 0;
    IndexData::CreateIndexDatabase(path, status);
    records.SetDatabaseName(path);
    Configuration store;
    IndexStyleLoader::LoadAndApply(records.DatabaseObject(), store, style, sorting, ui);
}

void PreviewTestIndex::Add(const std::vector<PreviewRecord> &added)
{
    // The keys follow the style as the test left it.
    StyleApplier::ApplyToSorting(style, sorting);
    for (const PreviewRecord &record : added) {
        int status = 0;
        records.AddEntry(QString::fromUtf8(record.main), QString::fromUtf8(record.sub1),
            QString::fromUtf8(record.sub2), QString(), QString::fromUtf8(record.page), status);
    }
}

void PreviewTestIndex::AddTopics(int count)
{
    StyleApplier::ApplyToSorting(style, sorting);
    // The topic records are written within one transaction, closed after the loop.
    records.StartTransaction();
    for (int i = 1; i <= count; ++i) {
        // The numbers are padded to three digits, so they sort as text in the same order as they
        // count: "Topic 009" comes before "Topic 010".
        const QString main = QStringLiteral("Topic %1").arg(i, 3, 10, QLatin1Char('0'));
        const QString page = QString::number(i);
        int status = 0;
        records.AddEntry(main, QString(), QString(), QString(), page, status);
        // Topics 3, 6, 9 and so on get two more records with the same main heading and page; 20
        // topics thus give 32 records.
        if (i % 3 == 0) {
            records.AddEntry(main, QStringLiteral("alpha"), QString(), QString(), page, status);
            records.AddEntry(main, QStringLiteral("beta"), QString(), QString(), page, status);
        }
    }
    records.EndTransaction();
}

void PreviewTestIndex::Open()
{
    // The sort mode is set before the dynaset is opened, and the generator is set up before it is
    // given the records.
    records.SetSortMode(IndexData::Sorted);
    records.OpenDynaset(IndexData::Companion);
    generator.SetUp(IndexGeneration::OpMode::Preview);
    generator.SetRecords(&records);
}

} // namespace tav::test
