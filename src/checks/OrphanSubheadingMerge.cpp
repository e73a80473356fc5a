/*
 * Merges every orphan at one level: the sorted records are read, each orphan is found in turn by
 * FindNextOrphan, and each of its records is reread from the store, given the merged headings and
 * written back. All writes fall between creating the EditStep and its Commit, which returns the
 * changes. Afterwards the view's Selected flags are replaced with the merged record numbers.
 */
#include "checks/OrphanSubheadingMerge.h"

#include "checks/OrphanSubheadings.h"
#include "checks/ScanRecordReader.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/RecordStore.h"
#include "text/TAVFormat.h"

namespace tav {

std::optional<OrphanSubheadingMerge::Result> OrphanSubheadingMerge::Run(
    IndexSession &session, int level)
{
    Interaction &ui = session.Ui();
    ui.ClearCancel();
    const std::optional<ScanRecords> records = ScanRecordReader::Read(session.SortedIndex(), ui);
    if (!records)
        return std::nullopt;
    IndexData &view = session.ViewIndex();
    Database &db = *view.DatabaseObject();
    EditStep step(db, ui, QStringLiteral("Merge Orphan Subheadings"));
    RecordStore store = session.Records();
    const QString &separator = session.Settings().PromoteSeparator;
    QList<qint32> merged;
    size_t from = 0;
    // FindNextOrphan advances from past each parent run, so the loop ends after one pass over the
    // records.
    while (const auto orphan = OrphanSubheadings::FindNextOrphan(*records, level, from)) {
        for (size_t i = orphan->first; i < orphan->end; ++i) {
            std::optional<IndexRecord> record = store.Read(RecordId((*records)[i].record));
            // A record the store cannot read is skipped, and it is neither counted nor selected.
            if (!record)
                continue;
            const ScanRecord joined = OrphanSubheadings::Merged((*records)[i], level, separator);
            for (size_t heading = 0; heading < record->headings.size(); ++heading)
                record->headings[heading] = TAVFormat::Normalize(joined.headings[heading]);
            store.Write(*record);
            merged.append(record->id.Number());
        }
    }
    // The Selected flags name exactly the records merged, for the group that shows them.
    view.ReplaceSelected(merged, [] {});
    Result result;
    result.modified = int(merged.size());
    result.changes = step.Commit();
    return result;
}

QString OrphanSubheadingMerge::ResultText(int modified)
{
    return QString::number(modified) + QStringLiteral(" entries were modified.");
}

} // namespace tav
