/*
 * Runs an import from start to end: resolves the kind, checks that the index is open, opens the
 * reader through ImportSourceOpener, creates the logs, chooses bulk mode, then drives ReadAll
 * inside a try that turns SQL and application errors into a Failed outcome. ReadAll runs a
 * pipeline whose producer reads and prepares blocks of entries on another thread while this thread
 * adds them, checking for cancellation and moving the progress between entries. Afterwards the
 * blank first record of a new index is removed, and ReportOutcome shows the summary.
 */
#include "exchange/Importer.h"

#include "exchange/ImportLogFile.h"
#include "exchange/ImportReader.h"
#include "exchange/ImportSourceOpener.h"
#include "exchange/ImportWriter.h"
#include "storage/AppError.h"
#include "storage/BlockPipeline.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/SqlError.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace tav {

namespace {

const QString ShortenedLogName = QStringLiteral("TAVError.log");
const QString RowErrorLogName = QStringLiteral("imp_err.txt");
const QString Notice = QStringLiteral("Notice");

// Below this many records an import writes through the key indexes: rebuilding them for
// the whole index would cost more than it saves.
constexpr qint64 BulkMinimum = 20000;
// A text line of an index entry takes about this many bytes.
constexpr qint64 BytesPerLine = 40;

QString EngineMessage(int code)
{
    // The engine's own text for a result code, used for records the writer refused.
    return QString::fromUtf8(sqlite3_errstr(code));
}

} // namespace

Importer::Importer(Interaction &ui)
    : m_ui(&ui)
{
}

ImportOutcome Importer::Run(IndexData &index, const IndexStyle &style, const ImportRequest &request)
{
    // A kind given in the request wins; when neither it nor the path yields one, the default
    // outcome, NotStarted, is returned after the notice.
    const std::optional<ImportFileType::Kind> kind
        = request.kind ? request.kind : ImportFileType::FromPath(request.path);
    if (!kind) {
        m_ui->Message(QStringLiteral("The file type you selected is not supported by TAV Index."),
            Notice, Interaction::Icon::Information);
        return {};
    }
    ImportOutcome outcome;
    // The caller makes a new index when none is open; one that could not be made arrives
    // closed.
    if (!index.IsOpen()) {
        m_ui->Message(QStringLiteral("Could not create the new database. Import Failed."),
            QStringLiteral("Error"), Interaction::Icon::Critical);
        return outcome;
    }
    std::unique_ptr<ImportReader> reader = ImportSourceOpener(style, *m_ui).Open(*kind, request);
    if (!reader)
        return outcome;
    ImportLogFile shortened;
    // The shortened-fields log is created without checking the result, while the row-error log,
    // needed only by table kinds, stops the import when it cannot be created.
    shortened.Create(request.path, ShortenedLogName);
    ImportLogFile rowErrors;
    const bool table = !ImportFileType::IsLineFormat(*kind);
    if (table && !rowErrors.Create(request.path, RowErrorLogName)) {
        m_ui->Message(
            QStringLiteral("Could not open error logging file.\r\nCheck your free disk space."),
            QStringLiteral("Error"), Interaction::Icon::Critical);
        return outcome;
    }

    // Many records against few already there: the key indexes are built once at the end.
    const qint64 expected = table ? reader->Size() : reader->Size() / BytesPerLine;
    const bool bulk = expected >= BulkMinimum && expected >= index.RecordCount() / 4;
    Failure failure;
    try {
        // The writer lives only inside the try, so on an exception its destructor commits what was
        // added, and ends the key-index suspension, before the catch runs.
        ImportWriter writer(index, shortened, ImportFileType::BatchSize(*kind), bulk);
        ReadAll(*reader, writer, table, rowErrors, outcome, failure);
    } catch (const SqlError &error) {
        outcome.status = ImportOutcome::Status::Failed;
        failure = { error.Code(), QString::fromUtf8(error.what()) };
    } catch (const AppError &error) {
        outcome.status = ImportOutcome::Status::Failed;
        failure = { int(error.Number()), error.Description() };
    }
    // Runs however the import ended, including after a cancel or a failure.
    if (request.indexCreatedForImport)
        RemoveBlankFirstRecord(index);
    ReportOutcome(outcome, failure, rowErrors);
    return outcome;
}

void Importer::ReadAll(ImportReader &reader, ImportWriter &writer, bool logRowErrors,
    ImportLogFile &rowErrors, ImportOutcome &outcome, Failure &failure)
{
    // Progress is given in the reader's own units, matching the position stored with each prepared
    // entry.
    BusyScope busy(*m_ui, QStringLiteral("Importing..."), reader.Size());
    outcome.status = ImportOutcome::Status::Completed;
    // The source is read and its records prepared on a second thread while this one writes
    // the records prepared before; the reading stops when this scope ends, however it ends.
    struct ReadEntry
    {
        ImportWriter::Prepared prepared;
        qint64 position = 0;
    };
    {
        // The producer fills a block of up to 256 entries and returns false once reader.Next
        // stops, at the end or on a failure. The position is taken after each entry, so the
        // progress follows the reading.
        BlockPipeline<ReadEntry> read([&reader, &writer](std::vector<ReadEntry> &block) {
            constexpr size_t BlockSize = 256;
            SourceEntry entry;
            while (block.size() < BlockSize) {
                if (!reader.Next(entry))
                    return false;
                block.push_back({ writer.Prepare(entry), reader.Position() });
            }
            return true;
        });
        std::vector<ReadEntry> block;
        size_t next = 0;
        qint64 row = 0;
        for (;;) {
            // Checked before each entry, so a cancel takes effect between entries and keeps what
            // was already added.
            if (m_ui->CancelRequested()) {
                outcome.status = ImportOutcome::Status::Cancelled;
                break;
            }
            if (next == block.size()) {
                next = 0;
                if (!read.Next(block))
                    break;
            }
            const ReadEntry &entry = block[next++];
            // row counts entries from 1, as the log line shows it: a refused third entry is logged
            // as "Record 3, …".
            ++row;
            int status = 0;
            const bool added = writer.Add(entry.prepared, status);
            outcome.added = writer.Added();
            // For line formats a refusal fails the import; for tables it is logged and the import
            // goes on with the status still Completed, so the last refusal's failure text is kept
            // but not shown as a failure.
            if (!added) {
                failure = { status, EngineMessage(status) };
                if (!logRowErrors) {
                    outcome.status = ImportOutcome::Status::Failed;
                    break;
                }
                // A row of a table that cannot be added is logged, and the import goes on.
                ++outcome.errors;
                rowErrors.WriteLine(QStringLiteral("Record %1, Error: %2, %3")
                                        .arg(row)
                                        .arg(status)
                                        .arg(failure.description));
            }
            // Tested after each entry, but ReportShortenedFields shows its notice only once for
            // the lifetime of this Importer.
            if (writer.ShortenedFields() > 0)
                ReportShortenedFields(writer.LogPath());
            busy.Progress(entry.position);
        }
    }
    // Committed before the reader's failure is looked at, so the entries read before a failure
    // stay in the index.
    writer.Finish();
    if (outcome.status != ImportOutcome::Status::Completed)
        return;
    // Only a run that was still Completed checks for a read failure; after a cancel or a write
    // failure the reader is not asked.
    if (const std::optional<ReadFailure> unread = reader.Failure()) {
        m_ui->Message(ImportSourceOpener::ReadErrorMessage(unread->description),
            QStringLiteral("Error"), Interaction::Icon::Critical);
        outcome.status = ImportOutcome::Status::Failed;
        failure = { unread->code, unread->description };
    }
}

void Importer::ReportShortenedFields(const QString &logPath)
{
    if (m_shortenedFieldsReported)
        return;
    m_shortenedFieldsReported = true;
    m_ui->Message(QStringLiteral("The length of at least one input field was longer than the "
                                 "maximum allowed size of 255 characters. They have been shortened "
                                 "to 255 characters. Please see the file \"%1\" for details.")
                      .arg(QDir::toNativeSeparators(logPath)),
        QStringLiteral("Error"), Interaction::Icon::Warning);
}

void Importer::ReportOutcome(
    const ImportOutcome &outcome, const Failure &failure, const ImportLogFile &rowErrors)
{
    // The row-error count is shown before the status message: a table import with 3 refused rows
    // shows this warning, then "Import Complete.".
    if (outcome.errors > 0) {
        m_ui->Message(QStringLiteral("Errors occured during import.\r\n\r\n%1 errors occured.\r\n"
                                     "See %2 for more information.")
                          .arg(outcome.errors)
                          .arg(QDir::toNativeSeparators(rowErrors.Path())),
            Notice, Interaction::Icon::Warning);
    }
    switch (outcome.status) {
    case ImportOutcome::Status::Cancelled:
        m_ui->Message(
            QStringLiteral("Import was canceled by user."), Notice, Interaction::Icon::Information);
        break;
    case ImportOutcome::Status::Failed:
        m_ui->Message(
            QStringLiteral("Import Failed.\r\n%1\r\n%2").arg(failure.code).arg(failure.description),
            QStringLiteral("Error"), Interaction::Icon::Critical);
        break;
    case ImportOutcome::Status::Completed:
        m_ui->Message(QStringLiteral("Import Complete."), Notice, Interaction::Icon::Information);
        break;
    case ImportOutcome::Status::NotStarted:
        break;
    }
}

void Importer::RemoveBlankFirstRecord(IndexData &index)
{
    // Only the blank record a new index starts with goes: an import that found the index
    // already filled leaves its first record alone.
    const qint32 record = index.FirstRecordNumber();
    // A record number of 0 is taken to mean no record; the record goes only when it is found and
    // all five of its fields are empty.
    if (record != 0 && index.FindRecord(record) && index.Main().isEmpty() && index.Sub1().isEmpty()
        && index.Sub2().isEmpty() && index.Sub3().isEmpty() && index.Page().isEmpty())
        index.Delete();
}

} // namespace tav
