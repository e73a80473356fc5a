/*
 * Rewrites, as one undoable step, the heading at one level of each given record whose headings
 * from Main down to that level equal the edited record's old ones.
 */
#include "commands/edit/HeadingPropagation.h"

#include <algorithm>

namespace tav {

HeadingPropagation::HeadingPropagation(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

RecordBatch::Result HeadingPropagation::Run(
    const IndexRecord &before, int level, const QString &text, const std::vector<RecordId> &records)
{
    if (level < 1 || level > IndexRecord::HeadingLevels)
        return {};
    // Compares the first level headings of record with before's. With level 2, both Main and Sub1
    // must match exactly.
    const auto under = [&](const IndexRecord &record) {
        return std::equal(
            record.headings.begin(), record.headings.begin() + level, before.headings.begin());
    };
    return RecordBatch::Of(m_session, m_ui)
        .Rewrite(records, Name(), QStringLiteral("Propagating..."), [&](IndexRecord &record) {
            // level counts from 1 and headings from 0, so level 2 writes headings[1].
            if (under(record))
                record.headings[size_t(level - 1)] = text;
        });
}

} // namespace tav
