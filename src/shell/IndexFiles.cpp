/*
 * Carries out the file commands on the session's one open index: creating, opening (with version-5
 * conversion and repair), closing, discarding and saving under a new name. Opening runs through
 * RefuseInUse, CloseIndex, an optional version-5 rename and rebuild, then OpenFile and
 * ConvertVersion5, and each failure undoes its own step. CloseIndex writes the grid layout, the
 * elapsed time and the change flag into the style and saves it before it clears the session and
 * releases the lock. SaveAs closes the index, writes the copy through a FileReplacement and opens
 * the copy, reopening the original when the copy fails.
 */
#include "shell/IndexFiles.h"

#include "generation/IndexConfiguration.h"
#include "shell/FileError.h"
#include "shell/FileReplacement.h"
#include "shell/HeadlessViewWindow.h"
#include "shell/IndexFileDialog.h"
#include "shell/IndexFileSet.h"
#include "shell/IndexPath.h"
#include "shell/IndexRepair.h"
#include "shell/IndexSession.h"
#include "shell/IndexWindow.h"
#include "shell/OpenFailureTexts.h"
#include "shell/ProgramSettings.h"
#include "shell/RecentFiles.h"
#include "shell/UserMessages.h"
#include "shell/Version5Conversion.h"
#include "shell/ViewModes.h"
#include "storage/AppError.h"
#include "storage/AttachedDatabase.h"
#include "storage/Configuration.h"
#include "storage/DatabaseFault.h"
#include "storage/Errors.h"
#include "storage/IndexData.h"
#include "storage/Interaction.h"
#include "storage/SqlError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// The tables a template carries besides the records: the style and the lists.
const QStringList TemplateTables = { u"Index_Configuration"_s, u"Translations_60"_s,
    u"Acronyms_60"_s, u"AutoEntry_60"_s, u"AutoComplete_60"_s };

// Renames a closed database file together with any engine files beside it.
bool RenameDatabase(const QString &from, const QString &to)
{
    // The database file is renamed first, and a failure there leaves every file in place; the two
    // engine lists share their order, so '-wal' goes to '-wal'.
    if (!QFile::rename(from, to))
        return false;
    const QStringList fromFiles = IndexFileSet::EngineFiles(from);
    const QStringList toFiles = IndexFileSet::EngineFiles(to);
    for (qsizetype i = 0; i < fromFiles.size(); ++i) {
        if (QFileInfo::exists(fromFiles[i]))
            QFile::rename(fromFiles[i], toFiles[i]);
    }
    return true;
}

void RemoveDatabase(const QString &path)
{
    // Each removal is attempted whether or not that file exists.
    QFile::remove(path);
    for (const QString &file : IndexFileSet::EngineFiles(path))
        QFile::remove(file);
}

} // namespace

IndexFiles::IndexFiles(IndexSession &session)
    : m_session(session)
{
}

QString IndexFiles::UntitledPath(const QString &indexesFolder)
{
    // The separator is added only when missing, so 'C:/Idx' and 'C:/Idx/' both give
    // 'C:/Idx/Untitled1.tvx'.
    const QString folder = indexesFolder.endsWith(u'/') ? indexesFolder : indexesFolder + u'/';
    // Counts up from 1 and returns the first free name: with Untitled1 and Untitled2 present it
    // returns Untitled3.
    for (int number = 1;; ++number) {
        const QString path = folder + u"Untitled"_s + QString::number(number) + u".tvx"_s;
        if (!QFileInfo::exists(path))
            return path;
    }
}

bool IndexFiles::RefuseInUse(const QString &path)
{
    const QString normalized = IndexPath::Normalized(path);
    bool inUse = false;
    // Probe takes the lock and drops it again at once, so it only tests whether another copy holds
    // it.
    switch (IndexLock::Probe(normalized)) {
    case IndexLock::State::Held:
        inUse = true;
        break;
    case IndexLock::State::Unavailable:
        // No lock can be made there: the list of open indexes is all there is to go by.
        inUse = m_session.OpenIndexes().Contains(normalized);
        break;
    case IndexLock::State::Free:
        // Listed by a copy that ended without closing it.
        if (m_session.OpenIndexes().Contains(normalized))
            m_session.OpenIndexes().Remove(normalized);
        break;
    }
    // With quiet refusals the answer is returned without any notice.
    if (!inUse || m_session.RefusalsQuiet())
        return inUse;
    // When a holder-show callback was handed in, the other window is raised before the notice
    // tells the user to go there.
    if (m_showHolder) {
        m_showHolder(normalized);
        UserMessages::Notice(m_session.Ui(),
            u"The file '"_s + normalized
                + u"' is already open in another window, which has been brought to the front: "
                  "please work with the index there."_s);
    } else {
        UserMessages::Notice(m_session.Ui(),
            u"The file '"_s + normalized + u"' is already open in another window."_s);
    }
    return inUse;
}

bool IndexFiles::NewIndex(bool automatic, const QString &given)
{
    ProgramSettings &settings = m_session.Settings();
    Interaction &ui = m_session.Ui();
    // An automatic index skips the dialog; otherwise a given path stands for the dialog's first
    // answer, and the extension must be the default one.
    const QString path = automatic
        ? UntitledPath(settings.IndexesFolder)
        : IndexFileDialog::Choose(
            ui, IndexFileDialog::Save(u"Specify New File Name"_s, settings.IndexesFolder), given);
    if (path.isEmpty() || RefuseInUse(path))
        return false;
    {
        BusyScope busy(ui, u"Creating new database..."_s, 0);
        // The old index is closed before the new file is made, so a creation failure leaves no
        // index open.
        CloseIndex();
        int status = 0;
        if (!CreateFile(path, status)) {
            const AppError error(Errors::CannotCreateIndex, u"FileManagement"_s, status);
            ui.Message(error.Description(), u"Error Notice"_s, Interaction::Icon::Critical);
            return false;
        }
    }
    // keepSort is true because CreateFile stored the current style, so the new index is not
    // resorted.
    if (!OpenIndex(path, true))
        return false;
    const QString defaultTemplate = QDir(settings.TemplatesFolder).filePath(u"default.tpl"_s);
    // The template is imported only when a callback was set and the file exists; its absence is no
    // failure.
    if (m_importDefaultTemplate && QFileInfo::exists(defaultTemplate)) {
        BusyScope busy(ui, u"Importing Default Configuration..."_s, 0);
        m_importDefaultTemplate(defaultTemplate);
    }
    return true;
}

bool IndexFiles::CreateFile(const QString &path, int &status)
{
    if (!IndexData::CreateIndexDatabase(path, status))
        return false;
    try {
        // A default IndexStyle is saved into the fresh database; an SQL or application error puts
        // its code in status and gives false.
        IndexConfiguration(m_session.ConfigurationStore()).Save(Database::Open(path), IndexStyle());
        return true;
    } catch (const SqlError &error) {
        status = error.Code();
    } catch (const AppError &error) {
        status = error.Code();
    }
    return false;
}

void IndexFiles::DiscardNewIndex()
{
    if (!m_session.IsOpen())
        return;
    // The path is read before closing, since CloseIndex clears the session.
    const QString path = m_session.Path();
    CloseIndex();
    QStringList files = IndexFileSet::EngineFiles(path);
    // FindBeside gives an empty text when there is no lock file, and empty entries are skipped
    // below.
    files.append({ path, IndexFileSet::FindBeside(path, u"ldb"_s) });
    for (const QString &file : files) {
        if (!file.isEmpty())
            QFile::remove(file);
    }
}

IndexFiles::Content IndexFiles::Probe(const QString &path)
{
    try {
        // Opened read-only just to look: a file with the version-5 table but no index table is
        // version 5, and any other openable file counts as current.
        const std::shared_ptr<Database> db = Database::Open(path, Database::ReadOnly);
        if (!db->TableExists(IndexData::IndexTableName)
            && db->TableExists(Version5Conversion::TableName()))
            return Content::Version5;
        return Content::Current;
    } catch (const SqlError &) {
        return Content::Unopenable;
    }
}

bool IndexFiles::OpenIndex(const QString &requested, bool keepSort)
{
    Interaction &ui = m_session.Ui();
    QString path = requested;
    if (path.isEmpty()) {
        FileDialog dialog
            = IndexFileDialog::Open(u"Open File"_s, m_session.Settings().IndexesFolder);
        dialog.filter = IndexFileDialog::OpenFilter();
        path = IndexFileDialog::Choose(ui, dialog, QString(), false);
        if (path.isEmpty())
            return false;
    }
    // Normalized once here, so the lock, the list of open indexes and the recent files all see one
    // form of the path.
    path = IndexPath::Normalized(path);
    if (RefuseInUse(path))
        return false;
    // The previous index is closed even if opening this one fails later.
    CloseIndex();

    std::optional<QString> version5;
    // An unopenable file is left to OpenFile, which offers the repair.
    if (Probe(path) == Content::Version5) {
        version5 = RenameVersion5(path);
        if (!version5)
            return false;
    }
    // If the new file fails to open after the rename, the version-5 file gets its own name back.
    if (!OpenFile(path)) {
        if (version5)
            UndoVersion5(path, *version5);
        return false;
    }
    // ConvertVersion5 undoes the rename itself when it fails.
    if (version5 && !ConvertVersion5(path, *version5))
        return false;
    // An index whose style lacks SP2 is resorted once, marked, and its records reloaded into the
    // session.
    if (!keepSort && !m_session.Style().SP2) {
        IndexData::ResortIndex(
            path, m_session.SortingRules(), ui, IndexData::ResortNotice::OldRelease);
        m_session.Style().SP2 = true;
        m_session.RefreshRecords();
    }
    return true;
}

std::optional<QString> IndexFiles::RenameVersion5(const QString &path)
{
    Interaction &ui = m_session.Ui();
    if (!UserMessages::Confirm(ui,
            u"Convert v5.x index to v6.0?\r\n\r\nNOTE: Your version 5.x file will remain intact, "
            u"but will have the prefix 'V50_' added to it."_s,
            u"Please Confirm"_s))
        return std::nullopt;
    const SplitPath parts = IndexPath::SplitIndexPath(path);
    // The old file keeps its folder and extension, with 'v50_' before its name: 'book.tvx' becomes
    // 'v50_book.tvx'.
    const QString oldPath
        = parts.drive + parts.folder + u"v50_"_s + parts.name + u'.' + parts.extension;
    // An existing file under the new name is never overwritten; the conversion is refused instead.
    if (QFileInfo::exists(oldPath) || !RenameDatabase(path, oldPath)) {
        UserMessages::Notice(ui,
            u"The version 5.x index could not be renamed to '"_s + oldPath
                + u"', so it was not converted."_s);
        return std::nullopt;
    }
    int status = 0;
    try {
        // A new empty index takes the original path; any exception from here on removes it and
        // renames the old file back.
        if (!IndexData::CreateIndexDatabase(path, status))
            throw AppError(Errors::CannotCreateIndex, u"FileManagement"_s, status);
        // The old style is read from a copy of its text in the new file, so the old file is
        // only ever read.
        const QString text = Version5Conversion::ConfigurationText(oldPath);
        const std::shared_ptr<Database> db = Database::Open(path);
        IndexConfiguration configuration(m_session.ConfigurationStore());
        if (!text.isEmpty())
            Configuration::ReplaceDatabaseText(
                *db, IndexConfiguration::TableName(), IndexConfiguration::FieldName(), text);
        IndexStyle style;
        configuration.LoadVersion5(db, style, ui);
        // The old keys go: the style is saved afresh with the current ones.
        Configuration::ReplaceDatabaseText(
            *db, IndexConfiguration::TableName(), IndexConfiguration::FieldName(), QString());
        configuration.Save(db, style);
    } catch (const std::exception &error) {
        UndoVersion5(path, oldPath);
        UserMessages::Error(ui, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    return oldPath;
}

void IndexFiles::UndoVersion5(const QString &path, const QString &oldPath)
{
    // The partial new index and its engine files are removed before the old file takes its name
    // back.
    RemoveDatabase(path);
    RenameDatabase(oldPath, path);
}

bool IndexFiles::ConvertVersion5(const QString &path, const QString &oldPath)
{
    IndexData &view = m_session.ViewIndex();
    // The record current right after opening is the blank record the empty new index was given,
    // kept so it can be deleted.
    const qint32 blankRecord = view.Record();
    int status = 0;
    bool converted = false;
    try {
        // The conversion and the deletion of the blank record are committed together, and only
        // when the conversion succeeded.
        Transaction transaction(*view.DatabaseObject());
        converted = Version5Conversion::ConvertV5TableToV6(oldPath, view, m_session.Ui(), status);
        if (converted) {
            // The blank record every new index starts with.
            if (view.FindRecord(blankRecord))
                view.Delete();
            transaction.Commit();
        }
    } catch (const SqlError &error) {
        status = error.Code();
    }
    // A cancelled conversion shows no error, but it still closes the index and restores the
    // version-5 file.
    if (!converted) {
        CloseIndex();
        UndoVersion5(path, oldPath);
        if (status != Version5Conversion::Cancelled)
            UserMessages::Error(m_session.Ui(),
                u"The version 5.x index could not be converted - Code: "_s
                    + QString::number(status));
        return false;
    }
    m_session.RefreshRecords();
    return true;
}

bool IndexFiles::OpenFile(const QString &path)
{
    Interaction &ui = m_session.Ui();
    bool readOnly = false;
    // The loop is bounded: readOnly allows a single disk-full retry, and repaired allows a single
    // repair before a further failure ends it.
    for (bool repaired = false;;) {
        // The lock is taken before the records are opened; a lock held by another copy ends the
        // open with the in-use notice.
        if (m_session.Lock().Acquire(path) == IndexLock::State::Held) {
            RefuseInUse(path);
            return false;
        }
        DatabaseFault::Kind fault = DatabaseFault::Kind::Other;
        try {
            m_session.OpenRecords(path, IndexSession::EmptyIndex::GetsBlankRecord,
                readOnly ? IndexSession::Access::ReadOnly : IndexSession::Access::ReadWrite);
            break;
        } catch (const AppError &error) {
            fault = DatabaseFault::Of(error.UnderlyingNumber());
            // The session is cleared and the lock released, so each retry starts from nothing.
            m_session.Clear();
            m_session.Lock().Release();
        }
        // A file that has vanished since it was chosen is not offered for repair.
        if (!QFileInfo::exists(path)) {
            UserMessages::Notice(
                ui, u"The file '"_s + path + u"' does not exist and cannot be opened."_s);
            return false;
        }
        // A full disk leaves the file whole and readable: it is opened to be read only, so
        // it can still be viewed and generated.
        if (fault == DatabaseFault::Kind::DiskFull && !readOnly) {
            UserMessages::Notice(ui, OpenFailureTexts::DiskFull(path));
            readOnly = true;
            continue;
        }
        // A failure after a repair, or a declined repair question, ends the open.
        if (repaired
            || !UserMessages::Confirm(
                ui, OpenFailureTexts::RepairQuestion(path, fault), u"Notice"_s))
            return false;
        if (!IndexRepair::RepairFile(path, ui))
            return false;
        repaired = true;
    }
    // A failed CompleteOpen is undone the same way as a failed OpenRecords.
    if (!m_session.CompleteOpen()) {
        m_session.Clear();
        m_session.Lock().Release();
        return false;
    }
    // The filter and view order the index was left in, before the window shows any row.
    HeadlessViewWindow noWindowYet;
    ViewModes(m_session, noWindowYet).RestoreStoredView();
    ProgramSettings &settings = m_session.Settings();
    // Only a fully opened index reaches the recent files and the list of open indexes.
    RecentFiles::Add(settings.RecentFiles, m_session.Path());
    m_session.OpenIndexes().Add(m_session.Path());
    if (IndexWindow *window = m_session.Window())
        window->IndexOpened();
    return true;
}

void IndexFiles::CloseIndex()
{
    if (!m_session.IsOpen())
        return;
    // The path is taken off the open list first, while the session still holds it.
    m_session.OpenIndexes().Remove(m_session.Path());
    IndexStyle &style = m_session.Style();
    IndexWindow *window = m_session.Window();
    if (window) {
        // Grid edits are committed before the layout is recorded in the style, and both happen
        // before the style is saved.
        window->CommitGrid();
        GridLayout::Record(window->GridState(), style);
    }
    // The session's time is added to the stored total and then reset, so it is counted only once.
    m_session.Elapsed().AddTo(style.Hours, style.Minutes, style.Seconds);
    m_session.Elapsed() = ElapsedTime();
    style.IndexHasChanged = m_session.ViewIndex().IndexHasChanged();
    try {
        IndexConfiguration(m_session.ConfigurationStore())
            .Save(m_session.ViewIndex().DatabaseObject(), style);
    } catch (const AppError &) {
        // Closing goes on: the records are safe, only the working state is not kept.
    }
    m_session.Clear();
    m_session.Lock().Release();
    if (window)
        window->IndexClosed();
}

void IndexFiles::Reopen(const QString &path)
{
    // Reopening uses keepSort, so no resort runs, and the result is not returned.
    OpenIndex(path, true);
}

bool IndexFiles::OpenRecentFile(int slot)
{
    const auto &files = m_session.Settings().RecentFiles;
    // Slots count from 1, so slot 1 is files[0]; an out-of-range or empty slot does nothing and
    // leaves the open index open.
    if (slot < 1 || slot > int(files.size()) || files[size_t(slot - 1)].isEmpty())
        return false;
    const QString path = files[size_t(slot - 1)];
    // The current index is closed before the existence check, so a missing file leaves none open.
    CloseIndex();
    if (!QFileInfo::exists(path)) {
        UserMessages::Notice(
            m_session.Ui(), u"File '"_s + path + u"' does not exist or could not be opened."_s);
        return false;
    }
    // A recent file is opened with the resort check, unlike Reopen.
    return OpenIndex(path, false);
}

bool IndexFiles::SaveAs(const QString &given)
{
    if (!m_session.IsOpen())
        return false;
    Interaction &ui = m_session.Ui();
    if (IndexWindow *window = m_session.Window())
        window->CommitGrid();
    const IndexData &view = m_session.ViewIndex();
    // The grouped-only question is asked only for a grouped or filtered view, and before any file
    // is chosen.
    const bool groupedOnly = (view.Grouped() || view.Filtered())
        && UserMessages::Confirm(
            ui, u"Do you wish to save only the grouped records?"_s, u"Please Verify"_s);
    const QString previous = m_session.Path();
    // The extension check is off here, so a target with any extension is accepted.
    const QString chosen = IndexFileDialog::Choose(ui,
        IndexFileDialog::Save(u"Save File As"_s, m_session.Settings().IndexesFolder), given, false);
    if (chosen.isEmpty())
        return false;
    const QString target = IndexPath::Normalized(chosen);
    // Saving onto the open file is refused before anything is closed.
    if (IndexPath::SamePath(target, previous)) {
        UserMessages::Notice(ui, u"You can not save a file to itself."_s);
        return false;
    }
    // The target may be held by another copy of the program, which refuses it.
    if (RefuseInUse(target))
        return false;
    return groupedOnly ? SaveGrouped(previous, target) : SaveWhole(previous, target);
}

bool IndexFiles::SaveWhole(const QString &previous, const QString &target)
{
    Interaction &ui = m_session.Ui();
    QString failure;
    {
        BusyScope busy(ui, u"Saving..."_s, 0);
        // Closing first saves the working state into the file, so the copy carries it.
        CloseIndex();
        // failure stays null when the block runs through; Commit is reached only after the
        // compacted copy is fully written to the temporary path.
        failure = FailureOf([&] {
            FileReplacement replacement(target);
            Database::Open(previous, Database::ReadOnly)->CompactInto(replacement.TemporaryPath());
            replacement.Commit();
        });
    }
    if (!failure.isNull()) {
        UserMessages::Error(ui,
            u"SaveAs failed because of the following error: "_s + failure
                + u"\r\n\r\nTAV Index will reopen the original index."_s);
        // The original is reopened; if that also fails, no index stays open.
        Reopen(previous);
        return false;
    }
    // keepSort, since the copy's keys are those of the original.
    return OpenIndex(target, true);
}

bool IndexFiles::SaveGrouped(const QString &previous, const QString &target)
{
    Interaction &ui = m_session.Ui();
    IndexData &view = m_session.ViewIndex();
    // closed records whether CloseIndex ran inside the block, so the failure path knows whether
    // the original must be reopened.
    bool closed = false;
    const QString failure = FailureOf([&] {
        FileReplacement replacement(target);
        {
            const std::shared_ptr<Database> copy = Database::Create(replacement.TemporaryPath());
            // Only an empty index table is made in the copy; its records come from the still-open
            // original, attached as 'source'.
            IndexData::CreateNamedVersion6Table(*copy, IndexData::IndexTableName);
            AttachedDatabase source(*copy, previous, u"source"_s);
            {
                QList<qint32> records;
                // The view's record numbers are gathered first, in view order, so only the grouped
                // or filtered records are copied.
                for (view.MoveFirst(); !view.EndOfFile(); view.MoveNext())
                    records.append(view.Record());
                // Progress moves one step per copied record, up to the view's record count.
                BusyScope busy(ui, u"Saving..."_s, view.RecordCount());
                qint64 done = 0;
                IndexData::CopyRecords(
                    *copy, source.Schema(), records, [&busy, &done] { busy.Progress(++done); });
            }
            // The style and lists as saved at closing, as a template would carry them; the
            // time spent belongs to the original.
            CloseIndex();
            closed = true;
            for (const QString &table : TemplateTables)
                source.CopyTable(table);
        }
        {
            const std::shared_ptr<Database> copy = Database::Open(replacement.TemporaryPath());
            IndexConfiguration configuration(m_session.ConfigurationStore());
            IndexStyle style;
            // The style is loaded from the copied configuration, its time is cleared, and it is
            // saved back into the copy.
            configuration.Load(copy, style, ui);
            style.Hours = style.Minutes = style.Seconds = 0;
            configuration.Save(copy, style);
        }
        replacement.Commit();
    });
    if (!failure.isNull()) {
        UserMessages::Error(ui, u"SaveAs failed because of the following error: "_s + failure);
        // When the failure came before closing, the original is still open and nothing needs
        // reopening.
        if (closed)
            Reopen(previous);
        return false;
    }
    if (!closed)
        CloseIndex();
    return OpenIndex(target, true);
}

} // namespace tav
