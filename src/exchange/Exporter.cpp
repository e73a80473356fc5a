/*
 * Run chooses the path, fits the text layout to it and opens a QSaveFile. It then steps the view
 * from first to last record, formats each with ExportLineFormatter and writes it followed by CR
 * LF. Cancelling discards the pending file; otherwise commit replaces the target. The view's
 * bookmark is saved before the loop and restored after it, so the current record survives the
 * walk.
 */
#include "exchange/Exporter.h"

#include "exchange/CindexCharacters.h"
#include "exchange/ExportLineFormatter.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"

#include <QSaveFile>

namespace tav {

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// The current record's fields, its headings split off the stored entry once rather than
// once per level.
ExportLineFormatter::Fields StoredFields(const IndexData &view)
{
    const QString entry = view.Entry();
    // Levels the entry lacks come out empty through value(); headings past the fourth are ignored.
    const QList<QStringView> headings = QStringView(entry).split(u'\t');
    ExportLineFormatter::Fields fields;
    for (std::size_t level = 0; level + 1 < fields.size(); ++level)
        fields[level] = headings.value(qsizetype(level)).toString();
    fields.back() = view.Page();
    return fields;
}

} // namespace

Exporter::Exporter(Interaction &ui)
    : m_ui(ui)
{
}

ExportOutcome Exporter::Run(IndexData &view, ExportOptions options, const IndexStyle &style,
    const QList<Translation> &translations, QString path, const QString &folder)
{
    ExportOutcome outcome;
    if (path.isEmpty())
        path = m_ui.ChooseFile(options.Dialog(folder));
    // Still empty after the dialog means no file was chosen: the status stays NotStarted and
    // nothing is written.
    if (path.isEmpty())
        return outcome;
    // Only delimited text takes its layout from the path; the backup formats keep theirs.
    if (options.format == ExportOptions::Format::Text)
        options.layout = DelimitedFormat::ForPath(path, options.layout);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.status = ExportOutcome::Status::Failed;
        outcome.error = file.errorString();
        return outcome;
    }
    const bool cindex = options.format == ExportOptions::Format::Cindex;
    const auto write = [&](const QString &line) {
        // The encoding is chosen once per line: CINDEX's code page, or UTF-8 for the others.
        file.write(cindex ? CindexCharacters::Encode(line) : line.toUtf8());
        file.write(LineEnd);
    };

    ExportLineFormatter formatter(options, style, translations);
    // The header goes out before the record count is checked, so an empty text export still writes
    // and commits a file holding only that line.
    if (options.format == ExportOptions::Format::Text)
        write(formatter.HeaderLine());
    if (view.RecordCount() == 0) {
        m_ui.Message(QStringLiteral("There is nothing in the database to export."),
            QStringLiteral("Notice"), Interaction::Icon::Information);
    } else {
        const QString bookmark = view.Bookmark();
        BusyScope busy(m_ui, QStringLiteral("Exporting..."), view.RecordCount());
        for (view.MoveFirst(); !view.EndOfFile(); view.MoveNext()) {
            // Cancelling is checked before each record. records counts only the lines already
            // written.
            if (m_ui.CancelRequested()) {
                file.cancelWriting();
                outcome.status = ExportOutcome::Status::Cancelled;
                break;
            }
            write(formatter.Line(StoredFields(view)));
            busy.Progress(++outcome.records);
        }
        view.SetBookmark(bookmark);
    }
    // A cancelled export returns before commit, because cancelWriting has already discarded the
    // pending file.
    if (outcome.status == ExportOutcome::Status::Cancelled)
        return outcome;
    // Write errors from the loop also surface here, since a QSaveFile refuses to commit after one.
    if (!file.commit()) {
        outcome.status = ExportOutcome::Status::Failed;
        outcome.error = file.errorString();
        return outcome;
    }
    outcome.status = ExportOutcome::Status::Written;
    return outcome;
}

} // namespace tav
