/*
 * Reports each record whose Page is a cross-reference whose target the heading directory does not
 * name, walking the records with progress shown and stopping when the user cancels.
 */
#include "checks/CrossReferenceExistenceCheck.h"

#include "checks/CrossReference.h"
#include "checks/ErrorScanMessages.h"
#include "checks/HeadingDirectory.h"
#include "checks/ScanWalk.h"

namespace tav {

bool CrossReferenceExistenceCheck::Run(
    const ScanRecords &records, Interaction &ui, ScanProblems &problems)
{
    ScanWalk walk(
        ui, QStringLiteral("Checking for cross-reference existence..."), qint64(records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        // On cancel the check returns false at once; problems already pushed stay in the list.
        if (!walk.Continue(qint64(i)))
            return false;
        const ScanRecord &record = records[i];
        const CrossReference reference = CrossReference::Parse(record.page);
        // An empty target names nothing: it is reported too, rather than passed over.
        if (reference.IsCrossReference() && !m_headings.Names(reference.target)) {
            // The lead is rebuilt in lower case, so "See Cats" is shown as "see Cats".
            problems.push_back({ record.record, ScanRecord::PageColumn,
                ErrorScanMessages::MissingTarget, ShownText(reference.Lead() + reference.target) });
        }
    }
    return true;
}

} // namespace tav
