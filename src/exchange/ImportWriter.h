#pragma once

#include "exchange/SourceEntry.h"
#include "storage/IndexData.h"
#include "storage/KeyIndexes.h"

#include <QString>

#include <optional>
#include <vector>

namespace tav {

class ImportLogFile;

// Adds the records of imported entries to an index. Fields longer than the record layer
// keeps are cut and logged; the work is committed every batchSize records (0: once, at the
// end) and whatever was added is committed however the import ends. The commits within an
// import are not flushed to disk one by one: each stays whole, and the flush at the end
// makes them all durable at once, rather than the disk being waited on thousands of times.
// A bulk writer keeps the key indexes away until it is done, which makes a large import many
// times faster.
class ImportWriter
{
public:
    static constexpr int MaxFieldLength = 255;
    static const QString ShortenedFieldLine; // the log line's start

    ImportWriter(IndexData &index, ImportLogFile &log, int batchSize, bool bulk);
    ~ImportWriter();
    ImportWriter(const ImportWriter &) = delete;
    ImportWriter &operator=(const ImportWriter &) = delete;

    // The records of one source entry made ready to add: fields cut to length, keys built.
    struct Prepared
    {
        std::vector<IndexData::PreparedEntry> records; // one per page
        QStringList shortenedFields; // as they were before the cut
    };

    // Makes the records of entry ready. Touches nothing but the sorting rules, so another
    // thread may prepare the next entries while this one adds.
    Prepared Prepare(const SourceEntry &entry);
    // Adds the records of a prepared entry and logs its cut fields; false, with the record
    // layer's number in status, when a record was refused (the records before it stay).
    bool Add(const Prepared &entry, int &status);
    // Commits; nothing can be added afterwards.
    void Finish();

    qint64 Added() const { return m_added; }
    int ShortenedFields() const { return m_shortened; }
    QString LogPath() const;

private:
    static QString Cut(const QString &field, QStringList &shortened);
    void Commit();
    void SetFlushEveryCommit(bool on);

    IndexData &m_index;
    ImportLogFile &m_log;
    int m_batchSize;
    std::optional<KeyIndexes::Suspension> m_suspension;
    bool m_open = false;
    bool m_flushesDeferred = false;
    qint64 m_added = 0;
    int m_inBatch = 0;
    int m_shortened = 0;
};

} // namespace tav
