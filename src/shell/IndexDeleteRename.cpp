/*
 * Deletes or renames an index file along with its companion files. When no name is given, the file
 * is chosen in a dialog, and the open index is closed and reopened around the change. Delete
 * removes the index first, then the rest of its set, and stops at the first file that cannot be
 * removed. Rename moves the engine files and then the index, and undoes the engine moves if any
 * step fails. On success it also moves the ldb, txt and rtf files found beside the index. Errors
 * show the system's errno value and text.
 */
#include "shell/IndexDeleteRename.h"

#include "shell/IndexFileDialog.h"
#include "shell/IndexFileSet.h"
#include "shell/IndexFiles.h"
#include "shell/IndexPath.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/UserMessages.h"
#include "storage/Interaction.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// The system's number and text of the last failure of a file call.
struct SystemError
{
    // errno is captured when the object is made, so it must be made right after the failing call.
    int number = errno;
    QString Text() const { return QString::fromLocal8Bit(std::strerror(number)); }
};

bool Move(const QString &from, const QString &to, SystemError &error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    // The caller's error is overwritten only on failure, so a later success keeps the earlier
    // failure.
    error = SystemError();
    return false;
}

} // namespace

IndexDeleteRename::IndexDeleteRename(IndexFiles &files)
    : m_files(files)
{
}

QString IndexDeleteRename::ChooseIndex(
    const QString &title, const QString &given, bool &ofOpenIndex)
{
    IndexSession &session = m_files.Session();
    const QString chosen = IndexFileDialog::Choose(
        session.Ui(), IndexFileDialog::Open(title, session.Settings().IndexesFolder), given);
    if (chosen.isEmpty())
        return QString();
    // Normalized, so the comparison below and the names built from it use one form.
    const QString path = IndexPath::Normalized(chosen);
    ofOpenIndex = session.IsOpen() && IndexPath::SamePath(path, session.Path());
    return path;
}

bool IndexDeleteRename::Confirmed(const QString &path, bool ofOpenIndex,
    const QString &openQuestion, const QString &otherQuestion, const QString &otherTitle)
{
    Interaction &ui = m_files.Session().Ui();
    if (ofOpenIndex)
        return UserMessages::Confirm(ui, openQuestion, u"Please Respond"_s);
    // For another index, a Yes still gives false when RefuseInUse reports the file in use.
    return UserMessages::Confirm(ui, otherQuestion, otherTitle) && !m_files.RefuseInUse(path);
}

bool IndexDeleteRename::Delete(const QString &given)
{
    Interaction &ui = m_files.Session().Ui();
    bool ofOpenIndex = false;
    const QString path = ChooseIndex(u"Delete File"_s, given, ofOpenIndex);
    if (path.isEmpty())
        return false;
    if (!Confirmed(path, ofOpenIndex,
            u"The file you wish to delete: '"_s + path
                + u"' is the currently open index. Are you sure you want to delete this index?"_s,
            u"Delete file '"_s + path + u"' and all associated files?"_s, u"Please Confirm"_s))
        return false;
    if (ofOpenIndex)
        m_files.CloseIndex();
    // The index is removed from the list and prepended, so it comes first even when the set
    // already lists it.
    QStringList files = IndexFileSet::ExistingFiles(path);
    files.removeAll(path);
    files.prepend(path);
    for (const QString &file : files) {
        // A file that is already gone counts as deleted. The first removal that fails stops the
        // loop, and later files are left.
        if (!QFileInfo::exists(file) || QFile::remove(file))
            continue;
        // errno is read here, straight after the failed removal.
        const SystemError error;
        UserMessages::Error(ui,
            u"The following error occured while deleting the specified file(s):\r\n\r\n"
            u"Error: "_s
                + QString::number(error.number) + u", "_s + error.Text());
        return false;
    }
    return true;
}

bool IndexDeleteRename::Rename(const QString &givenSource, const QString &givenTarget)
{
    IndexSession &session = m_files.Session();
    Interaction &ui = session.Ui();
    bool ofOpenIndex = false;
    const QString path = ChooseIndex(u"Rename File"_s, givenSource, ofOpenIndex);
    if (path.isEmpty())
        return false;
    // For the open index only the open question is used; the empty strings for the other case are
    // never shown.
    if (ofOpenIndex
        && !Confirmed(path, true,
            u"The file you wish to rename: '"_s + path
                + u"' is the currently open index. Are you sure you want to rename this index? "
                  u"Responding Yes, will cause TAV Index to close and then reopen the index."_s,
            QString(), QString()))
        return false;
    if (!ofOpenIndex && m_files.RefuseInUse(path))
        return false;
    const QString chosenTarget = IndexFileDialog::Choose(ui,
        IndexFileDialog::Save(u"Specify New File Name"_s, session.Settings().IndexesFolder),
        givenTarget, true, [&ui](const QString &name) {
            if (!QFileInfo::exists(name))
                return true;
            UserMessages::Notice(ui,
                u"The file '"_s + name
                    + u"' exists. You must specify a name that does not already exist."_s);
            return false;
        });
    if (chosenTarget.isEmpty())
        return false;
    const QString target = IndexPath::Normalized(chosenTarget);
    // Closed only after a target is chosen, so cancelling either dialog leaves the index open.
    if (ofOpenIndex)
        m_files.CloseIndex();

    // The engine's files move first, so the index is never found without its log.
    const QStringList engineFrom = IndexFileSet::EngineFiles(path);
    // Entry i of engineTo names the counterpart of engineFrom[i], which the undo loop relies on.
    const QStringList engineTo = IndexFileSet::EngineFiles(target);
    SystemError error;
    QList<qsizetype> moved;
    bool renamed = true;
    // The loop stops at the first failed move. Engine files that do not exist are skipped and not
    // recorded in moved.
    for (qsizetype i = 0; i < engineFrom.size() && renamed; ++i) {
        if (!QFileInfo::exists(engineFrom[i]))
            continue;
        renamed = Move(engineFrom[i], engineTo[i], error);
        if (renamed)
            moved.append(i);
    }
    // The index itself moves only when every engine move succeeded.
    renamed = renamed && Move(path, target, error);
    if (!renamed) {
        SystemError ignored;
        // Failures while moving files back are ignored, so error keeps the failure that stopped
        // the rename.
        for (const qsizetype i : moved)
            Move(engineTo[i], engineFrom[i], ignored);
        UserMessages::Error(ui,
            u"The following error occured while renaming the specified file(s):\r\n\r\n"
            u"Error: "_s
                + QString::number(error.number) + u", "_s + error.Text());
    } else {
        // The lock, "txt" and "rtf" files follow only on success, each keeping the suffix of the
        // file found. A failure here is not reported and does not change the result.
        for (const QString &extension : { u"ldb"_s, u"txt"_s, u"rtf"_s }) {
            const QString beside = IndexFileSet::FindBeside(path, extension);
            if (!beside.isEmpty())
                Move(beside, IndexPath::WithExtension(target, QFileInfo(beside).suffix()), error);
        }
    }
    // Reopened under the new name on success, otherwise under the old one.
    if (ofOpenIndex)
        m_files.Reopen(renamed ? target : path);
    return renamed;
}

} // namespace tav
