/*
 * Carries out a cell drop on the grid. Takes rejects drops that involve a field other than a text
 * field or that would change nothing. Run then reads the source text and, through one RecordBatch,
 * either adds a new record holding it or rewrites the target record. For a swap it also rewrites
 * the source record.
 */
#include "commands/edit/CellDrag.h"

#include "shell/IndexSession.h"
#include "storage/IndexRecord.h"

#include <optional>

namespace tav {

namespace {

// Fields 1 to HeadingLevels are the headings and the next one is the page, so the text fields run
// from 1 to PageField.
constexpr int PageField = IndexRecord::HeadingLevels + 1;

} // namespace

CellDrag::CellDrag(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

QString CellDrag::Verb(bool swap)
{
    return swap ? QStringLiteral("Swap Cells") : QStringLiteral("Copy Cell");
}

bool CellDrag::IsTextField(int field)
{
    return field >= 1 && field <= PageField;
}

bool CellDrag::Takes(const Request &request)
{
    if (!request.from.IsValid() || !IsTextField(request.fromField) || !IsTextField(request.toField))
        return false;
    if (request.swap && !request.to.IsValid())
        return false;
    // A drop is taken when the record or the field differs; the same field of the same record
    // would change nothing.
    return request.from != request.to || request.fromField != request.toField;
}

RecordBatch::Result CellDrag::Run(const Request &request)
{
    if (!Takes(request))
        return {};
    const RecordStore store = m_session.Records();
    const std::optional<IndexRecord> source = store.Read(request.from);
    if (!source)
        return {};
    const QString moved = source->Field(request.fromField);
    RecordBatch batch = RecordBatch::Of(m_session, m_ui);
    const QString verb = Verb(request.swap);
    if (!request.to.IsValid()) {
        IndexRecord added;
        added.Field(request.toField) = moved;
        return batch.AddRecords({ added }, verb, verb);
    }
    std::optional<IndexRecord> target = store.Read(request.to);
    if (!target)
        return {};
    // The target's old text is read before the rewrite, so that a swap can give it to the source
    // field.
    const QString replaced = target->Field(request.toField);
    std::vector<RecordId> ids { request.to };
    // A swap within one record lists that record once; the rule below then sets both of its
    // fields.
    if (request.swap && request.from != request.to)
        ids.push_back(request.from);
    // Both cells may lie in one record, so the rule looks at each record for either.
    return batch.Rewrite(ids, verb, verb, [&](IndexRecord &record) {
        if (record.id == request.to)
            record.Field(request.toField) = moved;
        if (request.swap && record.id == request.from)
            record.Field(request.fromField) = replaced;
    });
}

} // namespace tav
