/*
 * Repairs a closed index by salvaging its readable rows into a temporary file, which
 * FileReplacement then puts in place of the original. When some parts were unreadable, the
 * original and its engine side files are first copied under a free "(damaged)" name. FailureOf
 * turns any error inside the work into a message text. After a failure the copies already made are
 * removed, and the user is told either way.
 */
#include "shell/IndexRepair.h"

#include "shell/FileError.h"
#include "shell/FileReplacement.h"
#include "shell/IndexFileSet.h"
#include "shell/IndexPath.h"
#include "shell/UserMessages.h"
#include "storage/DatabaseSalvage.h"
#include "storage/Interaction.h"
#include "storage/SqlError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

// Example: for "/x/a.tav" the first candidate is "/x/a (damaged).tav". If that exists, "/x/a
// (damaged 2).tav" is tried, then 3 and so on. A path without a suffix gets no dot.
QString IndexRepair::DamagedCopyPath(const QString &path)
{
    const QFileInfo file(path);
    const QString stem = IndexPath::BaseName(path);
    const QString extension = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    QString candidate = stem + u" (damaged)"_s + extension;
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = stem + u" (damaged "_s + QString::number(number) + u')' + extension;
    return candidate;
}

bool IndexRepair::RepairFile(const QString &path, Interaction &ui)
{
    SalvageReport report;
    QStringList kept;
    // A null result means the work ran to its end without failure. Otherwise it holds the text of
    // the failure.
    const QString failure = FailureOf([&] {
        BusyScope busy(ui, u"Repairing..."_s, 0);
        FileReplacement replacement(path);
        // Salvage writes only to the temporary path, so the original stays untouched until Commit.
        report = DatabaseSalvage::Salvage(path, replacement.TemporaryPath(), ui);
        if (report.cancelled)
            throw FileError(ECANCELED, u"The repair was cancelled."_s);
        if (!report.unreadable.isEmpty()) {
            // With the engine's files, which the new file's arrival removes.
            const QString keptAs = DamagedCopyPath(path);
            // sources and targets are parallel lists: entry i pairs the index file or one of its
            // engine files with the name of its copy. Files that do not exist are skipped.
            const QStringList engineFiles = IndexFileSet::EngineFiles(keptAs);
            const QStringList sources = QStringList { path } + IndexFileSet::EngineFiles(path);
            const QStringList targets = QStringList { keptAs } + engineFiles;
            for (qsizetype i = 0; i < sources.size(); ++i) {
                if (!QFileInfo::exists(sources[i]))
                    continue;
                if (!QFile::copy(sources[i], targets[i]))
                    throw FileError(EIO, targets[i] + u": the damaged file could not be kept."_s);
                kept.append(targets[i]);
            }
        }
        // Runs only after every copy succeeded, so the damaged original is kept before anything
        // replaces it.
        replacement.Commit();
    });
    if (!failure.isNull()) {
        // Removes the copies a failed run left behind.
        for (const QString &file : kept)
            QFile::remove(file);
        UserMessages::Notice(ui, u"Attempted repair was unsuccessful.\r\n"_s + failure);
        return false;
    }
    if (!report.unreadable.isEmpty()) {
        // kept.first() is the copy of the index file itself, because path comes first in sources.
        ui.Message(u"These parts of the index could not be read and are missing from the "
                   u"repaired index:\r\n\r\n"_s
                + report.unreadable.join(u"\r\n"_s) + u"\r\n\r\nThe damaged file was kept as '"_s
                + kept.first() + u"'."_s,
            u"Notice"_s, Interaction::Icon::Warning);
    }
    UserMessages::Notice(ui, u"Repair was successful."_s);
    return true;
}

} // namespace tav
