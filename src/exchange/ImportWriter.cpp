/*
 * Writes prepared entries into the index inside transactions: the constructor opens one, and
 * Commit closes it once, from Finish or else from the destructor. Prepare cuts fields and builds
 * records without writing; Add logs the cut fields, adds the records and restarts the transaction
 * every batchSize records. When the writer starts outside any transaction, it turns off flushing
 * on each commit and turns it back on, with a log flush, when it commits at the end.
 */
#include "exchange/ImportWriter.h"

#include "exchange/ImportLogFile.h"
#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/SqlError.h"

namespace tav {

const QString ImportWriter::ShortenedFieldLine
    = QStringLiteral("The following field was shortened because it exceeded 255 characters: ");

ImportWriter::ImportWriter(IndexData &index, ImportLogFile &log, int batchSize, bool bulk)
    : m_index(index)
    , m_log(log)
    , m_batchSize(batchSize)
{
    // The suspension is a member, so it lasts as long as the writer and ends only when the writer
    // is destroyed.
    if (bulk)
        m_suspension.emplace(*index.DatabaseObject(), index.TableName());
    // The setting can change only outside a transaction; inside a caller's own transaction
    // every commit is the caller's anyway.
    if (index.DatabaseObject()->TransactionDepth() == 0)
        SetFlushEveryCommit(false);
    m_index.StartTransaction();
    m_open = true;
}

ImportWriter::~ImportWriter()
{
    try {
        // Commits what was added when Finish was never reached, e.g. when an exception leaves
        // Importer::Run's try block; the m_open guard keeps it from committing twice.
        Commit();
    } catch (const SqlError &) {
        // Nothing more can be done here; the caller has seen the failure that led here.
    }
}

QString ImportWriter::Cut(const QString &field, QStringList &shortened)
{
    // A field of 300 characters keeps its first 255, and its whole text goes to shortened for the
    // log.
    if (field.size() <= MaxFieldLength)
        return field;
    shortened.append(field);
    return field.left(MaxFieldLength);
}

ImportWriter::Prepared ImportWriter::Prepare(const SourceEntry &entry)
{
    Prepared prepared;
    std::array<QString, SourceEntry::HeadingLevels> headings;
    for (std::size_t level = 0; level < headings.size(); ++level)
        headings[level] = Cut(entry.headings[level], prepared.shortenedFields);
    prepared.records.reserve(size_t(entry.pages.size()));
    for (const QString &page : entry.pages) {
        prepared.records.push_back(m_index.PrepareEntry({ headings[0], headings[1], headings[2],
            headings[3], Cut(page, prepared.shortenedFields) }));
    }
    return prepared;
}

bool ImportWriter::Add(const Prepared &entry, int &status)
{
    status = 0;
    for (const QString &field : entry.shortenedFields) {
        m_log.WriteLine(ShortenedFieldLine + field);
        ++m_shortened;
    }
    for (const IndexData::PreparedEntry &record : entry.records) {
        if (!m_index.AddPrepared(record, status))
            return false;
        ++m_added;
        // m_inBatch counts across entries. With a batch size of 1000, the 1000th record added
        // closes the transaction and opens a new one, so at most one batch is lost on a failure; 0
        // never restarts.
        if (m_batchSize > 0 && ++m_inBatch >= m_batchSize) {
            m_index.EndTransaction();
            m_index.StartTransaction();
            m_inBatch = 0;
        }
    }
    return true;
}

QString ImportWriter::LogPath() const
{
    return m_log.Path();
}

void ImportWriter::Finish()
{
    Commit();
}

void ImportWriter::Commit()
{
    if (!m_open)
        return;
    m_open = false;
    m_index.EndTransaction();
    // Flushing is turned back on only by the writer that turned it off.
    if (m_flushesDeferred)
        SetFlushEveryCommit(true);
}

void ImportWriter::SetFlushEveryCommit(bool on)
{
    Database &db = *m_index.DatabaseObject();
    db.SetFlushEveryCommit(on);
    // Turning flushing off sets m_flushesDeferred, so that Commit knows to restore it.
    m_flushesDeferred = !on;
    // A checkpoint flushes the log first: every commit of the import is on disk after it.
    if (on)
        db.FlushLog();
}

} // namespace tav
