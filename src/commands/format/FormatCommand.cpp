#include "commands/format/FormatCommand.h"

#include "shell/IndexSession.h"
#include "storage/IndexRecord.h"

namespace tav {

namespace {

QString &FieldOf(IndexRecord &record, int field)
{
    return field == FormatCommand::PageField ? record.page : record.headings[size_t(field - 1)];
}

} // namespace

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
    if (request.field < 1 || request.field > PageField)
        return {};
    return batch.Rewrite(request.records, FormatChange::Name(request.kind),
        QStringLiteral("Formatting..."), [&request](IndexRecord &record) {
            QString &text = FieldOf(record, request.field);
            if (!text.isEmpty())
                text = FormatChange::Apply(request.kind, text);
        });
}

} // namespace tav
