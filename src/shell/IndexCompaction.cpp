/*
 * Compacts or repairs index files through IndexFiles, closing the open index first and reopening
 * it afterwards whatever the outcome. Compaction opens the closed file read-only, compacts it into
 * a FileReplacement's temporary file and commits that over the original. The result is then
 * reported to the user.
 */
#include "shell/IndexCompaction.h"

#include "shell/FileError.h"
#include "shell/FileReplacement.h"
#include "shell/IndexFileDialog.h"
#include "shell/IndexFiles.h"
#include "shell/IndexPath.h"
#include "shell/IndexRepair.h"
#include "shell/IndexSession.h"
#include "shell/ProgramSettings.h"
#include "shell/UserMessages.h"
#include "storage/Database.h"
#include "storage/Interaction.h"

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

IndexCompaction::IndexCompaction(IndexFiles &files)
    : m_files(files)
{
}

bool IndexCompaction::Compact()
{
    IndexSession &session = m_files.Session();
    if (!session.IsOpen())
        return false;
    Interaction &ui = session.Ui();
    const QString path = session.Path();
    QString failure;
    {
        BusyScope busy(ui, u"Compacting..."_s, 0);
        // The index is closed before its file is read and replaced.
        m_files.CloseIndex();
        // The whole sequence runs inside FailureOf; a null result means success. The
        // FileReplacement is destroyed inside the lambda, so an uncommitted temporary is removed
        // before the reopen.
        failure = FailureOf([&] {
            FileReplacement replacement(path);
            Database::Open(path, Database::ReadOnly)->CompactInto(replacement.TemporaryPath());
            replacement.Commit();
        });
    }
    // Reopened whether or not compaction succeeded, before the outcome is shown.
    m_files.Reopen(path);
    if (!failure.isNull()) {
        UserMessages::Notice(ui, u"Compaction failed.\r\n"_s + failure);
        return false;
    }
    UserMessages::Notice(ui, u"Compaction was successful."_s);
    return true;
}

bool IndexCompaction::Repair(const QString &given)
{
    IndexSession &session = m_files.Session();
    const QString path = IndexFileDialog::Choose(session.Ui(),
        IndexFileDialog::Open(u"Repair File"_s, session.Settings().IndexesFolder), given);
    if (path.isEmpty())
        return false;
    // SamePath is used rather than plain text equality.
    const bool ofOpenIndex = session.IsOpen() && IndexPath::SamePath(path, session.Path());
    // Only another index gets the in-use check; the open one is simply closed here.
    if (!ofOpenIndex && m_files.RefuseInUse(path))
        return false;
    if (ofOpenIndex)
        m_files.CloseIndex();
    const bool repaired = IndexRepair::RepairFile(path, session.Ui());
    if (ofOpenIndex)
        m_files.Reopen(path);
    return repaired;
}

} // namespace tav
