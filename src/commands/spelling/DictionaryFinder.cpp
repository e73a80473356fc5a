/*
 * Finds Hunspell dictionaries as pairs of a .dic and an .aff file with the same base name in one
 * folder, looking through a list of folders in order: the user's own, then fixed system folders.
 * Find takes a path or a bare name, Installed lists the name of each complete pair, and
 * MissingText builds the message shown for an absent name.
 */
#include "commands/spelling/DictionaryFinder.h"

#include <QDir>
#include <QFileInfo>

namespace tav {

namespace {

const QString DicExtension = QStringLiteral(".dic");

bool IsDictionaryPair(const QString &dicPath)
{
    const QFileInfo dic(dicPath);
    // A .dic file without an .aff beside it does not count. completeBaseName drops only the last
    // suffix, so "a.b.dic" pairs with "a.b.aff".
    return dic.isFile()
        && QFileInfo::exists(dic.path() + u'/' + dic.completeBaseName() + QStringLiteral(".aff"));
}

} // namespace

QStringList DictionaryFinder::Folders(const QString &userDataFolder)
{
    QStringList folders;
    // Without a user data folder, only the system folders are searched.
    if (!userDataFolder.isEmpty())
        folders.append(QDir(userDataFolder).filePath(QStringLiteral("dictionaries")));
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell")
            << QStringLiteral("/usr/share/myspell/dicts");
    return folders;
}

QString DictionaryFinder::NameOf(const QString &nameOrPath)
{
    QString name = QFileInfo(nameOrPath).fileName();
    // The extension is matched in any letter case ("en_US.DIC" gives "en_US"); a name without it
    // stays whole.
    if (name.endsWith(DicExtension, Qt::CaseInsensitive))
        name.chop(DicExtension.size());
    return name;
}

QString DictionaryFinder::Find(const QString &nameOrPath, const QStringList &folders)
{
    // A given path is used as it is only when it forms a pair; otherwise its name is looked up in
    // the folders, and the first folder holding a pair wins.
    if (nameOrPath.endsWith(DicExtension, Qt::CaseInsensitive) && IsDictionaryPair(nameOrPath))
        return nameOrPath;
    const QString name = NameOf(nameOrPath);
    // Input with no file name finds nothing.
    if (name.isEmpty())
        return {};
    for (const QString &folder : folders) {
        const QString candidate = QDir(folder).filePath(name + DicExtension);
        if (IsDictionaryPair(candidate))
            return candidate;
    }
    return {};
}

QStringList DictionaryFinder::Installed(const QStringList &folders)
{
    QStringList names;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList({ QStringLiteral("*.dic") }, QDir::Files)) {
            const QString name = NameOf(file);
            // A name already found in an earlier folder is not added again; a .dic without its
            // .aff is skipped, though a later folder may still supply that name.
            if (!names.contains(name) && IsDictionaryPair(dir.filePath(file)))
                names.append(name);
        }
    }
    names.sort();
    return names;
}

QString DictionaryFinder::MissingText(const QString &name)
{
    // Debian names its dictionary packages after the language and country in lower case:
    // en_US comes in hunspell-en-us.
    const QString package = QStringLiteral("hunspell-") + name.toLower().replace(u'_', u'-');
    return QStringLiteral("The spelling dictionary \"%1\" is not installed. Install the package "
                          "%2 (sudo apt-get install %2) or put %1.dic and %1.aff into the "
                          "\"dictionaries\" folder of TAV Index's data folder.")
        .arg(name, package);
}

} // namespace tav
