/*
 * Applies one FormatChange to one field of the selected records through RecordBatch::Rewrite,
 * using the change's name as the step name. The instance Run builds a batch from the session,
 * while the static Run uses a batch the caller prepared.
 */
#include "commands/format/FormatCommand.h"

#include "shell/IndexSession.h"
#include "storage/IndexRecord.h"

namespace tav {

FormatCommand::FormatCommand(IndexSession &session)
    : FormatCommand(session, session.Ui())
{
}

FormatCommand::FormatCommand(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

RecordBatch::Result FormatCommand::Run(const Request &request)
{
    RecordBatch batch = RecordBatch::Of(m_session, m_ui);
    return Run(batch, request);
}

RecordBatch::Result FormatCommand::Run(RecordBatch &batch, const Request &request)
{
    // A field outside 1..5 returns an empty result, and no record is touched.
    if (request.field < 1 || request.field > PageField)
        return {};
    return batch.Rewrite(request.records, FormatChange::Name(request.kind),
        QStringLiteral("Formatting..."), [&request](IndexRecord &record) {
            QString &text = record.Field(request.field);
            // An empty field is skipped, so it stays empty.
            if (!text.isEmpty())
                text = FormatChange::Apply(request.kind, text);
        });
}

} // namespace tav
