/*
 * Carries out the Backup and Restore commands for IndexFiles' session. Each command chooses its
 * paths through dialogs, or takes the given ones, and checks that the destination is not in use.
 * It closes the open index while the file is copied and reopens it afterwards. CopyIndexFile has
 * DatabaseBackup copy into a FileReplacement's temporary path and then commits it over the target.
 * Failures are shown with their error number and description.
 */
#include "shell/BackupRestore.h"

#include "shell/FileError.h"
#include "shell/FileReplacement.h"
#include "shell/IndexFileDialog.h"
#include "shell/IndexFiles.h"
#include "shell/IndexPath.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/UserMessages.h"
#include "storage/DatabaseBackup.h"
#include "storage/Interaction.h"

#include <QFileInfo>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

QString ErrorText(const FileError &error)
{
    // Ends with a blank line so that the message sentence appended by the caller starts its own
    // paragraph.
    return u"Error "_s + QString::number(error.Number()) + u": "_s + error.Description()
        + u"\r\n\r\n"_s;
}

} // namespace

BackupRestore::BackupRestore(IndexFiles &files)
    : m_files(files)
{
}

void BackupRestore::CopyIndexFile(const QString &source, const QString &target, bool &replacing)
{
    // False until the copy exists, so a failure inside CopyInto reports a failed backup; only a
    // failure in Commit can follow replacing being set.
    replacing = false;
    FileReplacement replacement(target);
    try {
        DatabaseBackup::CopyInto(source, replacement.TemporaryPath());
    } catch (const SqlError &error) {
        throw FileError::From(error);
    }
    // Tested before Commit, since after a commit the target always exists.
    replacing = QFileInfo::exists(target);
    replacement.Commit();
}

bool BackupRestore::Backup(const QString &givenSource, const QString &givenTarget)
{
    IndexSession &session = m_files.Session();
    Interaction &ui = session.Ui();
    ProgramSettings &settings = session.Settings();
    const bool ofOpenIndex = session.IsOpen();
    // With an index open its own file is backed up, no source dialog is shown and givenSource is
    // ignored.
    const QString source = ofOpenIndex
        ? session.Path()
        : IndexFileDialog::Choose(ui,
            IndexFileDialog::Open(u"Choose File to Backup"_s, settings.BackupsFolder), givenSource);
    if (source.isEmpty())
        return false;
    // The proposed name is the source's complete base name with ".tvx"; the check turns down a
    // path that is the source itself, telling the user why.
    const QString target = IndexFileDialog::Choose(ui,
        IndexFileDialog::Save(u"Specify Backup File Name"_s, settings.BackupsFolder,
            QFileInfo(source).completeBaseName() + u".tvx"_s),
        givenTarget, true, [&](const QString &path) {
            if (!IndexPath::SamePath(path, source))
                return true;
            UserMessages::Notice(ui,
                u"The source and destination paths are the same. Please choose a "
                u"different destination path."_s);
            return false;
        });
    // Both refusals happen before the open index is closed, so nothing has changed yet.
    if (target.isEmpty() || m_files.RefuseInUse(target))
        return false;
    // Stored before the copy, so it is kept even when the copy fails; Restore proposes it again
    // with ".tvx".
    settings.LastBackupName = QFileInfo(target).completeBaseName();

    bool copied = true;
    {
        BusyScope busy(ui, u"Backing up please wait..."_s, 0);
        // The open index is closed before it is copied; when ofOpenIndex is false no index was
        // open.
        m_files.CloseIndex();
        bool replacing = false;
        try {
            CopyIndexFile(source, target, replacing);
        } catch (const FileError &error) {
            copied = false;
            ui.Message(ErrorText(error)
                    + (replacing ? u"The existing backup could not be deleted. Your backup has "
                                   u"failed."_s
                                 : u"Your backup has failed."_s),
                u"Warning"_s, Interaction::Icon::Warning);
        }
    }
    // The source is reopened whether or not the copy succeeded.
    if (ofOpenIndex)
        m_files.Reopen(source);
    return copied;
}

bool BackupRestore::Restore(const QString &givenSource, const QString &givenTarget)
{
    IndexSession &session = m_files.Session();
    Interaction &ui = session.Ui();
    const ProgramSettings &settings = session.Settings();
    const QString proposed
        = settings.LastBackupName.isEmpty() ? QString() : settings.LastBackupName + u".tvx"_s;
    const QString source = IndexFileDialog::Choose(ui,
        IndexFileDialog::Open(u"Restore From:"_s, settings.BackupsFolder, proposed), givenSource);
    if (source.isEmpty())
        return false;
    // mustExist off lets the user name a file that does not exist yet.
    FileDialog to = IndexFileDialog::Open(u"Restore To:"_s, settings.IndexesFolder, proposed);
    to.mustExist = false;
    const QString chosen = IndexFileDialog::Choose(ui, to, givenTarget);
    if (chosen.isEmpty())
        return false;
    const SplitPath parts = IndexPath::SplitIndexPath(chosen);
    // Any status beyond Exists is a path error shown only by its number; Exists and the statuses
    // before it go on.
    if (parts.status > SplitPath::Exists) {
        UserMessages::Notice(
            ui, u"File path error: "_s + QString::number(parts.status) + u"\r\nRestore failed."_s);
        return false;
    }
    const QString target = parts.fullPath;
    const bool ofOpenIndex = session.IsOpen() && IndexPath::SamePath(target, session.Path());
    const auto confirmed = [&ui](const QString &question, const QString &title) {
        return UserMessages::Confirm(ui, question, title);
    };
    // The open index's own path asks about losing its contents; any other existing file asks to
    // overwrite and only after Yes checks whether it is in use; a new file is asked nothing.
    if (ofOpenIndex
            ? !confirmed(u"The path you have choosen to restore to is the path of the currently "
                         u"open file. Are you sure you want to restore to this path? Responding "
                         u"Yes, will cause the contents of the currently open index to be lost."_s,
                u"Please Respond"_s)
            : parts.status == SplitPath::Exists
                && (!confirmed(u"The file '"_s + target
                            + u"' already exists. Do you wish to overwrite it?"_s,
                        u"Warning"_s)
                    || m_files.RefuseInUse(target)))
        return false;

    QString failure;
    {
        BusyScope busy(ui, u"Restoring please wait..."_s, 0);
        // Only an index open on the target is closed; another open index stays open through the
        // copy.
        if (ofOpenIndex)
            m_files.CloseIndex();
        bool replacing = false;
        try {
            CopyIndexFile(source, target, replacing);
        } catch (const FileError &error) {
            failure = ErrorText(error);
        }
    }
    // failure stays null unless the copy threw, since ErrorText never returns an empty text.
    if (!failure.isNull()) {
        ui.Message(failure
                + u"The restore has failed. Write down the error number and see your User's "
                  u"Manual for more information."_s,
            u"Warning"_s, Interaction::Icon::Warning);
        // The closed index is reopened from the path it was closed from.
        if (ofOpenIndex)
            m_files.Reopen(target);
        return false;
    }
    UserMessages::Notice(ui, u"Index has been successfully restored and will now be opened."_s);
    return m_files.OpenIndex(target, false);
}

} // namespace tav
