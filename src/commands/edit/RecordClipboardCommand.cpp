/*
 * Connects the record clipboard commands to the session. Copy reads the records and renders them
 * in both text forms with RecordClipboardText. Cut does the same and then removes the records
 * through RecordBatch. Paste adds records through RecordBatch.
 */
#include "commands/edit/RecordClipboardCommand.h"

#include "commands/edit/RecordClipboardText.h"
#include "shell/IndexSession.h"

#include <utility>

namespace tav {

RecordClipboardCommand::RecordClipboardCommand(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

RecordClipboardCommand::Copied RecordClipboardCommand::Copy(const std::vector<RecordId> &ids) const
{
    const std::vector<IndexRecord> records = m_session.Records().Read(ids);
    return Copied { RecordClipboardText::Private(records), RecordClipboardText::Plain(records) };
}

RecordClipboardCommand::Copied RecordClipboardCommand::Cut(
    const std::vector<RecordId> &ids, RecordBatch::Result &result)
{
    // The text is taken before Remove, while the records are still in the index.
    Copied copied = Copy(ids);
    // The batch result goes out through result, and the copied text is returned whatever that
    // result holds.
    result = RecordBatch::Of(m_session, m_ui).Remove(ids, QStringLiteral("Cut"));
    return copied;
}

RecordBatch::Result RecordClipboardCommand::Paste(std::vector<IndexRecord> records)
{
    return RecordBatch::Of(m_session, m_ui)
        .AddRecords(std::move(records), QStringLiteral("Paste"), QStringLiteral("Pasting..."));
}

} // namespace tav
