/*
 * Converts the old formatting of every record in the view. It hands the four headings and the page
 * to Version5Conversion together and copies the results back, inside one RecordBatch rewrite that
 * is a single undo step.
 */
#include "commands/utilities/Version5Formatting.h"

#include "commands/edit/RecordBatch.h"
#include "shell/IndexSession.h"
#include "shell/Version5Conversion.h"
#include "storage/IndexData.h"
#include "storage/ViewRecordIds.h"

namespace tav {

Version5Formatting::Version5Formatting(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

QString Version5Formatting::Verb()
{
    return QStringLiteral("Convert v5 Formatting to v6");
}

UtilityResult Version5Formatting::Run()
{
    IndexData &view = m_session.ViewIndex();
    RecordBatch::Result done
        = RecordBatch::Of(m_session, m_ui)
              .Rewrite(ViewRecordIds::InViewOrder(view), Verb(), QStringLiteral("Converting..."),
                  [](IndexRecord &record) {
                      // The page goes in at index 4, after the four heading levels, so that a
                      // single conversion call sees the whole record, as it must to move a
                      // cross-reference subheading into the page.
                      Version5Records::Texts texts { record.headings[0], record.headings[1],
                          record.headings[2], record.headings[3], record.page };
                      Version5Conversion::ConvertTexts(texts);
                      for (size_t level = 0; level < record.headings.size(); ++level)
                          record.headings[level] = texts[level];
                      record.page = texts[4];
                  });
    if (!done.done)
        return UtilityResult::Of(UtilityResult::Outcome::Cancelled);
    // The count is the size of the change set the batch returns.
    return UtilityResult { UtilityResult::Outcome::Done, std::move(done.changes), {},
        qint64(done.changes.records.size()) };
}

} // namespace tav
