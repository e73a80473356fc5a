#pragma once

#include "storage/IndexRecord.h"
#include "storage/RecordId.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tav {

class Database;
class Sorting;

// The records of an index by their ids, for commands: reads and writes whole records
// without moving any view's cursor, and keeps both keys of every record it writes made by
// the current sorting rules. Call it inside a transaction (an edit step) when it writes.
class RecordStore
{
public:
    enum class Flag { Selected, Marked, Deleted };

    // initials stamp the records written as their editor (and owner of those added); with
    // keepCreatorEditor the stamps of records changed are left as they were.
    RecordStore(Database &db, Sorting &sorting, QString initials = QString(),
        bool keepCreatorEditor = false);

    std::optional<IndexRecord> Read(RecordId id) const;
    // The records of ids that exist, in the order asked for.
    std::vector<IndexRecord> Read(const std::vector<RecordId> &ids) const;

    // Stores the headings and page of record (as given: callers normalize what they build)
    // with keys made anew, and stamps it as edited. Its flags are written as well.
    void Write(const IndexRecord &record);
    // Adds a record with the headings, page and flags of fields, stamped as created now;
    // returns its new id.
    RecordId Add(const IndexRecord &fields);
    void SetFlag(const std::vector<RecordId> &ids, Flag flag, bool on);
    void Remove(const std::vector<RecordId> &ids);
    // Makes both keys of the given records again by the current rules; ids of records that
    // are gone are passed over.
    void Rekey(const std::vector<RecordId> &ids);
    // The same for records as they are stored, already read.
    void Rekey(std::vector<IndexRecord> records);

    // The keys the current rules give a record with these headings and page; a blank
    // record keeps empty keys, which sort it first under any rules.
    void MakeKeys(IndexRecord &record) const;

private:
    struct Prepared;

    // Moving or deleting the file is looked for once per store: a command writes through one
    // store, and each look costs two file-system lookups per record otherwise.
    void RequireUnmoved();

    Database &m_db;
    Sorting &m_sorting;
    QString m_initials;
    bool m_keepCreatorEditor;
    // Statements made on first use and shared by the copies of this store, since a command
    // reads and writes many records through the same few.
    std::shared_ptr<Prepared> m_prepared;
};

} // namespace tav
