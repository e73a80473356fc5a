/*
 * Each public method opens an EditStep (the undo step) and describes it by count. Every method
 * except SetFlag also suspends the key indexes with a KeyIndexes::Suspension before changing
 * records through the RecordStore. Rewrite and AddCopies read records in blocks through ForEach,
 * which shows progress and polls for cancel. Finish then either resumes the indexes and commits,
 * or abandons the suspension and returns an empty Result. The Result's changes come from
 * EditStep::Commit.
 */
#include "commands/edit/RecordBatch.h"

#include "commands/edit/FieldTidy.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "storage/EditStep.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"

#include <algorithm>
#include <utility>

namespace tav {

namespace {

// The number of records read from the store in each call within ForEach.
constexpr size_t ReadBlock = 2000;

// Only headings and page are compared; flags play no part.
bool SameFields(const IndexRecord &a, const IndexRecord &b)
{
    return a.headings == b.headings && a.page == b.page;
}

} // namespace

RecordBatch::RecordBatch(Database &db, RecordStore store, Interaction &ui, int undoDepth)
    : m_db(db)
    , m_store(std::move(store))
    , m_ui(ui)
    , m_undoDepth(undoDepth)
{
}

RecordBatch RecordBatch::Of(IndexSession &session, Interaction &ui)
{
    return RecordBatch(
        *session.ViewIndex().DatabaseObject(), session.Records(), ui, session.Settings().UndoSteps);
}

bool RecordBatch::ForEach(const std::vector<RecordId> &ids, const QString &progressText,
    const std::function<void(IndexRecord &)> &work)
{
    // Progress counts records, not blocks.
    BusyScope busy(m_ui, progressText, qint64(ids.size()));
    qint64 done = 0;
    for (size_t start = 0; start < ids.size(); start += ReadBlock) {
        const std::vector<RecordId> block(ids.begin() + qsizetype(start),
            ids.begin() + qsizetype(std::min(ids.size(), start + ReadBlock)));
        for (IndexRecord &record : m_store.Read(block)) {
            // A cancel in the middle of a block stops at once; the false return makes Finish
            // abandon the run.
            if (m_ui.CancelRequested())
                return false;
            work(record);
            busy.Progress(++done);
        }
    }
    return true;
}

RecordBatch::Result RecordBatch::Finish(
    EditStep &step, KeyIndexes::Suspension &suspension, bool finished)
{
    if (!finished) {
        suspension.Abandon();
        // Returns before Commit, with done false, no changes and no added ids.
        return {};
    }
    suspension.Resume();
    return Result { true, step.Commit(), {} };
}

RecordBatch::Result RecordBatch::SetFlag(
    const std::vector<RecordId> &ids, RecordStore::Flag flag, bool on, const QString &verb)
{
    EditStep step(m_db, m_ui, verb, m_undoDepth);
    step.DescribeByCount(verb);
    // All ids go to the store in one call, with no progress, cancel point or index suspension, and
    // the Result always reports done.
    m_store.SetFlag(ids, flag, on);
    return Result { true, step.Commit(), {} };
}

RecordBatch::Result RecordBatch::Rewrite(const std::vector<RecordId> &ids, const QString &verb,
    const QString &progressText, const Rule &rule)
{
    EditStep step(m_db, m_ui, verb, m_undoDepth);
    step.DescribeByCount(verb);
    KeyIndexes::Suspension suspension(m_db, IndexData::IndexTableName, qint64(ids.size()));
    const bool finished = ForEach(ids, progressText, [&](IndexRecord &record) {
        // The copy taken here lets the rule's change, and then the tidy's, each be checked against
        // the record as read.
        const IndexRecord before = record;
        rule(record);
        // A record the rule left alone is not tidied either: a walk over a whole index must
        // not rewrite records it had no business with.
        if (SameFields(before, record))
            return;
        FieldTidy::Apply(record);
        // Catches a change that tidying undoes, such as a rule that only adds trailing spaces;
        // such a record is not written.
        if (!SameFields(before, record))
            m_store.Write(record);
    });
    return Finish(step, suspension, finished);
}

RecordBatch::Result RecordBatch::AddCopies(const std::vector<RecordId> &ids, const QString &verb,
    const QString &progressText, const Rule &rule)
{
    EditStep step(m_db, m_ui, verb, m_undoDepth);
    step.DescribeByCount(verb);
    KeyIndexes::Suspension suspension(m_db, IndexData::IndexTableName, qint64(ids.size()));
    std::vector<RecordId> added;
    added.reserve(ids.size());
    const bool finished = ForEach(ids, progressText, [&](IndexRecord &record) {
        IndexRecord copy = FieldTidy::CopyOf(record);
        // Rule may be empty, as HeadingDuplicate passes it; the copy is then only tidied.
        if (rule)
            rule(copy);
        FieldTidy::Apply(copy);
        added.push_back(m_store.Add(copy));
    });
    Result result = Finish(step, suspension, finished);
    // Ids are handed back only for a finished run; a cancelled run returns none.
    if (result.done)
        result.added = std::move(added);
    return result;
}

RecordBatch::Result RecordBatch::AddRecords(
    std::vector<IndexRecord> records, const QString &verb, const QString &progressText)
{
    EditStep step(m_db, m_ui, verb, m_undoDepth);
    step.DescribeByCount(verb);
    KeyIndexes::Suspension suspension(m_db, IndexData::IndexTableName, qint64(records.size()));
    std::vector<RecordId> added;
    added.reserve(records.size());
    BusyScope busy(m_ui, progressText, qint64(records.size()));
    bool finished = true;
    // records is taken by value, so tidying it in place changes this function's copy.
    for (IndexRecord &record : records) {
        if (m_ui.CancelRequested()) {
            finished = false;
            break;
        }
        FieldTidy::Apply(record);
        added.push_back(m_store.Add(record));
        // Progress is the number of records added so far.
        busy.Progress(qint64(added.size()));
    }
    Result result = Finish(step, suspension, finished);
    if (result.done)
        result.added = std::move(added);
    return result;
}

RecordBatch::Result RecordBatch::Remove(const std::vector<RecordId> &ids, const QString &verb)
{
    EditStep step(m_db, m_ui, verb, m_undoDepth);
    step.DescribeByCount(verb);
    KeyIndexes::Suspension suspension(m_db, IndexData::IndexTableName, qint64(ids.size()));
    m_store.Remove(ids);
    // Remove has no cancel point, so it always finishes.
    return Finish(step, suspension, true);
}

} // namespace tav
