/*
 * Removes records whose entry and page repeat those of the record just before them in the sorted
 * visit. The view is first put into Sorted mode, the records are visited in order collecting
 * duplicate ids, and only after a complete visit are they removed through one RecordBatch step;
 * the view is then shown from its first record and the count reported.
 */
#include "commands/utilities/DuplicateRemoval.h"

#include "commands/edit/RecordBatch.h"
#include "shell/IndexSession.h"
#include "shell/ViewModes.h"
#include "shell/ViewRefresh.h"
#include "shell/ViewWindow.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/SortedRecordReader.h"

#include <optional>

namespace tav {

namespace {

const QString NoticeTitle = QStringLiteral("Notice");

} // namespace

DuplicateRemoval::DuplicateRemoval(IndexSession &session, Interaction &ui, ViewWindow &view)
    : m_session(session)
    , m_ui(ui)
    , m_view(view)
{
}

QString DuplicateRemoval::Verb()
{
    return QStringLiteral("Remove Duplicate Records");
}

QString DuplicateRemoval::ResultText(qint64 removed)
{
    return QString::number(removed) + QStringLiteral(" duplicates were found and removed.");
}

UtilityResult DuplicateRemoval::Run()
{
    m_view.CommitGrid();
    ViewModes modes(m_session, m_view);
    if (modes.ViewMode() != ViewModes::Sorted) {
        m_ui.Message(
            QStringLiteral("TAV Index will put your index into Sorted View in order to remove "
                           "duplicates."),
            NoticeTitle, Interaction::Icon::Information);
        // If the view cannot be switched the run is refused.
        if (!modes.SetViewMode(ViewModes::Sorted))
            return UtilityResult::Of(UtilityResult::Outcome::Refused);
    }
    IndexData &view = m_session.ViewIndex();
    // An empty view ends as Done with no message.
    if (view.RecordCount() == 0)
        return UtilityResult::Of(UtilityResult::Outcome::Done);

    std::vector<RecordId> duplicates;
    bool finished = false;
    {
        BusyScope busy(m_ui, QStringLiteral("Removing duplicates..."), view.RecordCount());
        std::optional<std::pair<QString, QString>> reference;
        qint64 seen = 0;
        finished = SortedRecordReader::Visit(
            view, [&](qint32 record, const QString &entry, const QString &page) {
                if (m_ui.CancelRequested())
                    return false;
                // Each record is compared with the first of the run before it, by exact string
                // equality: for A/1, A/1, A/2 the second is removed and the third starts a new
                // run.
                if (reference && reference->first == entry && reference->second == page)
                    duplicates.emplace_back(record);
                else
                    reference.emplace(entry, page);
                busy.Progress(++seen);
                return true;
            });
    }
    // A cancelled visit removes nothing, since removal waits for the whole list.
    if (!finished)
        return UtilityResult::Of(UtilityResult::Outcome::Cancelled);
    UtilityResult result { UtilityResult::Outcome::Done, {}, {}, qint64(duplicates.size()) };
    if (!duplicates.empty()) {
        result.changes = RecordBatch::Of(m_session, m_ui).Remove(duplicates, Verb()).changes;
        m_session.ApplyRecordChanges(result.changes);
    }
    view.MoveFirst();
    const qint32 first = view.CursorRecord();
    ViewRefresh(m_session, m_view).ShowView(first, first);
    // Shown even when nothing was removed, as "0 duplicates were found and removed."
    m_ui.Message(ResultText(result.count), NoticeTitle, Interaction::Icon::Information);
    return result;
}

} // namespace tav
