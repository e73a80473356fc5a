/*
 * Collects the files that belong with an index: those in its folder named by its base name, a dot
 * and one further extension, plus the engine's side files. FindBeside searches that set for a
 * single extension.
 */
#include "shell/IndexFileSet.h"

#include "shell/IndexPath.h"

#include <QDir>
#include <QFileInfo>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

QStringList IndexFileSet::EngineFiles(const QString &indexPath)
{
    // The suffixes go after the whole path, extension included: 'book.tvx' gives 'book.tvx-wal'.
    return { indexPath + u"-wal"_s, indexPath + u"-shm"_s, indexPath + u"-journal"_s };
}

QStringList IndexFileSet::ExistingFiles(const QString &indexPath)
{
    const QString index = IndexPath::Normalized(indexPath);
    const QFileInfo base(IndexPath::BaseName(index));
    // The rest of a name after this stem must hold no dot, so 'book.ldb' is kept and 'book.v2.tvx'
    // is not.
    const QString stem = base.fileName() + u'.';
    QStringList files;
    const QFileInfoList entries
        = QDir(base.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name.startsWith(stem) && !name.mid(stem.size()).contains(u'.'))
            files.append(entry.filePath());
    }
    // The engine files are checked by path as well, and contains keeps any already listed from
    // appearing twice.
    for (const QString &engineFile : EngineFiles(index)) {
        if (QFileInfo::exists(engineFile) && !files.contains(engineFile))
            files.append(engineFile);
    }
    return files;
}

QString IndexFileSet::FindBeside(const QString &indexPath, const QString &extension)
{
    const QString wanted = IndexPath::WithExtension(IndexPath::Normalized(indexPath), extension);
    for (const QString &file : ExistingFiles(indexPath)) {
        // The match ignores letter case, so 'BOOK.LDB' is found for the extension 'ldb'.
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return file;
    }
    return QString();
}

} // namespace tav
