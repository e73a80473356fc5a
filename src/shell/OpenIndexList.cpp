/*
 * Keeps the list of open indexes in one settings entry, shared by every running copy. Paths() and
 * Contains() open the file, read the entry and close it without taking the lock. Add and Remove go
 * through Update, which takes the lock and then reads the entry, applies the change and writes it
 * back within one opening of the file. IndexPath::Normalized is applied both to stored paths and
 * to the path looked up.
 */
#include "shell/OpenIndexList.h"

#include "shell/IndexPath.h"
#include "shell/SettingsFileLock.h"
#include "storage/AppError.h"
#include "storage/Configuration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

const QString Section = u"Open Indexes"_s;
const QString Key = u"OpenIndexes"_s;

} // namespace

OpenIndexList::OpenIndexList(QString settingsPath)
    : m_settingsPath(std::move(settingsPath))
{
}

QStringList OpenIndexList::Read(Configuration &store)
{
    QString text;
    if (!store.FindSection(Section) || !store.FindEntry(Key, text))
        return {};
    // SkipEmptyParts makes an empty entry give an empty list rather than one empty path. For
    // example, "a\tb" gives two paths.
    return text.split(u'\t', Qt::SkipEmptyParts);
}

void OpenIndexList::Write(Configuration &store, const QStringList &paths)
{
    // An empty list is written as an empty text, which Read turns back into an empty list.
    store.PutEntry(Section, Key, paths.join(u'\t'));
}

QStringList OpenIndexList::Paths() const
{
    Configuration store;
    // A settings file that cannot be opened reads as no open indexes.
    if (!store.OpenCfg(m_settingsPath))
        return {};
    const QStringList paths = Read(store);
    store.CloseCfg();
    return paths;
}

bool OpenIndexList::Contains(const QString &indexPath) const
{
    return Paths().contains(IndexPath::Normalized(indexPath));
}

void OpenIndexList::Add(const QString &indexPath)
{
    const QString path = IndexPath::Normalized(indexPath);
    Update([&path](QStringList &paths) {
        // Adding a path that is already listed leaves the list unchanged, so no path appears
        // twice.
        if (!paths.contains(path))
            paths.append(path);
    });
}

void OpenIndexList::Remove(const QString &indexPath)
{
    const QString path = IndexPath::Normalized(indexPath);
    // removeAll drops every copy of the path. A path that is not listed changes nothing.
    Update([&path](QStringList &paths) { paths.removeAll(path); });
}

template <typename Change> void OpenIndexList::Update(Change change)
{
    // The folder is made first, so that the lock and the settings file can be created beside the
    // path.
    QDir().mkpath(QFileInfo(m_settingsPath).path());
    const SettingsFileLock lock(m_settingsPath);
    // A missing file is created under the lock. If it cannot be created, the change is dropped
    // without a message.
    if (!QFile::exists(m_settingsPath) && !Configuration().Create(m_settingsPath))
        return;
    Configuration store;
    if (!store.OpenCfg(m_settingsPath))
        return;
    try {
        QStringList paths = Read(store);
        change(paths);
        Write(store, paths);
        store.CloseCfg();
    } catch (const AppError &) {
        // The list stays as it was.
    }
}

} // namespace tav
