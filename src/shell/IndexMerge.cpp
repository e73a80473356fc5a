/*
 * Merges the records of another index file into the open index, all in one transaction on the open
 * file. Merge needs an open session, takes the other file from the dialog (or from the given
 * path), and refuses the open file itself and files in Version 5 format. It then walks a source
 * cursor over the other file and adds each record through a target cursor on the session's path,
 * copying flags, initials and dates after each add. Storage errors are shown as messages, and only
 * a completed merge refreshes the session's cursors.
 */
#include "shell/IndexMerge.h"

#include "shell/IndexFileDialog.h"
#include "shell/IndexFiles.h"
#include "shell/IndexPath.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/UserMessages.h"
#include "shell/Version5Conversion.h"
#include "storage/AppError.h"
#include "storage/Database.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/SqlError.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

IndexMerge::IndexMerge(IndexFiles &files)
    : m_files(files)
{
}

bool IndexMerge::Merge(const QString &given)
{
    IndexSession &session = m_files.Session();
    Interaction &ui = session.Ui();
    if (!session.IsOpen()) {
        UserMessages::Notice(ui,
            u"You must first open an index to use the Merge function. The Merge function will "
            u"merge additional files into the currently open index."_s);
        return false;
    }
    // An empty answer means no file was chosen, and the merge ends with nothing done.
    const QString other = IndexFileDialog::Choose(ui,
        IndexFileDialog::Open(u"Select File To Merge"_s, session.Settings().IndexesFolder), given);
    if (other.isEmpty())
        return false;
    // SamePath resolves links, so a link that leads to the open file is refused too.
    if (IndexPath::SamePath(other, session.Path())) {
        UserMessages::Notice(ui, u"You cannot merge an index into itself."_s);
        return false;
    }

    // Declared before the try so that, after a caught error, it can still be detached from the
    // open file below.
    IndexData target(session.SortingRules());
    bool merged = false;
    try {
        // Held while the records are read, so the reading cursor shares this connection and
        // never writes to the other file.
        const std::shared_ptr<Database> readOnly = Database::Open(other, Database::ReadOnly);
        // Only a file that lacks the version 6 table but has the Version 5 table gets this notice.
        // A file with neither table leaves source unopened and gets the empty notice instead.
        if (!readOnly->TableExists(IndexData::IndexTableName)
            && readOnly->TableExists(Version5Conversion::TableName())) {
            UserMessages::Notice(ui,
                u"The index you chose is in Version 5 format. The merge function can only merge "
                u"TAV Index Version 6 format indexes. Please open the index, using File|Open, to "
                u"convert it into Version 6 format and try again."_s);
            return false;
        }
        IndexData source(session.SortingRules());
        if (readOnly->TableExists(IndexData::IndexTableName))
            source.SetDatabaseName(other);
        if (!source.IsOpen() || source.RecordCount() == 0) {
            UserMessages::Notice(ui, u"The database you chose is empty."_s);
            return false;
        }
        target.SetDatabaseName(session.Path());
        target.SetUserInitials(session.Settings().Initials);
        BusyScope busy(ui, u"Merging..."_s, source.RecordCount());
        // Cancel and throw both leave this block without reaching Commit, which is what keeps a
        // partial merge out of the open index.
        Transaction transaction(*target.DatabaseObject());
        qint64 done = 0;
        for (source.MoveFirst(); !source.EndOfFile(); source.MoveNext()) {
            if (ui.CancelRequested())
                return false;
            int status = 0;
            // AddEntry fills status on failure, and that code is carried in the SqlError so the
            // message reads "Error <status>: ...".
            if (!target.AddEntry(source.Main(), source.Sub1(), source.Sub2(), source.Sub3(),
                    source.Page(), status))
                throw SqlError(status, u"The record could not be added."_s);
            // These setters act on the record AddEntry has just added, so the flags, initials and
            // dates come from the source rather than from the new add.
            target.SetMarked(source.Marked());
            target.SetDeleted(source.Deleted());
            target.SetOwner(source.Owner());
            target.SetEditor(source.Editor());
            target.SetCreated(source.Created());
            target.SetEdited(source.Edited());
            // done runs from 1 up to the record count given to BusyScope.
            busy.Progress(++done);
        }
        transaction.Commit();
        merged = true;
    } catch (const SqlError &error) {
        UserMessages::Error(ui,
            u"Error "_s + QString::number(error.Code()) + u": "_s
                + QString::fromUtf8(error.what()));
    } catch (const AppError &error) {
        UserMessages::Error(ui, error.Description());
    }
    // Detaches the second cursor from the open file before the session reopens its own cursors.
    target.SetDatabaseName(QString());
    // RefreshRecords reopens both cursors on the first record and emits RecordsReplaced, so the
    // window sees the merged records.
    if (merged)
        session.RefreshRecords();
    return merged;
}

} // namespace tav
