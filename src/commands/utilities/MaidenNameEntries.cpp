/*
 * Splits a marked Sub1 into a bracketed maiden name and builds a matching inverted record, for
 * every record in the view. Run opens one EditStep around both the rewrite pass and the batch that
 * adds the new records. Both therefore fall into a single undo step, committed at the end.
 */
#include "commands/utilities/MaidenNameEntries.h"

#include "commands/edit/RecordBatch.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "storage/ViewRecordIds.h"

#include <vector>

namespace tav {

MaidenNameEntries::MaidenNameEntries(IndexSession &session, Interaction &ui)
    : m_session(session)
    , m_ui(ui)
{
}

QString MaidenNameEntries::Verb()
{
    return QStringLiteral("Process Maiden Name Entries");
}

std::optional<IndexRecord> MaidenNameEntries::Process(IndexRecord &record)
{
    QString &sub1 = record.headings[1];
    const qsizetype open = sub1.indexOf(Marker);
    if (open < 0)
        return std::nullopt;
    // The name ends at a second marker, else at the next space, else at the end of the text. In
    // the last case a closing marker is appended so that close always indexes a character to drop:
    // for «Mary@Smith», '@' is appended, open is 4 and close is 10.
    qsizetype close = sub1.indexOf(Marker, open + 1);
    if (close < 0)
        close = sub1.indexOf(u' ', open + 1);
    if (close < 0) {
        sub1.append(Marker);
        close = sub1.size() - 1;
    }
    IndexRecord added;
    // For «Mary@Smith@», open is 4 and close is 10, so the new headings are «Smith» and «Mary»,
    // followed by the record's own Sub2 and Sub3.
    added.headings = { sub1.mid(open + 1, close - open - 1).trimmed(), sub1.left(open).trimmed(),
        record.headings[2], record.headings[3] };
    added.page = record.page;
    // The markers become the brackets; a given name written against the first marker is
    // kept apart from the bracket by a space, as «Mary (Smith)».
    const QString before = sub1.left(open);
    const bool spaced = before.isEmpty() || before.endsWith(u' ');
    sub1 = before + (spaced ? QStringLiteral("(") : QStringLiteral(" ("))
        + sub1.mid(open + 1, close - open - 1) + u')' + sub1.mid(close + 1);
    return added;
}

UtilityResult MaidenNameEntries::Run()
{
    IndexData &view = m_session.ViewIndex();
    // Opened before either batch so that the rewrite and the additions share one undo step; Commit
    // below returns the combined changes.
    EditStep step(*view.DatabaseObject(), m_ui, Verb(), m_session.Settings().UndoSteps);
    step.DescribeByCount(Verb());
    RecordBatch batch = RecordBatch::Of(m_session, m_ui);
    std::vector<IndexRecord> made;
    const RecordBatch::Result rewritten = batch.Rewrite(ViewRecordIds::InViewOrder(view), Verb(),
        QStringLiteral("Processing Maiden Name Entries..."), [&](IndexRecord &record) {
            if (std::optional<IndexRecord> maiden = Process(record))
                made.push_back(std::move(*maiden));
        });
    if (!rewritten.done)
        return UtilityResult::Of(UtilityResult::Outcome::Cancelled);
    // The count is the number of records that held a marker, known before any of them is added.
    UtilityResult result { UtilityResult::Outcome::Done, {}, {}, qint64(made.size()) };
    if (!made.empty()) {
        const RecordBatch::Result added = batch.AddRecords(
            std::move(made), Verb(), QStringLiteral("Processing Maiden Name Entries..."));
        if (!added.done)
            return UtilityResult::Of(UtilityResult::Outcome::Cancelled);
        result.added = added.added;
    }
    result.changes = step.Commit();
    return result;
}

} // namespace tav
