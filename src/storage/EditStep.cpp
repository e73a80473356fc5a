/*
 * Finishes an edit step: the changeset recorded since construction, if there is one, becomes one
 * named step of the undo history, and only then is the transaction committed. The records the
 * changeset touched are returned to the caller.
 */
#include "storage/EditStep.h"

#include "storage/HistoryNotices.h"

#include <utility>

namespace tav {

EditStep::EditStep(Database &db, Interaction &ui, QString description, int depth)
    : m_db(db)
    , m_ui(ui)
    , m_description(std::move(description))
    , m_depth(depth)
    , m_transaction(db)
    , m_recording(db)
{
}

QString EditStep::Counted(const QString &verb, qint64 records)
{
    // Example: Counted("Delete", 1) gives "Delete 1 record", and Counted("Delete", 0) gives
    // "Delete 0 records".
    return records == 1 ? verb + QStringLiteral(" 1 record")
                        : QStringLiteral("%1 %2 records").arg(verb).arg(records);
}

RecordChanges EditStep::Commit()
{
    RecordChanges changes;
    const QByteArray changeset = m_recording.Changeset();
    if (!changeset.isEmpty()) {
        UndoHistory history(m_db);
        // A history that cannot take the step must not cost the user the edit itself.
        if (history.DropIfDamaged())
            HistoryNotices::Damaged(m_ui);
        changes.records = UndoHistory::RecordsOf(changeset);
        history.Add(m_countedVerb.isEmpty()
                ? m_description
                : Counted(m_countedVerb, static_cast<qint64>(changes.records.size())),
            changeset, m_depth);
    }
    // The history step is written through the same connection while the transaction is still open,
    // before this commit.
    m_transaction.Commit();
    return changes;
}

} // namespace tav
