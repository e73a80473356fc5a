/*
 * Exports an index's settings and data-entry aid tables to a template file, and imports them from
 * a template or from another index. Export builds the template in a temporary folder beside the
 * target and moves it into place only after every part has been tried, so an export that fails as
 * a whole leaves an earlier file untouched; parts that fail one by one are reported after the
 * move. Import opens the source read-only, loads its configuration through a scratch copy,
 * replaces the list tables, asks before the optional parts when askQuestions is set, and adds the
 * word list. Both return false for a path naming the open index's own file.
 */
#include "exchange/IndexTemplate.h"

#include "generation/IndexConfiguration.h"
#include "generation/IndexStyle.h"
#include "storage/AcronymData.h"
#include "storage/AppError.h"
#include "storage/Configuration.h"
#include "storage/DataEntryAidTables.h"
#include "storage/Database.h"
#include "storage/IndexWordList.h"
#include "storage/SqlError.h"
#include "storage/TableTransfer.h"
#include "storage/TranslationData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>

namespace tav {

const QString IndexTemplate::DefaultTemplateName = QStringLiteral("default.tpl");

namespace {

const QString Warning = QStringLiteral("Warning");
using Aids = DataEntryAidTables;

bool SameFile(const QString &a, const QString &b)
{
    // canonicalFilePath is empty for a file that does not exist, so a new path is never taken for
    // the open index.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Replaces the rows of a list table in toPath by those of fromPath, read in fromOrder, in
// one transaction: a failure leaves the target's rows as they were.
template <typename Table>
bool CopyList(const QString &fromPath, const QString &toPath, int fromOrder)
{
    try {
        Table from;
        from.SetDatabaseName(fromPath);
        // fromOrder sets the order in which the source rows are read and so added to the target.
        from.SetSortMode(fromOrder);
        Table to;
        to.SetDatabaseName(toPath);
        Transaction transaction(*to.DatabaseObject());
        to.Clear();
        for (from.MoveFirst(); !from.EndOfFile(); from.MoveNext())
            to.NewEntry(from.Fields(ListTable::KeyField).toString(),
                from.Fields(ListTable::ValueField).toString());
        transaction.Commit();
        return true;
    } catch (const AppError &) {
    } catch (const SqlError &) {
    }
    return false;
}

bool CopyTable(Database &target, const QString &sourcePath, const QString &table,
    const QStringList &fallbackDefinition = {})
{
    // Only SqlError becomes false here; any other exception from the transfer passes to the
    // caller.
    try {
        TableTransfer::Copy(target, sourcePath, table, fallbackDefinition);
        return true;
    } catch (const SqlError &) {
        return false;
    }
}

// Replaces target by the finished file built: the stale journal files of an earlier
// target go first, so that they can never be applied to the new one.
bool ReplaceFile(const QString &built, const QString &target)
{
    // The results of the removals are ignored: either file may simply not exist.
    for (const QString &suffix : { QStringLiteral("-wal"), QStringLiteral("-shm") })
        QFile::remove(target + suffix);
    std::error_code error;
    // The error_code overload turns a failed rename into false instead of an exception.
    std::filesystem::rename(
        QFile::encodeName(built).toStdString(), QFile::encodeName(target).toStdString(), error);
    return !error;
}

// The style of the source, read from a private copy of its configuration table so that the
// source is never written to; the elapsed time of the index stays its own.
bool ImportConfiguration(const std::shared_ptr<Database> &index, IndexStyle &style,
    const QString &sourcePath, Interaction &ui)
{
    try {
        // The scratch folder and the copy in it are removed when scratch goes out of scope.
        QTemporaryDir scratch;
        if (!scratch.isValid())
            return false;
        const std::shared_ptr<Database> copy
            = Database::Create(scratch.filePath(QStringLiteral("configuration.tvx")));
        TableTransfer::Copy(*copy, sourcePath, IndexConfiguration::TableName());
        IndexStyle loaded = style;
        Configuration store;
        if (!IndexConfiguration(store).Load(copy, loaded, ui))
            return false;
        // The elapsed time read from the source is replaced by the index's own before saving.
        loaded.Hours = style.Hours;
        loaded.Minutes = style.Minutes;
        loaded.Seconds = style.Seconds;
        // style is changed only after the load and the save have both succeeded.
        IndexConfiguration(store).Save(index, loaded);
        style = loaded;
        return true;
    } catch (const SqlError &) {
    } catch (const AppError &) {
    }
    return false;
}

bool Confirmed(Interaction &ui, const QString &question)
{
    return ui.Message(question, QStringLiteral("Please Respond"), Interaction::Icon::Question,
               Interaction::Buttons::YesNo)
        == Interaction::Answer::Yes;
}

void ShowFailures(Interaction &ui, const QStringList &failures)
{
    for (const QString &failure : failures)
        ui.Message(failure, Warning, Interaction::Icon::Critical);
}

} // namespace

FileDialog IndexTemplate::ExportDialog(const QString &templatesFolder)
{
    FileDialog dialog;
    dialog.kind = FileDialog::Kind::Save;
    dialog.title = QStringLiteral("Save File As");
    dialog.filter = QStringLiteral("Index Template (*.tpl)|*.tpl");
    dialog.defaultExtension = QStringLiteral("tpl");
    dialog.folder = templatesFolder;
    // The user may type a new name for the template.
    dialog.mustExist = false;
    return dialog;
}

FileDialog IndexTemplate::ImportDialog(const QString &templatesFolder)
{
    FileDialog dialog;
    dialog.title = QStringLiteral("Select The Index Configuration Template");
    // Either a template or an index file may serve as the source.
    dialog.filter = QStringLiteral("Index Template (*.tpl)|*.tpl|Index Database(*.tvx)|*.tvx");
    dialog.defaultExtension = QStringLiteral("tpl");
    dialog.folder = templatesFolder;
    return dialog;
}

bool IndexTemplate::Export(const std::shared_ptr<Database> &index, const IndexStyle &style,
    QString path, const QString &templatesFolder, Interaction &ui)
{
    if (path.isEmpty())
        path = ui.ChooseFile(ExportDialog(templatesFolder));
    // The open index is never overwritten by a template of itself.
    if (path.isEmpty() || SameFile(path, index->Path()))
        return false;
    const QString failedMessage = QStringLiteral("The template %1 could not be written.")
                                      .arg(QDir::toNativeSeparators(path));
    // Building beside the target keeps the final rename within one folder's file system;
    // QTemporaryDir removes the folder and anything left in it on return.
    QTemporaryDir work(QFileInfo(path).absolutePath() + QStringLiteral("/.tav-template-XXXXXX"));
    if (!work.isValid()) {
        ui.Message(failedMessage, Warning, Interaction::Icon::Critical);
        return false;
    }
    const QString built = work.filePath(QStringLiteral("template.tpl"));
    const QString indexPath = index->Path();
    QStringList failures;
    bool written = false;
    try {
        const std::shared_ptr<Database> target = Database::Create(built);
        Configuration store;
        // A failure while saving the configuration throws past the part copies, leaves written
        // false, and fails the whole export.
        IndexConfiguration(store).Save(target, style);
        // The list tables are copied by path, through connections of their own to the file being
        // built.
        if (!CopyList<TranslationData>(indexPath, built, ListTable::KeyOrder))
            failures.append(QStringLiteral("Translation Table information could not be exported."));
        if (!CopyList<AcronymData>(indexPath, built, ListTable::KeyOrder))
            failures.append(QStringLiteral("Acronym information could not be exported."));
        if (!CopyTable(*target, indexPath, Aids::AutoEntryName(), Aids::AutoEntryDefinition()))
            failures.append(QStringLiteral("AutoEntry information could not be exported."));
        if (!CopyTable(
                *target, indexPath, Aids::AutoCompleteName(), Aids::AutoCompleteDefinition()))
            failures.append(QStringLiteral("AutoComplete information could not be exported."));
        if (!CopyTable(*target, indexPath, IndexWordList::TableName(), IndexWordList::Definition()))
            failures.append(QStringLiteral("The index's word list could not be exported."));
        // Set even when some parts failed; those are reported one by one only once the file is in
        // place.
        written = true;
    } catch (const SqlError &) {
    } catch (const AppError &) {
    }
    // The template's connection is closed by now, before its file is moved into place.
    if (!written || !ReplaceFile(built, path)) {
        ui.Message(failedMessage, Warning, Interaction::Icon::Critical);
        return false;
    }
    ShowFailures(ui, failures);
    return true;
}

bool IndexTemplate::Import(const std::shared_ptr<Database> &index, IndexStyle &style, QString path,
    const QString &templatesFolder, bool askQuestions, Interaction &ui)
{
    if (path.isEmpty())
        path = ui.ChooseFile(ImportDialog(templatesFolder));
    if (path.isEmpty() || SameFile(path, index->Path()))
        return false;
    // Held open read-only for the whole import: the list tables read through it.
    std::shared_ptr<Database> source;
    try {
        // A source that cannot be opened does not stop the import: each part below is then
        // reported as not imported, and the configuration is skipped without a message.
        source = Database::Open(path, Database::ReadOnly);
    } catch (const SqlError &) {
    }
    const QString indexPath = index->Path();
    QStringList failures;
    // The result is not checked: a configuration that could not be loaded gives no message.
    if (source)
        ImportConfiguration(index, style, path, ui);
    // Read in record order here, where the export reads in key order.
    if (!source || !CopyList<TranslationData>(path, indexPath, ListTable::RecordOrder))
        failures.append(QStringLiteral("Translation Table information could not be imported."));
    // The question comes first through &&, so answering No skips that part without any failure
    // being listed.
    if ((!askQuestions
            || Confirmed(ui,
                QStringLiteral("Import Acronyms? Choosing Yes will erase any existing Acronyms.")))
        && (!source || !CopyList<AcronymData>(path, indexPath, ListTable::RecordOrder)))
        failures.append(QStringLiteral("Acronym information could not be imported."));
    if ((!askQuestions || Confirmed(ui, QStringLiteral("Import AutoEntry information?")))
        && (!source || !CopyTable(*index, path, Aids::AutoEntryName())))
        failures.append(QStringLiteral("AutoEntry information could not be imported."));
    if ((!askQuestions || Confirmed(ui, QStringLiteral("Import AutoComplete information?")))
        && (!source || !CopyTable(*index, path, Aids::AutoCompleteName())))
        failures.append(QStringLiteral("AutoComplete information could not be imported."));
    // The template's words join those the index has: names already taken as correct stay.
    if (source) {
        // Each word of the source is added to the index's list; words the index already has stay.
        IndexWordList words(*index);
        for (const QString &word : IndexWordList(*source).Words())
            words.Add(word);
    }
    ShowFailures(ui, failures);
    // true even when parts failed or the source could not be opened; only an empty path or the
    // index itself gives false.
    return true;
}

bool IndexTemplate::ImportDefault(const std::shared_ptr<Database> &index, IndexStyle &style,
    const QString &templatesFolder, Interaction &ui)
{
    const QString path = QDir(templatesFolder).filePath(DefaultTemplateName);
    // A missing default template gives false without a message; the import then runs without
    // questions.
    if (!QFileInfo::exists(path))
        return false;
    return Import(index, style, path, templatesFolder, false, ui);
}

} // namespace tav
