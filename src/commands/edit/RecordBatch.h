#pragma once

#include "storage/IndexRecord.h"
#include "storage/KeyIndexes.h"
#include "storage/RecordChanges.h"
#include "storage/RecordId.h"
#include "storage/RecordStore.h"

#include <QString>

#include <functional>
#include <vector>

namespace tav {

class Database;
class EditStep;
class IndexSession;
class Interaction;

// Runs one change over many records as one step of the undo history, in one transaction,
// with progress shown and the cancel flag polled before each record; a cancelled or failed
// run changes nothing. Every record written is tidied to the form the index stores.
class RecordBatch
{
public:
    using Rule = std::function<void(IndexRecord &)>;

    struct Result
    {
        bool done = false; // false when cancelled
        RecordChanges changes;
        std::vector<RecordId> added; // the new records, in the order of their sources
    };

    RecordBatch(Database &db, RecordStore store, Interaction &ui, int undoDepth);
    // On the session's open index, with the user's undo depth.
    static RecordBatch Of(IndexSession &session, Interaction &ui);

    Result SetFlag(
        const std::vector<RecordId> &ids, RecordStore::Flag flag, bool on, const QString &verb);
    // Reads each record, applies rule and writes it back when it changed.
    Result Rewrite(const std::vector<RecordId> &ids, const QString &verb,
        const QString &progressText, const Rule &rule);
    // Adds a copy of each record (headings and page), changed by rule.
    Result AddCopies(const std::vector<RecordId> &ids, const QString &verb,
        const QString &progressText, const Rule &rule);
    Result AddRecords(
        std::vector<IndexRecord> records, const QString &verb, const QString &progressText);
    // Takes the records out of the index.
    Result Remove(const std::vector<RecordId> &ids, const QString &verb);

private:
    // Reads ids in blocks so that a large selection never sits in memory at once.
    bool ForEach(const std::vector<RecordId> &ids, const QString &progressText,
        const std::function<void(IndexRecord &)> &work);
    // Ends a run: keeps its step when it finished, with the key indexes built again inside
    // it; otherwise leaves everything to the step's rollback.
    static Result Finish(EditStep &step, KeyIndexes::Suspension &suspension, bool finished);

    Database &m_db;
    RecordStore m_store;
    Interaction &m_ui;
    int m_undoDepth;
};

} // namespace tav
