/*
 * Duplicates the run of records around the current one that share its headings down to a level, as
 * one undoable step through RecordBatch::AddCopies. Run first checks the sort-by-page refusal and
 * turns the scope into a level count. It then finds the run with EntryRun::Around on the session's
 * view and copies that run.
 */
#include "commands/edit/HeadingDuplicate.h"

#include "commands/edit/SortByPageRefusal.h"
#include "shell/EntryRun.h"
#include "shell/IndexSession.h"
#include "storage/IndexData.h"

namespace tav {

HeadingDuplicate::HeadingDuplicate(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

QString HeadingDuplicate::Name(Scope scope)
{
    switch (scope) {
    case Scope::Entry:
        return QStringLiteral("Duplicate Entry");
    case Scope::Heading:
        return QStringLiteral("Duplicate Heading");
    case Scope::MainHeading:
        break;
    }
    return QStringLiteral("Duplicate Main Heading");
}

std::vector<RecordId> HeadingDuplicate::RunAround(RecordId current, int levels)
{
    IndexData &view = m_session.ViewIndex();
    // EntryRun::Around is given no record, so the view has to be placed on current by FindRecord
    // before it is called.
    if (!view.FindRecord(current.Number()))
        return {};
    std::vector<RecordId> ids;
    // Around gives bookmarks as strings; each is read back as a record number, and toInt yields 0
    // for text that is not a number.
    for (const QString &bookmark : EntryRun::Around(view, levels))
        ids.emplace_back(bookmark.toInt());
    return ids;
}

RecordBatch::Result HeadingDuplicate::Run(Scope scope, RecordId current, int level)
{
    // Duplicate Entry is Select Entry followed by Duplicate, and is refused as Select Entry.
    const QString refusalName
        = scope == Scope::Entry ? QStringLiteral("Select Entry") : Name(scope);
    if (SortByPageRefusal::Refused(m_session, m_ui, refusalName))
        return {};
    const int levels = scope == Scope::Entry ? EntryRun::Entry
        : scope == Scope::MainHeading        ? 1
                                             : level;
    // Only the level passed in for Heading can fall outside 1..EntryRun::Entry; such a run is
    // refused with an empty Result.
    if (levels < 1 || levels > EntryRun::Entry)
        return {};
    const std::vector<RecordId> run = RunAround(current, levels);
    if (run.empty())
        return {};
    return RecordBatch::Of(m_session, m_ui)
        .AddCopies(run, Name(scope), QStringLiteral("Duplicating..."), {});
}

} // namespace tav
