/*
 * Builds the filter on the shared Selected field and rewrites that field for a list of records,
 * with progress shown.
 */
#include "shell/SelectedMarks.h"

#include "storage/IndexData.h"
#include "storage/Interaction.h"

namespace tav {

SqlCriteria SelectedMarks::GroupCriteria()
{
    // Records whose Selected field holds -1, with no bound parameters.
    return { QStringLiteral("[Selected] = -1"), {} };
}

void SelectedMarks::Replace(IndexData &view, const QList<qint32> &records, Interaction &ui)
{
    BusyScope busy(ui, QStringLiteral("Grouping..."), records.size());
    qint64 done = 0;
    // The callback advances the busy count once each time ReplaceSelected calls it.
    view.ReplaceSelected(records, [&busy, &done] { busy.Progress(++done); });
}

} // namespace tav
