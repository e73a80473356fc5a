/*
 * Writes every record of the open index to its snapshot text file and reads that file back over
 * the records. Both first commit any pending grid edit, then open their own IndexData on the
 * session's database path. Lines go through SnapshotFile for formatting and parsing, encoded as
 * UTF-8 and ending in CR LF.
 */
#include "shell/Snapshots.h"

#include "shell/IndexFiles.h"
#include "shell/IndexSession.h"
#include "shell/IndexWindow.h"
#include "shell/ProgramSettings.h"
#include "shell/SnapshotFile.h"
#include "shell/UserMessages.h"
#include "storage/AppError.h"
#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/SqlError.h"

#include <QFile>
#include <QSaveFile>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// Appended after each written line and used to split the file when reading.
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

} // namespace

Snapshots::Snapshots(IndexFiles &files)
    : m_files(files)
{
}

bool Snapshots::Snapshot()
{
    IndexSession &session = m_files.Session();
    if (!session.IsOpen())
        return false;
    Interaction &ui = session.Ui();
    if (IndexWindow *window = session.Window())
        window->CommitGrid();
    IndexData records(session.SortingRules());
    records.SetDatabaseName(session.Path());
    const int count = records.RecordCount();
    // An empty index gets a notice and no file, so an older snapshot is kept.
    if (count == 0) {
        UserMessages::Notice(ui, u"There is nothing to make a snapshot of."_s);
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the snapshot only on commit, so a cancel
    // or an error leaves the old one intact.
    QSaveFile file(records.SnapshotPath());
    if (!file.open(QIODevice::WriteOnly)) {
        UserMessages::Error(ui, file.fileName() + u": "_s + file.errorString());
        return false;
    }
    BusyScope busy(ui, u"Making Snapshot..."_s, count);
    qint64 done = 0;
    for (records.MoveFirst(); !records.EndOfFile(); records.MoveNext()) {
        if (ui.CancelRequested()) {
            file.cancelWriting();
            return false;
        }
        const SnapshotRecord record { records.Main(), records.Sub1(), records.Sub2(),
            records.Sub3(), records.Page(), records.Deleted(), records.Marked(), records.Editor(),
            records.Owner(), records.Created(), records.Edited() };
        // Write errors are not checked here; QSaveFile remembers a failed write and commit then
        // fails.
        file.write(SnapshotFile::FormatLine(record).toUtf8() + LineEnd);
        busy.Progress(++done);
    }
    if (!file.commit()) {
        UserMessages::Error(ui, file.fileName() + u": "_s + file.errorString());
        return false;
    }
    return true;
}

bool Snapshots::Revert()
{
    IndexSession &session = m_files.Session();
    if (!session.IsOpen())
        return false;
    Interaction &ui = session.Ui();
    if (!UserMessages::Confirm(ui,
            u"This will replace the current contents of this index with the most recent "
            u"'Snapshot'. Are you certain that you want to do this?"_s,
            u"Notice"_s))
        return false;
    if (IndexWindow *window = session.Window())
        window->CommitGrid();
    const QString path = session.Path();
    IndexData records(session.SortingRules());
    records.SetDatabaseName(path);
    records.SetUserInitials(session.Settings().Initials);
    QFile file(records.SnapshotPath());
    // Without a snapshot the revert returns false with no message.
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        UserMessages::Error(ui, file.fileName() + u": "_s + file.errorString());
        return false;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QString::fromLatin1(LineEnd));
    // The final CR LF leaves an empty last piece, dropped so that it adds no empty record.
    // Example: "a\r\nb\r\n" splits into "a", "b" and "".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    try {
        Database &db = *records.DatabaseObject();
        // Everything from the delete to the last added entry commits together at Commit; a cancel
        // return or an exception leaves the block without reaching it.
        Transaction transaction(db);
        // The old records are deleted inside the transaction, so they are lost only if the whole
        // import commits.
        records.DeleteAllRecords();
        BusyScope busy(ui, u"Importing record: "_s, lines.size());
        qint64 done = 0;
        for (const QString &line : std::as_const(lines)) {
            if (ui.CancelRequested())
                return false;
            const SnapshotRecord r = SnapshotFile::ParseLine(line);
            int status = 0;
            // A failed add is thrown with its status so that the catch below reports it and Commit
            // is skipped.
            if (!records.AddEntry(r.main, r.sub1, r.sub2, r.sub3, r.page, status))
                throw SqlError(status, u"The record could not be added."_s);
            // A line with fewer than eleven fields restores only its texts; flags, names and dates
            // stay as AddEntry left them.
            if (r.complete) {
                records.SetDeleted(r.deleted);
                records.SetMarked(r.marked);
                records.SetEditor(r.editor);
                records.SetOwner(r.owner);
                records.SetCreated(r.created);
                records.SetEdited(r.edited);
            }
            busy.Progress(++done);
        }
        transaction.Commit();
    } catch (const SqlError &error) {
        UserMessages::Error(ui,
            u"Error "_s + QString::number(error.Code()) + u": "_s
                + QString::fromUtf8(error.what()));
        return false;
    } catch (const AppError &error) {
        UserMessages::Error(ui, error.Description());
        return false;
    }
    // The private IndexData is pointed at no file before the session reloads its records.
    records.SetDatabaseName(QString());
    // The index stays open: the caller may hold the revert as one step of the undo history
    // on this very connection.
    session.RefreshRecords();
    return true;
}

} // namespace tav
